// SPDX-License-Identifier: MIT
#include "win/suggestion_dialog.h"

#include <commctrl.h>

#include <exception>
#include <string>
#include <vector>

#include "presenter/suggestion_list.h"
#include "presenter/window_texts.h"
#include "win/wide.h"

namespace crackcheck::win {

namespace {

enum : int { kHeading = 10, kOneLayer, kTwoDiameters, kList, kTake, kCancel, kDetailing, kMinimumSteel, kHelp, kBasis };

struct Dialog {
  HWND window = nullptr;
  HFONT font = nullptr;
  UINT dpi = 96;
  SuggestResult result;
  const std::function<SuggestResult(const SuggestFilters&)>* search = nullptr;
  bool done = false;
  std::optional<BarArrangement> chosen;

  int S(int value) const { return MulDiv(value, static_cast<int>(dpi), 96); }
  HWND Item(int id) const { return GetDlgItem(window, id); }

  void Fill() {
    SetWindowTextW(Item(kHeading), W(SuggestionHeading(result)).c_str());
    HWND list = Item(kList);
    ListView_DeleteAllItems(list);
    const std::vector<Suggestion>& shown = ShownSuggestions(result);
    for (int row = 0; row < static_cast<int>(shown.size()); ++row) {
      const auto cells = SuggestionCells(shown[row]);
      for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
        std::wstring text = W(cells[column]);
        if (column == 0) {
          LVITEMW item{};
          item.mask = LVIF_TEXT;
          item.iItem = row;
          item.pszText = text.data();
          SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        } else {
          LVITEMW item{};
          item.iSubItem = column;
          item.pszText = text.data();
          SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        }
      }
    }
    if (!shown.empty()) {
      ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    EnableWindow(Item(kTake), CanTakeSuggestion(result));
  }

  bool Checked(int id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

  void SearchAgain() {
    result = (*search)(
        SuggestFilters{Checked(kTwoDiameters), Checked(kOneLayer), Checked(kDetailing), Checked(kMinimumSteel)});
    Fill();
  }

  // Only a passing row is taken: with nothing passing a double click and
  // Return do nothing.
  void Take() {
    if (!CanTakeSuggestion(result)) return;
    const std::vector<Suggestion>& shown = ShownSuggestions(result);
    const int row = ListView_GetNextItem(Item(kList), -1, LVNI_SELECTED);
    if (row < 0 || row >= static_cast<int>(shown.size())) return;
    chosen = shown[row].bars;
    done = true;
  }
};

LRESULT CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
      break;
    case WM_COMMAND:
      if (!dialog) break;
      switch (LOWORD(wParam)) {
        case kOneLayer:
        case kTwoDiameters:
        case kDetailing:
        case kMinimumSteel:
          if (HIWORD(wParam) == BN_CLICKED) {
            // The search throws nothing for inputs its first run took; should
            // it, the list stays as it was and no exception crosses the
            // dialog's procedure.
            try {
              dialog->SearchAgain();
            } catch (const std::exception& e) {
              MessageBoxW(window, W(e.what()).c_str(), W(texts::kProgramTitle).c_str(), MB_OK | MB_ICONERROR);
            }
          }
          return 0;
        case kTake:
        case IDOK:
          if (IsWindowEnabled(dialog->Item(kTake))) dialog->Take();
          return 0;
        case kCancel:
        case IDCANCEL:
          dialog->done = true;
          return 0;
      }
      break;
    case WM_NOTIFY:
      if (dialog && reinterpret_cast<NMHDR*>(lParam)->idFrom == kList &&
          reinterpret_cast<NMHDR*>(lParam)->code == NM_DBLCLK) {
        dialog->Take();
        return 0;
      }
      break;
    case DM_GETDEFID:
      return MAKELRESULT(kTake, DC_HASDEFID);
    case WM_CLOSE:
      if (dialog) dialog->done = true;
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

std::optional<BarArrangement> ChooseSuggestion(HWND owner, HFONT font, UINT dpi, const SuggestResult& first,
                                               const std::function<SuggestResult(const SuggestFilters&)>& search) {
  static const wchar_t* const kClass = L"CrackcheckSuggestions";
  static const bool registered = [] {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = DialogProc;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    type.lpszClassName = kClass;
    return RegisterClassExW(&type) != 0;
  }();
  if (!registered) return std::nullopt;

  // The list's controls hold a font of the list's own: the window may replace
  // its font (a new DPI) while the list is open.
  LOGFONTW look{};
  const HFONT own = font && GetObjectW(font, sizeof look, &look) ? CreateFontIndirectW(&look) : nullptr;
  Dialog dialog;
  dialog.font = own ? own : font;
  dialog.dpi = dpi;
  dialog.result = first;
  dialog.search = &search;

  // Client area 500 × 440 at 96 dpi, centred on the owner.
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  RECT frame{0, 0, dialog.S(500), dialog.S(440)};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  RECT ownerRect{};
  GetWindowRect(owner, &ownerRect);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int x = (ownerRect.left + ownerRect.right - width) / 2;
  const int y = (ownerRect.top + ownerRect.bottom - height) / 2;
  HWND window = CreateWindowExW(exStyle, kClass, W(texts::kSuggestionTitle).c_str(), style, x, y, width, height,
                                owner, nullptr, GetModuleHandleW(nullptr), &dialog);
  if (!window) {
    if (own) DeleteObject(own);
    return std::nullopt;
  }
  dialog.window = window;

  const auto make = [&](const wchar_t* type, const std::wstring& text, DWORD controlStyle, int id, int cx, int cy,
                        int cw, int ch, DWORD extra = 0) {
    HWND control = CreateWindowExW(extra, type, text.c_str(), WS_CHILD | WS_VISIBLE | controlStyle, dialog.S(cx),
                                   dialog.S(cy), dialog.S(cw), dialog.S(ch), window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                                   nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(dialog.font), FALSE);
    return control;
  };
  make(L"STATIC", L"", SS_LEFT, kHeading, 10, 10, 480, 18);
  make(L"BUTTON", W(texts::kDetailingFilter), BS_AUTOCHECKBOX | WS_TABSTOP, kDetailing, 10, 32, 230, 20);
  make(L"BUTTON", W(texts::kMinimumSteelFilter), BS_AUTOCHECKBOX | WS_TABSTOP, kMinimumSteel, 250, 32, 230, 20);
  make(L"BUTTON", W(texts::kOneLayerFilter), BS_AUTOCHECKBOX | WS_TABSTOP, kOneLayer, 10, 54, 230, 20);
  make(L"BUTTON", W(texts::kTwoDiametersFilter), BS_AUTOCHECKBOX | WS_TABSTOP, kTwoDiameters, 250, 54, 230, 20);
  make(L"STATIC", W(texts::kSuggestionHelp), SS_LEFT, kHelp, 10, 78, 480, 66);
  make(L"STATIC", W(texts::kSuggestionBasis), SS_LEFT, kBasis, 10, 148, 480, 18);
  HWND list = make(WC_LISTVIEWW, L"", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP | WS_BORDER,
                   kList, 10, 170, 480, 228);
  make(L"BUTTON", W(texts::kTakeSuggestion), BS_DEFPUSHBUTTON | WS_TABSTOP, kTake, 330, 406, 75, 25);
  make(L"BUTTON", W(texts::kCancelAnswer), BS_PUSHBUTTON | WS_TABSTOP, kCancel, 415, 406, 75, 25);
  for (const int box : {kDetailing, kMinimumSteel, kOneLayer, kTwoDiameters}) {
    SendMessageW(dialog.Item(box), BM_SETCHECK, BST_CHECKED, 0);
  }
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  const int widths[] = {170, 80, 80, 80, 60};
  for (int column = 0; column < 5; ++column) {
    std::wstring text = W(texts::kSuggestionColumns[column]);
    LVCOLUMNW item{};
    item.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    item.fmt = column == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT;
    item.cx = dialog.S(widths[column]);
    item.pszText = text.data();
    SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
  }
  dialog.Fill();

  // Modal: the owner takes no input until the list closes. The list's first
  // row has the focus.
  EnableWindow(owner, FALSE);
  ShowWindow(window, SW_SHOW);
  SetFocus(list);
  MSG message;
  while (!dialog.done && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
  EnableWindow(owner, TRUE);
  DestroyWindow(window);
  if (own) DeleteObject(own);
  SetActiveWindow(owner);
  return dialog.chosen;
}

}  // namespace crackcheck::win
