// SPDX-License-Identifier: MIT
// The Windows window of crackcheck: the form of app/Unit1.ui built with Win32
// controls from the table win/form_layout.py writes, the strip above it, the
// 文件 menu and the status bar. The work is the core's and the presenter's;
// the window only maps its controls to them (FormView).
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <array>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "checks/checks.h"
#include "checks/form_view.h"
#include "checks/load_cases.h"
#include "checks/suggest.h"
#include "design/code_edition.h"
#include "design/design_data.h"
#include "design/form_items.h"
#include "design/form_state.h"
#include "design/member_file.h"
#include "presenter/member_document.h"
#include "presenter/report_file.h"
#include "presenter/report_pdf.h"
#include "presenter/window_rules.h"
#include "presenter/window_layout.h"
#include "presenter/window_texts.h"
#include "runtime/runtime_error.h"
#include "win/report_save.h"
#include "win/settings.h"
#include "win/suggestion_dialog.h"
#include "win/wide.h"

namespace crackcheck::win {

namespace {

enum class ControlKind { Label, Edit, List, Button, Group, Frame, Sketch, Memo };

struct FormControl {
  const wchar_t* name;
  ControlKind kind;
  const wchar_t* parent;  // the group box or panel it sits in, "" for the form
  RECT rect;              // left, top, width, height in the form's client area at 96 dpi
  const wchar_t* caption;
  bool enabled;
  bool readOnly;
  int itemHeight;  // a list's row height
};

#include "form_layout.inc"

// The strip above the documented form (the Qt window's tool bar): its height
// at 96 dpi; the widths of its controls, of the status bar's panels and the
// rows of an open list are both windows' (presenter/window_layout.h).
constexpr int kStripHeight = 28;
using layout::kEditionListWidth;
using layout::kEnvironmentListWidth;
using layout::kListRows;
using layout::kStatusCaptionWidth;
using layout::kVerdictPanelWidth;
using layout::kWLimEditWidth;
// The stale mark's grey.
constexpr COLORREF kStaleColour =
    RGB(texts::kStaleMarkRgb >> 16, (texts::kStaleMarkRgb >> 8) & 0xFF, texts::kStaleMarkRgb & 0xFF);
// Keys typed into a bar-group list within this time make one search.
constexpr DWORD kTypingInterval = 1000;

// Control identifiers: the form's controls by their place in the table.
constexpr int kFirstFormId = 1000;
enum : int {
  kCodeCaption = 900, kCodeList, kEnvironmentCaption, kEnvironmentList, kWLimCaption, kWLimEdit, kSuggestButton,
  kStatusBar = 950,
  kMenuOpen = 2000, kMenuSave, kMenuSaveAs, kMenuQuit, kMenuNoRecent, kMenuRecent = 2100,
};

const wchar_t* const kMainClass = L"CrackcheckForm";
const wchar_t* const kSketchClass = L"CrackcheckSketch";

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

// The patterns of a filter text "UTF-8 文本 (*.txt)": "*.txt"; "(*.a *.b)"
// gives "*.a;*.b", "(*)" all files.
std::wstring PatternOf(const std::string& filter) {
  const size_t open = filter.rfind('(');
  const size_t close = filter.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return L"*.*";
  std::string inside = filter.substr(open + 1, close - open - 1);
  for (char& c : inside) {
    if (c == ' ') c = ';';
  }
  if (inside == "*") inside = "*.*";
  return W(inside);
}

// The lpstrFilter of a file dialog: each text and its patterns, NUL-separated.
std::wstring FilterOf(const std::vector<const char*>& filters) {
  std::wstring result;
  for (const char* filter : filters) {
    result += W(filter);
    result += L'\0';
    result += PatternOf(filter);
    result += L'\0';
  }
  result += L'\0';
  return result;
}

// A question for the system's file dialog and its answer.
struct FileQuestion {
  bool save = false;                    // GetSaveFileNameW (asks before it replaces a file)
  const char* title = "";
  std::vector<const char*> filters;
  std::string proposed;                 // the file name it proposes, or ""
  std::string folder;                   // where it opens, or "" for the system's choice
  const wchar_t* suffix = nullptr;      // added to a name typed without one
};
struct FileAnswer {
  std::string path;  // empty when the user cancelled or the dialog failed
  int filter = 1;    // the chosen filter, from 1
  DWORD error = 0;   // CommDlgExtendedError() of a dialog that failed, 0 when none
};

FileAnswer AskFile(HWND owner, const FileQuestion& question) {
  std::wstring name = W(question.proposed);
  name.resize(std::max<size_t>(name.size() + 1, 32768), L'\0');
  const std::wstring filter = FilterOf(question.filters);
  const std::wstring folder = W(question.folder);
  const std::wstring title = W(question.title);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = title.c_str();
  dialog.lpstrDefExt = question.suffix;
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
                 (question.save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  FileAnswer answer;
  if (!(question.save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog))) {
    answer.error = CommDlgExtendedError();
    return answer;
  }
  answer.path = U8(dialog.lpstrFile);
  answer.filter = static_cast<int>(dialog.nFilterIndex);
  return answer;
}

// MessageBoxW with the buttons renamed (保存 / 不保存 / 取消 for a yes-no-cancel
// box): a CBT hook sets the texts when the box is activated.
thread_local const std::array<std::wstring, 3>* renamedButtons = nullptr;
thread_local HHOOK renameHook = nullptr;

LRESULT CALLBACK RenameButtons(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && renamedButtons) {
    HWND box = reinterpret_cast<HWND>(wParam);
    SetDlgItemTextW(box, IDYES, (*renamedButtons)[0].c_str());
    SetDlgItemTextW(box, IDNO, (*renamedButtons)[1].c_str());
    SetDlgItemTextW(box, IDCANCEL, (*renamedButtons)[2].c_str());
    renamedButtons = nullptr;
  }
  return CallNextHookEx(renameHook, code, wParam, lParam);
}

class MainWindow : public FormView {
 public:
  bool Create(int show);
  void OpenAtStart(const std::wstring& path);
  bool Translate(MSG& message);

  // FormView
  void SetAreaText(const std::string& text) override { SetWindowTextW(Control(L"Edit9"), W(text).c_str()); }
  void PaintSection(const SectionOutline& outline) override;
  void ClearMemo() override;
  void AppendLine(const std::string& line) override;
  void SetStatus(const std::string& text) override;
  void SetVerdict(Verdict verdict, double wLim) override;

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SketchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK StatusProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
  static LRESULT CALLBACK BarListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR);
  static LRESULT CALLBACK MemoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  void MakeControls();
  void MakeMenu();
  void Layout();
  void MakeFonts();
  int S(int value) const { return MulDiv(value, static_cast<int>(dpi_), 96); }
  HWND Control(const wchar_t* name) const { return controls_.at(name); }
  HWND Strip(int id) const { return GetDlgItem(window_, id); }

  FormState CurrentState() const;
  void SetState(const FormState& state);
  void FillList(HWND list, const std::vector<std::string>& items);
  static std::vector<std::string> ItemsOf(HWND list);
  static int Selected(HWND list) { return static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)); }

  template <class Work>
  void Run(Work&& work);
  void ShowError(const std::string& message);
  // A file dialog that failed other than by Cancel (`error` not 0) says so.
  void DialogFailed(DWORD error);
  void InputChanged();

  // The handlers, named as in the Qt window.
  void FormCreate() { Run([this] { DrawSection(*this); }); }
  void DrawSection(FormView& view) { crackcheck::DrawSection(CurrentState(), data_, view); }
  void ComboBox4Change();
  void Button1Click();
  void Button2Click();
  void ComboBoxCodeChange();
  void ComboBoxEnvironmentChange();
  void ButtonSuggestClick();

  // The 文件 menu.
  bool MayReplaceInputs();
  void OpenMember();
  bool OpenFile(const std::string& path);
  bool SaveMember();
  bool SaveMemberAs();
  void Remember(const std::string& path);
  void Forget(const std::string& path);
  void FillRecentMenu();
  void UpdateTitle();

  HWND window_ = nullptr;
  HWND status_ = nullptr;
  HMENU recentMenu_ = nullptr;
  HACCEL accelerators_ = nullptr;
  std::map<std::wstring, HWND> controls_;
  UINT dpi_ = 96;
  std::wstring fontFace_;
  HFONT font_ = nullptr;
  HBRUSH memoBrush_ = nullptr;
  bool building_ = true;  // no input-change handling while the controls are made

  // The one record of the computation, for the program's life.
  DesignData data_;
  // The sketch's surface, 184 × 175 as the form's Image1.
  HBITMAP picture_ = nullptr;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;

  // The report as the checks appended it: what 保存文本 writes, never read back
  // from the memo.
  std::vector<std::string> lines_;
  // The member identifier and the sketch of the compute whose check wrote the
  // memo: a later compute that stops before its check changes them but not
  // the report.
  std::string reportMemberId_;
  std::optional<PdfSketch> sketch_;
  std::optional<PdfSketch> reportSketch_;
  ReportFreshness freshness_;
  bool stale_ = false;
  std::wstring verdictText_;
  COLORREF verdictColour_ = 0;

  MemberDocument document_{FormState{}};
  std::vector<BarGroupSearch> typing_{3};
  DWORD lastKeyTime_[3] = {0, 0, 0};
};

MainWindow* theWindow = nullptr;

bool MainWindow::Create(int show) {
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

  // The window's defaults are the record's, with the edition and the
  // environment class of the last run.
  FormState defaults;
  defaults.ComboBoxCode = ReadSettingInt(L"code", 0);
  defaults.ComboBoxEnvironment = ReadSettingInt(L"environment", 0);
  if (defaults.ComboBoxCode < 0 || defaults.ComboBoxCode >= static_cast<int>(EditionItems().size())) {
    defaults.ComboBoxCode = 0;
  }
  if (defaults.ComboBoxEnvironment < 0 ||
      defaults.ComboBoxEnvironment >= static_cast<int>(EnvironmentItems().size())) {
    defaults.ComboBoxEnvironment = 0;
  }
  document_ = MemberDocument(defaults);
  memoBrush_ = CreateSolidBrush(kMemoColour);
  fontFace_ = FormFontFace();

  // A fixed-size window with a close box and a minimize box, as the form; no
  // WS_CLIPCHILDREN, so that the window's background shows inside the group
  // boxes, which paint only their frame.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  window_ = CreateWindowExW(0, kMainClass, kFormTitle, style, CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, nullptr,
                            nullptr, instance, this);
  if (!window_) return false;
  dpi_ = DpiOf(window_);
  MakeFonts();
  MakeMenu();
  MakeControls();
  Layout();
  SetState(defaults);
  building_ = false;
  DragAcceptFiles(window_, TRUE);
  UpdateTitle();
  ShowWindow(window_, show);
  UpdateWindow(window_);
  FormCreate();
  return true;
}

void MainWindow::MakeFonts() {
  if (font_) DeleteObject(font_);
  font_ = CreateFontW(-MulDiv(kFormFontPoints, static_cast<int>(dpi_), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                      DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, fontFace_.c_str());
}

void MainWindow::MakeMenu() {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  recentMenu_ = CreatePopupMenu();
  const auto item = [](const char* text, const wchar_t* keys) { return W(text) + L"\t" + keys; };
  AppendMenuW(file, MF_STRING, kMenuOpen, item(texts::kOpenItem, L"Ctrl+O").c_str());
  AppendMenuW(file, MF_STRING, kMenuSave, item(texts::kSaveItem, L"Ctrl+S").c_str());
  AppendMenuW(file, MF_STRING, kMenuSaveAs, item(texts::kSaveAsItem, L"Ctrl+Shift+S").c_str());
  AppendMenuW(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recentMenu_), W(texts::kRecentItem).c_str());
  AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(file, MF_STRING, kMenuQuit, item(texts::kQuitItem, L"Ctrl+Q").c_str());
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), W(texts::kFileMenu).c_str());
  SetMenu(window_, bar);
  FillRecentMenu();
  ACCEL keys[] = {
      {FCONTROL | FVIRTKEY, 'O', kMenuOpen},
      {FCONTROL | FVIRTKEY, 'S', kMenuSave},
      {FCONTROL | FSHIFT | FVIRTKEY, 'S', kMenuSaveAs},
      {FCONTROL | FVIRTKEY, 'Q', kMenuQuit},
  };
  accelerators_ = CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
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
        control = make(WS_EX_CLIENTEDGE, L"EDIT", c.caption,
                       WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | (c.readOnly ? ES_READONLY : 0), id);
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
        SetWindowSubclass(control, MemoProc, 1, 0);
        break;
    }
    if (!c.enabled) EnableWindow(control, FALSE);
    controls_[c.name] = control;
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
  // The typed limit explains itself when the pointer rests on it.
  if (HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance, nullptr)) {
    std::wstring tipText = W(texts::kWLimTip);  // the tool tip keeps its own copy
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(Strip(kWLimEdit));
    tool.lpszText = tipText.data();
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tip, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }

  status_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBar)), instance, nullptr);
  SendMessageW(status_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  SetWindowSubclass(status_, StatusProc, 1, reinterpret_cast<DWORD_PTR>(this));

  // Every list is filled from the core's item lists; the steel list follows
  // the edition (ComboBoxCodeChange).
  FillList(Control(L"ComboBox1"), LoadCaseItems());
  FillList(Control(L"ComboBox2"), ConcreteItems());
  FillList(Control(L"ComboBox4"), SectionItems());
  FillList(Control(L"ComboBox5"), SurfaceItems());
  FillList(Control(L"ComboBox9"), PsiItems());
  const wchar_t* const barLists[] = {L"ComboBox6", L"ComboBox7", L"ComboBox8"};
  for (int group = 0; group < 3; ++group) {
    FillList(Control(barLists[group]), BarGroupItems());
    SetWindowSubclass(Control(barLists[group]), BarListProc, static_cast<UINT_PTR>(group),
                      reinterpret_cast<DWORD_PTR>(this));
  }
  FillList(Strip(kCodeList), EditionItems());
  FillList(Strip(kEnvironmentList), EnvironmentItems());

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

void MainWindow::Layout() {
  // The client area: the strip, then the documented form (its status bar
  // included), every place scaled by the window's DPI.
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
  RECT frame{0, 0, S(kFormWidth), S(kStripHeight + kFormHeight)};
  AdjustForDpi(&frame, style, TRUE, exStyle, dpi_);
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // A menu bar that wraps to two lines takes more: grow by the difference.
  RECT client{};
  GetClientRect(window_, &client);
  const int missing = S(kStripHeight + kFormHeight) - client.bottom;
  if (missing > 0) {
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + missing,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  for (int i = 0; i < static_cast<int>(std::size(kFormControls)); ++i) {
    const FormControl& c = kFormControls[i];
    auto found = controls_.find(c.name);
    if (found == controls_.end()) continue;
    HWND control = found->second;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    const int x = S(c.rect.left);
    const int y = S(kStripHeight + c.rect.top);
    int height = S(c.rect.bottom);
    if (c.kind == ControlKind::List) {
      // The closed box as tall as the form's, the open list kListRows rows.
      SendMessageW(control, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), S(c.rect.bottom) - 6);
      SendMessageW(control, CB_SETITEMHEIGHT, 0, S(c.itemHeight));
      SendMessageW(control, CB_SETMINVISIBLE, kListRows, 0);
      height = S(c.rect.bottom) + S(c.itemHeight) * kListRows + 2;
    }
    SetWindowPos(control, nullptr, x, y, S(c.rect.right), height, SWP_NOZORDER | SWP_NOACTIVATE);
  }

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
  const int fieldTop = S(3);
  const int fieldHeight = S(kStripHeight - 6);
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
  // The list opens as wide as its longest class.
  int widest = 0;
  for (const std::string& item : EnvironmentItems()) {
    const std::wstring text = W(item);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  SendMessageW(Strip(kEnvironmentList), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(widest + S(24)), 0);
  caption(kWLimCaption);
  place(kWLimEdit, S(kWLimEditWidth), false);
  x += S(12);
  place(kSuggestButton, std::max<int>(S(75), textWidth(Strip(kSuggestButton)) + S(20)), false);
  SelectObject(dc, oldFont);
  ReleaseDC(window_, dc);

  // The status bar: 计算结果, the result up to the verdict panel, the verdict.
  SendMessageW(status_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  SendMessageW(status_, SB_SETMINHEIGHT, static_cast<WPARAM>(S(kStatusBarHeight)), 0);
  SendMessageW(status_, WM_SIZE, 0, 0);
  GetClientRect(window_, &client);
  int parts[3] = {S(kStatusCaptionWidth), client.right - S(kVerdictPanelWidth), -1};
  SendMessageW(status_, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(parts));
  SendMessageW(status_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(W(texts::kStatusCaption).c_str()));
  SendMessageW(status_, SB_SETTEXTW, 2 | SBT_OWNERDRAW, 0);
  InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::FillList(HWND list, const std::vector<std::string>& items) {
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  for (const std::string& item : items) {
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(item).c_str()));
  }
}

std::vector<std::string> MainWindow::ItemsOf(HWND list) {
  std::vector<std::string> items;
  const int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    std::wstring text(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    text.resize(length > 0 ? static_cast<size_t>(length) : 0);
    items.push_back(U8(text));
  }
  return items;
}

FormState MainWindow::CurrentState() const {
  FormState state;
  const std::pair<std::string*, const wchar_t*> edits[] = {
      {&state.Edit1, L"Edit1"},   {&state.Edit2, L"Edit2"},   {&state.Edit3, L"Edit3"},
      {&state.Edit4, L"Edit4"},   {&state.Edit5, L"Edit5"},   {&state.Edit6, L"Edit6"},
      {&state.Edit7, L"Edit7"},   {&state.Edit8, L"Edit8"},   {&state.Edit9, L"Edit9"},
      {&state.Edit10, L"Edit10"}, {&state.Edit11, L"Edit11"}, {&state.Edit12, L"Edit12"},
      {&state.Edit13, L"Edit13"}, {&state.Edit14, L"Edit14"}};
  for (const auto& [field, name] : edits) *field = U8(TextOf(Control(name)));
  const std::pair<int*, const wchar_t*> lists[] = {
      {&state.ComboBox1, L"ComboBox1"}, {&state.ComboBox2, L"ComboBox2"}, {&state.ComboBox3, L"ComboBox3"},
      {&state.ComboBox4, L"ComboBox4"}, {&state.ComboBox5, L"ComboBox5"}, {&state.ComboBox6, L"ComboBox6"},
      {&state.ComboBox7, L"ComboBox7"}, {&state.ComboBox8, L"ComboBox8"}, {&state.ComboBox9, L"ComboBox9"}};
  for (const auto& [field, name] : lists) *field = Selected(Control(name));
  state.ComboBoxCode = Selected(Strip(kCodeList));
  state.ComboBoxEnvironment = Selected(Strip(kEnvironmentList));
  state.EditWLim = U8(TextOf(Strip(kWLimEdit)));
  const std::vector<std::string>& bars = BarGroupItems();
  const int groups[] = {state.ComboBox6, state.ComboBox7, state.ComboBox8};
  for (int group = 0; group < 3; ++group) {
    state.barItemText[group] =
        groups[group] >= 0 && groups[group] < static_cast<int>(bars.size()) ? bars[groups[group]] : std::string();
  }
  state.Image1Width = pictureWidth_;
  state.Image1Height = pictureHeight_;
  return state;
}

void MainWindow::SetState(const FormState& state) {
  const bool wasBuilding = building_;
  building_ = true;
  // The edition first: it fills the steel list.
  SendMessageW(Strip(kCodeList), CB_SETCURSEL, static_cast<WPARAM>(state.ComboBoxCode), 0);
  ComboBoxCodeChange();
  const std::pair<const std::string*, const wchar_t*> edits[] = {
      {&state.Edit1, L"Edit1"},   {&state.Edit2, L"Edit2"},   {&state.Edit3, L"Edit3"},
      {&state.Edit4, L"Edit4"},   {&state.Edit5, L"Edit5"},   {&state.Edit6, L"Edit6"},
      {&state.Edit7, L"Edit7"},   {&state.Edit8, L"Edit8"},   {&state.Edit10, L"Edit10"},
      {&state.Edit11, L"Edit11"}, {&state.Edit12, L"Edit12"}, {&state.Edit13, L"Edit13"},
      {&state.Edit14, L"Edit14"}};
  for (const auto& [text, name] : edits) SetWindowTextW(Control(name), W(*text).c_str());
  SetWindowTextW(Strip(kWLimEdit), W(state.EditWLim).c_str());
  const std::pair<int, const wchar_t*> lists[] = {
      {state.ComboBox1, L"ComboBox1"}, {state.ComboBox2, L"ComboBox2"}, {state.ComboBox3, L"ComboBox3"},
      {state.ComboBox4, L"ComboBox4"}, {state.ComboBox5, L"ComboBox5"}, {state.ComboBox6, L"ComboBox6"},
      {state.ComboBox7, L"ComboBox7"}, {state.ComboBox8, L"ComboBox8"}, {state.ComboBox9, L"ComboBox9"}};
  for (const auto& [item, name] : lists) SendMessageW(Control(name), CB_SETCURSEL, static_cast<WPARAM>(item), 0);
  SendMessageW(Strip(kEnvironmentList), CB_SETCURSEL, static_cast<WPARAM>(state.ComboBoxEnvironment), 0);
  ComboBoxEnvironmentChange();
  building_ = wasBuilding;
  ComboBox4Change();
  InputChanged();
}

template <class Work>
void MainWindow::Run(Work&& work) {
  try {
    work();
  } catch (const RunTimeError& e) {
    ShowError(e.what());
  } catch (const std::exception& e) {
    // Nothing else is expected from the core; an exception must not cross the
    // message loop in any case.
    ShowError(e.what());
  }
}

void MainWindow::DialogFailed(DWORD error) {
  if (error == 0) return;
  char code[16];
  std::snprintf(code, sizeof code, "0x%04lX", static_cast<unsigned long>(error));
  std::string message = texts::kFileDialogFailed;
  message.replace(message.find("%1"), 2, code);
  ShowError(message);
}

void MainWindow::ShowError(const std::string& message) {
  MessageBoxW(window_, W(message).c_str(), W(texts::kProgramTitle).c_str(), MB_OK | MB_ICONERROR);
}

void MainWindow::InputChanged() {
  if (building_) return;
  UpdateTitle();
  const bool stale = freshness_.IsStale(CurrentState());
  if (stale != stale_) {
    stale_ = stale;
    InvalidateRect(status_, nullptr, TRUE);
  }
}

void MainWindow::UpdateTitle() { SetWindowTextW(window_, W(document_.Title(CurrentState())).c_str()); }

void MainWindow::ComboBox4Change() {
  Run([this] {
    const FlangeFields flanges = FlangeFieldsOf(Selected(Control(L"ComboBox4")));
    if (flanges.known) {
      EnableWindow(Control(L"Edit4"), flanges.top);
      EnableWindow(Control(L"Edit5"), flanges.top);
      EnableWindow(Control(L"Edit6"), flanges.bottom);
      EnableWindow(Control(L"Edit7"), flanges.bottom);
    }
    DrawSection(*this);
  });
}

void MainWindow::ComboBoxCodeChange() {
  const int item = Selected(Strip(kCodeList));
  if (item < 0) return;
  const CodeEdition& edition = EditionAt(item);
  HWND steel = Control(L"ComboBox3");
  const ListChoice choice = SteelListAfter(edition, ItemsOf(steel), Selected(steel));
  if (choice.changed) {
    FillList(steel, choice.items);
    SendMessageW(steel, CB_SETCURSEL, static_cast<WPARAM>(choice.index), 0);
  }
  SetWindowTextW(Control(L"Label12"), W(edition.momentLabel).c_str());
  SetWindowTextW(Control(L"Label15"), W(edition.forceLabel).c_str());
  WriteSettingInt(L"code", item);
}

void MainWindow::ComboBoxEnvironmentChange() {
  // The class's limit shows in the empty limit field.
  const int item = Selected(Strip(kEnvironmentList));
  SendMessageW(Strip(kWLimEdit), EM_SETCUEBANNER, TRUE,
               reinterpret_cast<LPARAM>(W(WLimPlaceholder(item)).c_str()));
  WriteSettingInt(L"environment", item);
}

void MainWindow::Button1Click() {
  Run([this] {
    FormState state = CurrentState();
    crackcheck::Button1Click(state, data_, *this);
  });
  InputChanged();
}

void MainWindow::ButtonSuggestClick() {
  Run([this] {
    FormState state = CurrentState();
    // A field that is not a number stops here, before any list is shown.
    const SuggestResult first = SuggestBars(state, {}, 10);
    const auto chosen = ChooseSuggestion(window_, font_, dpi_, first, [&state](const SuggestFilters& filters) {
      return SuggestBars(state, filters, 10);
    });
    if (!chosen) return;
    ApplyArrangement(state, *chosen);
    SendMessageW(Control(L"ComboBox6"), CB_SETCURSEL, static_cast<WPARAM>(state.ComboBox6), 0);
    SendMessageW(Control(L"ComboBox7"), CB_SETCURSEL, static_cast<WPARAM>(state.ComboBox7), 0);
    SendMessageW(Control(L"ComboBox8"), CB_SETCURSEL, static_cast<WPARAM>(state.ComboBox8), 0);
    Button1Click();
  });
}

void MainWindow::Button2Click() {
  if (lines_.empty()) {
    MessageBoxW(window_, W(texts::kNothingToSave).c_str(), W(texts::kProgramTitle).c_str(),
                MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (freshness_.IsStale(CurrentState()) &&
      MessageBoxW(window_, W(texts::kSaveStaleQuestion).c_str(), W(texts::kProgramTitle).c_str(),
                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
    return;
  }
  FileQuestion question;
  question.save = true;
  question.title = texts::kSaveReportDialogTitle;
  question.filters = {texts::kUtf8TextFilter, texts::kGbkTextFilter, texts::kPdfFilter};
  question.proposed = ProposedReportFileName(reportMemberId_, ReportFormat::Utf8Text);
  question.folder = ReadSettingText(L"saveFolder");
  question.suffix = L"txt";
  const FileAnswer answer = AskFile(window_, question);
  if (answer.path.empty()) return DialogFailed(answer.error);
  const std::string& path = answer.path;
  // Remembering the folder is a convenience only.
  WriteSettingText(L"saveFolder", FolderOf(path));
  const ReportFormat format = answer.filter == 2   ? ReportFormat::GbkText
                              : answer.filter == 3 ? ReportFormat::Pdf
                                                   : ReportFormat::Utf8Text;
  const std::string error = WriteReportFile(lines_, format, path, ReportTitle(reportMemberId_), reportSketch_);
  if (!error.empty()) ShowError(error);
}

void MainWindow::PaintSection(const SectionOutline& outline) {
  // Whiten the whole surface, then the outline with a 3-pixel solid black pen
  // as one open polyline P0 … P12.
  sketch_ = PdfSketch{outline, pictureWidth_, pictureHeight_};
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
  InvalidateRect(Control(L"Image1"), nullptr, FALSE);
}

void MainWindow::ClearMemo() {
  // A check empties the memo after input reading and the sketch: the record
  // belongs to the report that follows.
  reportMemberId_ = data_.memberId;
  reportSketch_ = sketch_;
  freshness_.Computed(CurrentState());
  lines_.clear();
  SetWindowTextW(Control(L"Memo1"), L"");
}

void MainWindow::AppendLine(const std::string& line) {
  // The memo shows U+E010 as "²"; the line is kept as appended for saving.
  HWND memo = Control(L"Memo1");
  std::wstring shown = W(ShownLine(line));
  if (!lines_.empty()) shown.insert(0, L"\r\n");
  lines_.push_back(line);
  const LRESULT end = GetWindowTextLengthW(memo);
  SendMessageW(memo, EM_SETSEL, static_cast<WPARAM>(end), end);
  SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(shown.c_str()));
}

void MainWindow::SetStatus(const std::string& text) {
  SendMessageW(status_, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(W(text).c_str()));
}

void MainWindow::SetVerdict(Verdict verdict, double wLim) {
  const VerdictLook look = LookOf(verdict, wLim);
  verdictText_ = W(look.text);
  verdictColour_ = RGB((look.rgb >> 16) & 0xFF, (look.rgb >> 8) & 0xFF, look.rgb & 0xFF);
  SendMessageW(status_, SB_SETTEXTW, 2 | SBT_OWNERDRAW, 0);
  InvalidateRect(status_, nullptr, TRUE);
}

// The 文件 menu.

bool MainWindow::MayReplaceInputs() {
  if (!document_.IsModified(CurrentState())) return true;
  const std::array<std::wstring, 3> answers = {W(texts::kSaveAnswer), W(texts::kDiscardAnswer),
                                               W(texts::kCancelAnswer)};
  renamedButtons = &answers;
  renameHook = SetWindowsHookExW(WH_CBT, RenameButtons, nullptr, GetCurrentThreadId());
  const int answer = MessageBoxW(window_, W(document_.UnsavedQuestion()).c_str(), W(texts::kProgramTitle).c_str(),
                                 MB_YESNOCANCEL | MB_ICONQUESTION);
  if (renameHook) UnhookWindowsHookEx(renameHook);
  renameHook = nullptr;
  renamedButtons = nullptr;
  if (answer == IDYES) return SaveMember();
  return answer == IDNO;
}

void MainWindow::OpenMember() {
  if (!MayReplaceInputs()) return;
  const std::vector<std::string> recent = ReadSettingList(L"recentMemberFiles");
  FileQuestion question;
  question.title = texts::kOpenMemberDialogTitle;
  question.filters = {texts::kMemberOpenFilter, texts::kAllFilesFilter};
  question.folder = recent.empty() ? std::string() : FolderOf(recent.front());
  const FileAnswer answer = AskFile(window_, question);
  if (answer.path.empty()) return DialogFailed(answer.error);
  OpenFile(answer.path);
}

bool MainWindow::OpenFile(const std::string& path) {
  FormState state;
  try {
    state = document_.Open(path);
  } catch (const MemberFileError& e) {
    ShowError(e.message);
    // A file that can no longer be read (moved, deleted) leaves the recent
    // list; a file with a wrong value stays, to be mended.
    if (e.unreadable) Forget(path);
    return false;
  } catch (const RunTimeError& e) {
    ShowError(e.what());
    return false;
  }
  state.Image1Width = pictureWidth_;
  state.Image1Height = pictureHeight_;
  building_ = true;
  SetState(state);
  building_ = false;
  document_.Opened(path, CurrentState());
  Remember(path);
  InputChanged();
  return true;
}

bool MainWindow::SaveMember() {
  if (document_.Path().empty()) return SaveMemberAs();
  if (const auto failure = document_.Save(document_.Path(), CurrentState())) {
    ShowError(CannotSaveMessage(document_.Path(), *failure));
    return false;
  }
  Remember(document_.Path());
  UpdateTitle();
  return true;
}

bool MainWindow::SaveMemberAs() {
  const FormState state = CurrentState();
  const std::vector<std::string> recent = ReadSettingList(L"recentMemberFiles");
  const std::wstring suffix = W(texts::kMemberSuffix);
  FileQuestion question;
  question.save = true;
  question.title = texts::kSaveMemberDialogTitle;
  question.filters = {texts::kMemberSaveFilter};
  question.proposed = document_.Path().empty() ? MemberDocument::ProposedFileName(state) : FileNameOf(document_.Path());
  question.folder = !document_.Path().empty() ? FolderOf(document_.Path())
                    : recent.empty()          ? std::string()
                                              : FolderOf(recent.front());
  question.suffix = suffix.c_str();
  const FileAnswer answer = AskFile(window_, question);
  if (answer.path.empty()) {
    DialogFailed(answer.error);
    return false;
  }
  const std::string& path = answer.path;
  if (const auto failure = document_.Save(path, state)) {
    ShowError(CannotSaveMessage(path, *failure));
    return false;
  }
  Remember(path);
  UpdateTitle();
  return true;
}

void MainWindow::Remember(const std::string& path) {
  WriteSettingList(L"recentMemberFiles", RememberRecent(ReadSettingList(L"recentMemberFiles"), path));
  FillRecentMenu();
}

void MainWindow::Forget(const std::string& path) {
  WriteSettingList(L"recentMemberFiles", ForgetRecent(ReadSettingList(L"recentMemberFiles"), path));
  FillRecentMenu();
}

void MainWindow::FillRecentMenu() {
  while (GetMenuItemCount(recentMenu_) > 0) DeleteMenu(recentMenu_, 0, MF_BYPOSITION);
  const std::vector<std::string> files = ReadSettingList(L"recentMemberFiles");
  const std::vector<std::string> shown = RecentMenuTexts(files);
  if (shown.empty()) {
    AppendMenuW(recentMenu_, MF_STRING | MF_GRAYED, kMenuNoRecent, W(texts::kNoRecentFiles).c_str());
    return;
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    AppendMenuW(recentMenu_, MF_STRING, kMenuRecent + static_cast<UINT_PTR>(i), W(shown[i]).c_str());
  }
}

void MainWindow::OpenAtStart(const std::wstring& path) {
  wchar_t full[4096];
  const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(std::size(full)), full, nullptr);
  OpenFile(U8(length > 0 && length < std::size(full) ? std::wstring(full) : path));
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
  // An exception must not unwind through the system's frames that called the
  // procedure (DispatchMessageW, a dialog's loop): the handlers that do not
  // go through Run (the 文件 menu, 保存文本, a dropped file) end here.
  try {
    return self->Handle(message, wParam, lParam);
  } catch (const std::exception& e) {
    self->ShowError(e.what());
    return 0;
  }
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      if (id >= kFirstFormId && id < kFirstFormId + static_cast<int>(std::size(kFormControls))) {
        const FormControl& c = kFormControls[id - kFirstFormId];
        if (c.kind == ControlKind::Button && code == BN_CLICKED) {
          if (lstrcmpW(c.name, L"Button1") == 0) Button1Click();
          if (lstrcmpW(c.name, L"Button2") == 0) Button2Click();
        } else if (c.kind == ControlKind::Sketch && code == STN_CLICKED) {
          Run([this] { DrawSection(*this); });
        } else if (c.kind == ControlKind::List && code == CBN_SELCHANGE) {
          if (lstrcmpW(c.name, L"ComboBox4") == 0) ComboBox4Change();
          InputChanged();
        } else if (c.kind == ControlKind::Edit && code == EN_CHANGE) {
          InputChanged();
        }
        return 0;
      }
      switch (id) {
        case IDOK:  // Return with no default button found
          Button1Click();
          return 0;
        case kCodeList:
          if (code == CBN_SELCHANGE) {
            ComboBoxCodeChange();
            InputChanged();
          }
          return 0;
        case kEnvironmentList:
          if (code == CBN_SELCHANGE) {
            ComboBoxEnvironmentChange();
            InputChanged();
          }
          return 0;
        case kWLimEdit:
          if (code == EN_CHANGE) InputChanged();
          return 0;
        case kSuggestButton:
          if (code == BN_CLICKED) ButtonSuggestClick();
          return 0;
        case kMenuOpen:
          OpenMember();
          return 0;
        case kMenuSave:
          SaveMember();
          return 0;
        case kMenuSaveAs:
          SaveMemberAs();
          return 0;
        case kMenuQuit:
          SendMessageW(window_, WM_CLOSE, 0, 0);
          return 0;
      }
      if (id >= kMenuRecent && id < kMenuRecent + kRecentFiles) {
        const std::vector<std::string> files = ReadSettingList(L"recentMemberFiles");
        const size_t index = static_cast<size_t>(id - kMenuRecent);
        if (index < files.size() && MayReplaceInputs()) OpenFile(files[index]);
        return 0;
      }
      break;
    }
    case DM_GETDEFID:
      return MAKELRESULT(kFirstFormId + [] {
        for (int i = 0; i < static_cast<int>(std::size(kFormControls)); ++i) {
          if (lstrcmpW(kFormControls[i].name, L"Button1") == 0) return i;
        }
        return 0;
      }(), DC_HASDEFID);
    case WM_CTLCOLORSTATIC: {
      HWND control = reinterpret_cast<HWND>(lParam);
      if (control == Control(L"Memo1")) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, kMemoColour);
        return reinterpret_cast<LRESULT>(memoBrush_);
      }
      break;
    }
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      if (item->hwndItem == status_ && item->itemID == 2) {
        // The verdict in its colour, centred in the last panel.
        SetBkMode(item->hDC, TRANSPARENT);
        SetTextColor(item->hDC, verdictColour_);
        HGDIOBJ old = SelectObject(item->hDC, font_);
        RECT rect = item->rcItem;
        DrawTextW(item->hDC, verdictText_.c_str(), static_cast<int>(verdictText_.size()), &rect,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(item->hDC, old);
        return TRUE;
      }
      break;
    }
    case WM_PAINT: {
      // Panel1 and Panel2 are sunken frames; Panel2 is white.
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      for (const FormControl& c : kFormControls) {
        if (c.kind != ControlKind::Frame) continue;
        RECT rect{S(c.rect.left), S(kStripHeight + c.rect.top), S(c.rect.left + c.rect.right),
                  S(kStripHeight + c.rect.top + c.rect.bottom)};
        if (c.parent[0]) FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT);
      }
      // A line under the strip.
      RECT line{0, S(kStripHeight) - 2, S(kFormWidth), S(kStripHeight)};
      DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_DROPFILES: {
      HDROP drop = reinterpret_cast<HDROP>(wParam);
      wchar_t path[4096];
      const UINT length = DragQueryFileW(drop, 0, path, static_cast<UINT>(std::size(path)));
      DragFinish(drop);
      if (length > 0 && length < std::size(path) && MayReplaceInputs()) OpenFile(U8(path));
      return 0;
    }
    case 0x02E0: {  // WM_DPICHANGED: new places, sizes and fonts
      dpi_ = HIWORD(wParam);
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      MakeFonts();
      Layout();
      return 0;
    }
    case WM_CLOSE:
      if (MayReplaceInputs()) DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::SketchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      if (theWindow && theWindow->picture_) {
        RECT client{};
        GetClientRect(window, &client);
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, theWindow->picture_);
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, theWindow->pictureWidth_,
                   theWindow->pictureHeight_, SRCCOPY);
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

LRESULT CALLBACK MainWindow::StatusProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR data) {
  const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
  auto* self = reinterpret_cast<MainWindow*>(data);
  if (message == WM_PAINT && self->stale_) {
    // The stale mark in grey at the right end of panel 1.
    RECT panel{};
    SendMessageW(window, SB_GETRECT, 1, reinterpret_cast<LPARAM>(&panel));
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, self->font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kStaleColour);
    panel.right -= self->S(4);
    const std::wstring mark = W(texts::kStaleMark);
    DrawTextW(dc, mark.c_str(), static_cast<int>(mark.size()), &panel,
              DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
  }
  return result;
}

LRESULT CALLBACK MainWindow::BarListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR group,
                                         DWORD_PTR data) {
  auto* self = reinterpret_cast<MainWindow*>(data);
  if (message == WM_CHAR && group < 3) {
    const DWORD now = static_cast<DWORD>(GetMessageTime());
    const bool continues = now - self->lastKeyTime_[group] <= kTypingInterval;
    const int row = self->typing_[group].Key(static_cast<char32_t>(wParam), continues, BarGroupItems());
    if (row == BarGroupSearch::kNotTaken) return DefSubclassProc(window, message, wParam, lParam);
    self->lastKeyTime_[group] = now;
    if (row >= 0 && row != Selected(window)) {
      SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
      SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(window));
    }
    return 0;  // the key belongs to the search
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::MemoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR) {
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

}  // namespace

int Main(int show) {
  static MainWindow window;
  theWindow = &window;
  if (!window.Create(show)) {
    MessageBoxW(nullptr, L"The window could not be created.", kFormTitle, MB_OK | MB_ICONERROR);
    return 1;
  }
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv && argc > 1) window.OpenAtStart(argv[1]);
  if (argv) LocalFree(argv);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (window.Translate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace crackcheck::win

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) { return crackcheck::win::Main(show); }
