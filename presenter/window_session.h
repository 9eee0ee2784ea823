// SPDX-License-Identifier: MIT
// One window's session, the same for every window of the program: the
// record of the computation, the report as computed and whether it is still
// that of the inputs, the start state, the edition change, the bar
// suggestions, saving the report and the member files. The window creates its
// controls and dialogs and implements WindowPort with them; its event
// handlers call the session, which does the rest.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checks/form_view.h"
#include "checks/suggest.h"
#include "design/code_edition.h"
#include "design/design_data.h"
#include "design/form_state.h"
#include "design/project_info.h"
#include "book/calc_book.h"
#include "book/section_drawing.h"
#include "presenter/member_document.h"
#include "book/report_file.h"
#include "book/report_pdf.h"
#include "presenter/window_rules.h"
#include "runtime/runtime_error.h"

namespace crackcheck {

// The names under which a window remembers things between runs.
namespace settings {
inline constexpr const char* kEdition = "code";
inline constexpr const char* kEnvironment = "environment";
inline constexpr const char* kSaveFolder = "saveFolder";
inline constexpr const char* kRecentFiles = "recentMemberFiles";
// The window's place and size when it was last closed, and whether it was
// maximised (presenter/window_placement.h).
inline constexpr const char* kWindowX = "windowX";
inline constexpr const char* kWindowY = "windowY";
inline constexpr const char* kWindowWidth = "windowWidth";
inline constexpr const char* kWindowHeight = "windowHeight";
inline constexpr const char* kWindowMaximized = "windowMaximized";
// The project information of the calculation book, each field under this
// prefix and its key ("project-designer"); the folder of the last book.
inline constexpr const char* kProjectPrefix = "project-";
inline constexpr const char* kBookFolder = "bookFolder";
// The report's zoom in steps from the form's size (layout::ClampedMemoZoom).
inline constexpr const char* kMemoZoom = "memoZoom";
// The 配筋建议 filters last used, each 0 or 1 under kSuggestFilterPrefix and
// its name ("suggestFilter-oneLayer").
inline constexpr const char* kSuggestFilterPrefix = "suggestFilter-";
}  // namespace settings

// What a window remembers between runs (Qt's settings file, the Windows
// registry). Remembering is a convenience: a value that cannot be read gives
// the fallback, one that cannot be written is lost.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual int ReadInt(const std::string& key, int fallback) const = 0;
  virtual void WriteInt(const std::string& key, int value) = 0;
  virtual std::string ReadText(const std::string& key) const = 0;
  virtual void WriteText(const std::string& key, const std::string& value) = 0;
  virtual std::vector<std::string> ReadList(const std::string& key) const = 0;
  virtual void WriteList(const std::string& key, const std::vector<std::string>& values) = 0;
};

// The recent member files as every window shows them: the stored list
// cleaned as a new entry would clean it (no empty entry, no repeat, at most
// kRecentFiles), the latest first.
std::vector<std::string> RecentFiles(const SettingsStore& settings);

// A file type of a file dialog: its filter text ("UTF-8 文本 (*.txt)") and the
// suffix a name typed without one gets ("txt"; "" for all files).
struct FileType {
  std::string filter;
  std::string suffix;
};

// The types 保存文本 offers, in the dialog's order, and the format of each.
struct ReportFileType {
  FileType type;
  ReportFormat format;
};
const std::vector<ReportFileType>& ReportFileTypes();

// A question for a file dialog. `folder` is where it opens; when it is empty
// or no folder, the window opens it where it likes (the documents folder).
struct FileQuestion {
  enum class Purpose { SaveReport, OpenMember, SaveMember, SaveBook };
  Purpose purpose = Purpose::OpenMember;
  bool save = false;  // a save dialog asks before it replaces a file
  std::string title;
  std::vector<FileType> types;
  std::string folder;
  std::string proposed;  // the file name a save dialog proposes
};
// The chosen file (absolute, UTF-8) and the index of its type in the
// question's list; an empty path when the user cancelled (a dialog that
// failed has said so itself).
struct FileAnswer {
  std::string path;
  int type = 0;
};

// What to do with inputs that are not saved.
enum class UnsavedAnswer { Save, Discard, Cancel };

// The 文件 menu, the same in every window, in its order: each entry's text,
// its keys ("Ctrl+Shift+S"), and whether a separator comes before it.
enum class FileCommand { New, Open, Save, SaveAs, ProjectInfo, ExportBook, PrintPreview, Print, Recent, Quit };
struct FileMenuEntry {
  FileCommand command;
  const char* text;
  const char* keys;  // "" for none
  bool separatorBefore;
};
const std::vector<FileMenuEntry>& FileMenuEntries();

// The 帮助 menu, in its order: 使用说明 (the user guide) and 关于.
enum class HelpCommand { Manual, About };
struct HelpMenuEntry {
  HelpCommand command;
  const char* text;
  const char* keys;  // "" for none
};
const std::vector<HelpMenuEntry>& HelpMenuEntries();

// One entry of 最近打开: the menu's text ("&1 L1.crack.json") and the file.
struct RecentEntry {
  std::string text;
  std::string path;
};

// What the session asks of the window. Controls are named as in the form
// (FormFields(), the labels "Label12" …); every text is UTF-8. Every call
// returns when it is done: a question returns the user's answer.
class WindowPort {
 public:
  virtual ~WindowPort() = default;

  // The controls.
  virtual std::string Text(const std::string& control) const = 0;
  virtual void SetText(const std::string& control, const std::string& text) = 0;
  virtual int Selected(const std::string& control) const = 0;
  virtual void Select(const std::string& control, int item) = 0;
  // Replaces a list's items; the selection is set after.
  virtual void SetItems(const std::string& control, const std::vector<std::string>& items) = 0;
  virtual void SetEnabled(const std::string& control, bool enabled) = 0;
  // Shows or hides a control of the strip with its caption.
  virtual void SetVisible(const std::string& control, bool visible) = 0;
  // The text shown while the pointer rests on a control; "" for none.
  virtual void SetToolTip(const std::string& control, const std::string& text) = 0;
  // The unit shown beside a field ("mm", "kN·m/m"; UnitOf in
  // presenter/form_fields.h).
  virtual void SetUnit(const std::string& control, const std::string& unit) = 0;
  // The grey text an empty field shows.
  virtual void SetPlaceholder(const std::string& control, const std::string& text) = 0;
  // The sketch surface (Image1) in pixels.
  virtual int SketchWidth() const = 0;
  virtual int SketchHeight() const = 0;

  // What the compute writes (checks/form_view.h): the sketch, the report
  // memo, panel 1 of the status bar and the verdict.
  virtual void PaintSketch(const SectionOutline& outline) = 0;
  // After a compute in a clause edition: the section as the book draws it
  // (book/section_drawing.h: to scale, the bars at their layers on the
  // tension face, the dimensions, as and the cover), scaled to the sketch's
  // box, in place of the outline until the outline is drawn again.
  virtual void PaintDrawing(const BookDrawing& drawing) = 0;
  virtual void ClearReport() = 0;
  // One line as the checks appended it (U+E010 for the character that ends
  // "N/mm", which the window shows as "²").
  virtual void AppendReportLine(const std::string& line) = 0;
  virtual void SetStatus(const std::string& text) = 0;
  virtual void SetVerdict(const VerdictLook& look) = 0;

  // The window's title and the report's mark at the right of panel 1 of the
  // status bar (texts::kStaleMark, texts::kIncompleteMark), "" for none.
  virtual void SetTitle(const std::string& title) = 0;
  virtual void ShowReportMark(const std::string& mark) = 0;
  // Puts the focus in a field (FormFields()' control) with its text
  // selected: the one whose value stopped a compute.
  virtual void FocusField(const std::string& control) = 0;

  // Message boxes and dialogs.
  virtual void ShowError(const std::string& message) = 0;
  virtual void ShowInformation(const std::string& message) = 0;
  // A yes-or-no question, no by default; true for yes.
  virtual bool AskYesNo(const std::string& question) = 0;
  // 保存 / 不保存 / 取消.
  virtual UnsavedAnswer AskUnsaved(const std::string& question) = 0;
  virtual FileAnswer AskFile(const FileQuestion& question) = 0;
  // 工程信息: the dialog of ProjectFields(), filled with `current`; the
  // fields as the user left them on 确定, nothing on 取消.
  virtual std::optional<ProjectInfo> AskProjectInfo(const ProjectInfo& current) = 0;
  // 打印…: the system's print dialog, then the book's pages as
  // ForEachBookPage (book/book_pages.h) lays them out, each drawn on a
  // printer page. The reason when printing failed; nothing when printed or
  // cancelled.
  virtual std::optional<std::string> PrintBook(const CalcBook& book) = 0;
  // The suggestion list: shows `first` (a search with the filters last used,
  // which its boxes show) and the rules of the member's kind, may search again
  // with other filters, and returns the arrangement taken.
  virtual std::optional<BarArrangement> ChooseSuggestion(
      const SuggestResult& first, const std::string& rules,
      const std::function<SuggestResult(const SuggestFilters&)>& search) = 0;
  // 荷载组合…: the dialog of ActionsDialogControls() (presenter/actions_dialog.h)
  // filled from `dialog`; its controls as the user left them on 确定 (the
  // window has checked them with ActionsProblem), nothing on 取消.
  virtual std::optional<FormState> AskActions(const FormState& dialog) = 0;
  // After 导出计算书 wrote the book at `path`: a message saying so, with
  // 打开, 打开所在文件夹 and 关闭.
  enum class AfterExport { Open, OpenFolder, Close };
  virtual AfterExport AskAfterExport(const std::string& message) = 0;
  // 打印预览: the book's pages as PrintBook lays them out, in a preview from
  // which the user may print; the reason when it failed. A window without a
  // preview says so with CanPreview, and its 文件 menu has no entry for it.
  virtual bool CanPreview() const { return false; }
  virtual std::optional<std::string> PreviewBook(const CalcBook&) { return std::nullopt; }
  // 最近打开 has changed; a menu that is filled when it opens needs nothing.
  virtual void RecentFilesChanged() {}

  // The 帮助 menu: the folder the program runs from (absolute, UTF-8, no
  // separator at the end); a file handed to the desktop, which opens it with
  // the program it likes (false when it cannot); the 关于 box.
  virtual std::string ProgramFolder() const = 0;
  virtual bool OpenDocument(const std::string& path) = 0;
  virtual void ShowAbout(const std::string& title, const std::string& text) = 0;

  // The report's files: one character in code page 936 by the system's
  // converter, or nothing when the code page does not hold it.
  virtual std::optional<std::string> Cp936Of(char32_t c) const = 0;
  // Whether the system has that converter at all.
  virtual bool HasCp936() const { return true; }
  // The bytes of the PDF; by default the documents' writer (book/report_pdf.h).
  virtual std::string ReportPdf(const std::vector<std::string>& lines, const std::string& title,
                                const std::optional<PdfSketch>& sketch) const;
};

class WindowSession : private FormView {
 public:
  WindowSession(WindowPort& window, SettingsStore& settings);

  // The start state once the window's controls exist: every list filled,
  // the record's defaults with the edition and the environment class of the
  // last run (an item no longer in its list gives the first), the title, the
  // sketch.
  void Start();

  // The inputs as the controls hold them, and the controls set from a record
  // (Edit9, the output, is left as it is). Setting computes nothing; the
  // sketch is redrawn as on a pick of the section type.
  FormState CurrentState() const;
  void SetState(const FormState& state);

  // The window's events.
  void InputChanged();      // any input control changed: the stale mark, the title
  // ComboBoxCode: the steel and environment lists, the load and cover labels,
  // the member type and surface mesh (clause editions only); remembered.
  void EditionChanged();
  void EnvironmentChanged();  // ComboBoxEnvironment: the limit shown in the empty ωlim field; remembered
  void SectionChanged();    // ComboBox4 picked: the flange fields, the sketch
  // ComboBoxKind picked: a slab or a wall takes the one-metre strip's b when
  // b still holds the beam's default.
  void KindChanged();
  // A bar list's edit field left or confirmed: a spacing group typed there
  // (12@150) shown as the sheet writes it (Φ12@150).
  void BarTextEdited();
  void SketchClicked();     // Image1: the sketch redrawn
  // 计算输出. One that stops with an error says so in the status bar, clears
  // the verdict and marks the report it was writing incomplete; one with no
  // tension bars computes nothing and says so.
  void Compute();
  void SaveReport();        // 保存文本
  void Suggest();           // 配筋建议

  // The 文件 menu. Each asks about unsaved inputs first where they would be
  // lost; true when done.
  // 新建: the defaults (the edition and environment class stay), no file, no
  // report.
  bool New();
  bool OpenWithDialog();
  // Opens the member file at `path` (absolute) and computes it as 计算输出
  // does: a file that cannot be used is shown as an error and changes nothing;
  // one that can no longer be read leaves 最近打开.
  bool Open(const std::string& path);
  bool Save();
  bool SaveAs();
  // 工程信息…: the project information of the calculation book, remembered
  // between runs and saved in member files (a member file that holds some
  // replaces it when opened).
  void EditProjectInfo();
  const ProjectInfo& Project() const { return project_; }
  // 导出计算书…: the calculation book of the member as the inputs stand, as
  // Word (.docx) or PDF; the dialog opens in the member file's folder, else
  // in the last book's (remembered).
  void ExportBook();
  // 打印…: the same book on the printer.
  void Print();
  // 打印预览…: the same book in the window's preview.
  void PrintPreview();
  // 荷载组合…: the actions of the member in their dialog. With actions the
  // moment field (and the force field where N is combined) shows the
  // combined value greyed, the combination as its tool tip; a dialog left
  // empty gives the fields back with what they held before.
  void EditActions();
  // The 帮助 menu: the user guide shipped with the program, opened by the desktop
  // (an error names the place looked at when there is none), and 关于.
  void ShowManual();
  void ShowAbout();

  // The question before the window closes: true when it may.
  bool MayClose() { return MayReplaceInputs(); }
  std::vector<std::string> RecentFiles() const;
  std::vector<RecentEntry> RecentMenu() const;
  // Opens entry `index` of RecentFiles() as it is now.
  bool OpenRecent(size_t index);

  // What the window may want to know.
  const std::string& MemberPath() const { return document_.Path(); }
  bool IsModified() const { return document_.IsModified(CurrentState()); }
  bool IsStale() const { return freshness_.IsStale(CurrentState()); }
  // Whether the report was stopped halfway by an error.
  bool IsIncomplete() const { return incomplete_; }
  // The report as computed: its lines as appended, its member and its sketch.
  const std::vector<std::string>& ReportLines() const { return lines_; }
  const std::string& ReportMemberId() const { return reportMemberId_; }
  const std::optional<PdfSketch>& ReportSketch() const { return reportSketch_; }

  // How many times the session has read the form (CurrentState): a click on
  // 计算输出 reads it once, whatever the window does with what is written.
  int FormReads() const { return formReads_; }

  // Runs a handler's work; a run-time error (or any other exception, which
  // must not reach the window's event loop) ends it and is shown.
  void Run(const std::function<void()>& work);

 private:
  // FormView, for the core's handlers.
  void SetAreaText(const std::string& text) override;
  void PaintSection(const SectionOutline& outline) override;
  void ClearMemo() override;
  void AppendLine(const std::string& line) override;
  void SetStatus(const std::string& text) override;
  void SetVerdict(const DesignData& data) override;

  void DrawSection();
  // A core's message as this window shows it (runtime/messages.h), in the
  // edition chosen now or in `edition`; an exception that carries none, by
  // its own text.
  std::string Shown(const Message& message) const;
  std::string Shown(const Message& message, int edition) const;
  std::string Shown(const std::exception& e) const;
  std::string Shown(const std::exception& e, int edition) const;
  // An error of a field's value names the field by the label the window
  // shows for it ("弯矩值MK：'2OO' 不是有效的浮点数").
  std::string Shown(const RunTimeError& e, int edition) const;
  // The label of a field as the window shows it now; "" for none.
  std::string CaptionOf(const std::string& control) const;
  // An error that ended a handler: shown, and the focus in its field.
  void ShowStopped(const std::string& message, const std::string& field);
  bool MayReplaceInputs();
  // The 配筋建议 filters last used (the defaults the first time), and the
  // ones used now remembered.
  SuggestFilters RememberedFilters() const;
  void RememberFilters(const SuggestFilters& filters);
  void Remember(const char* key, int value);
  bool OpenFile(const std::string& path);
  bool WriteMember(const std::string& path);
  // The project information, remembered in the settings.
  void SetProject(const ProjectInfo& project);
  void ChangeRecent(std::vector<std::string> (*change)(std::vector<std::string>, const std::string&),
                    const std::string& path);
  // The folder a member dialog opens in: the open file's, else the latest
  // recent file's.
  std::string MemberFolder() const;
  void ShowTitleAndMark();
  void ShowTitleAndMark(const FormState& now);
  // What follows from other inputs: the bar surface the clause editions take
  // from the grade (set in `now` too), the limit the empty ωlim field shows,
  // the deflection row.
  void ShowDerived();
  void ShowDerived(FormState& now);
  // What follows from the inputs `now`: the derived controls, the title and
  // the report's mark.
  void InputsShown(FormState now);
  // The spacing groups of `state` in the bar lists' edit fields.
  void ShowBarTexts(const FormState& state);

  WindowPort& window_;
  SettingsStore& settings_;
  // No title or mark while the controls are being set.
  bool settingUp_ = true;
  // A member file's values are being set.
  bool opening_ = false;
  // The form as the compute under way read it; null between computes.
  const FormState* computing_ = nullptr;
  mutable int formReads_ = 0;
  // The inputs the windows do not show, as the last record set gave them.
  FormState offWindow_;

  // The one record of the computation. It lives as long as the window and is
  // never reset: a field that a compute does not write keeps the previous
  // value.
  DesignData data_;
  // A grade the edition refuses, kept in the steel list after an edition
  // change: its refusal as a run-time error.
  void RefuseShownSteel(const FormState& state) const;
  // The edition's concrete list with item `item` of ConcreteItems() chosen.
  void ShowConcrete(const CodeEdition& edition, int item);
  // The first item of ConcreteItems() the concrete list shows.
  int concreteFirst_ = 0;
  // The steel grades and the environment classes the lists show now.
  std::vector<std::string> steelShown_;
  const CodeEdition* environmentEdition_ = nullptr;
  // The sketch last drawn; the report keeps the one of its compute.
  std::optional<PdfSketch> sketch_;

  // The report as the checks appended it, the member identifier and the
  // sketch of the compute whose check wrote it: a later compute that stops
  // before its check (no bars, a bad field) changes the record and the sketch
  // but not the report.
  std::vector<std::string> lines_;
  std::string reportMemberId_;
  std::optional<PdfSketch> reportSketch_;
  ReportFreshness freshness_;
  // The report is being written, or a run-time error stopped it halfway.
  bool incomplete_ = false;
  // The compute under way has begun its report (its check emptied the memo).
  bool reportBegun_ = false;

  // The bar surface the user had when an edition began to derive it from
  // the grade; it comes back when the edition no longer does.
  std::optional<int> userSurface_;

  MemberDocument document_{FormState{}};
  // The actions GB 55001-2021 combines, which no field of the form holds:
  // kept from the member set or opened, given back with every reading of
  // the form.
  FormState actions_;
  // The combined values in the fields they replace (ShowDerived).
  void ShowCombination(const FormState& now);
  // The moment, force and Mq fields as the user had them before actions
  // replaced them; nothing when they were not typed in this window.
  std::optional<FormState> typedBeforeActions_;
  // Panel 1 as the compute set it, before the deflection is added.
  std::string status_;
  // The units the fields show now, by control.
  std::vector<std::string> unitsShown_;
  void ShowUnits(const FormState& now);
  // The book of the inputs as they stand, for export, print and preview;
  // false (after saying why) when the fonts the pages are measured with
  // cannot be read.
  bool BookFontsReady(const char* failure);
  ProjectInfo project_;
};

}  // namespace crackcheck
