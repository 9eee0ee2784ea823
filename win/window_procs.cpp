// SPDX-License-Identifier: MIT
// The window procedures of the Windows window: the form's, which passes the
// controls' notifications and the menu's commands to the session and paints
// the frames and the verdict, the sketch's, and the subclass procedures of the status bar, the
// bar-group lists and the memo.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "design/form_items.h"
#include "presenter/form_fields.h"
#include "presenter/window_layout.h"
#include "presenter/window_placement.h"
#include "presenter/window_texts.h"
#include "win/main_window.h"
#include "win/wide.h"

namespace crackcheck::win {

namespace {

// The stale mark's grey.
constexpr COLORREF kStaleColour =
    RGB(texts::kStaleMarkRgb >> 16, (texts::kStaleMarkRgb >> 8) & 0xFF, texts::kStaleMarkRgb & 0xFF);

}  // namespace

// The last resort of every procedure of the window: an exception must not
// unwind through the system's frames that called it (DispatchMessageW, a
// dialog's loop, a subclass chain). The session's events that do not go
// through its Run (the 文件 menu, 保存文本, a dropped file) end here.
template <class Work>
LRESULT MainWindow::Guarded(Work&& work) {
  try {
    return work();
  } catch (const std::exception& e) {
    ShowError(e.what());
    return 0;
  }
}

bool MainWindow::Translate(MSG& message) {
  if (!window_) return false;
  // The menu's keys, then Tab, Return and the other dialog keys; Return
  // anywhere but the memo computes (DM_GETDEFID names 计算输出).
  if (TranslateAcceleratorW(window_, accelerators_, &message)) return true;
  return IsDialogMessageW(window_, &message) != 0;
}

LRESULT CALLBACK MainWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  return self->Guarded([&] { return self->Handle(message, wParam, lParam); });
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  std::optional<LRESULT> result;
  switch (message) {
    case WM_COMMAND: result = OnCommand(LOWORD(wParam), HIWORD(wParam)); break;
    case DM_GETDEFID: result = MAKELRESULT(FormId(L"Button1"), DC_HASDEFID); break;
    case WM_CTLCOLORSTATIC:
      result = OnStaticColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
      break;
    case WM_DRAWITEM: result = OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); break;
    case WM_PAINT: result = OnPaint(); break;
    case WM_DROPFILES: result = OnDropFiles(reinterpret_cast<HDROP>(wParam)); break;
    case 0x02E0:  // WM_DPICHANGED
      result = OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      break;
    case WM_SIZE: result = OnSize(wParam); break;
    case WM_GETMINMAXINFO: result = OnMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)); break;
    case WM_CLOSE: result = OnClose(); break;
    case WM_DESTROY:
      PostQuitMessage(0);
      result = 0;
      break;
    case WM_NCDESTROY: result = OnNcDestroy(wParam, lParam); break;
  }
  return result ? *result : DefWindowProcW(window_, message, wParam, lParam);
}

int MainWindow::FormId(const wchar_t* name) {
  for (int i = 0; i < static_cast<int>(std::size(kFormControls)); ++i) {
    if (lstrcmpW(kFormControls[i].name, name) == 0) return kFirstFormId + i;
  }
  return 0;
}

std::optional<LRESULT> MainWindow::OnCommand(int id, int code) {
  if (id >= kFirstFormId && id < kFirstFormId + static_cast<int>(std::size(kFormControls))) {
    FormCommand(kFormControls[id - kFirstFormId], code);
    return 0;
  }
  if (id == IDOK) {  // Return with no default button found
    session_.Compute();
    return 0;
  }
  if (StripCommand(id, code) || MenuCommand(id)) return 0;
  return std::nullopt;
}

void MainWindow::FormCommand(const FormControl& c, int code) {
  switch (c.kind) {
    case ControlKind::Button:
      if (code != BN_CLICKED) break;
      if (lstrcmpW(c.name, L"Button1") == 0) session_.Compute();
      if (lstrcmpW(c.name, L"Button2") == 0) session_.SaveReport();
      if (lstrcmpW(c.name, L"ButtonActions") == 0) session_.EditActions();
      break;
    case ControlKind::Sketch:
      if (code == STN_CLICKED) session_.SketchClicked();
      break;
    case ControlKind::List:
      if (code != CBN_SELCHANGE) break;
      if (lstrcmpW(c.name, L"ComboBox4") == 0) session_.SectionChanged();
      session_.InputChanged();
      break;
    case ControlKind::Edit: {
      // Edit9, which the compute writes, is no input.
      const FormField* field = FieldOf(U8(c.name));
      if (code == EN_CHANGE && field != nullptr && field->IsInput()) session_.InputChanged();
      break;
    }
    default:
      break;
  }
}

namespace {

// The strip's inputs and the notification that says each has changed.
struct StripInput {
  int id;
  int changed;
};

std::optional<int> StripChangeOf(int id) {
  static const std::vector<StripInput> inputs = [] {
    std::vector<StripInput> list = {{kCodeList, CBN_SELCHANGE},       {kEnvironmentList, CBN_SELCHANGE},
                                    {kWLimEdit, EN_CHANGE},           {kMemberTypeList, CBN_SELCHANGE},
                                    {kKindList, CBN_SELCHANGE},       {kMeshCheck, BN_CLICKED},
                                    {kPositionEdit, EN_CHANGE},
                                    {kDeflectionCheck, BN_CLICKED},   {kCapacityCheck, BN_CLICKED}};
    for (const DeflectionRowControl& row : kDeflectionRow) list.push_back({row.id, row.list ? CBN_SELCHANGE : EN_CHANGE});
    for (const DeflectionRowControl& row : kCapacityRow) list.push_back({row.id, row.list ? CBN_SELCHANGE : EN_CHANGE});
    return list;
  }();
  for (const StripInput& input : inputs) {
    if (input.id == id) return input.changed;
  }
  return std::nullopt;
}

}  // namespace

bool MainWindow::StripCommand(int id, int code) {
  if (id == kSuggestButton) {
    if (code == BN_CLICKED) session_.Suggest();
    return true;
  }
  const std::optional<int> changed = StripChangeOf(id);
  if (!changed) return false;
  if (code != *changed) return true;
  if (id == kCodeList) session_.EditionChanged();
  if (id == kEnvironmentList) session_.EnvironmentChanged();
  if (id == kKindList) session_.KindChanged();
  session_.InputChanged();
  return true;
}

bool MainWindow::MenuCommand(int id) {
  switch (id) {
    case kMenuNew: session_.New(); break;
    case kMenuOpen: session_.OpenWithDialog(); break;
    case kMenuManual: session_.ShowManual(); break;
    case kMenuAbout: session_.ShowAbout(); break;
    case kMenuSave: session_.Save(); break;
    case kMenuSaveAs: session_.SaveAs(); break;
    case kMenuProjectInfo: session_.EditProjectInfo(); break;
    case kMenuPrint: session_.Run([this] { session_.Print(); }); break;
    case kMenuPrintPreview: session_.Run([this] { session_.PrintPreview(); }); break;
    case kMenuExportBook: session_.Run([this] { session_.ExportBook(); }); break;
    case kMenuQuit: SendMessageW(window_, WM_CLOSE, 0, 0); break;
    case kZoomIn: ZoomMemo(1); break;
    case kZoomOut: ZoomMemo(-1); break;
    case kZoomReset: ZoomMemo(0); break;
    default:
      if (id < kMenuRecent || id >= kMenuRecent + kRecentFiles) return false;
      session_.OpenRecent(static_cast<size_t>(id - kMenuRecent));
  }
  return true;
}

std::optional<LRESULT> MainWindow::OnStaticColour(HDC dc, HWND control) {
  if (control != Control(L"Memo1")) return std::nullopt;
  SetBkColor(dc, kMemoColour);
  return reinterpret_cast<LRESULT>(memoBrush_);
}

std::optional<LRESULT> MainWindow::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const bool mark = item.itemID == static_cast<UINT>(kMarkPart);
  if (item.hwndItem != status_ || (!mark && item.itemID != static_cast<UINT>(kVerdictPart))) return std::nullopt;
  // The report's mark in grey, the verdict in its colour, each centred in its
  // part; a reason longer than the verdict panel's most ends in "…", whole
  // in the part's tool tip.
  const std::wstring& text = mark ? reportMark_ : verdictText_;
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, mark ? kStaleColour : verdictColour_);
  HGDIOBJ old = SelectObject(item.hDC, font_);
  RECT rect = item.rcItem;
  DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &rect,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(item.hDC, old);
  return TRUE;
}

LRESULT MainWindow::OnPaint() {
  // Panel1 and Panel2 are sunken frames; Panel2 is white.
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  for (const FormControl& c : kFormControls) {
    if (c.kind != ControlKind::Frame) continue;
    const RECT place = PlaceOf(c);
    RECT rect{place.left, place.top, place.left + place.right, place.top + place.bottom};
    if (c.parent[0]) FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT);
  }
  // A line under the strip.
  RECT client{};
  GetClientRect(window_, &client);
  RECT line{0, S(StripHeight()) - 2, client.right, S(StripHeight())};
  DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
  EndPaint(window_, &paint);
  return 0;
}

LRESULT MainWindow::OnDropFiles(HDROP drop) {
  wchar_t path[4096];
  const UINT length = DragQueryFileW(drop, 0, path, static_cast<UINT>(std::size(path)));
  DragFinish(drop);
  if (length > 0 && length < std::size(path)) session_.Open(U8(path));
  return 0;
}

LRESULT MainWindow::OnDpiChanged(UINT dpi, const RECT& suggested) {
  // New places, sizes and fonts.
  dpi_ = dpi;
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // The controls hold the old font until Layout has given each the new
  // one; only then may it go. Should no font be made, the old one stays.
  if (HFONT made = MakeFont()) {
    const HFONT old = font_;
    font_ = made;
    Layout();
    if (old) DeleteObject(old);
  } else {
    Layout();
  }
  return 0;
}

LRESULT MainWindow::OnSize(WPARAM kind) {
  // The memo and the sketch take a larger window's room.
  if (status_ && kind != SIZE_MINIMIZED) {
    PlaceControls();
    InvalidateRect(window_, nullptr, TRUE);
  }
  return 0;
}

std::optional<LRESULT> MainWindow::OnMinMaxInfo(MINMAXINFO& limits) {
  // No smaller than the form, unless the screen is.
  if (!status_) return std::nullopt;
  const SIZE form = FormFrameSize();
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
  limits.ptMinTrackSize.x = std::min<LONG>(form.cx, monitor.rcWork.right - monitor.rcWork.left);
  limits.ptMinTrackSize.y = std::min<LONG>(form.cy, monitor.rcWork.bottom - monitor.rcWork.top);
  return 0;
}

LRESULT MainWindow::OnClose() {
  if (!session_.MayClose()) return 0;
  // Where the window was before it was maximised, and whether it was.
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (GetWindowPlacement(window_, &placement)) {
    // The place in the screen's pixels, the size at 96 dpi: a window closed
    // at 144 dpi opens as large to the eye at 96.
    const RECT& normal = placement.rcNormalPosition;
    const int dpi = static_cast<int>(dpi_);
    RememberPlacement(settings_, {normal.left, normal.top, MulDiv(normal.right - normal.left, 96, dpi),
                                  MulDiv(normal.bottom - normal.top, 96, dpi), placement.showCmd == SW_SHOWMAXIMIZED});
  }
  DestroyWindow(window_);
  return 0;
}

LRESULT MainWindow::OnNcDestroy(WPARAM wParam, LPARAM lParam) {
  // The last message: every control is gone, and with it the last user of
  // the font, the memo's brush and the sketch's surface.
  const LRESULT result = DefWindowProcW(window_, WM_NCDESTROY, wParam, lParam);
  if (font_) DeleteObject(font_);
  if (memoFont_) DeleteObject(memoFont_);
  if (memoBrush_) DeleteObject(memoBrush_);
  if (picture_) DeleteObject(picture_);
  if (accelerators_) DestroyAcceleratorTable(accelerators_);
  font_ = nullptr;
  memoBrush_ = nullptr;
  picture_ = nullptr;
  accelerators_ = nullptr;
  window_ = nullptr;
  return result;
}

LRESULT CALLBACK MainWindow::SketchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      const auto* self = reinterpret_cast<const MainWindow*>(GetWindowLongPtrW(GetParent(window), GWLP_USERDATA));
      if (self && self->drawing_) {
        RECT client{};
        GetClientRect(window, &client);
        self->DrawBookDrawing(dc, client);
      } else if (self && self->picture_) {
        // The surface at the form's size scaled by the DPI; in a larger box,
        // to scale in its middle, the rest white.
        RECT client{};
        GetClientRect(window, &client);
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        const layout::SketchFit fit = layout::FitSketch(self->S(self->pictureWidth_), self->S(self->pictureHeight_),
                                                        client.right, client.bottom);
        const double scale = fit.scale * self->dpi_ / 96.0;
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, self->picture_);
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, fit.dx, fit.dy, static_cast<int>(self->pictureWidth_ * scale + 0.5),
                   static_cast<int>(self->pictureHeight_ * scale + 0.5), source, 0, 0, self->pictureWidth_,
                   self->pictureHeight_, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
      }
      EndPaint(window, &paint);
      return 0;
    }
    case WM_LBUTTONDOWN:
      SetCapture(window);
      return 0;
    case WM_LBUTTONUP: {
      // A click is a release over the sketch after a press on it.
      if (GetCapture() != window) return 0;
      ReleaseCapture();
      RECT client{};
      GetClientRect(window, &client);
      const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (PtInRect(&client, at)) {
        SendMessageW(GetParent(window), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(window), STN_CLICKED), reinterpret_cast<LPARAM>(window));
      }
      return 0;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::BarListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR group,
                                         DWORD_PTR data) {
  auto* self = reinterpret_cast<MainWindow*>(data);
  if (group >= 3) return DefSubclassProc(window, message, wParam, lParam);
  std::string& spacing = self->spacingTyped_[group];
  if (message == WM_KILLFOCUS || message == WM_SETFOCUS) {
    spacing.clear();
    self->typing_[group].Reset();
  }
  if (message != WM_CHAR) return DefSubclassProc(window, message, wParam, lParam);
  return self->Guarded([&] {
    const DWORD now = static_cast<DWORD>(GetMessageTime());
    const bool continues = now - self->lastKeyTime_[group] <= kTypingInterval;
    // A spacing group: "@" after a diameter's digits starts it, its digits
    // and Backspace go on with it, and the list shows it as its extra item.
    const auto showSpacing = [&] {
      static const char* const kLists[] = {"ComboBox6", "ComboBox7", "ComboBox8"};
      self->SetText(kLists[group], spacing.empty() ? std::string() : "Φ" + spacing);
      SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(window));
      return LRESULT{0};
    };
    if (!spacing.empty()) {
      if (wParam >= L'0' && wParam <= L'9') {
        spacing += static_cast<char>(wParam);
        return showSpacing();
      }
      if (wParam == VK_BACK) {
        spacing.pop_back();
        if (spacing.find('@') == std::string::npos) spacing.clear();
        return showSpacing();
      }
      spacing.clear();
    } else if (const auto start = self->typing_[group].SpacingStart(static_cast<char32_t>(wParam))) {
      spacing = *start;
      return showSpacing();
    }
    const int row = self->typing_[group].Key(static_cast<char32_t>(wParam), continues, BarGroupItems());
    if (row == BarGroupSearch::kNotTaken) return DefSubclassProc(window, message, wParam, lParam);
    self->lastKeyTime_[group] = now;
    if (row >= 0 && row != SelectedOf(window)) {
      SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
      SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(window));
    }
    return LRESULT{0};  // the key belongs to the search
  });
}

LRESULT CALLBACK MainWindow::UnitFieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR data) {
  const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
  if (message != WM_PAINT) return result;
  auto* self = reinterpret_cast<MainWindow*>(data);
  const auto found = self->units_.find(window);
  if (found == self->units_.end() || found->second.empty()) return result;
  // The unit in the margin the field keeps at its right, grey.
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, self->font_);
  SetTextColor(dc, RGB((texts::kStaleMarkRgb >> 16) & 0xFF, (texts::kStaleMarkRgb >> 8) & 0xFF,
                       texts::kStaleMarkRgb & 0xFF));
  SetBkMode(dc, TRANSPARENT);
  RECT client{};
  GetClientRect(window, &client);
  client.right -= self->S(2);
  DrawTextW(dc, found->second.c_str(), static_cast<int>(found->second.size()), &client,
            DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return result;
}

LRESULT CALLBACK MainWindow::MemoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data) {
  if (message == WM_MOUSEWHEEL && (GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL) != 0) {
    // Ctrl + wheel zooms the report: a notch a step, a touch pad's smaller
    // turns added up to one.
    auto* self = reinterpret_cast<MainWindow*>(data);
    return self->Guarded([&] {
      self->wheelZoom_ += GET_WHEEL_DELTA_WPARAM(wParam);
      const int steps = self->wheelZoom_ / WHEEL_DELTA;
      self->wheelZoom_ -= steps * WHEEL_DELTA;
      if (steps != 0) self->ZoomMemo(steps);
      return LRESULT{0};
    });
  }
  if (message == WM_GETDLGCODE) {
    // The read-only memo keeps Return (it does not compute) but lets Tab move
    // on to the next field, as a multi-line EDIT would not.
    LRESULT code = DefSubclassProc(window, message, wParam, lParam);
    code &= ~static_cast<LRESULT>(DLGC_WANTTAB);
    const MSG* key = reinterpret_cast<const MSG*>(lParam);
    if (key && key->message == WM_KEYDOWN && key->wParam == VK_TAB) code &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS);
    return code;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace crackcheck::win
