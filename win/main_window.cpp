// SPDX-License-Identifier: MIT
// The Windows window's side of the session: its start, the 文件 menu, and
// WindowPort with the window's memo, status bar, title and dialogs.
#include "win/main_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "book/report_file.h"
#include "presenter/window_placement.h"
#include "presenter/window_texts.h"
#include "win/cp936.h"
#include "win/book_print.h"
#include "win/dialogs.h"
#include "win/actions_dialog.h"
#include "win/project_dialog.h"
#include "win/suggestion_dialog.h"
#include "win/wide.h"

namespace crackcheck::win {

bool MainWindow::Create(int show) {
  memoZoom_ = layout::ClampedMemoZoom(settings_.ReadInt(settings::kMemoZoom, 0));
  if (!MakeWindow()) return false;
  session_.Start();
  DragAcceptFiles(window_, TRUE);
  // Where the window was when it was last closed, inside the screen's free
  // room; the first time at the form's size, fitted to a smaller screen.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  const layout::Place room{work.left, work.top, work.right - work.left, work.bottom - work.top};
  const SIZE form = FormFrameSize();
  RECT now{};
  GetWindowRect(window_, &now);
  // The size is remembered at 96 dpi (OnClose).
  std::optional<WindowPlacement> remembered = RememberedPlacement(settings_);
  if (remembered) {
    remembered->width = S(remembered->width);
    remembered->height = S(remembered->height);
  }
  const WindowPlacement placed = PlacedOn(
      remembered ? *remembered : WindowPlacement{now.left, now.top, now.right - now.left, now.bottom - now.top},
      room, form.cx, form.cy);
  SetWindowPos(window_, nullptr, placed.x, placed.y, placed.width, placed.height, SWP_NOZORDER | SWP_NOACTIVATE);
  if (placed.maximized && (show == SW_SHOWNORMAL || show == SW_SHOWDEFAULT || show == SW_SHOW)) {
    show = SW_SHOWMAXIMIZED;
  }
  ShowWindow(window_, show);
  UpdateWindow(window_);
  return true;
}

void MainWindow::OpenAtStart(const std::wstring& path) {
  wchar_t full[4096];
  const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(std::size(full)), full, nullptr);
  session_.Open(U8(length > 0 && length < std::size(full) ? std::wstring(full) : path));
}

namespace {

// The menu identifier of a 文件 command (最近打开 is a submenu).
int MenuId(FileCommand command) {
  switch (command) {
    case FileCommand::New: return kMenuNew;
    case FileCommand::Open: return kMenuOpen;
    case FileCommand::Save: return kMenuSave;
    case FileCommand::SaveAs: return kMenuSaveAs;
    case FileCommand::ProjectInfo: return kMenuProjectInfo;
    case FileCommand::ExportBook: return kMenuExportBook;
    case FileCommand::Print: return kMenuPrint;
    case FileCommand::PrintPreview: return kMenuPrintPreview;
    case FileCommand::Quit: return kMenuQuit;
    case FileCommand::Recent: break;
  }
  return 0;
}

// The accelerator of keys such as "Ctrl+Shift+S" for command `id`.
ACCEL AcceleratorOf(const std::string& keys, int id) {
  ACCEL accel{FVIRTKEY, 0, static_cast<WORD>(id)};
  size_t start = 0;
  while (start <= keys.size()) {
    const size_t end = std::min(keys.find('+', start), keys.size());
    const std::string part = keys.substr(start, end - start);
    if (part == "Ctrl") {
      accel.fVirt |= FCONTROL;
    } else if (part == "Shift") {
      accel.fVirt |= FSHIFT;
    } else if (part == "Alt") {
      accel.fVirt |= FALT;
    } else if (part.size() == 1) {
      accel.key = static_cast<WORD>(part[0]);
    } else if (part.size() > 1 && part[0] == 'F') {
      accel.key = static_cast<WORD>(VK_F1 + std::stoi(part.substr(1)) - 1);
    }
    start = end + 1;
  }
  return accel;
}

}  // namespace

void MainWindow::MakeMenu() {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  recentMenu_ = CreatePopupMenu();
  std::vector<ACCEL> keys;
  for (const FileMenuEntry& entry : FileMenuEntries()) {
    if (entry.separatorBefore) AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    std::wstring text = W(entry.text);
    if (entry.keys[0]) text += L"\t" + W(entry.keys);
    // No preview here: the exported PDF book is the preview.
    if (entry.command == FileCommand::PrintPreview && !CanPreview()) continue;
    if (entry.command == FileCommand::Recent) {
      AppendMenuW(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recentMenu_), text.c_str());
      continue;
    }
    AppendMenuW(file, MF_STRING, static_cast<UINT_PTR>(MenuId(entry.command)), text.c_str());
    if (entry.keys[0]) keys.push_back(AcceleratorOf(entry.keys, MenuId(entry.command)));
  }
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), W(texts::kFileMenu).c_str());
  HMENU help = CreatePopupMenu();
  for (const HelpMenuEntry& entry : HelpMenuEntries()) {
    const int id = entry.command == HelpCommand::Manual ? kMenuManual : kMenuAbout;
    std::wstring text = W(entry.text);
    if (entry.keys[0]) {
      text += L"\t" + W(entry.keys);
      keys.push_back(AcceleratorOf(entry.keys, id));
    }
    AppendMenuW(help, MF_STRING, static_cast<UINT_PTR>(id), text.c_str());
  }
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), W(texts::kHelpMenu).c_str());
  SetMenu(window_, bar);
  FillRecentMenu();
  // The report's zoom: Ctrl + (with or without Shift, and the keypad's),
  // Ctrl −, Ctrl+0.
  for (const WORD key : {static_cast<WORD>(VK_OEM_PLUS), static_cast<WORD>(VK_ADD)}) {
    keys.push_back({FVIRTKEY | FCONTROL, key, static_cast<WORD>(kZoomIn)});
    keys.push_back({FVIRTKEY | FCONTROL | FSHIFT, key, static_cast<WORD>(kZoomIn)});
  }
  for (const WORD key : {static_cast<WORD>(VK_OEM_MINUS), static_cast<WORD>(VK_SUBTRACT)}) {
    keys.push_back({FVIRTKEY | FCONTROL, key, static_cast<WORD>(kZoomOut)});
  }
  keys.push_back({FVIRTKEY | FCONTROL, static_cast<WORD>('0'), static_cast<WORD>(kZoomReset)});
  keys.push_back({FVIRTKEY | FCONTROL, static_cast<WORD>(VK_NUMPAD0), static_cast<WORD>(kZoomReset)});
  accelerators_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

void MainWindow::FillRecentMenu() {
  while (GetMenuItemCount(recentMenu_) > 0) DeleteMenu(recentMenu_, 0, MF_BYPOSITION);
  const std::vector<RecentEntry> entries = session_.RecentMenu();
  if (entries.empty()) {
    AppendMenuW(recentMenu_, MF_STRING | MF_GRAYED, kMenuNoRecent, W(texts::kNoRecentFiles).c_str());
    return;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    AppendMenuW(recentMenu_, MF_STRING, kMenuRecent + static_cast<UINT_PTR>(i), W(entries[i].text).c_str());
  }
}

// WindowPort: what the compute writes.

void MainWindow::PaintSketch(const SectionOutline& outline) {
  // Whiten the whole surface, then the outline with a 3-pixel solid black pen
  // as one open polyline P0 … P12.
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  HGDIOBJ oldBitmap = SelectObject(dc, picture_);
  RECT all{0, 0, pictureWidth_, pictureHeight_};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  std::array<POINT, std::tuple_size<SectionOutline>::value> points{};
  for (size_t i = 0; i < points.size(); ++i) points[i] = POINT{outline[i].x, outline[i].y};
  Polyline(dc, points.data(), static_cast<int>(points.size()));
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  SelectObject(dc, oldBitmap);
  DeleteDC(dc);
  drawing_.reset();
  InvalidateRect(Control(L"Image1"), nullptr, FALSE);
}

void MainWindow::PaintDrawing(const BookDrawing& drawing) {
  drawing_ = drawing;
  InvalidateRect(Control(L"Image1"), nullptr, FALSE);
}

void MainWindow::DrawBookDrawing(HDC dc, const RECT& box) const {
  // Scaled to fit the box with a margin of 4 pixels, centred: the outline
  // heavy, dimension lines thin, the bars filled, the labels at the
  // drawing's character height (at least 8 pixels at 96 dpi).
  const BookDrawing& d = *drawing_;
  FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (!(d.width > 0) || !(d.height > 0)) return;
  const double scale = std::min((box.right - S(8)) / d.width, (box.bottom - S(8)) / d.height);
  if (!(scale > 0)) return;
  const double dx = (box.right - d.width * scale) / 2;
  const double dy = (box.bottom - d.height * scale) / 2;
  const auto X = [&](double x) { return static_cast<int>(dx + x * scale + 0.5); };
  const auto Y = [&](double y) { return static_cast<int>(dy + y * scale + 0.5); };
  HPEN thin = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HPEN heavy = CreatePen(PS_SOLID, std::max(2, S(2)), RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, thin);
  for (const BookDrawing::Line& l : d.lines) {
    SelectObject(dc, l.thin ? thin : heavy);
    MoveToEx(dc, X(l.x1), Y(l.y1), nullptr);
    LineTo(dc, X(l.x2), Y(l.y2));
  }
  SelectObject(dc, thin);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
  for (const BookDrawing::Circle& c : d.circles) {
    const int r = std::max(2, static_cast<int>(c.r * scale + 0.5));
    Ellipse(dc, X(c.x) - r, Y(c.y) - r, X(c.x) + r + 1, Y(c.y) + r + 1);
  }
  const int pixels = std::max(S(8), static_cast<int>(d.labelSize * scale + 0.5));
  HFONT font = CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, fontFace_.c_str());
  HGDIOBJ oldFont = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : static_cast<HGDIOBJ>(font_));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  for (const BookDrawing::Label& l : d.labels) {
    const std::wstring text = W(l.text);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    const int shift = l.anchor == BookDrawing::Anchor::Centre ? size.cx / 2
                      : l.anchor == BookDrawing::Anchor::Right ? size.cx
                                                                : 0;
    TextOutW(dc, X(l.x) - shift, Y(l.y) - size.cy / 2, text.c_str(), static_cast<int>(text.size()));
  }
  SelectObject(dc, oldFont);
  if (font) DeleteObject(font);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(thin);
  DeleteObject(heavy);
}

void MainWindow::ClearReport() {
  memoHasLine_ = false;
  SetWindowTextW(Control(L"Memo1"), L"");
}

void MainWindow::AppendReportLine(const std::string& line) {
  // The memo shows U+E010 as "²".
  HWND memo = Control(L"Memo1");
  std::wstring shown = W(ShownLine(line));
  if (memoHasLine_) shown.insert(0, L"\r\n");
  memoHasLine_ = true;
  const LRESULT end = GetWindowTextLengthW(memo);
  SendMessageW(memo, EM_SETSEL, static_cast<WPARAM>(end), end);
  SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(shown.c_str()));
}

void MainWindow::SetStatus(const std::string& text) {
  const std::wstring shown = W(text);
  SendMessageW(status_, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(shown.c_str()));
  SendMessageW(status_, SB_SETTIPTEXTW, 1, reinterpret_cast<LPARAM>(shown.c_str()));
}

void MainWindow::SetVerdict(const VerdictLook& look) {
  verdictText_ = W(look.text);
  verdictColour_ = RGB((look.rgb >> 16) & 0xFF, (look.rgb >> 8) & 0xFF, look.rgb & 0xFF);
  PlaceStatusParts();
}

void MainWindow::SetTitle(const std::string& title) { SetWindowTextW(window_, W(title).c_str()); }

void MainWindow::ShowReportMark(const std::string& mark) {
  const std::wstring shown = W(mark);
  if (shown == reportMark_) return;
  reportMark_ = shown;
  PlaceStatusParts();
}

void MainWindow::FocusField(const std::string& control) {
  HWND field = Named(control);
  if (field == nullptr || !IsWindowEnabled(field) || !IsWindowVisible(field)) return;
  SetFocus(field);
  // The text selected, to be typed over: an edit's, or a list's edit field's.
  wchar_t kind[16] = L"";
  GetClassNameW(field, kind, static_cast<int>(std::size(kind)));
  if (lstrcmpiW(kind, L"Edit") == 0) SendMessageW(field, EM_SETSEL, 0, -1);
  if (lstrcmpiW(kind, L"ComboBox") == 0) SendMessageW(field, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

// WindowPort: the dialogs.

void MainWindow::ShowError(const std::string& message) { ShowErrorBox(window_, message); }

void MainWindow::ShowInformation(const std::string& message) { ShowInformationBox(window_, message); }

bool MainWindow::AskYesNo(const std::string& question) { return win::AskYesNo(window_, question); }

UnsavedAnswer MainWindow::AskUnsaved(const std::string& question) { return AskSaveDiscardCancel(window_, question); }

FileAnswer MainWindow::AskFile(const FileQuestion& question) { return win::AskFile(window_, question); }

std::optional<std::string> MainWindow::PrintBook(const CalcBook& book) { return win::PrintBook(window_, book); }

std::optional<ProjectInfo> MainWindow::AskProjectInfo(const ProjectInfo& current) {
  return win::AskProjectInfo(window_, font_, dpi_, current);
}

std::optional<FormState> MainWindow::AskActions(const FormState& dialog) {
  return win::AskActions(window_, font_, dpi_, dialog);
}

WindowPort::AfterExport MainWindow::AskAfterExport(const std::string& message) {
  return win::AskAfterExport(window_, font_, dpi_, message);
}

std::optional<BarArrangement> MainWindow::ChooseSuggestion(
    const SuggestResult& first, const std::string& rules,
    const std::function<SuggestResult(const SuggestFilters&)>& search) {
  return win::ChooseSuggestion(window_, font_, dpi_, first, rules, search);
}

std::optional<std::string> MainWindow::Cp936Of(char32_t c) const { return win::Cp936Of(c); }

// WindowPort: the 帮助 menu.

std::string MainWindow::ProgramFolder() const {
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length < path.size() ? length : 0);
  const size_t slash = path.find_last_of(L"\\/");
  return U8(slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash));
}

bool MainWindow::OpenDocument(const std::string& path) {
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(window_, L"open", W(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

void MainWindow::ShowAbout(const std::string& title, const std::string& text) {
  MessageBoxW(window_, W(text).c_str(), W(title).c_str(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace crackcheck::win
