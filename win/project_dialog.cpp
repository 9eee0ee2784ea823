// SPDX-License-Identifier: MIT
#include "win/project_dialog.h"

#include <string>
#include <vector>

#include "presenter/window_texts.h"
#include "win/wide.h"

namespace crackcheck::win {

namespace {

enum : int { kOk = 10, kCancel, kHint, kFirstEdit = 100 };

struct Dialog {
  HWND window = nullptr;
  bool done = false;
  bool accepted = false;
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
        case kOk:
        case IDOK:
          dialog->accepted = true;
          dialog->done = true;
          return 0;
        case kCancel:
        case IDCANCEL:
          dialog->done = true;
          return 0;
      }
      break;
    case DM_GETDEFID:
      return MAKELRESULT(kOk, DC_HASDEFID);
    case WM_CLOSE:
      if (dialog) dialog->done = true;
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

std::optional<ProjectInfo> AskProjectInfo(HWND owner, HFONT font, UINT dpi, const ProjectInfo& current) {
  static const wchar_t* const kClass = L"CrackcheckProjectInfo";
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
  const auto S = [dpi](int value) { return MulDiv(value, static_cast<int>(dpi), 96); };
  const std::vector<ProjectField>& fields = ProjectFields();
  const int rows = static_cast<int>(fields.size());

  // Client area 400 wide at 96 dpi: a row of 28 pixels a field, the hint, the buttons.
  const int clientHeight = 12 + rows * 28 + 40 + 36;
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  RECT frame{0, 0, S(400), S(clientHeight)};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  RECT ownerRect{};
  GetWindowRect(owner, &ownerRect);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  Dialog dialog;
  HWND window = CreateWindowExW(exStyle, kClass, W(texts::kProjectInfoTitle).c_str(), style,
                                (ownerRect.left + ownerRect.right - width) / 2,
                                (ownerRect.top + ownerRect.bottom - height) / 2, width, height, owner, nullptr,
                                GetModuleHandleW(nullptr), &dialog);
  if (!window) return std::nullopt;
  dialog.window = window;
  const auto make = [&](const wchar_t* type, const std::wstring& text, DWORD controlStyle, int id, int x, int y,
                        int w, int h, DWORD extra = 0) {
    HWND control = CreateWindowExW(extra, type, text.c_str(), WS_CHILD | WS_VISIBLE | controlStyle, S(x), S(y), S(w),
                                   S(h), window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
  };
  for (int i = 0; i < rows; ++i) {
    const int y = 12 + i * 28;
    make(L"STATIC", W(fields[i].label), SS_LEFT, -1, 12, y + 3, 90, 20);
    make(L"EDIT", W(current.*fields[i].member), ES_AUTOHSCROLL | WS_TABSTOP, kFirstEdit + i, 104, y, 284, 23,
         WS_EX_CLIENTEDGE);
  }
  make(L"STATIC", W(texts::kProjectInfoHint), SS_LEFT, kHint, 12, 12 + rows * 28 + 4, 376, 34);
  make(L"BUTTON", W(texts::kOkAnswer), BS_DEFPUSHBUTTON | WS_TABSTOP, kOk, 228, clientHeight - 34, 75, 25);
  make(L"BUTTON", W(texts::kCancelAnswer), BS_PUSHBUTTON | WS_TABSTOP, kCancel, 313, clientHeight - 34, 75, 25);

  // Modal, as the suggestion list: the owner takes no input until it closes.
  EnableWindow(owner, FALSE);
  ShowWindow(window, SW_SHOW);
  SetFocus(GetDlgItem(window, kFirstEdit));
  MSG message;
  while (!dialog.done && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
  std::optional<ProjectInfo> edited;
  if (dialog.accepted) {
    edited = ProjectInfo{};
    for (int i = 0; i < rows; ++i) {
      HWND edit = GetDlgItem(window, kFirstEdit + i);
      std::wstring text(static_cast<size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
      text.resize(static_cast<size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
      // Blanks at either end are no part of a name.
      const size_t first = text.find_first_not_of(L" \t\u3000");
      const size_t last = text.find_last_not_of(L" \t\u3000");
      (*edited).*fields[i].member = first == std::wstring::npos ? std::string() : U8(text.substr(first, last - first + 1));
    }
  }
  EnableWindow(owner, TRUE);
  DestroyWindow(window);
  SetActiveWindow(owner);
  return edited;
}

}  // namespace crackcheck::win
