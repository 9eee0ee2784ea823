// SPDX-License-Identifier: MIT
// The Windows window's handlers: 计算输出, 保存文本, the edition and the class,
// 配筋建议, what the checks write back (FormView), and the 文件 menu.
#include "win/main_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "checks/load_cases.h"
#include "checks/suggest.h"
#include "design/code_edition.h"
#include "design/form_items.h"
#include "design/member_file.h"
#include "presenter/report_file.h"
#include "presenter/window_texts.h"
#include "runtime/runtime_error.h"
#include "win/dialogs.h"
#include "win/report_save.h"
#include "win/settings.h"
#include "win/suggestion_dialog.h"
#include "win/wide.h"

namespace crackcheck::win {

bool MainWindow::Create(int show) {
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
  if (!MakeWindow()) return false;
  SetState(defaults);
  building_ = false;
  DragAcceptFiles(window_, TRUE);
  UpdateTitle();
  ShowWindow(window_, show);
  UpdateWindow(window_);
  FormCreate();
  return true;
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

void MainWindow::ShowError(const std::string& message) { ShowErrorBox(window_, message); }

void MainWindow::DialogFailed(DWORD error) {
  if (error != 0) ShowError(DialogFailedMessage(error));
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
    DrawSection();
  });
}

void MainWindow::FormCreate() {
  Run([this] { DrawSection(); });
}

void MainWindow::DrawSection() { crackcheck::DrawSection(CurrentState(), data_, *this); }

void MainWindow::Image1Click() {
  Run([this] { DrawSection(); });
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
    ShowInformationBox(window_, texts::kNothingToSave);
    return;
  }
  if (freshness_.IsStale(CurrentState()) && !AskYesNo(window_, texts::kSaveStaleQuestion)) return;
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

void MainWindow::SetAreaText(const std::string& text) { SetWindowTextW(Control(L"Edit9"), W(text).c_str()); }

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
  switch (AskSaveDiscardCancel(window_, document_.UnsavedQuestion())) {
    case UnsavedAnswer::Save:
      return SaveMember();
    case UnsavedAnswer::Discard:
      return true;
    case UnsavedAnswer::Cancel:
      break;
  }
  return false;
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

}  // namespace crackcheck::win
