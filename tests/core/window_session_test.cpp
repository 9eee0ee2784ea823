// SPDX-License-Identifier: MIT
// The window session as both windows drive it, with a window of plain
// records: the form's field table, the start state, the controls to a record
// and back, the compute and its stale mark, saving the report (types, bytes,
// refusals), the member files with their question and recent list, and the
// bar suggestions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "checks/checks.h"
#include "checks/load_cases.h"
#include "design/form_items.h"
#include "design/inputs.h"
#include "design/member_file.h"
#include "design/actions.h"
#include "presenter/actions_dialog.h"
#include "design/read_input.h"
#include "presenter/form_fields.h"
#include "presenter/program_info.h"
#include "presenter/window_layout.h"
#include "presenter/window_placement.h"
#include "presenter/window_session.h"
#include "presenter/window_texts.h"
#include "report_harness.h"

namespace crackcheck {
namespace {

class MemorySettings : public SettingsStore {
 public:
  std::map<std::string, int> ints;
  std::map<std::string, std::string> texts;
  std::map<std::string, std::vector<std::string>> lists;

  int ReadInt(const std::string& key, int fallback) const override {
    const auto found = ints.find(key);
    return found == ints.end() ? fallback : found->second;
  }
  void WriteInt(const std::string& key, int value) override { ints[key] = value; }
  std::string ReadText(const std::string& key) const override {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
  }
  void WriteText(const std::string& key, const std::string& value) override { texts[key] = value; }
  std::vector<std::string> ReadList(const std::string& key) const override {
    const auto found = lists.find(key);
    return found == lists.end() ? std::vector<std::string>() : found->second;
  }
  void WriteList(const std::string& key, const std::vector<std::string>& values) override { lists[key] = values; }
};

// A window of records: the controls by name, what was shown and asked, and
// the answers its dialogs give.
class RecordWindow : public WindowPort {
 public:
  std::map<std::string, std::string> texts;
  std::map<std::string, int> selected;
  std::map<std::string, std::vector<std::string>> items;
  std::map<std::string, bool> enabled;
  std::map<std::string, bool> visible;
  std::map<std::string, std::string> placeholders;
  std::map<std::string, std::string> tips;
  std::vector<std::string> memo;
  std::string status, title;
  std::optional<VerdictLook> verdict;
  std::string mark;
  bool stale = false;
  int paints = 0;
  std::optional<BookDrawing> drawing;  // the book's drawing shown in the sketch's box, if any

  std::vector<std::string> log;  // every message box and question, in order
  std::vector<FileQuestion> fileQuestions;
  FileAnswer fileAnswer;
  bool yes = true;
  UnsavedAnswer unsaved = UnsavedAnswer::Cancel;
  int pick = -1;  // the suggestion taken, -1 for none
  std::optional<SuggestFilters> searchWith;  // the boxes the user switches to, if any
  std::string suggestionRules;                // what the list showed
  SuggestFilters suggestionFilters;
  std::string programFolder = "/nowhere/bin";
  bool opens = true;  // whether the desktop opens a document
  int recentChanges = 0;
  std::vector<ProjectInfo> projectShown;  // what 工程信息 showed each time
  std::optional<ProjectInfo> projectAnswer;  // 确定 with these fields, or 取消
  std::vector<size_t> printed;               // the members of each book printed
  std::optional<std::string> printFailure;   // what printing answers
  std::map<std::string, std::string> units;  // the unit beside each field
  std::vector<FormState> actionsShown;       // what 荷载组合… showed each time
  // 确定 with the dialog's controls changed by this, or 取消 when null.
  std::function<void(FormState&)> actionsAnswer;
  AfterExport afterExport = AfterExport::Close;  // the button pressed after an export
  bool previews = true;                          // whether the window has a print preview
  std::vector<size_t> previewed;                 // the members of each book previewed
  // Every read of a control since the last clear: "text Edit2", "item ComboBox4".
  mutable std::map<std::string, int> reads;

  // The bar lists have an edit field, which shows the item picked until the
  // user types or clears it.
  static bool IsBarList(const std::string& control) {
    return control == "ComboBox6" || control == "ComboBox7" || control == "ComboBox8";
  }
  std::string Text(const std::string& control) const override {
    ++reads["text " + control];
    const auto found = texts.find(control);
    if (found != texts.end()) return found->second;
    const auto item = selected.find(control);
    const auto list = items.find(control);
    if (!IsBarList(control) || item == selected.end() || list == items.end() || item->second < 0) return std::string();
    return list->second[static_cast<size_t>(item->second)];
  }
  void SetText(const std::string& control, const std::string& text) override { texts[control] = text; }
  int Selected(const std::string& control) const override {
    ++reads["item " + control];
    const auto found = selected.find(control);
    return found == selected.end() ? -1 : found->second;
  }
  void Select(const std::string& control, int item) override {
    // A check box: 0 or 1.
    const int count = control.rfind("CheckBox", 0) == 0 ? 2 : static_cast<int>(items[control].size());
    selected[control] = item >= 0 && item < count ? item : -1;
    // A list with an edit field (the bar lists) shows the item picked.
    if (texts.count(control) != 0 || IsBarList(control)) {
      texts[control] = selected[control] >= 0 ? items[control][selected[control]] : "";
    }
  }
  void SetItems(const std::string& control, const std::vector<std::string>& list) override {
    items[control] = list;
    selected[control] = -1;
  }
  void SetEnabled(const std::string& control, bool on) override { enabled[control] = on; }
  void SetVisible(const std::string& control, bool on) override { visible[control] = on; }
  void SetToolTip(const std::string& control, const std::string& text) override { tips[control] = text; }
  void SetPlaceholder(const std::string& control, const std::string& text) override { placeholders[control] = text; }
  void SetUnit(const std::string& control, const std::string& unit) override { units[control] = unit; }
  std::optional<FormState> AskActions(const FormState& dialog) override {
    actionsShown.push_back(dialog);
    if (!actionsAnswer) return std::nullopt;
    FormState edited = dialog;
    actionsAnswer(edited);
    return edited;
  }
  AfterExport AskAfterExport(const std::string& message) override {
    log.push_back("exported: " + message);
    return afterExport;
  }
  bool CanPreview() const override { return previews; }
  std::optional<std::string> PreviewBook(const CalcBook& book) override {
    previewed.push_back(book.Summary().size());
    return std::nullopt;
  }
  int SketchWidth() const override { return 184; }
  int SketchHeight() const override { return 175; }
  void PaintSketch(const SectionOutline&) override {
    ++paints;
    drawing.reset();
  }
  void PaintDrawing(const BookDrawing& shown) override { drawing = shown; }
  void ClearReport() override { memo.clear(); }
  void AppendReportLine(const std::string& line) override { memo.push_back(line); }
  void SetStatus(const std::string& text) override { status = text; }
  void SetVerdict(const VerdictLook& look) override { verdict = look; }
  void SetTitle(const std::string& text) override { title = text; }
  void ShowReportMark(const std::string& shown) override {
    mark = shown;
    stale = shown == "输入已修改，请重新计算";
  }
  void FocusField(const std::string& control) override { log.push_back("focus: " + control); }
  void ShowError(const std::string& message) override { log.push_back("error: " + message); }
  void ShowInformation(const std::string& message) override { log.push_back("information: " + message); }
  bool AskYesNo(const std::string& question) override {
    log.push_back("question: " + question);
    return yes;
  }
  UnsavedAnswer AskUnsaved(const std::string& question) override {
    log.push_back("unsaved: " + question);
    return unsaved;
  }
  FileAnswer AskFile(const FileQuestion& question) override {
    fileQuestions.push_back(question);
    return fileAnswer;
  }
  std::optional<std::string> PrintBook(const CalcBook& book) override {
    printed.push_back(book.Summary().size());
    return printFailure;
  }
  std::optional<ProjectInfo> AskProjectInfo(const ProjectInfo& current) override {
    projectShown.push_back(current);
    return projectAnswer;
  }
  std::optional<BarArrangement> ChooseSuggestion(
      const SuggestResult& first, const std::string& rules,
      const std::function<SuggestResult(const SuggestFilters&)>& search) override {
    suggestionRules = rules;
    suggestionFilters = first.filters;
    if (searchWith) search(*searchWith);
    if (pick < 0 || pick >= static_cast<int>(first.passing.size())) return std::nullopt;
    return first.passing[pick].bars;
  }
  void RecentFilesChanged() override { ++recentChanges; }
  std::string ProgramFolder() const override { return programFolder; }
  bool OpenDocument(const std::string& path) override {
    log.push_back("open: " + path);
    return opens;
  }
  void ShowAbout(const std::string& title, const std::string& text) override {
    log.push_back("about: " + title + "\n" + text);
  }
  // A stand-in for code page 936: ASCII as it is, every other character of
  // the basic plane as two bytes, except 柱, which it does not hold.
  std::optional<std::string> Cp936Of(char32_t c) const override {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c == U'柱' || c > 0xFFFF) return std::nullopt;
    return std::string{static_cast<char>(0x80 | (c >> 8)), static_cast<char>(0x80 | (c & 0x7F))};
  }

  void Pick(const std::string& control, const std::string& item) {
    const auto& list = items[control];
    const auto found = std::find(list.begin(), list.end(), item);
    ASSERT_NE(found, list.end()) << item;
    selected[control] = static_cast<int>(found - list.begin());
    if (IsBarList(control)) texts[control] = item;
  }
};

// The edition list's item of an edition's item: the superseded editions show
// their marks after it.
std::string EditionShown(const std::string& item) {
  const auto& items = EditionItems();
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == item) return EditionListItems()[i];
  }
  ADD_FAILURE() << "no edition " << item;
  return item;
}

std::string TempPath(const std::string& name) {
  const char* dir = std::getenv("TMPDIR");
#ifdef _WIN32
  if (dir == nullptr) dir = std::getenv("TEMP");
#endif
  // Unique across processes: every test runs in a process of its own, and
  // other runs of the suite may share the folder.
  static std::random_device seed;
  return std::string(dir != nullptr ? dir : "/tmp") + "/crackcheck-session-" + std::to_string(seed()) + "-" +
         std::to_string(seed()) + "-" + name;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

bool Exists(const std::string& path) { return std::ifstream(path).good(); }

// A session over a record window, started.
struct Started {
  MemorySettings settings;
  RecordWindow window;
  WindowSession session{window, settings};
  explicit Started(const std::function<void(MemorySettings&)>& remember = {}) {
    if (remember) remember(settings);
    session.Start();
  }
  // The default member with 3Φ20, computed.
  void ComputeBars(const std::string& member = "L1") {
    window.texts["Edit10"] = member;
    window.Pick("ComboBox6", "3Φ20");
    session.InputChanged();
    session.Compute();
  }
};

TEST(FormFields, EveryInputOnceWithItsMemberThenTheOutput) {
  const std::vector<FormField>& fields = FormFields();
  const std::vector<std::string>& inputs = InputNames();
  // The actions GB 55001-2021 combines close the inputs' table; they belong
  // to the 荷载组合… dialog, not to the form.
  size_t formInputs = 0;
  while (formInputs < inputs.size() && !IsActionInput(static_cast<int>(formInputs))) ++formInputs;
  for (size_t i = formInputs; i < inputs.size(); ++i) {
    EXPECT_TRUE(IsActionInput(static_cast<int>(i))) << inputs[i];
    EXPECT_EQ(FieldOf(InputControl(static_cast<int>(i))), nullptr) << inputs[i];
  }
  EXPECT_EQ(inputs.size() - formInputs, 13u);
  ASSERT_EQ(fields.size(), formInputs + 1);
  std::set<std::string> controls, labels;
  for (size_t i = 0; i < formInputs; ++i) {
    const FormField& field = fields[i];
    EXPECT_EQ(field.input, inputs[i]);
    EXPECT_EQ(field.control, InputControl(static_cast<int>(i)));
    EXPECT_TRUE(controls.insert(field.control).second) << field.control;
    if (!field.label.empty()) {
      EXPECT_TRUE(labels.insert(field.label).second) << field.label;
    }
    EXPECT_NE(field.text == nullptr, field.item == nullptr) << field.control;
    // The member is the one the input reads and writes.
    FormState state;
    if (field.text != nullptr) {
      state.*field.text = "7q";
      EXPECT_EQ(InputValue(state, static_cast<int>(i)), "7q") << field.control;
    } else {
      const std::string before = InputValue(state, static_cast<int>(i));
      state.*field.item += 1;
      if (field.control == "ComboBox6" || field.control == "ComboBox7" || field.control == "ComboBox8") {
        EXPECT_EQ(InputValue(state, static_cast<int>(i)), BarGroupItems()[state.*field.item]) << field.control;
      } else {
        EXPECT_NE(InputValue(state, static_cast<int>(i)), before) << field.control;
      }
      // A list's items are fixed, except the steel grades, the edition's; the
      // surface mesh and the deflection check are check boxes.
      EXPECT_EQ(field.items == nullptr, field.control == "ComboBox3" || field.control == "CheckBoxMesh" ||
                                            field.control == "CheckBoxDeflection" ||
                                            field.control == "CheckBoxCapacity" ||
                                            field.control == "CheckBoxSymmetric");
    }
  }
  EXPECT_EQ(fields.back().control, "Edit9");
  EXPECT_EQ(fields.back().input, "");
  for (const FormField& field : fields) EXPECT_EQ(field.IsInput(), field.control != "Edit9") << field.control;
  EXPECT_EQ(FieldOf("Edit8")->label, "Label12");
  EXPECT_EQ(FieldOf("Edit11")->label, "Label15");
  EXPECT_EQ(FieldOf("EditWLim")->label, "");
  EXPECT_EQ(FieldOf("Label12"), nullptr);
}

// The edition and environment class of the last run, within their lists.
TEST(WindowSession, StartsWithTheRememberedEditionAndClass) {
  const struct {
    const char* row;
    std::optional<int> code, environment;
    int shownCode, shownEnvironment;
    const char* momentLabel;
    const char* placeholder;
  } cases[] = {
      {"nothing remembered", std::nullopt, std::nullopt, 0, 0, "弯矩值MK", "0.30"},
      {"2010 and 二a", 2, 2, 2, 2, "弯矩值Mq", "0.20"},
      {"past the lists' ends", 4, 6, 0, 0, "弯矩值MK", "0.30"},
      {"negative", -1, -2, 0, 0, "弯矩值MK", "0.30"},
  };
  for (const auto& c : cases) {
    Started s([&c](MemorySettings& settings) {
      if (c.code) settings.ints[settings::kEdition] = *c.code;
      if (c.environment) settings.ints[settings::kEnvironment] = *c.environment;
    });
    EXPECT_EQ(s.window.selected["ComboBoxCode"], c.shownCode) << c.row;
    EXPECT_EQ(s.window.selected["ComboBoxEnvironment"], c.shownEnvironment) << c.row;
    EXPECT_EQ(s.window.items["ComboBox3"], SteelItemsOf(EditionAt(c.shownCode))) << c.row;
    EXPECT_EQ(s.window.items["ComboBox3"][s.window.selected["ComboBox3"]], "HRB335") << c.row;
    EXPECT_EQ(s.window.texts["Label12"], c.momentLabel) << c.row;
    EXPECT_EQ(s.window.placeholders["EditWLim"], c.placeholder) << c.row;
    // The start is remembered as it is shown.
    EXPECT_EQ(s.settings.ints[settings::kEdition], c.shownCode) << c.row;
    EXPECT_EQ(s.settings.ints[settings::kEnvironment], c.shownEnvironment) << c.row;
    EXPECT_EQ(s.window.title, "裂缝验算程序") << c.row;
    EXPECT_FALSE(s.window.stale) << c.row;
    EXPECT_FALSE(s.window.enabled["Edit4"]) << c.row;
    EXPECT_GT(s.window.paints, 0) << c.row;
    EXPECT_TRUE(s.window.log.empty()) << c.row;
  }
}

// What the edition strip derives: in the clause editions the bar surface
// follows the grade and is greyed, the member type is open, the surface mesh
// only in GB 50010-2010, the cover field reads as cs in 2010 with its
// definition as a tool tip, and the environment list is the edition's (三a
// becomes GB 50010-2002's 三); the empty ωlim field shows the limit used.
TEST(WindowSession, EditionStripDerivesWhatTheEditionDecides) {
  const struct {
    const char* row;
    int code, steel, environment, loadCase;
    int surface;  // the item shown
    bool surfaceOpen, memberTypeOpen, meshOpen;
    const char* coverLabel;
    bool coverTip;
    int classes, shownEnvironment;
    const char* placeholder;
  } cases[] = {
      {"established keeps its list", 0, 1, 4, 0, 0, true, false, false, "保护层厚度", false, 6, 4, "0.20"},
      {"2010 HRB335 is ribbed", 2, 1, 4, 0, 1, false, true, true, "保护层cs", true, 6, 4, "0.20"},
      {"2010 HPB300 is plain", 2, 0, 0, 0, 0, false, true, true, "保护层cs", true, 6, 0, "0.30"},
      {"2002 三a becomes 三", 1, 2, 4, 0, 1, false, true, false, "保护层厚度", false, 5, 4, "0.20"},
      {"dry class, axial tension: 0.30", 2, 1, 1, 2, 1, false, true, true, "保护层cs", true, 6, 1, "0.30"},
  };
  for (const auto& c : cases) {
    Started s;
    s.window.Select("ComboBoxEnvironment", c.environment);
    s.window.Select("ComboBoxCode", c.code);
    s.session.EditionChanged();
    s.window.Select("ComboBox3", c.steel);
    s.window.Select("ComboBox1", c.loadCase);
    s.session.InputChanged();
    EXPECT_EQ(s.window.selected["ComboBox5"], c.surface) << c.row;
    EXPECT_EQ(s.window.enabled["ComboBox5"], c.surfaceOpen) << c.row;
    EXPECT_EQ(s.window.enabled["ComboBoxMemberType"], c.memberTypeOpen) << c.row;
    EXPECT_EQ(s.window.enabled["CheckBoxMesh"], c.meshOpen) << c.row;
    EXPECT_EQ(s.window.texts["Label16"], c.coverLabel) << c.row;
    EXPECT_EQ(s.window.tips["Edit12"].find("最外层纵向受拉钢筋外边缘") != std::string::npos, c.coverTip) << c.row;
    EXPECT_EQ(s.window.items["ComboBoxEnvironment"].size(), static_cast<size_t>(c.classes)) << c.row;
    EXPECT_EQ(s.window.selected["ComboBoxEnvironment"], c.shownEnvironment) << c.row;
    EXPECT_EQ(s.window.placeholders["EditWLim"], c.placeholder) << c.row;
  }
}

TEST(WindowSession, ControlsToARecordAndBack) {
  Started s;
  FormState state;
  state.ComboBoxCode = 2;
  state.ComboBox3 = 6;  // HRBF500, a 2010 grade
  state.ComboBox5 = 1;  // ribbed, as the grade says
  state.ComboBox4 = 3;
  state.ComboBoxEnvironment = 4;
  state.EditWLim = "0.25";
  state.Edit10 = "KL-7(甲)";
  state.Edit2 = "20a";
  state.Edit13 = "";
  SelectBarItem(state, 1, 40);
  s.window.texts["Edit9"] = "942";
  s.session.SetState(state);
  EXPECT_EQ(InputValues(s.session.CurrentState()), InputValues(state));
  EXPECT_EQ(s.session.CurrentState().barItemText[1], state.barItemText[1]);
  EXPECT_EQ(s.window.texts["Edit9"], "942") << "the output is left as it is";
  EXPECT_TRUE(s.window.enabled["Edit4"] && s.window.enabled["Edit7"]);
  EXPECT_FALSE(s.window.enabled["ComboBox5"]) << "2010 takes the surface from the grade";
  // The sketch is redrawn as on a pick of the section, which says that b is
  // no number.
  EXPECT_EQ(s.window.log, (std::vector<std::string>{"error: '20a' 不是有效的整数", "focus: Edit2"}));
  EXPECT_EQ(s.window.title, "无标题* - 裂缝验算程序");

  // Back to 2002: a grade both editions have stays chosen, HRBF500 does not.
  s.window.Pick("ComboBox3", "HRB400");
  s.window.selected["ComboBoxCode"] = 0;
  s.session.EditionChanged();
  EXPECT_EQ(s.window.items["ComboBox3"], SteelItemsOf(EditionAt(0)));
  EXPECT_EQ(s.window.items["ComboBox3"][s.window.selected["ComboBox3"]], "HRB400");
  EXPECT_EQ(s.window.texts["Label15"], "轴力值NK");
}

TEST(WindowSession, ReportAsComputedAndItsStaleMark) {
  Started s;
  s.ComputeBars();
  FormState state;
  SelectBarItem(state, 0, static_cast<int>(std::find(BarGroupItems().begin(), BarGroupItems().end(), "3Φ20") -
                                           BarGroupItems().begin()));
  testing::RecordingView core;
  DesignData data;
  Button1Click(state, data, core);
  EXPECT_EQ(s.session.ReportLines(), core.memo);
  EXPECT_EQ(s.window.memo, core.memo);
  EXPECT_EQ(s.window.status, core.status);
  EXPECT_EQ(s.window.texts["Edit9"], "942");
  EXPECT_EQ(s.session.ReportMemberId(), "L1");
  ASSERT_TRUE(s.session.ReportSketch().has_value());
  EXPECT_EQ(s.session.ReportSketch()->width, 184);
  ASSERT_TRUE(s.window.verdict.has_value());
  EXPECT_FALSE(s.window.stale);

  const struct {
    const char* row;
    std::function<void(RecordWindow&)> change;
    bool stale;
  } cases[] = {
      {"width", [](RecordWindow& w) { w.texts["Edit2"] = "250"; }, true},
      {"identifier", [](RecordWindow& w) { w.texts["Edit10"] = "L2"; }, true},
      {"the length, not read by this report", [](RecordWindow& w) { w.texts["Edit13"] = "5000"; }, false},
      {"the output field", [](RecordWindow& w) { w.texts["Edit9"] = "1"; }, false},
  };
  for (const auto& c : cases) {
    Started t;
    t.ComputeBars();
    c.change(t.window);
    t.session.InputChanged();
    EXPECT_EQ(t.window.stale, c.stale) << c.row;
  }

  // A compute that stops before its check keeps the report and its member.
  s.window.texts["Edit10"] = "L2";
  s.window.Select("ComboBox6", 0);
  s.session.Compute();
  EXPECT_EQ(s.session.ReportLines(), core.memo);
  EXPECT_EQ(s.session.ReportMemberId(), "L1");
  EXPECT_TRUE(s.window.stale);
  // One stopped by a field that is no number says so, and puts the focus
  // in the field.
  s.window.texts["Edit2"] = "2oo";
  s.session.Compute();
  EXPECT_EQ(s.window.log, (std::vector<std::string>{"error: '2oo' is not a valid integer value", "focus: Edit2"}));
}

// The verdict panel: green within the limit, red over it, and grey with the
// first reason for an established report of a member that is not one.
TEST(WindowSession, VerdictPanel) {
  const struct {
    const char* row;
    std::function<void(RecordWindow&)> change;
    std::string text;
    uint32_t rgb;
  } cases[] = {
      {"the default member, 0.438 mm", [](RecordWindow&) {}, "不满足要求 ωlim＝0.30 mm", 0xC62828},
      {"a typed limit of 0.5 mm", [](RecordWindow& w) { w.texts["EditWLim"] = "0.5"; }, "满足要求 ωlim＝0.50 mm",
       0x1E7B34},
      {"h -400", [](RecordWindow& w) { w.texts["Edit3"] = "-400"; }, "输入不合理：h 必须大于 0 mm", 0x6E6E6E},
      {"Mk -90", [](RecordWindow& w) { w.texts["Edit8"] = "-90"; },
       "输入不合理：Mk 不能为负：请按受拉钢筋一侧取弯矩的绝对值，并输入该侧的钢筋", 0x6E6E6E},
  };
  for (const auto& c : cases) {
    Started s;
    c.change(s.window);
    s.ComputeBars();
    ASSERT_TRUE(s.window.verdict.has_value()) << c.row;
    EXPECT_EQ(s.window.verdict->text, c.text) << c.row;
    EXPECT_EQ(s.window.verdict->rgb, c.rgb) << c.row;
  }
}

// The deflection row: its check box only where the edition has the check,
// its inputs while it is ticked, Mq only in GB 50010-2002, the length field
// named the span; the verdict panel gives both verdicts, coloured by the worse.
TEST(WindowSession, DeflectionRowAndBothVerdicts) {
  const std::vector<std::string> row = {"ComboBoxSupport", "EditDeflectionCoefficient", "EditAsCompArea",
                                        "EditMq", "ComboBoxDeflectionLimit", "EditCamber"};
  const struct {
    const char* edition;
    int ticked;
    bool box, shown, mq;
    const char* lengthLabel;
  } cases[] = {
      {"GB 50010-2002 原报告", 1, false, false, false, "计算长度"},
      {"GB 50010-2010（2015年版）", 0, true, false, false, "计算长度"},
      {"GB 50010-2010（2015年版）", 1, true, true, false, "计算跨度"},
      {"GB 50010-2002 按条文", 1, true, true, true, "计算跨度"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edition) + (c.ticked ? " ticked" : ""));
    Started s;
    s.window.Pick("ComboBoxCode", EditionShown(c.edition));
    s.session.EditionChanged();
    s.window.selected["CheckBoxDeflection"] = c.ticked;
    s.session.InputChanged();
    EXPECT_EQ(s.window.enabled["CheckBoxDeflection"], c.box);
    for (const std::string& control : row) {
      EXPECT_EQ(s.window.visible[control], control == "EditMq" ? c.mq : c.shown) << control;
    }
    EXPECT_EQ(s.window.texts["Label21"], c.lengthLabel);
  }
  const struct {
    const char* row;
    std::string length, wLim, moment;
    std::string text;
    uint32_t rgb;
  } verdicts[] = {
      {"both within", "3000", "0.5", "60", "裂缝宽度满足要求；挠度满足要求", 0x1E7B34},
      {"the deflection over", "9000", "0.5", "60", "裂缝宽度满足要求；挠度不满足要求", 0xC62828},
      {"the crack width over", "2000", "0.1", "60", "裂缝宽度不满足要求；挠度满足要求", 0xC62828},
  };
  for (const auto& v : verdicts) {
    SCOPED_TRACE(v.row);
    Started s;
    s.window.Pick("ComboBoxCode", EditionShown("GB 50010-2010（2015年版）"));
    s.session.EditionChanged();
    s.window.selected["CheckBoxDeflection"] = 1;
    s.window.texts["Edit13"] = v.length;
    s.window.texts["EditWLim"] = v.wLim;
    s.window.texts["Edit8"] = v.moment;
    s.ComputeBars();
    ASSERT_TRUE(s.window.verdict.has_value());
    EXPECT_EQ(s.window.verdict->text, v.text);
    EXPECT_EQ(s.window.verdict->rgb, v.rgb);
  }
}

// One click on 计算输出 reads the form once, whichever way the compute ends:
// each control exactly as often as one reading of the form reads it, and no
// other control.
TEST(WindowSession, AClickReadsTheFormOnce) {
  // The one read more: the label of a field that is no number, which the
  // message names.
  const struct {
    const char* row;
    std::function<void(RecordWindow&)> change;
    const char* label = nullptr;
  } cases[] = {
      {"the report of 3Φ20", [](RecordWindow&) {}},
      {"no tension bars", [](RecordWindow& w) { w.Select("ComboBox6", 0); }},
      {"a field that is no number", [](RecordWindow& w) { w.texts["Edit2"] = "2oo"; }, "Label6"},
      {"b = 0, stopped halfway", [](RecordWindow& w) { w.texts["Edit2"] = "0"; }},
      {"GB 50010-2010 with the deflection",
       [](RecordWindow& w) {
         w.Pick("ComboBoxCode", EditionShown("GB 50010-2010（2015年版）"));
         w.selected["CheckBoxDeflection"] = 1;
         w.texts["Edit13"] = "6000";
       }},
      {"eccentric compression, I section, a spacing group",
       [](RecordWindow& w) {
         w.selected["ComboBox1"] = 1;
         w.selected["ComboBox4"] = 2;
         w.texts["ComboBox7"] = "Φ12@150";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Started s;
    s.ComputeBars();
    c.change(s.window);
    s.session.EditionChanged();
    s.session.InputChanged();
    s.window.reads.clear();
    s.session.CurrentState();
    std::map<std::string, int> once = s.window.reads;
    ASSERT_EQ(once.at("text Edit1"), 1);
    if (c.label != nullptr) once[std::string("text ") + c.label] = 1;
    s.window.reads.clear();
    const int before = s.session.FormReads();
    s.session.Compute();
    EXPECT_EQ(s.window.reads, once);
    EXPECT_EQ(s.session.FormReads(), before + 1);
  }
}

// The panel says what the sheet's conclusion says: a member below ρmin fails
// though its crack width passes (3Φ20 on 1000 × 500: 942/500000 = 0.188 % <
// 0.20 %), and the established report's panel stays the crack width's.
TEST(WindowSession, VerdictPanelOverEveryCheck) {
  const struct {
    const char* edition;
    std::string b, h;
    std::string text;
    uint32_t rgb;
  } rows[] = {
      {"GB 50010-2010（2015年版）", "1000", "500", "裂缝宽度满足要求；最小配筋率不满足要求", 0xC62828},
      {"GB 50010-2010（2015年版）", "200", "500", "满足要求 ωlim＝0.30 mm", 0x1E7B34},
      {"GB 50010-2002 原报告", "1000", "500", "满足要求 ωlim＝0.30 mm", 0x1E7B34},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.edition) + " " + row.b);
    Started s;
    s.window.Pick("ComboBoxCode", EditionShown(row.edition));
    s.session.EditionChanged();
    s.window.texts["Edit2"] = row.b;
    s.window.texts["Edit3"] = row.h;
    s.window.texts["Edit8"] = "60";
    s.ComputeBars();
    ASSERT_TRUE(s.window.verdict.has_value());
    EXPECT_EQ(s.window.verdict->text, row.text);
    EXPECT_EQ(s.window.verdict->rgb, row.rgb);
  }
}

// After a compute that did not end with a report: the status bar says why,
// no verdict is left standing, and the report on screen carries its mark.
TEST(WindowSession, ComputeThatStopsOrHasNoBars) {
  const struct {
    const char* row;
    std::function<void(RecordWindow&)> change;
    std::string status;
    std::string error;  // the message box, "" for none
    std::string mark;
    bool reportKept;  // the previous report stays as it was
    bool emptied = false;  // no report is left (else what the check wrote)
  } cases[] = {
      {"b = 0 stops the established report halfway", [](RecordWindow& w) { w.texts["Edit2"] = "0"; },
       "计算中止：浮点除数为零", "error: 浮点除数为零", "报告未完成", false},
      {"a field that is no number stops before the report, which goes",
       [](RecordWindow& w) { w.texts["Edit2"] = "2oo"; }, "计算中止：截面宽度b：'2oo' 不是有效的整数",
       "error: 截面宽度b：'2oo' 不是有效的整数", "报告未完成", false, true},
      {"no tension bars computes nothing", [](RecordWindow& w) { w.Select("ComboBox6", 0); },
       "未选择受拉钢筋，未计算", "", "输入已修改，请重新计算", true},
  };
  for (const auto& c : cases) {
    Started s;
    s.ComputeBars();
    ASSERT_EQ(s.window.status, " ωmax ＝  0.438 mm");
    ASSERT_FALSE(s.window.verdict->text.empty());
    const std::vector<std::string> before = s.session.ReportLines();
    s.window.texts["Label6"] = "截面宽度b";
    c.change(s.window);
    s.session.InputChanged();
    s.session.Compute();
    EXPECT_EQ(s.window.status, c.status) << c.row;
    EXPECT_EQ(s.window.verdict->text, "") << c.row;
    EXPECT_EQ(s.window.mark, c.mark) << c.row;
    s.window.log.erase(std::remove(s.window.log.begin(), s.window.log.end(), "focus: Edit2"), s.window.log.end());
    EXPECT_EQ(s.window.log, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error})
        << c.row;
    EXPECT_EQ(s.session.ReportLines() == before, c.reportKept) << c.row;
    EXPECT_EQ(s.window.memo, s.session.ReportLines()) << c.row;
    // What a check wrote before it stopped stays; a compute stopped before
    // its check leaves no report of other inputs.
    EXPECT_EQ(s.session.ReportLines().empty(), c.emptied) << c.row;
  }
  {
    // With no report yet, no bars says so and marks nothing.
    Started s;
    s.session.Compute();
    EXPECT_EQ(s.window.status, "未选择受拉钢筋，未计算");
    EXPECT_EQ(s.window.mark, "");
    EXPECT_TRUE(s.window.log.empty());
  }
}

// A value that is no number: the message names the field by the label the
// window shows for it (in Chinese, also in the established edition, whose
// command line keeps its English words), the memo keeps no report of other
// inputs, and the focus goes to the field after the message box.
TEST(WindowSession, AnInputErrorNamesItsFieldAndTakesTheFocusThere) {
  const std::string y2010 = "GB 50010-2010（2015年版）";
  const struct {
    const char* row;
    std::string edition;
    std::function<void(RecordWindow&)> change;
    std::string error;
    std::string focus;
  } cases[] = {
      {"b in the established report", "GB 50010-2002 原报告", [](RecordWindow& w) { w.texts["Edit2"] = "2OO"; },
       "截面宽度b：'2OO' 不是有效的整数", "Edit2"},
      {"the moment, whose label the edition sets", "GB 50010-2002 原报告",
       [](RecordWindow& w) { w.texts["Edit8"] = "9O"; }, "弯矩值MK：'9O' 不是有效的浮点数", "Edit8"},
      {"the moment in 2010", y2010, [](RecordWindow& w) { w.texts["Edit8"] = "9O"; },
       "弯矩值Mq：'9O' 不是有效的浮点数", "Edit8"},
      {"the cover", y2010, [](RecordWindow& w) { w.texts["Edit12"] = "2 5"; }, "保护层cs：'2 5' 不是有效的整数",
       "Edit12"},
      {"a strip field: the typed limit, raised by the check before its report", "GB 50010-2002 原报告",
       [](RecordWindow& w) { w.texts["EditWLim"] = "0.3mm"; }, "ωlim：'0.3mm' 不是有效的浮点数", "EditWLim"},
      {"the typed limit in 2010", y2010,
       [](RecordWindow& w) { w.texts["EditWLim"] = "0.3mm"; }, "ωlim：'0.3mm' 不是有效的浮点数", "EditWLim"},
      {"a strip field: the camber", y2010,
       [](RecordWindow& w) {
         w.selected["CheckBoxDeflection"] = 1;
         w.texts["Edit13"] = "6000";
         w.texts["EditCamber"] = "l0/400";
       },
       "起拱：'l0/400' 不是有效的浮点数", "EditCamber"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Started s;
    s.window.texts["Label6"] = "截面宽度b";
    s.window.Pick("ComboBoxCode", EditionShown(c.edition));
    s.session.EditionChanged();
    s.ComputeBars();
    ASSERT_FALSE(s.session.ReportLines().empty());
    ASSERT_TRUE(s.window.log.empty());
    c.change(s.window);
    s.session.InputChanged();
    s.session.Compute();
    EXPECT_EQ(s.window.log, (std::vector<std::string>{"error: " + c.error, "focus: " + c.focus}));
    EXPECT_EQ(s.window.status, "计算中止：" + c.error);
    EXPECT_EQ(s.window.mark, "报告未完成");
    EXPECT_TRUE(s.window.memo.empty()) << "no report of other inputs";
    EXPECT_EQ(s.window.memo, s.session.ReportLines());
    EXPECT_TRUE(s.session.IsIncomplete());
  }
  // The command line's words of the same error stay as they were.
  try {
    FormState state;
    state.Edit2 = "2OO";
    DesignData data;
    ReadInput(state, data);
    ADD_FAILURE() << "no error";
  } catch (const RunTimeError& e) {
    EXPECT_STREQ(e.what(), "'2OO' is not a valid integer value");
    EXPECT_EQ(e.field(), "Edit2");
  }
}

TEST(WindowSession, AnIncompleteReportIsAskedAboutBeforeSavingAndGoesWithTheNextCompute) {
  Started s;
  s.ComputeBars();
  s.window.texts["Edit2"] = "0";
  s.session.Compute();
  ASSERT_TRUE(s.session.IsIncomplete());
  s.window.log.clear();
  s.window.yes = false;
  s.session.SaveReport();
  EXPECT_EQ(s.window.log,
            (std::vector<std::string>{"question: 计算因错误中止，报告未完成。仍要保存这份不完整的报告吗？"}));
  EXPECT_TRUE(s.window.fileQuestions.empty());
  s.window.yes = true;
  s.session.SaveReport();
  EXPECT_EQ(s.window.fileQuestions.size(), 1u);

  // Changed inputs show the stale mark; the report is still incomplete.
  s.window.texts["Edit2"] = "200";
  s.session.InputChanged();
  EXPECT_EQ(s.window.mark, "输入已修改，请重新计算");
  EXPECT_TRUE(s.session.IsIncomplete());
  // No bars changes nothing of that.
  s.window.Select("ComboBox6", 0);
  s.session.Compute();
  EXPECT_TRUE(s.session.IsIncomplete());
  // A compute that ends clears it.
  s.window.Pick("ComboBox6", "3Φ20");
  s.session.Compute();
  EXPECT_FALSE(s.session.IsIncomplete());
  EXPECT_EQ(s.window.mark, "");
  EXPECT_EQ(s.window.status, " ωmax ＝  0.438 mm");
}

TEST(WindowSession, SaveReportAsEachTypeWithOneDialog) {
  const struct {
    int type;
    std::string (*expected)(const std::vector<std::string>&);
  } cases[] = {
      {0, [](const std::vector<std::string>& lines) { return ReportFileBytes(lines); }},
      {1,
       [](const std::vector<std::string>& lines) {
         RecordWindow window;
         return ReportGbkBytes(lines, [&window](char32_t c) { return window.Cp936Of(c); }).bytes;
       }},
      {2, [](const std::vector<std::string>& lines) { return ReportPdfBytes(lines, "L1 裂缝宽度验算", std::nullopt); }},
  };
  for (const auto& c : cases) {
    Started s;
    s.settings.texts[settings::kSaveFolder] = "/reports";
    s.ComputeBars();
    const std::string path = TempPath("report");
    s.window.fileAnswer = {path, c.type};
    s.session.SaveReport();
    ASSERT_EQ(s.window.fileQuestions.size(), 1u);
    const FileQuestion& q = s.window.fileQuestions[0];
    EXPECT_EQ(q.purpose, FileQuestion::Purpose::SaveReport);
    EXPECT_TRUE(q.save);
    EXPECT_EQ(q.title, "保存文本");
    ASSERT_EQ(q.types.size(), 3u);
    EXPECT_EQ(q.types[0].filter, "UTF-8 文本 (*.txt)");
    EXPECT_EQ(q.types[1].filter, "GBK 文本 (*.txt)");
    EXPECT_EQ(q.types[2].filter, "PDF 文档 (*.pdf)");
    EXPECT_EQ(q.types[2].suffix, "pdf");
    EXPECT_EQ(q.folder, "/reports");
    EXPECT_EQ(q.proposed, "L1-裂缝验算.txt");
    EXPECT_TRUE(s.window.log.empty()) << s.window.log.front();
    const std::string bytes = ReadAll(path);
    if (c.type == 2) {
      // The PDF carries the sketch of the compute.
      EXPECT_EQ(bytes, ReportPdfBytes(s.session.ReportLines(), "L1 裂缝宽度验算", s.session.ReportSketch()));
      EXPECT_NE(bytes, c.expected(s.session.ReportLines()));
    } else {
      EXPECT_EQ(bytes, c.expected(s.session.ReportLines()));
    }
    EXPECT_EQ(s.settings.texts[settings::kSaveFolder], FolderOf(path));
    std::remove(path.c_str());
  }
}

TEST(WindowSession, SaveReportRefusals) {
  {
    Started s;
    s.session.SaveReport();
    EXPECT_EQ(s.window.log, (std::vector<std::string>{"information: 还没有计算结果，无法保存。"}));
    EXPECT_TRUE(s.window.fileQuestions.empty());
  }
  {
    // A stale report is asked about; no saves nothing.
    Started s;
    s.ComputeBars();
    s.window.texts["Edit8"] = "95";
    s.window.yes = false;
    s.session.SaveReport();
    EXPECT_EQ(s.window.log, (std::vector<std::string>{
                                "question: 输入已在计算后修改，报告仍是上次计算的结果。仍要保存这份报告吗？"}));
    EXPECT_TRUE(s.window.fileQuestions.empty());
    s.window.yes = true;
    s.session.SaveReport();
    EXPECT_EQ(s.window.fileQuestions.size(), 1u);
  }
  {
    // GBK cannot hold the member's name: the message names it; nothing written.
    Started s;
    s.ComputeBars("柱1");
    const std::string path = TempPath("gbk.txt");
    s.window.fileAnswer = {path, 1};
    s.session.SaveReport();
    EXPECT_EQ(s.window.log, (std::vector<std::string>{"error: 第 2 行的字符“柱”（U+67F1）不在 GBK（代码页 936）中，"
                                                      "请改存为 UTF-8 文本或 PDF。"}));
    EXPECT_FALSE(Exists(path));
  }
  {
    // A toolkit without a code page 936 converter says so and writes nothing.
    class NoCp936Window : public RecordWindow {
      bool HasCp936() const override { return false; }
    };
    MemorySettings settings;
    NoCp936Window window;
    WindowSession session(window, settings);
    session.Start();
    window.Pick("ComboBox6", "3Φ20");
    session.Compute();
    const std::string path = TempPath("nogbk.txt");
    window.fileAnswer = {path, 1};
    session.SaveReport();
    EXPECT_EQ(window.log, (std::vector<std::string>{"error: 这个程序没有 GBK（代码页 936）编码，无法保存 GBK 文本。"}));
    EXPECT_FALSE(Exists(path));
  }
  {
    // A write that fails names the file and the system's reason, as the
    // command line does, and leaves nothing.
    // The dialog still opens where the last report went.
    Started s;
    s.settings.texts[settings::kSaveFolder] = "/reports";
    s.ComputeBars();
    const std::string file = TempPath("plain");
    WriteAll(file, "an older file\n");
    const std::string path = file + "/r.txt";
    s.window.fileAnswer = {path, 0};
    s.session.SaveReport();
    ASSERT_EQ(s.window.log.size(), 1u);
    EXPECT_EQ(s.window.log[0].rfind("error: 无法保存文件 " + path + "：", 0), 0u) << s.window.log[0];
    EXPECT_EQ(ReadAll(file), "an older file\n");
    EXPECT_EQ(s.settings.texts[settings::kSaveFolder], "/reports");
    std::remove(file.c_str());
  }
#ifndef _WIN32
  {
    Started s;
    s.ComputeBars();
    const std::string fifo = TempPath("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    s.window.fileAnswer = {fifo, 0};
    s.session.SaveReport();
    EXPECT_EQ(s.window.log, (std::vector<std::string>{"error: 无法保存文件 " + fifo + "：不是普通文件"}));
    std::remove(fifo.c_str());
  }
#endif
}

// Opening a member file computes it as 计算输出 does; an input that stops the
// compute is shown once.
TEST(WindowSession, OpeningComputes) {
  const struct {
    const char* row;
    std::string file;
    std::string status;
    std::vector<std::string> log;
    bool report;  // the memo holds the file's report
  } cases[] = {
      {"bars: the report", R"({"format": "crackcheck-member", "version": 1, "bars1": "3Φ20", "mk": "40"})",
       " ωmax ＝  0.159 mm", {}, true},
      {"no bars: nothing computed", R"({"format": "crackcheck-member", "version": 1, "mk": "40"})",
       "未选择受拉钢筋，未计算", {}, false},
      {"h no number: the error once", R"({"format": "crackcheck-member", "version": 1, "bars1": "3Φ20", "h": "2oo"})",
       "计算中止：'2oo' is not a valid integer value", {"error: '2oo' is not a valid integer value", "focus: Edit3"}, false},
  };
  for (const auto& c : cases) {
    Started s;
    const std::string path = TempPath("open.crack.json");
    WriteAll(path, c.file);
    ASSERT_TRUE(s.session.Open(path)) << c.row;
    EXPECT_EQ(s.window.status, c.status) << c.row;
    EXPECT_EQ(s.window.log, c.log) << c.row;
    EXPECT_EQ(!s.session.ReportLines().empty(), c.report) << c.row;
    EXPECT_EQ(s.window.title, FileNameOf(path) + " - 裂缝验算程序") << c.row;
    if (c.report) {
      testing::RecordingView core;
      DesignData data;
      FormState state = MemberState(ReadMemberFile(path));
      Button1Click(state, data, core);
      EXPECT_EQ(s.window.memo, core.memo) << c.row;
      EXPECT_EQ(s.window.mark, "") << c.row;
    }
    std::remove(path.c_str());
  }
}

// 新建: the unsaved question first; then the defaults with the edition and
// environment class as chosen, no file, no report (保存文本 has nothing).
TEST(WindowSession, NewMember) {
  const struct {
    const char* row;
    UnsavedAnswer answer;
    bool done;
  } cases[] = {
      {"cancel keeps everything", UnsavedAnswer::Cancel, false},
      {"discard gives the defaults", UnsavedAnswer::Discard, true},
  };
  for (const auto& c : cases) {
    Started s;
    s.window.selected["ComboBoxCode"] = 2;
    s.session.EditionChanged();
    s.window.selected["ComboBoxEnvironment"] = 1;
    s.session.EnvironmentChanged();
    s.window.texts["Edit2"] = "250";
    s.ComputeBars("梁A");
    s.window.log.clear();
    s.window.unsaved = c.answer;
    EXPECT_EQ(s.session.New(), c.done) << c.row;
    EXPECT_EQ(s.window.log, (std::vector<std::string>{"unsaved: 输入已修改，尚未保存为构件文件。是否保存？"})) << c.row;
    if (!c.done) {
      EXPECT_EQ(s.window.texts["Edit2"], "250") << c.row;
      EXPECT_FALSE(s.session.ReportLines().empty()) << c.row;
      continue;
    }
    FormState defaults;
    defaults.ComboBoxCode = 2;
    defaults.ComboBoxEnvironment = 1;
    defaults.ComboBox5 = 1;  // 2010 shows the surface of HRB335: ribbed
    defaults.Image1Width = s.window.SketchWidth();
    defaults.Image1Height = s.window.SketchHeight();
    EXPECT_EQ(InputValues(s.session.CurrentState()), InputValues(defaults)) << c.row;
    EXPECT_EQ(s.window.title, "裂缝验算程序") << c.row;
    EXPECT_TRUE(s.window.memo.empty()) << c.row;
    EXPECT_EQ(s.window.texts["Edit9"], "") << c.row;
    EXPECT_EQ(s.window.status, "") << c.row;
    EXPECT_EQ(s.window.mark, "") << c.row;
    EXPECT_FALSE(s.session.IsModified()) << c.row;
    s.window.log.clear();
    s.session.SaveReport();
    EXPECT_EQ(s.window.log, (std::vector<std::string>{"information: 还没有计算结果，无法保存。"})) << c.row;
  }
}

// 使用说明 opens the user guide beside the program (the Windows folder), else the
// source tree's above a build tree, else the Debian package's; none says where
// it looked first; a desktop that cannot open it is told.
TEST(WindowSession, ManualAndAbout) {
#ifdef _WIN32
  const std::string sep = "\\";
#else
  const std::string sep = "/";
#endif
  const std::string root = TempPath("manual");
  const std::string bin = root + sep + "bin";
  const std::string doc = root + sep + "share" + sep + "doc" + sep + "crackcheck";
  ASSERT_TRUE(std::filesystem::create_directories(std::filesystem::u8path(bin)));
  {
    Started s;
    s.window.programFolder = bin;
    s.session.ShowManual();
    EXPECT_EQ(s.window.log, (std::vector<std::string>{"error: 找不到使用说明：" + bin + sep + "guide.txt"}));
  }
  ASSERT_TRUE(std::filesystem::create_directories(std::filesystem::u8path(doc)));
  WriteAll(doc + sep + "guide.md", "# crackcheck\n");
  {
    Started s;
    s.window.programFolder = bin;
    s.session.ShowManual();
    EXPECT_EQ(s.window.log, (std::vector<std::string>{"open: " + doc + sep + "guide.md"}));
  }
  const std::string sources = root + sep + "docs";
  ASSERT_TRUE(std::filesystem::create_directories(std::filesystem::u8path(sources)));
  WriteAll(sources + sep + "guide.md", "# crackcheck\n");
  {
    Started s;
    s.window.programFolder = bin;
    s.session.ShowManual();
    EXPECT_EQ(s.window.log, (std::vector<std::string>{"open: " + sources + sep + "guide.md"}));
  }
  WriteAll(bin + sep + "guide.txt", "crackcheck\r\n");
  {
    Started s;
    s.window.programFolder = bin;
    s.window.opens = false;
    s.session.ShowManual();
    EXPECT_EQ(s.window.log, (std::vector<std::string>{"open: " + bin + sep + "guide.txt",
                                                      "error: 无法打开使用说明 " + bin + sep +
                                                          "guide.txt：系统没有能打开它的程序。"}));
  }
  std::filesystem::remove_all(std::filesystem::u8path(root));

  Started s;
  s.session.ShowAbout();
  ASSERT_EQ(s.window.log.size(), 1u);
  const std::string& about = s.window.log[0];
  EXPECT_EQ(about.rfind(std::string("about: 关于裂缝验算程序\n裂缝验算程序（crackcheck）\n版本 ") + ProgramVersion() + "\n", 0),
            0u)
      << about;
  for (const std::string& item : EditionItems()) EXPECT_NE(about.find("  " + item), std::string::npos) << item;
  EXPECT_NE(about.find("（默认）"), std::string::npos);
  EXPECT_EQ(about.substr(about.size() - std::string("许可证：MIT").size()), "许可证：MIT");
}

// A larger client area: the memo takes the width and three quarters of the
// height, the sketch's box the width and the rest, the buttons move with the
// box; at the form's size every place is the form's.
TEST(WindowLayout, GrownPlaces) {
  using layout::GrownPlace;
  using layout::Place;
  const struct {
    const char* name;
    Place form;
    int extraWidth, extraHeight;
    Place grown;
  } cases[] = {
      {"Memo1", {8, 400, 553, 121}, 0, 0, {8, 400, 553, 121}},
      {"Memo1", {8, 400, 553, 121}, 200, 400, {8, 500, 753, 421}},
      {"Memo1", {8, 400, 553, 121}, 0, 3, {8, 400, 553, 124}},  // a quarter of 3 is none
      // A lower client area: from the memo alone, down to three lines.
      {"Memo1", {8, 400, 553, 121}, 0, -50, {8, 400, 553, 71}},
      {"Memo1", {8, 400, 553, 121}, 0, -500, {8, 400, 553, 32}},
      {"Panel2", {256, 184, 305, 177}, 0, -50, {256, 184, 305, 177}},
      {"Panel1", {0, 0, 569, 525}, 0, -50, {0, 0, 569, 525}},
      {"Panel2", {256, 184, 305, 177}, 200, 400, {256, 184, 505, 277}},
      {"Image1", {64, 1, 184, 175}, 200, 400, {64, 1, 384, 275}},
      {"Button1", {400, 368, 75, 25}, 200, 400, {600, 468, 75, 25}},
      {"Button2", {480, 368, 75, 25}, 10, 8, {490, 370, 75, 25}},
      {"Panel1", {0, 0, 569, 525}, 200, 400, {0, 0, 769, 925}},
      {"Edit14", {160, 112, 73, 22}, 200, 400, {160, 112, 73, 22}},
      {"ComboBox1", {320, 8, 241, 19}, 200, 400, {320, 8, 241, 19}},
      // 400 wider: the report beside the form, as high as the panel; the
      // sketch takes the memo's place below it, the buttons move down.
      {"Memo1", {8, 400, 553, 121}, 399, 0, {8, 400, 952, 121}},
      {"Memo1", {8, 400, 553, 121}, 400, 0, {569, 8, 392, 509}},
      {"Memo1", {8, 400, 553, 121}, 500, 100, {569, 8, 492, 609}},
      {"Memo1", {8, 400, 553, 121}, 500, -500, {569, 8, 492, 32}},
      {"Panel1", {0, 0, 569, 525}, 500, 100, {0, 0, 1069, 625}},
      {"Panel2", {256, 184, 305, 177}, 500, 100, {256, 184, 305, 402}},
      {"Image1", {64, 1, 184, 175}, 500, 0, {64, 1, 184, 300}},
      {"Button1", {400, 368, 75, 25}, 500, 100, {400, 593, 75, 25}},
      {"Edit14", {160, 112, 73, 22}, 500, 100, {160, 112, 73, 22}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(GrownPlace(c.name, c.form, c.extraWidth, c.extraHeight) == c.grown)
        << c.name << " +" << c.extraWidth << " +" << c.extraHeight;
  }
}

// The sketch keeps its proportions in a larger box and sits in its middle;
// never smaller than drawn.
TEST(WindowLayout, SketchFitsItsBox) {
  const struct {
    int width, height;
    double scale;
    int dx, dy;
  } cases[] = {
      {184, 175, 1, 0, 0},
      {368, 175, 1, 92, 0},
      {384, 275, 275.0 / 175, (384 - 289) / 2, 0},
      {184 * 3, 175 * 3, 3, 0, 0},
      {100, 100, 1, -42, -37},
  };
  for (const auto& c : cases) {
    const layout::SketchFit fit = layout::FitSketch(184, 175, c.width, c.height);
    EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.width << "x" << c.height;
    EXPECT_EQ(fit.dx, c.dx) << c.width << "x" << c.height;
    EXPECT_EQ(fit.dy, c.dy) << c.width << "x" << c.height;
  }
}

// The window's place is remembered whole or not at all, and comes back inside
// the screen it opens on, no smaller than the form where the screen allows.
TEST(WindowPlacement, RememberedAndFitted) {
  MemorySettings settings;
  EXPECT_FALSE(RememberedPlacement(settings));
  RememberPlacement(settings, {40, 30, 900, 700, true});
  const auto back = RememberedPlacement(settings);
  ASSERT_TRUE(back);
  EXPECT_EQ((std::vector<int>{back->x, back->y, back->width, back->height, back->maximized}),
            (std::vector<int>{40, 30, 900, 700, 1}));
  settings.ints.erase(settings::kWindowHeight);
  EXPECT_FALSE(RememberedPlacement(settings));

  const layout::Place room{0, 0, 1366, 728};
  const struct {
    const char* row;
    WindowPlacement wanted;
    WindowPlacement placed;
  } cases[] = {
      {"inside: as it was", {40, 20, 900, 700, false}, {40, 20, 900, 700, false}},
      {"off the screen: moved in", {3000, 2000, 900, 700, false}, {466, 28, 900, 700, false}},
      {"left of the screen: moved in", {-5000, 10, 900, 700, false}, {0, 10, 900, 700, false}},
      {"larger than the screen: the screen", {0, 0, 2000, 1200, true}, {0, 0, 1366, 728, true}},
      {"smaller than the form: the form", {10, 10, 300, 200, false}, {10, 10, 587, 640, false}},
  };
  for (const auto& c : cases) {
    const WindowPlacement p = PlacedOn(c.wanted, room, 587, 640);
    EXPECT_EQ((std::vector<int>{p.x, p.y, p.width, p.height, p.maximized}),
              (std::vector<int>{c.placed.x, c.placed.y, c.placed.width, c.placed.height, c.placed.maximized}))
        << c.row;
  }
  // A screen smaller than the form: the whole screen.
  const WindowPlacement small = PlacedOn({0, 0, 587, 640}, {0, 0, 400, 300}, 587, 640);
  EXPECT_EQ((std::vector<int>{small.x, small.y, small.width, small.height}), (std::vector<int>{0, 0, 400, 300}));
}

TEST(WindowSession, MemberFilesTitleQuestionAndRecentList) {
  Started s;
  s.window.texts["Edit10"] = "KL-2";
  s.window.texts["Edit3"] = "600";
  s.session.InputChanged();
  EXPECT_EQ(s.window.title, "无标题* - 裂缝验算程序");

  // The first save asks for a name, proposing the member's.
  const std::string a = TempPath("a.crack.json");
  s.window.fileAnswer = {a, 0};
  ASSERT_TRUE(s.session.Save());
  ASSERT_EQ(s.window.fileQuestions.size(), 1u);
  const FileQuestion& asked = s.window.fileQuestions[0];
  EXPECT_EQ(asked.purpose, FileQuestion::Purpose::SaveMember);
  EXPECT_EQ(asked.title, "保存构件文件");
  EXPECT_EQ(asked.proposed, "KL-2.crack.json");
  EXPECT_EQ(asked.folder, "");
  EXPECT_EQ(asked.types[0].suffix, "crack.json");
  EXPECT_EQ(ReadAll(a), MemberFileText(s.session.CurrentState()));
  EXPECT_EQ(s.window.title, FileNameOf(a) + " - 裂缝验算程序");
  EXPECT_EQ(s.session.RecentFiles(), std::vector<std::string>{a});
  // Then in place.
  s.window.texts["Edit3"] = "650";
  s.session.InputChanged();
  EXPECT_EQ(s.window.title, FileNameOf(a) + "* - 裂缝验算程序");
  ASSERT_TRUE(s.session.Save());
  EXPECT_EQ(s.window.fileQuestions.size(), 1u);
  EXPECT_EQ(MemberState(ReadMemberFile(a)).Edit3, "650");

  // Opening another over modified inputs asks first: 取消 keeps them.
  const std::string b = TempPath("b.crack.json");
  WriteAll(b, "{\"format\": \"crackcheck-member\", \"version\": 1, \"id\": \"B\", \"section\": \"t\"}");
  s.window.texts["Edit3"] = "700";
  s.window.unsaved = UnsavedAnswer::Cancel;
  EXPECT_FALSE(s.session.Open(b));
  EXPECT_EQ(s.window.log, (std::vector<std::string>{"unsaved: 构件文件 " + FileNameOf(a) + " 的输入已修改。是否保存？"}));
  EXPECT_EQ(s.window.texts["Edit3"], "700");
  // 不保存 opens it and leaves the old file as it was.
  s.window.unsaved = UnsavedAnswer::Discard;
  ASSERT_TRUE(s.session.Open(b));
  EXPECT_EQ(s.window.texts["Edit10"], "B");
  EXPECT_EQ(s.window.texts["Edit3"], "400");
  EXPECT_TRUE(s.window.enabled["Edit4"]);
  EXPECT_EQ(s.window.title, FileNameOf(b) + " - 裂缝验算程序");
  EXPECT_EQ(MemberState(ReadMemberFile(a)).Edit3, "650");
  EXPECT_EQ(s.session.RecentFiles(), (std::vector<std::string>{b, a}));
  // The open dialog starts in the open file's folder.
  s.window.fileAnswer = {};
  EXPECT_FALSE(s.session.OpenWithDialog());
  EXPECT_EQ(s.window.fileQuestions.back().purpose, FileQuestion::Purpose::OpenMember);
  EXPECT_EQ(s.window.fileQuestions.back().folder, FolderOf(b));

  // A file that is gone leaves the list when picked; one with a wrong value
  // stays, to be mended. Neither changes the inputs.
  std::remove(a.c_str());
  WriteAll(b, "{\"format\": \"crackcheck-member\", \"version\": 1, \"h\": 5}");
  s.window.log.clear();
  EXPECT_FALSE(s.session.OpenRecent(1));
  EXPECT_FALSE(s.session.OpenRecent(0));
  EXPECT_FALSE(s.session.OpenRecent(5));
  ASSERT_EQ(s.window.log.size(), 2u);
  EXPECT_EQ(s.window.log[0].rfind("error: 无法读取 '" + a + "'：文件或文件夹不存在", 0), 0u) << s.window.log[0];
  EXPECT_EQ(s.window.log[1], "error: '" + b + "'：h 应为字符串");
  EXPECT_EQ(s.session.RecentFiles(), std::vector<std::string>{b});
  EXPECT_EQ(s.window.texts["Edit10"], "B");
  std::remove(b.c_str());

  // A save that fails names the file and the reason and keeps the mark.
  s.window.texts["Edit3"] = "1";
  s.session.InputChanged();
  s.window.log.clear();
  const std::string nowhere = TempPath("gone") + "/c.crack.json";
  s.window.fileAnswer = {nowhere, 0};
  EXPECT_FALSE(s.session.SaveAs());
  EXPECT_EQ(s.window.log, (std::vector<std::string>{"error: 无法保存文件 " + nowhere + "：文件或文件夹不存在"}));
  EXPECT_EQ(s.window.title, FileNameOf(b) + "* - 裂缝验算程序");
  // Closing asks too: 取消 keeps the window open, 保存 saves in place first.
  s.window.unsaved = UnsavedAnswer::Cancel;
  EXPECT_FALSE(s.session.MayClose());
  s.window.unsaved = UnsavedAnswer::Save;
  EXPECT_TRUE(s.session.MayClose());
  EXPECT_EQ(MemberState(ReadMemberFile(b)).Edit3, "1");
  std::remove(b.c_str());
}

// Both windows show the recent list cleaned by one rule, whatever was stored.
// 工程信息 is remembered between runs and kept in member files; a file that
// holds project information replaces it when opened, one without leaves it.
TEST(WindowSession, ProjectInformation) {
  Started s([](MemorySettings& settings) { settings.texts["project-project"] = "某楼"; });
  s.session.EditProjectInfo();  // 取消
  ASSERT_EQ(s.window.projectShown.size(), 1u);
  EXPECT_EQ(s.window.projectShown[0].project, "某楼");
  EXPECT_EQ(s.session.Project().project, "某楼");
  ProjectInfo edited;
  edited.project = "某楼二期";
  edited.checker = "李四";
  s.window.projectAnswer = edited;
  s.session.EditProjectInfo();
  EXPECT_EQ(s.session.Project(), edited);
  EXPECT_EQ(s.settings.texts["project-project"], "某楼二期");
  EXPECT_EQ(s.settings.texts["project-checker"], "李四");

  const std::string file = TempPath("p.crack.json");
  s.window.fileAnswer = {file, 0};
  ASSERT_TRUE(s.session.SaveAs());
  const std::string saved = ReadAll(file);
  EXPECT_NE(saved.find("\"project\": \"某楼二期\",\n  \"checker\": \"李四\"\n}"), std::string::npos) << saved;

  // Another run opens the file: the file's project replaces the remembered one.
  Started other([](MemorySettings& settings) { settings.texts["project-designer"] = "张三"; });
  ASSERT_TRUE(other.session.Open(file));
  EXPECT_EQ(other.session.Project(), edited);
  EXPECT_EQ(other.settings.texts["project-designer"], "");
  // A file without project information leaves the project as it is.
  const std::string plain = TempPath("plain.crack.json");
  WriteAll(plain, "{\"format\": \"crackcheck-member\", \"version\": 1, \"h\": \"500\"}");
  ASSERT_TRUE(other.session.Open(plain));
  EXPECT_EQ(other.session.Project(), edited);
  std::remove(file.c_str());
  std::remove(plain.c_str());
}

// 工程信息 is saved with the member: an edit marks the document modified, is
// asked about before the window closes, and a save or the same fields again
// clear the mark.
TEST(WindowSession, ProjectInformationEditedMarksTheMemberModified) {
  const struct {
    const char* row;
    bool opened;  // a member file open, else none yet
    std::string project;  // 工程名称 typed in the dialog
    bool modified;
  } cases[] = {
      {"no file, a name typed", false, "某楼", true},
      {"no file, the same fields", false, "", false},
      {"a file open, a name typed", true, "某楼", true},
      {"a file open, its own name again", true, "原楼", false},
  };
  for (const auto& c : cases) {
    Started s;
    const std::string file = TempPath("project.crack.json");
    if (c.opened) {
      WriteAll(file, "{\"format\": \"crackcheck-member\", \"version\": 1, \"h\": \"500\", \"project\": \"原楼\"}");
      ASSERT_TRUE(s.session.Open(file)) << c.row;
    }
    ASSERT_FALSE(s.session.IsModified()) << c.row;
    ProjectInfo edited = s.session.Project();
    edited.project = c.project;
    s.window.projectAnswer = edited;
    s.session.EditProjectInfo();
    EXPECT_EQ(s.session.IsModified(), c.modified) << c.row;
    EXPECT_EQ(s.window.title.find('*') != std::string::npos, c.modified) << c.row << " " << s.window.title;
    s.window.log.clear();
    s.window.unsaved = UnsavedAnswer::Cancel;
    EXPECT_EQ(s.session.MayClose(), !c.modified) << c.row;
    EXPECT_EQ(s.window.log.size(), c.modified ? 1u : 0u) << c.row;
    if (c.modified) {
      s.window.fileAnswer = {file, 0};
      ASSERT_TRUE(s.session.Save()) << c.row;
      EXPECT_FALSE(s.session.IsModified()) << c.row;
      EXPECT_NE(ReadAll(file).find("\"project\": \"某楼\""), std::string::npos) << c.row;
    }
    std::remove(file.c_str());
  }
}

// 导出计算书 opens beside the member file; without one, where the last book
// went; the first time, where the window likes (no folder).
TEST(WindowSession, ExportBookStartsInTheMembersFolder) {
  const std::string member = TempPath("m.crack.json");
  const struct {
    const char* row;
    bool opened;
    std::string remembered;  // the last book's folder
    std::string folder;      // where the dialog opens
  } cases[] = {
      {"the first time", false, "", ""},
      {"no file: the last book's folder", false, "/books", "/books"},
      {"a member file open: its folder", true, "/books", FolderOf(member)},
      {"a member file open, no book yet", true, "", FolderOf(member)},
  };
  WriteAll(member, "{\"format\": \"crackcheck-member\", \"version\": 1, \"h\": \"500\"}");
  for (const auto& c : cases) {
    Started s([&c](MemorySettings& settings) {
      if (!c.remembered.empty()) settings.texts[settings::kBookFolder] = c.remembered;
    });
    if (c.opened) {
      ASSERT_TRUE(s.session.Open(member)) << c.row;
    }
    s.window.fileAnswer = {};
    s.session.ExportBook();
    ASSERT_EQ(s.window.fileQuestions.size(), 1u) << c.row;
    EXPECT_EQ(s.window.fileQuestions[0].folder, c.folder) << c.row;
  }
  std::remove(member.c_str());
}

// 保存文本 opens beside the member file too; without one, where the last
// report went; the first time, where the window likes (no folder).
TEST(WindowSession, SaveReportStartsInTheMembersFolder) {
  const std::string member = TempPath("r.crack.json");
  const struct {
    const char* row;
    bool opened;
    std::string remembered;  // the last report's folder
    std::string folder;      // where the dialog opens
  } cases[] = {
      {"the first time", false, "", ""},
      {"no file: the last report's folder", false, "/reports", "/reports"},
      {"a member file open: its folder", true, "/reports", FolderOf(member)},
  };
  WriteAll(member, "{\"format\": \"crackcheck-member\", \"version\": 1, \"bars1\": \"3Φ20\"}");
  for (const auto& c : cases) {
    Started s([&c](MemorySettings& settings) {
      if (!c.remembered.empty()) settings.texts[settings::kSaveFolder] = c.remembered;
    });
    if (c.opened) {
      ASSERT_TRUE(s.session.Open(member)) << c.row;
    } else {
      s.ComputeBars();
    }
    s.window.fileAnswer = {};
    s.session.SaveReport();
    ASSERT_EQ(s.window.fileQuestions.size(), 1u) << c.row;
    EXPECT_EQ(s.window.fileQuestions[0].folder, c.folder) << c.row;
  }
  std::remove(member.c_str());
}

// 导出计算书: the book of the inputs as they stand, Word or PDF by the type
// chosen (or the name's suffix), its folder remembered; a failure says why.
TEST(WindowSession, ExportBook) {
  Started s;
  s.ComputeBars("KL-1");
  struct Case {
    std::string name;
    int type;
    std::string start;  // the file's first bytes
  };
  const std::vector<Case> cases = {
      {"b.docx", 0, "PK\x03\x04"}, {"b.pdf", 1, "%PDF-1.4"}, {"b.pdf", 0, "%PDF-1.4"}, {"b", 1, "%PDF-1.4"}};
  for (const Case& c : cases) {
    const std::string path = TempPath(c.name);
    s.window.fileAnswer = {path, c.type};
    s.session.ExportBook();
    const FileQuestion& asked = s.window.fileQuestions.back();
    EXPECT_EQ(asked.purpose, FileQuestion::Purpose::SaveBook);
    EXPECT_EQ(asked.proposed, "KL-1-计算书.docx");
    ASSERT_EQ(asked.types.size(), 2u);
    EXPECT_EQ(asked.types[0].filter, "Word 文档 (*.docx)");
    EXPECT_EQ(asked.types[1].suffix, "pdf");
    EXPECT_EQ(ReadAll(path).substr(0, c.start.size()), c.start) << c.name << " " << c.type;
    EXPECT_EQ(s.settings.texts[settings::kBookFolder], FolderOf(path));
    // The message after the book is written names it; 关闭 does nothing more.
    EXPECT_EQ(s.window.log, (std::vector<std::string>{"exported: 计算书已导出：" + path}));
    s.window.log.clear();
    std::remove(path.c_str());
  }
  const std::string nowhere = TempPath("missing") + "/b.docx";
  s.window.fileAnswer = {nowhere, 0};
  s.session.ExportBook();
  EXPECT_EQ(s.window.log, (std::vector<std::string>{"error: 无法保存文件 " + nowhere + "：文件或文件夹不存在"}));
  // 打印: the same book on the printer; a failure says why.
  s.window.log.clear();
  s.session.Print();
  s.window.printFailure = "No such device or address";
  s.session.Print();
  EXPECT_EQ(s.window.printed, (std::vector<size_t>{1, 1}));
  ASSERT_EQ(s.window.log.size(), 1u);
  EXPECT_EQ(s.window.log[0].rfind("error: 无法打印：", 0), 0u) << s.window.log[0];
}

TEST(WindowSession, RecentListIsCleanedWhenRead) {
  Started s([](MemorySettings& settings) {
    settings.lists[settings::kRecentFiles] = {"", "/m/L1.crack.json", "/n/L1.crack.json", "/m/L1.crack.json",
                                              "/m/a.crack.json", "/m/b.crack.json", "/m/c.crack.json",
                                              "/m/d.crack.json", "/m/e.crack.json", "/m/f.crack.json"};
  });
  const std::vector<std::string> files = s.session.RecentFiles();
  EXPECT_EQ(files, (std::vector<std::string>{"/m/L1.crack.json", "/n/L1.crack.json", "/m/a.crack.json",
                                             "/m/b.crack.json", "/m/c.crack.json", "/m/d.crack.json",
                                             "/m/e.crack.json", "/m/f.crack.json"}));
  const std::vector<RecentEntry> menu = s.session.RecentMenu();
  ASSERT_EQ(menu.size(), files.size());
  EXPECT_EQ(menu[0].text, "&1 L1.crack.json  (/m)");
  EXPECT_EQ(menu[1].text, "&2 L1.crack.json  (/n)");
  EXPECT_EQ(menu[2].text, "&3 a.crack.json  (/m)");
  EXPECT_EQ(menu[2].path, "/m/a.crack.json");
  // The member dialogs open beside the latest.
  s.session.SaveAs();
  EXPECT_EQ(s.window.fileQuestions.back().folder, "/m");
  EXPECT_EQ(s.window.recentChanges, 0);
}

TEST(WindowSession, SuggestionTakenIsSetAndComputed) {
  Started s;
  s.window.selected["ComboBoxCode"] = 2;
  s.session.EditionChanged();
  s.window.texts["Edit2"] = "250";
  s.window.texts["Edit3"] = "500";
  s.window.texts["Edit8"] = "150";
  const SuggestResult expected = SuggestBars(s.session.CurrentState(), {}, 10);
  ASSERT_GE(expected.passing.size(), 2u);
  s.window.pick = 1;
  s.session.Suggest();
  const auto items = expected.passing[1].bars.Items();
  const FormState now = s.session.CurrentState();
  EXPECT_EQ(now.barItemText[0], items[0]);
  EXPECT_EQ(now.barItemText[1], items[1]);
  EXPECT_EQ(now.barItemText[2], items[2]);
  ASSERT_FALSE(s.session.ReportLines().empty());
  // The verdict, then the sheet's scope line.
  const std::vector<std::string>& lines = s.session.ReportLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NE(lines[lines.size() - 2].find("，满足要求"), std::string::npos) << lines[lines.size() - 2];
  EXPECT_TRUE(s.window.log.empty());

  // None taken: nothing computed. A field that is no number stops first.
  Started t;
  t.session.Suggest();
  EXPECT_TRUE(t.session.ReportLines().empty());
  t.window.texts["Edit3"] = "5oo";
  t.session.Suggest();
  EXPECT_EQ(t.window.log, (std::vector<std::string>{"error: '5oo' is not a valid integer value", "focus: Edit3"}));
}

// 配筋建议 opens with the boxes last used (all on the first time, again after
// a restart) and shows the rules of the member's kind: a beam's bar groups, a
// slab's or a wall's bars by spacing.
TEST(WindowSession, SuggestionListRemembersItsBoxesAndShowsTheKindsRules) {
  MemorySettings kept;
  {
    Started s;
    s.ComputeBars();
    s.session.Suggest();
    EXPECT_EQ(s.window.suggestionRules, texts::kSuggestionHelp);
    EXPECT_TRUE(s.window.suggestionFilters.oneLayer && s.window.suggestionFilters.twoDiameters &&
                s.window.suggestionFilters.detailing && s.window.suggestionFilters.minimumSteel);
    SuggestFilters changed;
    changed.oneLayer = false;
    changed.minimumSteel = false;
    s.window.searchWith = changed;
    s.session.Suggest();
    s.window.searchWith.reset();
    s.session.Suggest();
    EXPECT_FALSE(s.window.suggestionFilters.oneLayer);
    EXPECT_FALSE(s.window.suggestionFilters.minimumSteel);
    EXPECT_TRUE(s.window.suggestionFilters.twoDiameters && s.window.suggestionFilters.detailing);
    kept = s.settings;
  }
  // A new window (the settings as the last one left them), a slab in 2010.
  Started t([&](MemorySettings& settings) { settings = kept; });
  t.window.Pick("ComboBoxCode", EditionShown("GB 50010-2010（2015年版）"));
  t.session.EditionChanged();
  t.window.selected["ComboBoxKind"] = 1;
  t.session.KindChanged();
  t.session.Suggest();
  EXPECT_FALSE(t.window.suggestionFilters.oneLayer);
  EXPECT_FALSE(t.window.suggestionFilters.minimumSteel);
  EXPECT_EQ(t.window.suggestionRules, texts::kSuggestionStripHelp);
  t.window.selected["ComboBoxKind"] = 2;  // a wall
  t.session.Suggest();
  EXPECT_EQ(t.window.suggestionRules, texts::kSuggestionStripHelp);
}

// The member row's 截面位置 is read with the form: the sheet names it, and a
// support section's tension bars are drawn on top.
TEST(WindowSession, PositionFieldReachesTheSheet) {
  Started s;
  s.window.Pick("ComboBoxCode", EditionShown(EditionItems()[2]));
  s.session.EditionChanged();
  s.window.Pick("ComboBox6", "3Φ20");
  s.window.texts["EditPosition"] = "支座";
  s.session.InputChanged();
  EXPECT_EQ(s.session.CurrentState().EditPosition, "支座");
  s.session.Compute();
  ASSERT_TRUE(s.window.log.empty()) << s.window.log.front();
  const std::vector<std::string>& lines = s.session.ReportLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "验算截面位置：支座"), lines.end());
  EXPECT_FALSE(s.session.IsStale());
  // The sheet prints the position, so another one makes the report stale.
  s.window.texts["EditPosition"] = "跨中";
  s.session.InputChanged();
  EXPECT_TRUE(s.session.IsStale());
}

// A bar list's edit field holds a spacing group: the session reads it, the
// sheet names it, and a member file brings it back into the field.
TEST(WindowSession, BarsTypedBySpacing) {
  Started s;
  s.window.Pick("ComboBoxCode", EditionShown(EditionItems()[2]));
  s.session.EditionChanged();
  s.window.Pick("ComboBoxKind", "板");
  s.session.KindChanged();
  EXPECT_EQ(s.window.texts["Edit2"], "1000");  // the one-metre strip for b's default
  s.window.texts["Edit3"] = "120";
  s.window.texts["Edit8"] = "8";
  s.window.texts["ComboBox6"] = "12@150";  // typed; the list's item is still ""
  s.session.InputChanged();
  s.session.Compute();
  ASSERT_TRUE(s.window.log.empty()) << s.window.log.front();
  const std::vector<std::string>& lines = s.session.ReportLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "受拉钢筋 Φ12@150，As ＝ 1000/150 × 113.1 ＝ 754 mm²/m"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "构件形式：板，取 1 m 宽板带计算"), lines.end());
  EXPECT_EQ(s.window.texts["Edit9"], "754");

  // Saved and opened again: the field holds the group as the sheet writes it.
  const std::string path = TempPath("slab.crack.json");
  s.window.fileAnswer.path = path;
  ASSERT_TRUE(s.session.SaveAs());
  EXPECT_NE(ReadAll(path).find("\"bars1\": \"Φ12@150\""), std::string::npos);
  Started t;
  ASSERT_TRUE(t.session.Open(path));
  EXPECT_EQ(t.window.texts["ComboBox6"], "Φ12@150");
  EXPECT_EQ(t.window.selected["ComboBoxKind"], 1);
  EXPECT_EQ(t.session.CurrentState().barItemText[0], "Φ12@150");
  std::remove(path.c_str());

  // A b typed by the user stays; a refused spacing names its list.
  Started u;
  u.window.Pick("ComboBoxCode", EditionShown(EditionItems()[2]));
  u.session.EditionChanged();
  u.window.texts["Edit2"] = "1500";
  u.window.Pick("ComboBoxKind", "墙");
  u.session.KindChanged();
  EXPECT_EQ(u.window.texts["Edit2"], "1500");
  u.window.texts["ComboBox7"] = "Φ12@0";
  u.session.Compute();
  EXPECT_EQ(u.window.log, (std::vector<std::string>{"error: 第二种钢筋 Φ12@0：钢筋间距必须大于 0 mm"}));
}

// The member kind is the clause editions' only: the established edition
// disables its list, as it does the member type's.
TEST(WindowSession, KindListFollowsTheEdition) {
  Started s;
  EXPECT_FALSE(s.window.enabled["ComboBoxKind"]);
  s.window.Pick("ComboBoxCode", EditionShown(EditionItems()[1]));
  s.session.EditionChanged();
  EXPECT_TRUE(s.window.enabled["ComboBoxKind"]);
  EXPECT_EQ(s.window.items["ComboBoxKind"], (std::vector<std::string>{"梁", "板", "墙", "地基上的板"}));
}

// A slab's suggestion taken: the bar lists' edit fields hold its spacing
// groups and the compute gives the suggestion's ωmax.
TEST(WindowSession, SpacingSuggestionTaken) {
  Started s;
  s.window.Pick("ComboBoxCode", EditionShown(EditionItems()[2]));
  s.session.EditionChanged();
  s.window.Pick("ComboBoxKind", "板");
  s.session.KindChanged();
  s.window.texts["Edit3"] = "150";
  s.window.texts["Edit8"] = "20";
  const SuggestResult expected = SuggestBars(s.session.CurrentState(), {}, 10);
  ASSERT_GE(expected.passing.size(), 2u);
  s.window.pick = 1;
  s.session.Suggest();
  const auto items = expected.passing[1].bars.Items();
  EXPECT_EQ(s.window.texts["ComboBox6"], items[0]);
  EXPECT_EQ(s.session.CurrentState().barItemText[0], items[0]);
  EXPECT_EQ(s.session.CurrentState().barItemText[1], items[1]);
  ASSERT_FALSE(s.session.ReportLines().empty());
  EXPECT_TRUE(s.window.log.empty());
}

}  // namespace
}  // namespace crackcheck

namespace crackcheck {
namespace {

// The edition list marks the superseded editions, in the list and in the
// list's tool tip of the edition chosen; the code in force has no mark.
TEST(WindowSession, EditionListMarksTheSupersededEditions) {
  Started s;
  EXPECT_EQ(s.window.items["ComboBoxCode"],
            (std::vector<std::string>{"GB 50010-2002 原报告　已废止（2011-07-01 起），仅用于既有结构复核",
                                      "GB 50010-2002 按条文　已废止（2011-07-01 起），仅用于既有结构复核",
                                      "GB 50010-2010（2015年版）　已被 GB/T 50010-2010（2024年版）替代（2024-08-01 起）",
                                      "GB/T 50010-2010（2024年版）"}));
  const struct {
    int item;
    const char* tip;
  } rows[] = {
      {0, "已废止（2011-07-01 起），仅用于既有结构复核"},
      {2, "已被 GB/T 50010-2010（2024年版）替代（2024-08-01 起）"},
      {3, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.item);
    s.window.Select("ComboBoxCode", row.item);
    s.session.EditionChanged();
    EXPECT_EQ(s.window.tips["ComboBoxCode"], row.tip);
  }
}

// The 2024 edition's lists: no HRB335; a member of HRB335 brought into it
// keeps its grade, and the compute says why the edition refuses it. A member
// of C20 is kept too and refused by the compute with the article.
TEST(WindowSession, TheEditionInForceKeepsARefusedMemberAndSaysWhy) {
  Started s;
  s.window.Select("ComboBoxCode", 2);
  s.session.EditionChanged();
  s.window.Pick("ComboBox3", "HRB335");
  s.window.Select("ComboBoxCode", 3);
  s.session.EditionChanged();
  EXPECT_EQ(s.window.items["ComboBox3"],
            (std::vector<std::string>{"HPB300", "HRB400", "RRB400", "HRB500", "HRBF400", "HRBF500", "HRB335"}));
  EXPECT_EQ(s.window.items["ComboBox3"][s.window.selected["ComboBox3"]], "HRB335");
  s.ComputeBars();
  EXPECT_EQ(s.window.log,
            (std::vector<std::string>{"error: HRB335 已不再用于 GB/T 50010-2010（2024年版）（第 4.2.1 条）"}));
  // A grade of the edition's own list: the refused one leaves the list.
  s.window.log.clear();
  s.window.Pick("ComboBox3", "HRB400");
  s.window.Select("ComboBoxCode", 2);
  s.session.EditionChanged();
  s.window.Select("ComboBoxCode", 3);
  s.session.EditionChanged();
  EXPECT_EQ(s.window.items["ComboBox3"].size(), 6u);
  s.window.Pick("ComboBox2", "C20");
  s.session.Compute();
  EXPECT_EQ(s.window.log, (std::vector<std::string>{"error: C20 低于 GB/T 50010-2010（2024年版）对钢筋混凝土结构构件要求的最低强度等级 C25（第 4.1.2 条）"}));
}

// A window that last checked to the 2024 edition starts with it, C30 and
// HRB400, and computes its default member.
TEST(WindowSession, StartsWithTheEditionInForceAndItsMaterials) {
  Started s([](MemorySettings& settings) { settings.ints[settings::kEdition] = 3; });
  EXPECT_EQ(s.window.selected["ComboBoxCode"], 3);
  EXPECT_EQ(s.window.items["ComboBox2"][s.window.selected["ComboBox2"]], "C30");
  EXPECT_EQ(s.window.items["ComboBox3"][s.window.selected["ComboBox3"]], "HRB400");
  s.ComputeBars();
  EXPECT_TRUE(s.window.log.empty());
}

}  // namespace
}  // namespace crackcheck

namespace crackcheck {
namespace {

// The concrete list offers what the edition admits: from C25 in 2024, the
// whole list in 2010; the grade chosen stays chosen across the change, and
// the compute reads the grade shown, not its place in the shorter list.
TEST(WindowSession, ConcreteListFollowsTheEdition) {
  Started s([](MemorySettings& settings) { settings.ints[settings::kEdition] = 3; });
  const std::vector<std::string> from25(ConcreteItems().begin() + 2, ConcreteItems().end());
  EXPECT_EQ(s.window.items["ComboBox2"], from25);
  s.window.Pick("ComboBox2", "C40");
  s.ComputeBars();
  EXPECT_NE(std::find_if(s.window.memo.begin(), s.window.memo.end(),
                         [](const std::string& line) { return line.rfind("混凝土 C40，", 0) == 0; }),
            s.window.memo.end());
  s.window.Select("ComboBoxCode", 2);
  s.session.EditionChanged();
  EXPECT_EQ(s.window.items["ComboBox2"], ConcreteItems());
  EXPECT_EQ(s.window.items["ComboBox2"][s.window.selected["ComboBox2"]], "C40");
  s.window.Pick("ComboBox2", "C15");
  s.window.Select("ComboBoxCode", 3);
  s.session.EditionChanged();
  // C15 is kept, at the head of the list, and refused by the compute.
  EXPECT_EQ(s.window.items["ComboBox2"], ConcreteItems());
  EXPECT_EQ(s.window.items["ComboBox2"][s.window.selected["ComboBox2"]], "C15");
  s.window.log.clear();
  s.session.Compute();
  EXPECT_EQ(s.window.log, (std::vector<std::string>{"error: C15 低于 GB/T 50010-2010（2024年版）对钢筋混凝土结构构件要求的最低强度等级 C25（第 4.1.2 条）"}));
}

// A member file whose moments come from actions (GB 55001-2021): the window
// keeps the actions, computes the combined member, greys the moment field and
// writes the actions back when saved; a new member gives the field back.
TEST(WindowSession, MemberWithActionsKeepsThemAndGreysTheMoment) {
  Started s;
  const std::string path = TempPath("actions.crack.json");
  WriteAll(path,
           R"({"format": "crackcheck-member", "version": 1, "code": "2024", "concrete": "C30", "steel": "HRB400",)"
           R"( "b": "250", "h": "650", "bars1": "3Φ20", "mk": "", "mgk": "96.41", "mqk": "50.59", "use": "residential"})");
  ASSERT_TRUE(s.session.Open(path));
  const std::vector<std::string> lines = s.session.ReportLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Mq ＝ MGk + ψq MQk ＝ 96.41 + 0.4×50.59 ＝ 116.65 kN·m（住宅，ψq ＝ 0.4，表 4.2.2）"),
            lines.end());
  EXPECT_EQ(s.window.status, " ωmax ＝  0.250 mm");
  EXPECT_FALSE(s.window.enabled["Edit8"]);
  // The force is not combined: the field keeps its text and has no tip (it
  // is greyed as bending does not read it).
  EXPECT_EQ(s.window.tips["Edit11"], "");
  EXPECT_EQ(s.window.texts["Edit11"], "90");
  // The field shows the combined Mq, the tool tip the combination's lines.
  EXPECT_EQ(s.window.texts["Edit8"], "116.65");
  EXPECT_EQ(s.window.tips["Edit8"],
            std::string(texts::kCombinedMomentTip) +
                "\n荷载效应组合（GB 55001-2021 第 3.1.7、3.1.8 条）"
                "\nMk ＝ MGk + MQk ＝ 96.41 + 50.59 ＝ 147.00 kN·m（标准组合）"
                "\nMq ＝ MGk + ψq MQk ＝ 96.41 + 0.4×50.59 ＝ 116.65 kN·m（住宅，ψq ＝ 0.4，表 4.2.2）"
                "\nMd ＝ γG MGk + γQ γL MQk ＝ 1.3×96.41 + 1.5×1.0×50.59 ＝ 201.22 kN·m（基本组合，γG ＝ 1.3，"
                "γQ ＝ 1.5，第 3.1.13 条；γL ＝ 1.0，设计工作年限 50 年，表 3.1.16）");
  // Saved again, the actions are in the file.
  const std::string again = TempPath("again.crack.json");
  s.window.fileAnswer = {again, 0};
  ASSERT_TRUE(s.session.SaveAs());
  const std::string text = ReadAll(again);
  EXPECT_NE(text.find("\"mgk\": \"96.41\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"use\": \"residential\""), std::string::npos) << text;
  // A new member has no actions.
  ASSERT_TRUE(s.session.New());
  EXPECT_TRUE(s.window.enabled["Edit8"]);
  EXPECT_EQ(s.window.tips["Edit8"], "");
}

}  // namespace
// An edition that derives the bar surface from the grade shows it greyed; the
// surface the user had comes back with the established edition, and with it
// the established report of that surface.
TEST(WindowSession, AnEditionChangeNeverChangesTheSurfaceTheUserSet) {
  const struct {
    const char* row;
    const char* surface;  // the user's, in the established edition
    const char* steel;    // the grade picked in the clause edition
    int derived;          // the surface the clause edition shows
  } cases[] = {
      {"plain bars, HRB335 is ribbed in 2010", "光面钢筋", "HRB335", 1},
      {"ribbed bars, HPB300 is plain in 2010", "带肋钢筋", "HPB300", 0},
      {"plain bars, HRB400 picked in 2010", "光面钢筋", "HRB400", 1},
  };
  for (const auto& c : cases) {
    Started s;
    s.window.Pick("ComboBox5", c.surface);
    s.ComputeBars();
    const std::vector<std::string> established = s.session.ReportLines();
    const FormState before = s.session.CurrentState();
    s.window.Pick("ComboBoxCode", EditionShown("GB 50010-2010（2015年版）"));
    s.session.EditionChanged();
    s.window.Pick("ComboBox3", c.steel);
    s.session.InputChanged();
    EXPECT_EQ(s.window.selected["ComboBox5"], c.derived) << c.row;
    EXPECT_FALSE(s.window.enabled["ComboBox5"]) << c.row;
    s.window.Pick("ComboBoxCode", EditionShown(EditionItems()[0]));
    s.session.EditionChanged();
    s.window.Pick("ComboBox3", "HRB335");
    s.session.InputChanged();
    EXPECT_EQ(s.window.items["ComboBox5"][static_cast<size_t>(s.window.selected["ComboBox5"])], c.surface) << c.row;
    EXPECT_TRUE(s.window.enabled["ComboBox5"]) << c.row;
    EXPECT_EQ(InputValues(s.session.CurrentState()), InputValues(before)) << c.row;
    s.session.Compute();
    EXPECT_EQ(s.session.ReportLines(), established) << c.row;
  }
  // A member set in a clause edition (a file opened): the surface it holds is
  // the one the established edition shows, not the one derived meanwhile.
  Started s;
  FormState clause;
  clause.ComboBoxCode = 2;
  clause.ComboBox3 = 0;  // HPB300: plain
  clause.ComboBox5 = 1;  // 带肋钢筋
  s.session.SetState(clause);
  EXPECT_EQ(s.window.selected["ComboBox5"], 0);
  EXPECT_FALSE(s.window.enabled["ComboBox5"]);
  s.window.Pick("ComboBoxCode", EditionShown(EditionItems()[0]));
  s.session.EditionChanged();
  EXPECT_EQ(s.window.selected["ComboBox5"], 1);
  EXPECT_TRUE(s.window.enabled["ComboBox5"]);
}

// A bar list whose field the user emptied holds no bars: its area, its report
// and its file.
TEST(WindowSession, AnEmptiedBarListIsNoBars) {
  Started s;
  s.window.Pick("ComboBox7", "2Φ16");
  s.ComputeBars();
  ASSERT_EQ(s.window.texts["Edit9"], "1344");
  const struct {
    const char* row;
    std::function<void(RecordWindow&)> empty;
  } cases[] = {
      {"the field cleared", [](RecordWindow& w) { w.texts["ComboBox7"] = ""; }},
      {"the blank row picked", [](RecordWindow& w) { w.Select("ComboBox7", 0); }},
      {"cleared after a spacing group", [](RecordWindow& w) {
         w.texts["ComboBox7"] = "Φ12@150";
         w.texts["ComboBox7"] = "";
       }},
  };
  for (const auto& c : cases) {
    Started t;
    t.window.Pick("ComboBox7", "2Φ16");
    t.ComputeBars();
    c.empty(t.window);
    t.session.InputChanged();
    EXPECT_TRUE(t.window.stale) << c.row;
    t.session.Compute();
    EXPECT_EQ(t.window.texts["Edit9"], "942") << c.row;
    const std::vector<std::string>& lines = t.session.ReportLines();
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.find("2Φ16") != std::string::npos; }))
        << c.row;
    EXPECT_EQ(t.session.CurrentState().barItemText[1], "") << c.row;
    const std::string path = TempPath("emptied.crack.json");
    t.window.fileAnswer.path = path;
    ASSERT_TRUE(t.session.SaveAs()) << c.row;
    EXPECT_EQ(ReadAll(path).find("2Φ16"), std::string::npos) << c.row;
    EXPECT_EQ(ReadAll(path).find("Φ12@150"), std::string::npos) << c.row;
    std::remove(path.c_str());
  }
}

// A spacing group typed into a bar list reads as the sheet writes it once
// the field is left.
TEST(WindowSession, ATypedSpacingIsShownAsTheSheetWritesIt) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"12@150", "Φ12@150"},
      {"Φ12@150", "Φ12@150"},
      {"10@200", "Φ10@200"},
      {"12@", "12@"},  // no group yet: as typed
      {"3Φ20", "3Φ20"},
  };
  for (const auto& c : cases) {
    Started s;
    s.window.texts["ComboBox6"] = c.typed;
    s.session.InputChanged();
    s.session.BarTextEdited();
    EXPECT_EQ(s.window.texts["ComboBox6"], c.shown) << c.typed;
  }
}

}  // namespace crackcheck

namespace crackcheck {
namespace {

using testing::Given;
using testing::RecordingView;

// The 2024 member of the exam problem (MGk 96.41, MQk 50.59, 住宅) in the
// window, its actions still to be given.
void ExamMember(Started& s) {
  s.window.Pick("ComboBoxCode", EditionShown("GB/T 50010-2010（2024年版）"));
  s.session.EditionChanged();
  s.window.texts["Edit2"] = "250";
  s.window.texts["Edit3"] = "650";
  s.window.Pick("ComboBox2", "C30");
  s.window.Pick("ComboBox3", "HRB400");
  s.window.Pick("ComboBox6", "3Φ20");
  s.session.InputChanged();
}

std::vector<std::string> CommandLineMemo(const std::vector<std::pair<std::string, std::string>>& inputs) {
  FormState state = Given(inputs);
  DesignData data;
  RecordingView view;
  Button1Click(state, data, view);
  return view.memo;
}

// 荷载组合…: the dialog opens on the member's actions (none: a use list
// shows its first item, 50 years); 确定 with actions greys the moment field,
// which shows the edition's Mq with the combination as its tool tip, and the
// compute gives the command line's report of --mgk/--mqk/--use; a dialog
// left empty gives the field back with what it held.
TEST(WindowSession, ActionsDialogGivesTheCommandLinesMember) {
  Started s;
  ExamMember(s);
  s.window.texts["Edit8"] = "88";
  s.window.actionsAnswer = [](FormState& d) {
    d.EditMGk = " 96.41 ";
    d.EditMQk = "50.59";
  };
  s.session.EditActions();
  ASSERT_EQ(s.window.actionsShown.size(), 1u);
  EXPECT_EQ(s.window.actionsShown[0].ComboBoxUse, 0);
  EXPECT_EQ(s.window.actionsShown[0].ComboBoxUse2, 0);
  EXPECT_EQ(s.window.actionsShown[0].ComboBoxWorkingLife, 1);
  EXPECT_EQ(s.window.actionsShown[0].EditMGk, "");
  EXPECT_EQ(s.window.texts["Edit8"], "116.65");
  EXPECT_FALSE(s.window.enabled["Edit8"]);
  EXPECT_NE(s.window.tips["Edit8"].find("\nMq ＝ MGk + ψq MQk ＝ 96.41 + 0.4×50.59 ＝ 116.65 kN·m（住宅，ψq ＝ 0.4，表 4.2.2）"),
            std::string::npos)
      << s.window.tips["Edit8"];
  // The design moment field shows the basic combination's Md, which it takes when left empty.
  EXPECT_EQ(s.window.placeholders["EditMd"], "201.22");
  EXPECT_TRUE(s.session.IsModified());
  s.session.Compute();
  EXPECT_EQ(s.window.memo, CommandLineMemo({{"code", "2024"}, {"b", "250"}, {"h", "650"}, {"concrete", "C30"},
                                            {"steel", "HRB400"}, {"bars1", "3Φ20"}, {"mgk", "96.41"},
                                            {"mqk", "50.59"}, {"use", "residential"}}));
  // The dialog opens again on the actions as taken.
  s.window.actionsAnswer = nullptr;
  s.session.EditActions();
  ASSERT_EQ(s.window.actionsShown.size(), 2u);
  EXPECT_EQ(s.window.actionsShown[1].EditMGk, "96.41");
  EXPECT_EQ(s.window.actionsShown[1].ComboBoxUse, 0);
  EXPECT_EQ(s.window.texts["Edit8"], "116.65");
  // 清除 and 确定: the field is the user's again, with the 88 it held.
  s.window.actionsAnswer = [](FormState& d) { d = ActionsDialogOpened(ActionsCleared()); };
  s.session.EditActions();
  EXPECT_EQ(s.window.texts["Edit8"], "88");
  EXPECT_TRUE(s.window.enabled["Edit8"]);
  EXPECT_EQ(s.window.tips["Edit8"], "");
  EXPECT_EQ(s.window.placeholders["EditMd"], "");
  s.session.Compute();
  EXPECT_EQ(s.window.memo, CommandLineMemo({{"code", "2024"}, {"b", "250"}, {"h", "650"}, {"concrete", "C30"},
                                            {"steel", "HRB400"}, {"bars1", "3Φ20"}, {"mk", "88"}}));
}

// The combined field follows the edition: GB 50010-2002's moment field is
// Mk (147.00), its deflection's Mq field shows Mq greyed; the force is
// combined where N is given; a second, wind, action enters Mk with ψc only.
TEST(WindowSession, CombinedFieldsFollowTheEditionAndTheActions) {
  const struct {
    const char* row;
    const char* edition;
    std::function<void(FormState&)> actions;
    std::string moment, force, mq;
  } cases[] = {
      {"2002-strict: Mk", "GB 50010-2002 按条文", [](FormState& d) { d.EditMGk = "96.41", d.EditMQk = "50.59"; },
       "147.00", "90", "116.65"},
      {"2010: Mq, N combined", "GB 50010-2010（2015年版）",
       [](FormState& d) { d.EditMGk = "96.41", d.EditMQk = "50.59", d.EditNGk = "100", d.EditNQk = "40"; }, "116.65",
       "116.00", "116.65"},
      {"2010: wind second, office first", "GB 50010-2010（2015年版）",
       [](FormState& d) {
         d.EditMGk = "100", d.EditMQk = "40", d.ComboBoxUse = 1, d.EditMQk2 = "30", d.ComboBoxUse2 = 14;
       },
       "120.00", "90", "120.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Started s;
    s.window.Pick("ComboBoxCode", EditionShown(c.edition));
    s.session.EditionChanged();
    s.window.actionsAnswer = c.actions;
    s.session.EditActions();
    EXPECT_EQ(s.window.texts["Edit8"], c.moment);
    EXPECT_EQ(s.window.texts["Edit11"], c.force);
    EXPECT_EQ(s.window.texts["EditMq"], c.mq);
    EXPECT_FALSE(s.window.enabled["EditMq"]);
  }
}

// What 确定 refuses, in the window's words, and what it takes.
TEST(ActionsDialog, ProblemsAndWhatIsKept) {
  const struct {
    const char* row;
    std::function<void(FormState&)> edit;
    std::optional<std::string> problem;
  } cases[] = {
      {"the exam problem", [](FormState& d) { d.EditMGk = "96.41", d.EditMQk = "50.59"; }, std::nullopt},
      {"a permanent moment alone", [](FormState& d) { d.EditMGk = "80"; }, std::nullopt},
      {"forces alone", [](FormState& d) { d.EditNGk = "100"; }, texts::kActionsNeedMoment},
      {"a second action alone", [](FormState& d) { d.EditMGk = "80", d.EditMQk2 = "20"; },
       texts::kActionsSecondAlone},
      {"custom without ψq", [](FormState& d) { d.EditMQk = "20", d.ComboBoxUse = 16, d.EditPsiC = "0.7"; },
       texts::kActionsPsiMissing},
      {"custom with both", [](FormState& d) { d.EditMQk = "20", d.ComboBoxUse = 16, d.EditPsiC = "0.7", d.EditPsiQ = "0.6"; },
       std::nullopt},
      {"the second custom without ψc2",
       [](FormState& d) { d.EditMQk = "20", d.EditMQk2 = "10", d.ComboBoxUse2 = 16, d.EditPsiQ2 = "0.2"; },
       texts::kActionsPsiMissing},
      {"nothing: 清除", [](FormState&) {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    FormState dialog = ActionsDialogOpened(FormState{});
    c.edit(dialog);
    EXPECT_EQ(ActionsProblem(dialog), c.problem);
  }
  // A use is kept only where its action has a value, ψ only for a custom use.
  FormState dialog = ActionsDialogOpened(FormState{});
  dialog.EditMGk = "80 ";
  dialog.EditPsiC = "0.5";
  const FormState kept = ActionsAccepted(dialog);
  EXPECT_EQ(kept.EditMGk, "80");
  EXPECT_EQ(kept.ComboBoxUse, -1);
  EXPECT_EQ(kept.ComboBoxUse2, -1);
  EXPECT_EQ(kept.EditPsiC, "");
  EXPECT_FALSE(PsiFieldsOpen(dialog, 1));
  dialog.ComboBoxUse = 16;
  EXPECT_TRUE(PsiFieldsOpen(dialog, 1));
  EXPECT_FALSE(PsiFieldsOpen(dialog, 2));
  EXPECT_EQ(VariableActionItems()[16], "自定义 ψc、ψq");
  EXPECT_EQ(WorkingLifeItems(), (std::vector<std::string>{"5 年", "50 年", "100 年"}));
}

// Units beside the fields: lengths in mm, areas in mm², the moment and the
// force per metre on a slab's or a wall's strip in the clause editions.
TEST(FormFields, UnitsOfTheFields) {
  const struct {
    const char* control;
    int edition;  // CodeEditions() item
    int kind;     // 梁, 板, 墙
    const char* unit;
  } cases[] = {
      {"Edit2", 0, 0, "mm"},      {"Edit9", 0, 0, "mm²"},    {"Edit8", 0, 0, "kN·m"},     {"Edit8", 0, 1, "kN·m"},
      {"Edit8", 2, 0, "kN·m"},    {"Edit8", 2, 1, "kN·m/m"}, {"Edit11", 2, 2, "kN/m"},    {"Edit11", 2, 0, "kN"},
      {"EditMd", 3, 1, "kN·m/m"}, {"EditAsCompArea", 2, 0, "mm²"}, {"EditWLim", 0, 0, "mm"}, {"Edit10", 0, 0, ""},
      {"ComboBox1", 0, 0, ""},    {"EditDeflectionCoefficient", 2, 0, ""},
  };
  for (const auto& c : cases) {
    FormState state;
    state.ComboBoxCode = c.edition;
    state.ComboBoxKind = c.kind;
    EXPECT_EQ(UnitOf(c.control, state), c.unit) << c.control << " " << c.edition << " " << c.kind;
  }
  // The window shows them, and a slab's strip changes them.
  Started s;
  EXPECT_EQ(s.window.units["Edit3"], "mm");
  EXPECT_EQ(s.window.units["Edit8"], "kN·m");
  s.window.Pick("ComboBoxCode", EditionShown("GB 50010-2010（2015年版）"));
  s.session.EditionChanged();
  s.window.Pick("ComboBoxKind", "板");
  s.session.InputChanged();
  EXPECT_EQ(s.window.units["Edit8"], "kN·m/m");
  EXPECT_EQ(s.window.units["Edit3"], "mm");
}

// The clause editions grey the fields the load case does not read; the
// established report keeps its form as it was.
TEST(WindowRules, FieldsTheLoadCaseReads) {
  const struct {
    const char* control;
    int edition;
    int loadCase;  // ComboBox1 item: 受弯, 偏心受压, 轴心受拉, 偏心受拉
    int deflection;
    bool read;
  } cases[] = {
      {"Edit11", 2, 0, 0, false}, {"Edit11", 2, 1, 0, true},  {"Edit11", 2, 3, 0, true}, {"Edit11", 0, 0, 0, true},
      {"Edit8", 2, 2, 0, false},  {"Edit8", 2, 3, 0, true},   {"Edit8", 0, 2, 0, true},  {"Edit13", 2, 0, 0, false},
      {"Edit13", 2, 0, 1, true},  {"Edit13", 2, 1, 0, true},  {"Edit13", 2, 2, 0, false}, {"Edit13", 0, 1, 0, true},
      {"Edit14", 2, 0, 0, true},  {"Edit2", 3, 2, 0, true},
  };
  for (const auto& c : cases) {
    FormState state;
    state.ComboBoxCode = c.edition;
    state.ComboBox1 = c.loadCase;
    state.CheckBoxDeflection = c.deflection;
    EXPECT_EQ(LoadCaseReads(c.control, state), c.read) << c.control << " " << c.edition << " " << c.loadCase;
  }
  Started s;
  s.window.Pick("ComboBoxCode", EditionShown("GB 50010-2010（2015年版）"));
  s.session.EditionChanged();
  EXPECT_FALSE(s.window.enabled["Edit11"]);
  EXPECT_FALSE(s.window.enabled["Edit13"]);
  s.window.Pick("ComboBox1", LoadCaseItems()[1]);
  s.session.InputChanged();
  EXPECT_TRUE(s.window.enabled["Edit11"]);
  EXPECT_TRUE(s.window.enabled["Edit13"]);
}

// The capacity row: its box where the edition has the check, Md and the
// safety class while it is ticked, As′ while either check is; part (4) in
// the memo as the command line writes it, f and flim in the status bar.
TEST(WindowSession, CapacityRowAndPartFour) {
  const struct {
    const char* edition;
    int capacity, deflection;
    bool box, shown, asComp;
  } cases[] = {
      {"GB 50010-2002 原报告", 1, 0, false, false, false},
      {"GB 50010-2010（2015年版）", 0, 0, true, false, false},
      {"GB 50010-2010（2015年版）", 1, 0, true, true, true},
      {"GB 50010-2010（2015年版）", 0, 1, true, false, true},
      {"GB/T 50010-2010（2024年版）", 1, 0, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.capacity) + std::to_string(c.deflection));
    Started s;
    s.window.Pick("ComboBoxCode", EditionShown(c.edition));
    s.session.EditionChanged();
    s.window.selected["CheckBoxCapacity"] = c.capacity;
    s.window.selected["CheckBoxDeflection"] = c.deflection;
    s.session.InputChanged();
    EXPECT_EQ(s.window.enabled["CheckBoxCapacity"], c.box);
    EXPECT_EQ(s.window.visible["EditMd"], c.shown);
    EXPECT_EQ(s.window.visible["ComboBoxSafetyClass"], c.shown);
    EXPECT_EQ(s.window.visible["EditAsCompArea"], c.asComp);
  }
  Started s;
  s.window.Pick("ComboBoxCode", EditionShown("GB/T 50010-2010（2024年版）"));
  s.session.EditionChanged();
  s.window.texts["Edit2"] = "250";
  s.window.texts["Edit3"] = "500";
  s.window.Pick("ComboBox2", "C30");
  s.window.Pick("ComboBox3", "HRB400");
  s.window.Pick("ComboBox6", "4Φ20");
  s.window.selected["CheckBoxCapacity"] = 1;
  s.window.texts["EditMd"] = "180";
  s.session.InputChanged();
  s.session.Compute();
  const std::vector<std::string> cli =
      CommandLineMemo({{"code", "2024"}, {"b", "250"}, {"h", "500"}, {"concrete", "C30"}, {"steel", "HRB400"},
                       {"bars1", "4Φ20"}, {"capacity", "1"}, {"md", "180"}});
  EXPECT_EQ(s.window.memo, cli);
  EXPECT_NE(std::find_if(cli.begin(), cli.end(), [](const std::string& l) { return l.find("正截面") != std::string::npos; }),
            cli.end());
  // The deflection beside ωmax.
  s.window.selected["CheckBoxDeflection"] = 1;
  s.window.texts["Edit13"] = "6000";
  s.session.InputChanged();
  s.session.Compute();
  const std::string status = s.window.status;
  EXPECT_EQ(status.rfind(" ωmax ＝  ", 0), 0u) << status;
  EXPECT_NE(status.find("　f ＝ "), std::string::npos) << status;
  EXPECT_NE(status.find(" mm，flim ＝ 30.0 mm"), std::string::npos) << status;
}

// The capacity row's fields by load case: Md but in axial tension, Nd but
// in bending, M1/M2 in eccentric compression, the compression bars always.
TEST(WindowRules, CapacityRowByLoadCase) {
  const struct {
    int loadCase;  // ComboBox1 item: 受弯, 偏心受压, 轴心受拉, 偏心受拉
    bool md, nd, m1;
  } cases[] = {{0, true, false, false}, {1, true, true, true}, {2, false, true, false}, {3, true, true, false}};
  for (const auto& c : cases) {
    FormState state;
    state.ComboBoxCode = 2;
    state.ComboBox1 = c.loadCase;
    state.CheckBoxCapacity = 1;
    const CapacityControls shown = CapacityControlsOf(state);
    EXPECT_EQ(shown.md, c.md) << c.loadCase;
    EXPECT_EQ(shown.nd, c.nd) << c.loadCase;
    EXPECT_EQ(shown.m1Ratio, c.m1) << c.loadCase;
    EXPECT_TRUE(shown.shown && shown.asComp) << c.loadCase;
    state.CheckBoxCapacity = 0;
    EXPECT_FALSE(CapacityControlsOf(state).md || CapacityControlsOf(state).nd) << c.loadCase;
  }
  const std::vector<std::string> row(CapacityRowControls().begin(), CapacityRowControls().end());
  EXPECT_EQ(row, (std::vector<std::string>{"EditMd", "EditNd", "EditM1Ratio", "EditBarsComp", "ComboBoxSafetyClass"}));
}

// Panel 1's deflection: f to the sheet's digits, more where f rounds to flim.
TEST(WindowRules, DeflectionStatus) {
  DeflectionResult d;
  d.f = 28.88;
  d.fLim = 22.5;
  EXPECT_EQ(DeflectionStatus(d), "　f ＝ 28.9 mm，flim ＝ 22.5 mm");
  d.f = 22.54;
  EXPECT_EQ(DeflectionStatus(d), "　f ＝ 22.54 mm，flim ＝ 22.5 mm");
}

// After 导出计算书: 打开 hands the book to the desktop, 打开所在文件夹 its
// folder; one that cannot be opened says so.
TEST(WindowSession, AfterExportOpensTheBookOrItsFolder) {
  Started s;
  s.ComputeBars("KL-2");
  const std::string path = TempPath("after.pdf");
  s.window.fileAnswer = {path, 1};
  s.window.afterExport = WindowPort::AfterExport::Open;
  s.session.ExportBook();
  EXPECT_EQ(s.window.log, (std::vector<std::string>{"exported: 计算书已导出：" + path, "open: " + path}));
  s.window.log.clear();
  s.window.afterExport = WindowPort::AfterExport::OpenFolder;
  s.window.opens = false;
  s.session.ExportBook();
  EXPECT_EQ(s.window.log, (std::vector<std::string>{"exported: 计算书已导出：" + path, "open: " + FolderOf(path),
                                                    "error: 无法打开文件夹 " + FolderOf(path) + "。"}));
  std::remove(path.c_str());
  // 打印预览: the same book, or a message in a window without one.
  s.window.log.clear();
  s.session.PrintPreview();
  EXPECT_EQ(s.window.previewed, (std::vector<size_t>{1}));
  s.window.previews = false;
  s.session.PrintPreview();
  EXPECT_EQ(s.window.log, (std::vector<std::string>{std::string("information: ") + texts::kNoPrintPreview}));
}

// The sketch after a compute: the clause editions show the book's drawing
// of the member (its three bars, its dimensions), the established report
// its founding outline; a pick of the section type draws the outline again.
TEST(WindowSession, SketchShowsTheBooksDrawingInTheClauseEditions) {
  Started s;
  s.ComputeBars();
  EXPECT_FALSE(s.window.drawing.has_value());
  s.window.Pick("ComboBoxCode", EditionShown("GB 50010-2010（2015年版）"));
  s.session.EditionChanged();
  s.session.Compute();
  ASSERT_TRUE(s.window.drawing.has_value());
  EXPECT_EQ(s.window.drawing->circles.size(), 3u);
  const auto labelled = [&](const std::string& text) {
    return std::any_of(s.window.drawing->labels.begin(), s.window.drawing->labels.end(),
                       [&](const BookDrawing::Label& l) { return l.text.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(labelled("b＝200"));
  EXPECT_TRUE(labelled("as＝35"));
  s.session.SectionChanged();
  EXPECT_FALSE(s.window.drawing.has_value());
  // A compute that stops leaves the outline.
  s.window.texts["Edit2"] = "2x0";
  s.session.Compute();
  EXPECT_FALSE(s.window.drawing.has_value());
}

}  // namespace
}  // namespace crackcheck
