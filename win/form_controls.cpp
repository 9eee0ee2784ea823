// SPDX-License-Identifier: MIT
// The form's controls of the Windows window: the main window and its controls
// made from the table of app/Unit1.ui, their places at the window's DPI, and
// the controls as the session reads and sets them by name.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "design/inputs.h"
#include "design/form_items.h"
#include "presenter/form_fields.h"
#include "presenter/window_layout.h"
#include "presenter/window_placement.h"
#include "presenter/window_rules.h"
#include "presenter/window_texts.h"
#include "win/main_window.h"
#include "win/wide.h"

namespace crackcheck::win {

namespace {

using layout::kEditionListWidth;
using layout::kEnvironmentListWidth;
using layout::kListRows;
using layout::kMemberTypeListWidth;
using layout::kKindListWidth;
using layout::kPositionEditWidth;
using layout::kStatusCaptionWidth;
using layout::kVerdictPanelWidth;
using layout::kWLimEditWidth;

UINT DpiOf(HWND window) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  static const auto getDpi = reinterpret_cast<GetDpiForWindowFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpi && window) {
    const UINT dpi = getDpi(window);
    if (dpi) return dpi;
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

BOOL AdjustForDpi(RECT* rect, DWORD style, BOOL menu, DWORD exStyle, UINT dpi) {
  using AdjustFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjust = reinterpret_cast<AdjustFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
  if (adjust) return adjust(rect, style, menu, exStyle, dpi);
  return AdjustWindowRectEx(rect, style, menu, exStyle);
}

// The first installed of the fonts that hold the form's Chinese.
std::wstring FormFontFace() {
  const wchar_t* const faces[] = {L"Microsoft YaHei", L"微软雅黑", L"SimSun", L"宋体", L"WenQuanYi Micro Hei"};
  HDC screen = GetDC(nullptr);
  std::wstring found;
  for (const wchar_t* face : faces) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool present = false;
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM flag) -> int {
          *reinterpret_cast<bool*>(flag) = true;
          return 0;
        },
        reinterpret_cast<LPARAM>(&present), 0);
    if (present) {
      found = face;
      break;
    }
  }
  ReleaseDC(nullptr, screen);
  return found.empty() ? L"MS Shell Dlg 2" : found;
}

}  // namespace

bool MainWindow::MakeWindow() {
  INITCOMMONCONTROLSEX common{sizeof common, ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&common);
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = Proc;
  type.hInstance = instance;
  type.hIcon = icon ? icon : LoadIconW(nullptr, IDI_APPLICATION);
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  type.lpszClassName = kMainClass;
  if (!RegisterClassExW(&type)) return false;
  WNDCLASSEXW sketch{};
  sketch.cbSize = sizeof sketch;
  sketch.lpfnWndProc = SketchProc;
  sketch.hInstance = instance;
  sketch.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  sketch.lpszClassName = kSketchClass;
  if (!RegisterClassExW(&sketch)) return false;

  memoBrush_ = CreateSolidBrush(kMemoColour);
  fontFace_ = FormFontFace();
  // A window that can be resized and maximised; no WS_CLIPCHILDREN, so that
  // the window's background shows inside the group boxes, which paint only
  // their frame.
  const DWORD style = WS_OVERLAPPEDWINDOW;
  window_ = CreateWindowExW(0, kMainClass, kFormTitle, style, CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, nullptr,
                            nullptr, instance, this);
  if (!window_) return false;
  dpi_ = DpiOf(window_);
  font_ = MakeFont();
  MakeMenu();
  MakeControls();
  Layout();
  return true;
}

HFONT MainWindow::MakeFont(int points) const {
  return CreateFontW(-MulDiv(kFormFontPoints + points, static_cast<int>(dpi_), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, fontFace_.c_str());
}

void MainWindow::MakeControls() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const auto make = [&](DWORD exStyle, const wchar_t* type, const wchar_t* text, DWORD style, int id) {
    HWND control = CreateWindowExW(exStyle, type, text, WS_CHILD | style, 0, 0, 0, 0, window_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return control;
  };
  for (int i = 0; i < static_cast<int>(std::size(kFormControls)); ++i) {
    const FormControl& c = kFormControls[i];
    const int id = kFirstFormId + i;
    HWND control = nullptr;
    switch (c.kind) {
      case ControlKind::Frame:
        continue;  // painted by the window (WM_PAINT)
      case ControlKind::Label:
        // Label23 lies under Panel1 in the form, which covers it: not shown.
        control = make(0, L"STATIC", c.caption, SS_LEFT | SS_NOPREFIX | (c.parent[0] ? WS_VISIBLE : 0), id);
        break;
      case ControlKind::Edit:
        // A read-only field (纵筋面积) is no stop of Tab.
        control = make(WS_EX_CLIENTEDGE, L"EDIT", c.caption,
                       WS_VISIBLE | ES_AUTOHSCROLL | (c.readOnly ? ES_READONLY : WS_TABSTOP), id);
        break;
      case ControlKind::List:
        control = make(0, L"COMBOBOX", L"", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, id);
        break;
      case ControlKind::Button:
        control = make(0, L"BUTTON", c.caption,
                       WS_VISIBLE | WS_TABSTOP | (lstrcmpW(c.name, L"Button1") == 0 ? BS_DEFPUSHBUTTON
                                                                                     : BS_PUSHBUTTON),
                       id);
        break;
      case ControlKind::Group:
        control = make(0, L"BUTTON", c.caption, WS_VISIBLE | BS_GROUPBOX, id);
        break;
      case ControlKind::Sketch:
        control = make(0, kSketchClass, L"", WS_VISIBLE, id);
        break;
      case ControlKind::Memo:
        control = make(WS_EX_CLIENTEDGE, L"EDIT", L"",
                       WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, id);
        SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
        SetWindowSubclass(control, MemoProc, 1, reinterpret_cast<DWORD_PTR>(this));
        break;
    }
    if (!c.enabled) EnableWindow(control, FALSE);
    // An identifier longer than the longest one refused when computed is
    // never typed in (a pasted cell).
    if (lstrcmpW(c.name, L"Edit10") == 0) SendMessageW(control, EM_SETLIMITTEXT, kMaxIdCharacters, 0);
    controls_[c.name] = control;
  }

  // Tab follows the z-order: each control of the form's tab order goes right
  // after the one before it where it does not already come later.
  const auto place = [this](HWND control) {
    int at = 0;
    for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT), ++at) {
      if (child == control) return at;
    }
    return -1;
  };
  for (size_t i = 1; i < std::size(kTabOrder); ++i) {
    HWND before = Control(kTabOrder[i - 1]);
    HWND control = Control(kTabOrder[i]);
    if (place(control) < place(before)) {
      SetWindowPos(control, before, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }

  // The strip, after the form's controls in the tab order as in the Qt window.
  make(0, L"STATIC", W(texts::kEditionCaption).c_str(), WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE, kCodeCaption);
  make(0, L"COMBOBOX", L"", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kCodeList);
  make(0, L"STATIC", W(texts::kEnvironmentCaption).c_str(), WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE,
       kEnvironmentCaption);
  make(0, L"COMBOBOX", L"", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kEnvironmentList);
  make(0, L"STATIC", W(texts::kWLimCaption).c_str(), WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE, kWLimCaption);
  make(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, kWLimEdit);
  make(0, L"BUTTON", W(texts::kSuggestButton).c_str(), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, kSuggestButton);
  make(0, L"STATIC", W(texts::kMemberTypeCaption).c_str(), WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE,
       kMemberTypeCaption);
  make(0, L"COMBOBOX", L"", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kMemberTypeList);
  make(0, L"BUTTON", W(texts::kMeshCaption).c_str(), WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, kMeshCheck);
  make(0, L"STATIC", W(texts::kKindCaption).c_str(), WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE, kKindCaption);
  make(0, L"COMBOBOX", L"", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kKindList);
  make(0, L"STATIC", W(texts::kPositionCaption).c_str(), WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE, kPositionCaption);
  make(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, kPositionEdit);
  // The third row: 验算挠度, then its inputs, which the session shows while it
  // is ticked.
  make(0, L"BUTTON", W(texts::kDeflectionCheck).c_str(), WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
       kDeflectionCheck);
  // A row's field or list with its caption before it and, for a field, its
  // unit after it.
  const auto rowControl = [&](const DeflectionRowControl& c, bool unitAfter) {
    make(0, L"STATIC", W(c.caption).c_str(), SS_LEFT | SS_CENTERIMAGE, c.captionId);
    if (c.list) {
      make(0, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, c.id);
    } else {
      make(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, c.id);
      if (unitAfter) make(0, L"STATIC", L"", SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, c.id + kUnitOffset);
    }
  };
  // The deflection row's fields show their units inside them.
  for (const DeflectionRowControl& c : kDeflectionRow) rowControl(c, false);
  // The fourth row: 承载力验算, then its inputs and As′.
  make(0, L"BUTTON", W(texts::kCapacityCheck).c_str(), WS_TABSTOP | BS_AUTOCHECKBOX, kCapacityCheck);
  for (const DeflectionRowControl& c : kCapacityRow) rowControl(c, true);
  make(0, L"STATIC", L"", WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, kWLimEdit + kUnitOffset);
  // The form's fields with a unit draw it in their right end.
  for (const std::string& name : FieldsWithUnits()) {
    const auto found = controls_.find(W(name));
    if (found != controls_.end()) {
      SetWindowSubclass(found->second, UnitFieldProc, 1, reinterpret_cast<DWORD_PTR>(this));
    }
  }
  // The typed limit explains itself when the pointer rests on it.
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance, nullptr);
  if (tip_) {
    std::wstring tipText = W(texts::kWLimTip);  // the tool tip keeps its own copy
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(Strip(kWLimEdit));
    tool.lpszText = tipText.data();
    SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  SetToolTip("EditPosition", texts::kPositionTip);

  // A panel's tool tip holds its whole text where the panel cuts it.
  status_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_TOOLTIPS, 0, 0, 0, 0, window_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBar)), instance, nullptr);
  SendMessageW(status_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);

  // The session fills the lists (WindowSession::Start); typing into a bar
  // list searches its groups.
  const wchar_t* const barLists[] = {L"ComboBox6", L"ComboBox7", L"ComboBox8"};
  for (int group = 0; group < 3; ++group) {
    SetWindowSubclass(Control(barLists[group]), BarListProc, static_cast<UINT_PTR>(group),
                      reinterpret_cast<DWORD_PTR>(this));
  }

  // Image1's surface.
  pictureWidth_ = 0;
  for (const FormControl& c : kFormControls) {
    if (c.kind == ControlKind::Sketch) {
      pictureWidth_ = c.rect.right;
      pictureHeight_ = c.rect.bottom;
    }
  }
  HDC screen = GetDC(nullptr);
  picture_ = CreateCompatibleBitmap(screen, pictureWidth_, pictureHeight_);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, picture_);
  RECT all{0, 0, pictureWidth_, pictureHeight_};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

SIZE MainWindow::FormFrameSize() const {
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
  RECT frame{0, 0, S(kFormWidth), S(StripHeight() + kFormHeight)};
  AdjustForDpi(&frame, style & ~WS_MAXIMIZE, TRUE, exStyle, dpi_);
  return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

RECT MainWindow::PlaceOf(const FormControl& c) const {
  const std::string name = U8(c.name);
  const layout::Place p = layout::GrownPlace(name.c_str(), {c.rect.left, c.rect.top, c.rect.right, c.rect.bottom},
                                             extraWidth_, extraHeight_);
  return RECT{S(p.x), S(StripHeight() + p.y), S(p.width), S(p.height)};
}

void MainWindow::Layout() {
  // The client area: the strip, then the documented form (its status bar
  // included) with the extra room it has, every place scaled by the window's
  // DPI. A maximised window keeps its size.
  if (!IsZoomed(window_)) {
    const SIZE frame = FormFrameSize();
    const int width = frame.cx + S(extraWidth_);
    const int wanted = frame.cy + S(std::max(0, extraHeight_));
    int height = wanted;
    // Not past the bottom of the screen's free room (a shown window: one
    // being made is placed after): there the memo gives up the height.
    if (IsWindowVisible(window_)) {
      MONITORINFO monitor{};
      monitor.cbSize = sizeof monitor;
      RECT now{};
      GetWindowRect(window_, &now);
      if (GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor)) {
        height = std::min<int>(height, monitor.rcWork.bottom - now.top);
      }
    }
    SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps to two lines takes more: grow by the difference.
    RECT client{};
    GetClientRect(window_, &client);
    const int missing = S(StripHeight() + kFormHeight) - client.bottom;
    if (missing > 0 && height == wanted) {
      SetWindowPos(window_, nullptr, 0, 0, width, height + missing, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  PlaceControls();
}

void MainWindow::PlaceControls() {
  RECT client{};
  GetClientRect(window_, &client);
  extraWidth_ = std::max(0, MulDiv(client.right, 96, static_cast<int>(dpi_)) - kFormWidth);
  // A screen lower than the form (1366 × 768 at 125 %) leaves a lower client
  // area: the memo gives up the height, so that the status bar with the
  // result stays below it.
  extraHeight_ = MulDiv(client.bottom, 96, static_cast<int>(dpi_)) - StripHeight() - kFormHeight;

  for (int i = 0; i < static_cast<int>(std::size(kFormControls)); ++i) {
    const FormControl& c = kFormControls[i];
    auto found = controls_.find(c.name);
    if (found == controls_.end()) continue;
    HWND control = found->second;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    KeepUnitMargin(control);  // a new font gives the field its default margins
    const RECT place = PlaceOf(c);
    const int x = place.left;
    const int y = place.top;
    int height = place.bottom;
    if (c.kind == ControlKind::List) {
      // The closed box as tall as the form's, the open list kListRows rows.
      SendMessageW(control, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), S(c.rect.bottom) - 6);
      SendMessageW(control, CB_SETITEMHEIGHT, 0, S(c.itemHeight));
      SendMessageW(control, CB_SETMINVISIBLE, kListRows, 0);
      height = S(c.rect.bottom) + S(c.itemHeight) * kListRows + 2;
    }
    SetWindowPos(control, nullptr, x, y, place.right, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  ShowMemoFont();

  // The strip: caption, list, caption, list, caption, field, then the button.
  HDC dc = GetDC(window_);
  HGDIOBJ oldFont = SelectObject(dc, font_);
  const auto textWidth = [&](HWND control) {
    const std::wstring text = TextOf(control);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  };
  int x = S(4);
  int fieldTop = S(3);
  const int fieldHeight = S(kStripRowHeight - 6);
  const auto place = [&](int id, int width, bool list) {
    HWND control = Strip(id);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    if (list) {
      SendMessageW(control, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fieldHeight - 6);
      SendMessageW(control, CB_SETITEMHEIGHT, 0, S(16));
      SendMessageW(control, CB_SETMINVISIBLE, kListRows, 0);
    }
    SetWindowPos(control, nullptr, x, fieldTop, width, list ? fieldHeight + S(16) * kListRows + 2 : fieldHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    x += width;
  };
  const auto caption = [&](int id) {
    x += S(6);
    place(id, textWidth(Strip(id)) + S(3), false);
  };
  caption(kCodeCaption);
  place(kCodeList, S(kEditionListWidth), true);
  caption(kEnvironmentCaption);
  place(kEnvironmentList, S(kEnvironmentListWidth), true);
  // The lists open as wide as their longest item: the editions with the
  // superseded ones' marks, the classes, the member types.
  const auto openWide = [&](int id, const std::vector<std::string>& items) {
    int widest = 0;
    for (const std::string& item : items) {
      const std::wstring text = W(item);
      SIZE size{};
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
      widest = std::max(widest, static_cast<int>(size.cx));
    }
    SendMessageW(Strip(id), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(widest + S(24)), 0);
  };
  openWide(kCodeList, EditionListItems());
  openWide(kEnvironmentList, EnvironmentItems());
  // A field's unit after it, as wide as its text.
  const auto unit = [&](int fieldId) {
    HWND label = Strip(fieldId + kUnitOffset);
    if (label == nullptr) return;
    const int width = GetWindowTextLengthW(label) > 0 ? textWidth(label) + S(4) : 0;
    x += S(2);
    place(fieldId + kUnitOffset, width, false);
  };
  openWide(kMemberTypeList, MemberTypeItems());
  caption(kWLimCaption);
  place(kWLimEdit, S(kWLimEditWidth), false);
  unit(kWLimEdit);
  x += S(12);
  place(kSuggestButton, std::max<int>(S(75), textWidth(Strip(kSuggestButton)) + S(20)), false);
  // The second row: the member type and the surface mesh.
  x = S(4);
  fieldTop = S(kStripRowHeight + 3);
  caption(kMemberTypeCaption);
  place(kMemberTypeList, S(kMemberTypeListWidth), true);
  x += S(8);
  place(kMeshCheck, textWidth(Strip(kMeshCheck)) + S(24), false);
  x += S(12);
  caption(kKindCaption);
  place(kKindList, S(kKindListWidth), true);
  x += S(12);
  caption(kPositionCaption);
  place(kPositionEdit, S(kPositionEditWidth), false);
  // The fourth row: the capacity.
  x = S(10);
  fieldTop = S(3 * kStripRowHeight + 3);
  place(kCapacityCheck, textWidth(Strip(kCapacityCheck)) + S(24), false);
  // A control the load case hides takes no room: it sits in its row where
  // the next one goes, which closes up.
  for (const DeflectionRowControl& c : kCapacityRow) {
    const int at = x;
    caption(c.captionId);
    place(c.id, S(c.width), c.list);
    if (!c.list) unit(c.id);
    if ((GetWindowLongPtrW(Strip(c.id), GWL_STYLE) & WS_VISIBLE) == 0) x = at;
  }
  SelectObject(dc, oldFont);
  ReleaseDC(window_, dc);
  PlaceDeflectionRow();

  if (tip_) SendMessageW(tip_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);

  // The status bar: 计算结果, the result up to the verdict panel, the verdict.
  SendMessageW(status_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  SendMessageW(status_, SB_SETMINHEIGHT, static_cast<WPARAM>(S(kStatusBarHeight)), 0);
  SendMessageW(status_, WM_SIZE, 0, 0);
  PlaceStatusParts();
  SendMessageW(status_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(W(texts::kStatusCaption).c_str()));
  InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::ZoomMemo(int steps) {
  const int zoom = steps == 0 ? 0 : layout::ClampedMemoZoom(memoZoom_ + steps);
  if (zoom == memoZoom_) return;
  memoZoom_ = zoom;
  ShowMemoFont();
  settings_.WriteInt(settings::kMemoZoom, zoom);
}

void MainWindow::ShowMemoFont() {
  // The form's font at the form's size; a zoomed one of the memo's own, made
  // again at the window's DPI.
  HFONT zoomed = memoZoom_ == 0 ? nullptr : MakeFont(memoZoom_);
  SendMessageW(Control(L"Memo1"), WM_SETFONT, reinterpret_cast<WPARAM>(zoomed ? zoomed : font_), TRUE);
  if (memoFont_) DeleteObject(memoFont_);
  memoFont_ = zoomed;
}

void MainWindow::PlaceDeflectionRow() {
  // The third row: 验算挠度 and the controls shown now; a hidden one leaves
  // no gap.
  HDC dc = GetDC(window_);
  HGDIOBJ oldFont = SelectObject(dc, font_);
  const auto textWidth = [&](HWND control) {
    const std::wstring text = TextOf(control);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  };
  const int fieldHeight = S(kStripRowHeight - 6);
  const auto place = [&](int id, int x, int row, int width, bool list) {
    HWND control = Strip(id);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    KeepUnitMargin(control);
    if (list) {
      SendMessageW(control, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fieldHeight - 6);
      SendMessageW(control, CB_SETITEMHEIGHT, 0, S(16));
      SendMessageW(control, CB_SETMINVISIBLE, kListRows, 0);
    }
    SetWindowPos(control, nullptr, x, S(row * kStripRowHeight + 3), width,
                 list ? fieldHeight + S(16) * kListRows + 2 : fieldHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  };
  const int check = textWidth(Strip(kDeflectionCheck)) + S(24);
  place(kDeflectionCheck, S(4), kDeflectionRowOfStrip, check, false);
  int next = S(4) + check;
  for (const DeflectionRowControl& c : kDeflectionRow) {
    const bool shown = (GetWindowLongPtrW(Strip(c.id), GWL_STYLE) & WS_VISIBLE) != 0;
    int at = next;
    const int row = kDeflectionRowOfStrip;
    at += S(6);
    const int captionWidth = textWidth(Strip(c.captionId)) + S(3);
    place(c.captionId, at, row, captionWidth, false);
    at += captionWidth;
    place(c.id, at, row, S(c.width), c.list);
    at += S(c.width);
    // A hidden control sits in its row where the next one goes.
    if (shown) next = at;
  }
  SelectObject(dc, oldFont);
  ReleaseDC(window_, dc);
}

void MainWindow::PlaceStatusParts() {
  // 计算结果, the result, the report's mark as wide as its text (none without
  // one), the verdict as wide as its text within the verdict panel's least
  // and most: each its own room, never drawn over another's.
  HDC dc = GetDC(status_);
  HGDIOBJ oldFont = SelectObject(dc, font_);
  const auto widthOf = [dc](const std::wstring& text) {
    SIZE size{};
    if (!text.empty()) GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  };
  const int mark = reportMark_.empty() ? 0 : widthOf(reportMark_) + S(kStatusTextPadding);
  const int verdict = std::clamp(widthOf(verdictText_) + S(kStatusTextPadding), S(kVerdictPanelWidth),
                                 S(layout::kVerdictPanelMaxWidth));
  SelectObject(dc, oldFont);
  ReleaseDC(status_, dc);
  RECT client{};
  GetClientRect(window_, &client);
  // The grip of a window that can be resized takes the bar's height at its
  // right end.
  const int right = client.right - GetSystemMetrics(SM_CXVSCROLL);
  const int caption = S(kStatusCaptionWidth);
  const int verdictLeft = std::max(caption + S(50) + mark, right - verdict);
  int parts[4] = {caption, verdictLeft - mark, verdictLeft, -1};
  SendMessageW(status_, SB_SETPARTS, 4, reinterpret_cast<LPARAM>(parts));
  SendMessageW(status_, SB_SETTEXTW, kMarkPart | SBT_OWNERDRAW, 0);
  SendMessageW(status_, SB_SETTEXTW, kVerdictPart | SBT_OWNERDRAW, 0);
  SendMessageW(status_, SB_SETTIPTEXTW, kVerdictPart, reinterpret_cast<LPARAM>(verdictText_.c_str()));
  InvalidateRect(status_, nullptr, TRUE);
}

HWND MainWindow::Named(const std::string& control) const {
  const std::pair<const char*, int> strip[] = {
      {"ComboBoxCode", kCodeList}, {"ComboBoxEnvironment", kEnvironmentList}, {"EditWLim", kWLimEdit},
      {"ComboBoxMemberType", kMemberTypeList}, {"CheckBoxMesh", kMeshCheck}, {"ComboBoxKind", kKindList},
      {"EditPosition", kPositionEdit},
      {"CheckBoxDeflection", kDeflectionCheck}, {"CheckBoxCapacity", kCapacityCheck}};
  for (const auto& [name, id] : strip) {
    if (control == name) return Strip(id);
  }
  for (const DeflectionRowControl& c : kDeflectionRow) {
    if (control == c.name) return Strip(c.id);
  }
  for (const DeflectionRowControl& c : kCapacityRow) {
    if (control == c.name) return Strip(c.id);
  }
  return Control(W(control).c_str());
}

void MainWindow::SetVisible(const std::string& control, bool visible) {
  HWND target = Named(control);
  const bool was = (GetWindowLongPtrW(target, GWL_STYLE) & WS_VISIBLE) != 0;
  ShowWindow(target, visible ? SW_SHOWNA : SW_HIDE);
  for (const DeflectionRowControl& c : kDeflectionRow) {
    if (control != c.name) continue;
    ShowWindow(Strip(c.captionId), visible ? SW_SHOWNA : SW_HIDE);
    // The row closes up over a hidden field.
    if (was != visible) PlaceDeflectionRow();
  }
  // The capacity row likewise, its fields with their units.
  for (const DeflectionRowControl& c : kCapacityRow) {
    if (control != c.name) continue;
    ShowWindow(Strip(c.captionId), visible ? SW_SHOWNA : SW_HIDE);
    if (!c.list) ShowWindow(Strip(c.id + kUnitOffset), visible ? SW_SHOWNA : SW_HIDE);
    if (was != visible && capacityRow_) PlaceControls();
  }
}

void MainWindow::SetUnit(const std::string& control, const std::string& unit) {
  HWND field = Named(control);
  const int id = GetDlgCtrlID(field);
  if (HWND label = GetParent(field) == window_ && id < kFirstFormId ? Strip(id + kUnitOffset) : nullptr) {
    // A strip field: its label after it, the row laid out again for its width.
    SetWindowTextW(label, W(unit).c_str());
    PlaceControls();
    return;
  }
  // A form field, or a strip field without a label: the unit inside its
  // right end.
  if (units_.count(field) == 0) SetWindowSubclass(field, UnitFieldProc, 1, reinterpret_cast<DWORD_PTR>(this));
  units_[field] = W(unit);
  KeepUnitMargin(field);
}

void MainWindow::KeepUnitMargin(HWND field) {
  const auto found = units_.find(field);
  if (found == units_.end()) return;
  HDC dc = GetDC(field);
  HGDIOBJ old = SelectObject(dc, font_);
  SIZE size{};
  GetTextExtentPoint32W(dc, found->second.c_str(), static_cast<int>(found->second.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(field, dc);
  const int margin = found->second.empty() ? 0 : static_cast<int>(size.cx) + S(4);
  SendMessageW(field, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, margin));
  InvalidateRect(field, nullptr, TRUE);
}

std::string MainWindow::Text(const std::string& control) const { return U8(TextOf(Named(control))); }

void MainWindow::SetText(const std::string& control, const std::string& text) {
  HWND target = Named(control);
  const auto own = listSizes_.find(control);
  if (own == listSizes_.end()) {
    SetWindowTextW(target, W(text).c_str());
    return;
  }
  // A list shows a text that is none of its own items (a bar group by
  // spacing, Φ12@150) as one more item after them, in place of the last such.
  while (SendMessageW(target, CB_GETCOUNT, 0, 0) > static_cast<LRESULT>(own->second)) {
    SendMessageW(target, CB_DELETESTRING, own->second, 0);
  }
  if (text.empty()) return;
  const std::wstring shown = W(text);
  LRESULT at = SendMessageW(target, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(shown.c_str()));
  if (at == CB_ERR) at = SendMessageW(target, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
  SendMessageW(target, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
}

int MainWindow::Selected(const std::string& control) const {
  if (control == "CheckBoxMesh" || control == "CheckBoxDeflection" || control == "CheckBoxCapacity") {
    return SendMessageW(Named(control), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
  }
  return SelectedOf(Named(control));
}

void MainWindow::Select(const std::string& control, int item) {
  if (control == "CheckBoxMesh" || control == "CheckBoxDeflection" || control == "CheckBoxCapacity") {
    SendMessageW(Named(control), BM_SETCHECK, item == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
    return;
  }
  SendMessageW(Named(control), CB_SETCURSEL, static_cast<WPARAM>(item), 0);
}

void MainWindow::SetItems(const std::string& control, const std::vector<std::string>& items) {
  HWND list = Named(control);
  listSizes_[control] = items.size();
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  for (const std::string& item : items) {
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(item).c_str()));
  }
}

void MainWindow::SetEnabled(const std::string& control, bool enabled) {
  EnableWindow(Named(control), enabled);
  // The capacity's row is there only where the edition has the check: the
  // window grows by the row, or gives it back.
  if (control == "CheckBoxCapacity" && enabled != capacityRow_) {
    capacityRow_ = enabled;
    ShowWindow(Strip(kCapacityCheck), enabled ? SW_SHOWNA : SW_HIDE);
    Layout();
  }
}

void MainWindow::SetToolTip(const std::string& control, const std::string& text) {
  if (!tip_) return;
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(Named(control));
  SendMessageW(tip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (text.empty()) return;
  std::wstring tipText = W(text);  // the tool tip keeps its own copy
  tool.lpszText = tipText.data();
  SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void MainWindow::SetPlaceholder(const std::string& control, const std::string& text) {
  SendMessageW(Named(control), EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(W(text).c_str()));
}

}  // namespace crackcheck::win
