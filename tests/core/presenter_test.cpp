// SPDX-License-Identifier: MIT
// What every window shares: the proposed report names, the bytes of the text
// files, the steel list after an edition change, when a report is stale, the
// member file's title and questions, the recent files and the suggestion rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>
#include <random>

#include <zlib.h>

#include "checks/suggest.h"
#include "design/form_items.h"
#include "design/member_file.h"
#include "presenter/member_document.h"
#include "book/report_file.h"
#include "book/report_pdf.h"
#include "presenter/suggestion_list.h"
#include "presenter/window_rules.h"
#include "presenter/window_texts.h"
#include "report_harness.h"

namespace crackcheck {
namespace {

TEST(ProposedReportFileName, NamesFromTheIdentifier) {
  const std::string plain = "裂缝验算.txt";
  std::string longName, tooLong;
  for (int i = 0; i < 70; ++i) longName += "梁";
  for (int i = 0; i < 80; ++i) tooLong += "梁";
  const struct {
    const char* row;
    std::string member;
    ReportFormat format;
    std::string name;
  } cases[] = {
      {"identifier", "L1", ReportFormat::Utf8Text, "L1-裂缝验算.txt"},
      {"pdf", "L1", ReportFormat::Pdf, "L1-裂缝验算.pdf"},
      {"gbk", "L1", ReportFormat::GbkText, "L1-裂缝验算.txt"},
      {"chinese, brackets", "KL-7(甲)", ReportFormat::Utf8Text, "KL-7(甲)-裂缝验算.txt"},
      {"leading dot", ".L1", ReportFormat::Utf8Text, ".L1-裂缝验算.txt"},
      {"inner blank", "L 1", ReportFormat::Utf8Text, "L 1-裂缝验算.txt"},
      {"empty", "", ReportFormat::Utf8Text, plain},
      {"empty pdf", "", ReportFormat::Pdf, "裂缝验算.pdf"},
      {"slash", "L1/2", ReportFormat::Utf8Text, plain},
      {"backslash", "L1\\2", ReportFormat::Utf8Text, plain},
      {"colon", "L1:2", ReportFormat::Utf8Text, plain},
      {"star", "L*", ReportFormat::Utf8Text, plain},
      {"question mark", "L?", ReportFormat::Utf8Text, plain},
      {"double quote", "L\"1\"", ReportFormat::Utf8Text, plain},
      {"less than", "L<1", ReportFormat::Utf8Text, plain},
      {"greater than", "L>1", ReportFormat::Utf8Text, plain},
      {"bar", "L|1", ReportFormat::Utf8Text, plain},
      {"tab", "L\t1", ReportFormat::Utf8Text, plain},
      {"line feed", "L\n1", ReportFormat::Utf8Text, plain},
      {"delete", "L\x7f", ReportFormat::Utf8Text, plain},
      {"C1 control", "L\xC2\x85", ReportFormat::Utf8Text, plain},
      {"noncharacter", "L\xEF\xBF\xBE", ReportFormat::Utf8Text, plain},
      {"not UTF-8", "L\xFF", ReportFormat::Utf8Text, plain},
      {"dots", "..", ReportFormat::Utf8Text, plain},
      {"dots and blanks", " . ", ReportFormat::Utf8Text, plain},
      {"ideographic space", "\u3000", ReportFormat::Utf8Text, plain},
      // 70 × 3 bytes and "-裂缝验算.txt" (17 bytes) fit in a 255-byte name, 80 × 3 do not.
      {"long name", longName, ReportFormat::Utf8Text, longName + "-裂缝验算.txt"},
      {"too long", tooLong, ReportFormat::Utf8Text, plain},
  };
  for (const auto& c : cases) EXPECT_EQ(ProposedReportFileName(c.member, c.format), c.name) << c.row;
}

// A stand-in for code page 936 with a few characters of it.
std::optional<std::string> FewCp936(char32_t c) {
  static const std::map<char32_t, std::string> table = {{U'梁', "\xC1\xBA"}, {U'²', "\xA1\xE3"}};
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  const auto found = table.find(c);
  if (found == table.end()) return std::nullopt;
  return found->second;
}

TEST(ReportFiles, TextFilesShowTheSuperscriptTwo) {
  const std::vector<std::string> lines = {"L1 梁", "ftk=1.54N/mm\xEE\x80\x90", ""};
  EXPECT_EQ(ReportFileBytes(lines), "L1 梁\nftk=1.54N/mm²\n\n");
  const GbkBytes gbk = ReportGbkBytes(lines, FewCp936);
  EXPECT_EQ(gbk.error, "");
  // U+E010 is written as AA B1 itself, whatever the converter knows.
  EXPECT_EQ(gbk.bytes, "L1 \xC1\xBA\r\nftk=1.54N/mm\xAA\xB1\r\n\r\n");
}

// The clause editions' real superscript two, which code page 936 lacks, is
// saved as the established report's AA B1 too (not as whatever a converter
// would make of it), so every edition's report saves as GBK.
TEST(ReportFiles, GbkWritesBothSuperscriptTwosAsAAB1) {
  const std::vector<std::string> lines = {"Es ＝ 2.00×10⁵ N/mm²", "ftk=1.54N/mm\xEE\x80\x90", "As ＝ 942 mm²"};
  const auto fullWidth = [](char32_t c) -> std::optional<std::string> {
    if (c == U'＝') return std::string("\xA3\xBD");
    if (c == U'×') return std::string("\xA1\xC1");
    if (c == U'⁵') return std::nullopt;
    return FewCp936(c);
  };
  const GbkBytes clause = ReportGbkBytes({lines[1], lines[2]}, fullWidth);
  EXPECT_EQ(clause.error, "");
  EXPECT_EQ(clause.bytes, "ftk=1.54N/mm\xAA\xB1\r\nAs \xA3\xBD 942 mm\xAA\xB1\r\n");
  // A character without a GBK form is still named, with its line.
  EXPECT_EQ(ReportGbkBytes(lines, fullWidth).error,
            "第 1 行的字符“⁵”（U+2075）不在 GBK（代码页 936）中，请改存为 UTF-8 文本或 PDF。");
}

TEST(ReportFiles, GbkNamesTheFirstCharacterItCannotHold) {
  const struct {
    std::vector<std::string> lines;
    std::string error;
  } cases[] = {
      {{"梁", "a😀b"}, "第 2 行的字符“😀”（U+1F600）不在 GBK（代码页 936）中，请改存为 UTF-8 文本或 PDF。"},
      {{"柱"}, "第 1 行的字符“柱”（U+67F1）不在 GBK（代码页 936）中，请改存为 UTF-8 文本或 PDF。"},
      {{"ok", "\xFF"}, "第 2 行不是 UTF-8 文本，无法保存为 GBK 文本。"},
  };
  for (const auto& c : cases) {
    const GbkBytes gbk = ReportGbkBytes(c.lines, FewCp936);
    EXPECT_EQ(gbk.error, c.error);
    EXPECT_EQ(gbk.bytes, "");
  }
}

TEST(WindowRules, SteelListFollowsTheEdition) {
  const std::vector<std::string> steel2002 = {"HPB235", "HRB335", "HRB400", "RRB400"};
  const std::vector<std::string> steel2010 = {"HPB300", "HRB335", "HRB400", "RRB400",
                                              "HRB500", "HRBF400", "HRBF500"};
  const CodeEdition& established = EditionAt(0);
  const CodeEdition& edition2010 = EditionAt(2);
  const struct {
    const char* row;
    const CodeEdition* edition;
    std::vector<std::string> shown;
    int shownIndex;
    int index;
    bool changed;
  } cases[] = {
      {"a grade both lists hold stays chosen", &edition2010, steel2002, 2, 2, true},
      {"RRB400 too", &edition2010, steel2002, 3, 3, true},
      {"HPB235 becomes the grade in its place", &edition2010, steel2002, 0, 0, true},
      {"HRBF500 is not in 2002: same place is out of the list", &established, steel2010, 6, 1, true},
      {"HRB500 back to 2002", &established, steel2010, 4, 1, true},
      {"nothing chosen", &edition2010, {}, -1, 1, true},
      {"the same list keeps its selection", &edition2010, steel2010, 5, 5, false},
  };
  for (const auto& c : cases) {
    const ListChoice choice = SteelListAfter(*c.edition, c.shown, c.shownIndex);
    EXPECT_EQ(choice.items, c.edition == &established ? steel2002 : steel2010) << c.row;
    EXPECT_EQ(choice.index, c.index) << c.row;
    EXPECT_EQ(choice.changed, c.changed) << c.row;
  }
}

TEST(WindowRules, FlangeFieldsAndPlaceholders) {
  const struct {
    int item;
    FlangeFields fields;
  } sections[] = {{0, {true, false, false}}, {1, {true, true, false}}, {2, {true, false, true}},
                  {3, {true, true, true}},   {4, {false, false, false}}, {-1, {false, false, false}}};
  for (const auto& s : sections) {
    const FlangeFields fields = FlangeFieldsOf(s.item);
    EXPECT_EQ(fields.known, s.fields.known) << s.item;
    EXPECT_EQ(fields.top, s.fields.top) << s.item;
    EXPECT_EQ(fields.bottom, s.fields.bottom) << s.item;
  }
}

// The empty ωlim field shows the limit the check takes: the dry class's 0.40
// only for a flexural member, the member type's own limit in class 一.
TEST(WindowRules, WLimPlaceholderIsTheLimitUsed) {
  struct Row {
    int edition, environment, loadCaseItem, memberType;
    const char* shown;
  };
  const Row rows[] = {
      {0, 0, 0, 0, "0.30"}, {0, 1, 0, 0, "0.40"}, {0, 2, 0, 0, "0.20"}, {0, 99, 0, 0, ""},
      {2, 1, 0, 0, "0.40"},  // 一类 dry, bending
      {2, 1, 2, 0, "0.30"},  // 一类 dry, axial tension
      {1, 1, 1, 0, "0.30"},  // 一类 dry, eccentric compression
      {2, 0, 0, 3, "0.20"},  // truss in class 一
      {2, 1, 0, 4, "0.30"},  // roof beam in the dry class: no 0.40
      {2, 2, 0, 3, "0.20"},  // 二a keeps its own limit
      {0, 0, 0, 3, "0.30"},  // the established edition has no member types
  };
  for (const Row& row : rows) {
    FormState state;
    state.ComboBoxCode = row.edition;
    state.ComboBoxEnvironment = row.environment;
    state.ComboBox1 = row.loadCaseItem;
    state.ComboBoxMemberType = row.memberType;
    EXPECT_EQ(WLimPlaceholder(state), row.shown) << row.edition << " " << row.environment << " " << row.memberType;
  }
}

TEST(BarGroupSearch, TypedCountAndDiameterPickTheGroup) {
  const std::vector<std::string>& items = BarGroupItems();
  const auto row = [&items](const std::string& text) {
    const auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? -100 : static_cast<int>(found - items.begin());
  };
  const struct {
    const char* row;
    std::u32string keys;  // typed one after another within the interval
    int picked;           // after the last key
  } cases[] = {
      {"digits alone", U"320", row("3Φ20")},
      {"x between", U"3x20", row("3Φ20")},
      {"star between", U"3*20", row("3Φ20")},
      {"Φ between", U"3Φ20", row("3Φ20")},
      {"a prefix picks the first group it begins", U"3x2", row("3Φ20") < row("3Φ22") ? row("3Φ20") : row("3Φ22")},
      {"an exact match before a prefix", U"312", row("3Φ12")},
      {"a separator alone", U"x", BarGroupSearch::kNoMatch},
      {"digits no group has start again from the last key", U"3209", BarGroupSearch::Find(items, "9")},
      {"a letter is the list's own key", U"3a", BarGroupSearch::kNotTaken},
  };
  for (const auto& c : cases) {
    BarGroupSearch search;
    int picked = BarGroupSearch::kNotTaken;
    for (const char32_t key : c.keys) picked = search.Key(key, true, items);
    EXPECT_EQ(picked, c.picked) << c.row;
  }
  // A pause between keys starts a new search.
  BarGroupSearch search;
  search.Key(U'3', true, items);
  EXPECT_EQ(search.Key(U'2', false, items), BarGroupSearch::Find(items, "2"));
}

// A spacing group's diameter is every digit typed before "@", however long
// the pauses between the keys and whether or not a group has those digits.
TEST(BarGroupSearch, SpacingKeepsEveryDigitTypedAtAnySpeed) {
  const std::vector<std::string>& items = BarGroupItems();
  const struct {
    const char* row;
    std::u32string keys;  // the keys before "@"
    std::optional<std::string> started;
  } cases[] = {
      {"10: no group begins with 1, 0", U"10", "10@"},
      {"20", U"20", "20@"},
      {"25", U"25", "25@"},
      {"12", U"12", "12@"},
      {"8", U"8", "8@"},
      {"16, which is also 1Φ6", U"16", "16@"},
      {"Φ10", U"Φ10", "10@"},
      {"3Φ20 then @: the diameter after the separator", U"3Φ20", "20@"},
      {"no digits", U"Φ", std::nullopt},
      {"nothing typed", U"", std::nullopt},
  };
  for (const bool pauses : {false, true}) {
    for (const auto& c : cases) {
      BarGroupSearch search;
      for (const char32_t key : c.keys) search.Key(key, !pauses, items);
      EXPECT_EQ(search.SpacingStart(U'@'), c.started) << c.row << (pauses ? ", a pause before every key" : "");
    }
  }
  // After a whole group and a pause, a new number begins; a letter, or the
  // focus leaving, ends what was typed.
  BarGroupSearch search;
  for (const char32_t key : std::u32string(U"320")) search.Key(key, true, items);
  search.Key(U'1', false, items);
  search.Key(U'2', false, items);
  EXPECT_EQ(search.SpacingStart(U'@'), std::optional<std::string>("12@"));
  search.Key(U'1', true, items);
  search.Key(U'a', true, items);
  EXPECT_EQ(search.SpacingStart(U'@'), std::nullopt);
  search.Key(U'1', true, items);
  search.Reset();
  EXPECT_EQ(search.SpacingStart(U'@'), std::nullopt);
  EXPECT_EQ(search.SpacingStart(U'1'), std::nullopt);
}

TEST(ReportFreshness, StaleWhileAnInputTheReportReadDiffers) {
  ReportFreshness freshness;
  FormState state;
  state.Edit2 = "300";
  EXPECT_FALSE(freshness.IsStale(state)) << "before any report";
  freshness.Computed(state);
  const struct {
    const char* row;
    void (*change)(FormState&);
    bool stale;
  } cases[] = {
      {"nothing changed", [](FormState&) {}, false},
      {"width", [](FormState& s) { s.Edit2 = "250"; }, true},
      {"identifier", [](FormState& s) { s.Edit10 = "L2"; }, true},
      {"bar group", [](FormState& s) { SelectBarItem(s, 1, 3); }, true},
      {"environment class", [](FormState& s) { s.ComboBoxEnvironment = 2; }, true},
      {"typed limit", [](FormState& s) { s.EditWLim = "0.2"; }, true},
      {"the output field", [](FormState& s) { s.Edit9 = "942"; }, false},
      {"the length, which the established report never reads", [](FormState& s) { s.Edit13 = "5000"; }, false},
  };
  for (const auto& c : cases) {
    FormState now = state;
    c.change(now);
    EXPECT_EQ(freshness.IsStale(now), c.stale) << c.row;
  }
}

// The effective length is read by the clause editions' eccentric compression
// alone (ηs), so only there does a new length make the report stale.
TEST(ReportFreshness, LengthCountsWhereTheReportReadsIt) {
  const struct {
    const char* row;
    int edition;
    int loadCase;  // ComboBox1
    bool stale;
  } cases[] = {
      {"2002, bending", 0, 0, false},
      {"2002, eccentric compression", 0, 1, false},
      {"2002-strict, bending", 1, 0, false},
      {"2002-strict, eccentric compression", 1, 1, true},
      {"2002-strict, axial tension", 1, 2, false},
      {"2002-strict, eccentric tension", 1, 3, false},
      {"2010, bending", 2, 0, false},
      {"2010, eccentric compression", 2, 1, true},
      {"2010, axial tension", 2, 2, false},
      {"2010, eccentric tension", 2, 3, false},
  };
  for (const auto& c : cases) {
    FormState state;
    state.ComboBoxCode = c.edition;
    state.ComboBox1 = c.loadCase;
    ReportFreshness freshness;
    freshness.Computed(state);
    FormState longer = state;
    longer.Edit13 = "5000";
    EXPECT_EQ(freshness.IsStale(longer), c.stale) << c.row;
    EXPECT_FALSE(freshness.IsStale(state)) << c.row;
  }
  // A change of load case that makes the length read counts as any other input.
  FormState bending;
  bending.ComboBoxCode = 2;
  ReportFreshness freshness;
  freshness.Computed(bending);
  FormState compression = bending;
  compression.ComboBox1 = 1;
  EXPECT_TRUE(freshness.IsStale(compression));
}

// The deflection's inputs count where its check runs: a clause edition, a
// member in bending, 验算挠度 ticked. There the span, the camber, Mq (2002),
// the support, S, As′ and the limit row all enter the sheet's part (3).
TEST(ReportFreshness, DeflectionInputsCountWhenItsCheckRuns) {
  const struct {
    const char* input;
    void (*change)(FormState&);
  } inputs[] = {
      {"span", [](FormState& s) { s.Edit13 = "6000"; }},
      {"camber", [](FormState& s) { s.EditCamber = "5"; }},
      {"Mq", [](FormState& s) { s.EditMq = "60"; }},
      {"support", [](FormState& s) { s.ComboBoxSupport = 2; }},
      {"coefficient S", [](FormState& s) { s.EditDeflectionCoefficient = "0.1"; }},
      {"As′", [](FormState& s) { s.EditAsCompArea = "400"; }},
      {"limit row", [](FormState& s) { s.ComboBoxDeflectionLimit = 1; }},
  };
  const struct {
    const char* member;
    int edition;
    int loadCase;  // ComboBox1
    int ticked;
    bool stale;
  } members[] = {
      {"2002-strict, bending, ticked", 1, 0, 1, true},
      {"2010, bending, ticked", 2, 0, 1, true},
      {"2010, bending, not ticked", 2, 0, 0, false},
      {"2010, eccentric tension, ticked: no deflection check", 2, 3, 1, false},
      {"2002-strict, axial tension, ticked: no deflection check", 1, 2, 1, false},
  };
  for (const auto& m : members) {
    for (const auto& in : inputs) {
      FormState state;
      state.ComboBoxCode = m.edition;
      state.ComboBox1 = m.loadCase;
      state.CheckBoxDeflection = m.ticked;
      ReportFreshness freshness;
      freshness.Computed(state);
      FormState now = state;
      in.change(now);
      EXPECT_EQ(freshness.IsStale(now), m.stale) << m.member << ": " << in.input;
    }
  }
  // Ticking or unticking the check itself changes the sheet.
  FormState state;
  state.ComboBoxCode = 2;
  ReportFreshness freshness;
  freshness.Computed(state);
  FormState ticked = state;
  ticked.CheckBoxDeflection = 1;
  EXPECT_TRUE(freshness.IsStale(ticked));
}

std::string TempPath(const std::string& name) {
  const char* dir = std::getenv("TMPDIR");
#ifdef _WIN32
  if (dir == nullptr) dir = std::getenv("TEMP");
#endif
  return std::string(dir != nullptr ? dir : "/tmp") + "/" + name;
}

TEST(MemberDocument, TitleQuestionsAndSaving) {
  const FormState defaults;
  MemberDocument document(defaults);
  FormState state = defaults;
  EXPECT_EQ(document.Title(state), "裂缝验算程序");
  EXPECT_EQ(document.UnsavedQuestion(), "输入已修改，尚未保存为构件文件。是否保存？");
  state.Edit2 = "300";
  EXPECT_TRUE(document.IsModified(state));
  EXPECT_EQ(document.Title(state), "无标题* - 裂缝验算程序");

  const std::string path = TempPath("crackcheck-presenter-" + std::to_string(std::random_device{}()) + ".crack.json");
  ASSERT_EQ(document.Save(path, state), std::nullopt);
  EXPECT_EQ(document.Path(), path);
  EXPECT_EQ(document.Title(state), FileNameOf(path) + " - 裂缝验算程序");
  // The document first, as the desktops write it: "梁A.crack.json* - 裂缝验算程序".
  FormState changed = state;
  changed.Edit2 = "310";
  EXPECT_EQ(document.Title(changed), FileNameOf(path) + "* - 裂缝验算程序");
  EXPECT_EQ(document.UnsavedQuestion(), "构件文件 " + FileNameOf(path) + " 的输入已修改。是否保存？");

  MemberDocument other(defaults);
  const FormState opened = other.Open(path);
  EXPECT_EQ(opened.Edit2, "300");
  EXPECT_EQ(other.Path(), "") << "the file is the window's only once it shows its inputs";
  other.Opened(path, opened);
  EXPECT_FALSE(other.IsModified(opened));
  std::remove(path.c_str());

  // A save that fails keeps the open file and gives the system's reason.
  const auto error = document.Save(TempPath("no-such-folder-crackcheck/L1.crack.json"), state);
  ASSERT_TRUE(error.has_value());
  EXPECT_FALSE(error->empty());
  EXPECT_EQ(document.Path(), path);
  EXPECT_EQ(CannotSaveMessage("C:\\a.txt", "Access is denied."), "无法保存文件 C:\\a.txt：Access is denied.");

  EXPECT_THROW(other.Open(TempPath("no-such-crackcheck-file.crack.json")), MemberFileError);

  FormState named;
  named.Edit10 = "KL-7(甲)";
  EXPECT_EQ(MemberDocument::ProposedFileName(named), "KL-7(甲).crack.json");
  named.Edit10 = "L1/2";
  EXPECT_EQ(MemberDocument::ProposedFileName(named), "裂缝验算.crack.json");
}

TEST(RecentFiles, LatestFirstOnceAndToldApartByFolder) {
  std::vector<std::string> files;
  for (int i = 1; i <= 9; ++i) files = RememberRecent(files, "/m/" + std::to_string(i) + ".crack.json");
  ASSERT_EQ(files.size(), 8u);
  EXPECT_EQ(files.front(), "/m/9.crack.json");
  EXPECT_EQ(files.back(), "/m/2.crack.json");
  files = RememberRecent(files, "/m/5.crack.json");
  EXPECT_EQ(files[0], "/m/5.crack.json");
  EXPECT_EQ(files[1], "/m/9.crack.json");
  EXPECT_EQ(files.size(), 8u);
  EXPECT_EQ(RememberRecent({"", "/a", "/a"}, "/b"), (std::vector<std::string>{"/b", "/a"}));
  EXPECT_EQ(ForgetRecent({"/a", "/b", "/c"}, "/b"), (std::vector<std::string>{"/a", "/c"}));
  EXPECT_EQ(ForgetRecent({"/a"}, "/x"), (std::vector<std::string>{"/a"}));

  EXPECT_EQ(RecentMenuTexts({"/a/L1.crack.json", "/b/L1.crack.json", "/c&d/R&D.crack.json"}),
            (std::vector<std::string>{"&1 L1.crack.json  (/a)", "&2 L1.crack.json  (/b)",
                                      "&3 R&&D.crack.json  (/c&&d)"}));
  // A long folder: its last 47 characters after "…", counted as characters.
  const std::string deep = "/工程/" + std::string(60, 'x') + "/梁";
  EXPECT_EQ(RecentMenuTexts({deep + "/L1.crack.json"}),
            (std::vector<std::string>{"&1 L1.crack.json  (…" + std::string(45, 'x') + "/梁)"}));
  EXPECT_EQ(RecentMenuTexts({"/" + std::string(47, 'y') + "/L1.crack.json"}),
            (std::vector<std::string>{"&1 L1.crack.json  (/" + std::string(47, 'y') + ")"}));
  EXPECT_EQ(FolderOf("/L1.crack.json"), "/");
  EXPECT_EQ(FolderOf("L1.crack.json"), "");
  EXPECT_EQ(FileNameOf("L1.crack.json"), "L1.crack.json");
}

TEST(SuggestionList, RowsAndHeading) {
  FormState member;
  SelectBarItem(member, 0, 1);
  const SuggestResult result = SuggestBars(member, {}, 3);
  ASSERT_FALSE(result.passing.empty());
  EXPECT_EQ(&ShownSuggestions(result), &result.passing);
  EXPECT_EQ(SuggestionHeading(result), "满足 ωlim＝0.30 mm 的配筋，钢筋用量少者在前：");
  const Suggestion& first = result.passing.front();
  const auto cells = SuggestionCells(first);
  EXPECT_EQ(cells[0].rfind(first.bars.Text(), 0), 0u) << cells[0];
  EXPECT_EQ(cells[1], std::to_string(first.As));
  EXPECT_EQ(cells[2].size(), 5u) << cells[2];  // 0.ddd
  EXPECT_EQ(cells[4], std::to_string(first.bars.Bars()));

  member.EditWLim = "0.01";
  const SuggestResult none = SuggestBars(member, {}, 3);
  ASSERT_TRUE(none.passing.empty());
  EXPECT_EQ(&ShownSuggestions(none), &none.closest);
  EXPECT_EQ(SuggestionHeading(none), "没有满足 ωlim＝0.01 mm 的配筋，以下最接近限值的配筋均不满足要求，不能采用：");
  EXPECT_EQ(SuggestionHeading(SuggestResult{}), "没有可以计算的配筋。");
  // Only a list with passing rows can be taken from.
  EXPECT_TRUE(CanTakeSuggestion(result));
  EXPECT_FALSE(CanTakeSuggestion(none));
  EXPECT_FALSE(none.closest.empty());
}

TEST(SuggestionList, ReasonsAndTheAsUsed) {
  // Every arrangement filtered out, and none computable: each says so.
  SuggestResult filtered;
  filtered.candidates = 88704;
  EXPECT_EQ(SuggestionHeading(filtered), "没有符合筛选条件的配筋。");
  SuggestResult stopped;
  stopped.candidates = stopped.checked = 12;
  stopped.firstError = Message(MessageId::AsRange);
  EXPECT_EQ(SuggestionHeading(stopped), "没有可以计算的配筋：as 必须不小于 0 mm 且小于 h");
  // A typed limit that is no number stops every arrangement; the established
  // report's window keeps its conversion message, the clause editions' show it
  // in Chinese.
  stopped.firstError = Message(MessageId::NotAFloat, {"0.3o"});
  EXPECT_EQ(SuggestionHeading(stopped), "没有可以计算的配筋：'0.3o' 不是有效的浮点数");
  stopped.established = true;
  EXPECT_EQ(SuggestionHeading(stopped), "没有可以计算的配筋：'0.3o' is not a valid floating point value");

  // The bars cell names the as the row was computed with when it is not the entered one.
  Suggestion raised;
  raised.bars.count = {2, 1, 0};
  raised.bars.diameter = {32, 20, 0};
  raised.As = 1922, raised.as = 46, raised.asRaised = true, raised.wMax = 0.2994, raised.wLim = 0.3;
  EXPECT_EQ(SuggestionCells(raised)[0], "2Φ32 + 1Φ20（as＝46 mm）");
  raised.asRaised = false;
  EXPECT_EQ(SuggestionCells(raised)[0], "2Φ32 + 1Φ20");

  // The note under the list names what filtered it, and leaves the capacity to
  // the engineer only when it was not checked.
  struct Note {
    bool deflection, capacity;
    SuggestFilters filters;
    const char* text;
  };
  const Note notes[] = {
      {false, false, {}, "仅按裂缝宽度、最小配筋率与构造要求筛选；承载力另行验算"},
      {true, false, {}, "仅按裂缝宽度、挠度、最小配筋率与构造要求筛选；承载力另行验算"},
      {false, true, {}, "仅按裂缝宽度、正截面承载力、最小配筋率与构造要求筛选"},
      {true, true, {}, "仅按裂缝宽度、挠度、正截面承载力、最小配筋率与构造要求筛选"},
      {false, false, SuggestFilters::None(), "仅按裂缝宽度筛选；承载力另行验算"},
      {true, true, SuggestFilters::None(), "仅按裂缝宽度、挠度与正截面承载力筛选"},
      {false, false, {false, false, false, true}, "仅按裂缝宽度与最小配筋率筛选；承载力另行验算"},
      {false, false, {true, false, false, false}, "仅按裂缝宽度与构造要求筛选；承载力另行验算"},
  };
  for (const Note& n : notes) {
    SuggestResult r;
    r.deflection = n.deflection, r.capacity = n.capacity, r.filters = n.filters;
    EXPECT_EQ(SuggestionNote(r), n.text);
  }
  // The heading names the limits the rows meet.
  SuggestResult checked;
  checked.passing.push_back(raised);
  EXPECT_EQ(SuggestionHeading(checked), "满足 ωlim＝0.30 mm 的配筋，钢筋用量少者在前：");
  checked.deflection = true;
  EXPECT_EQ(SuggestionHeading(checked), "满足 ωlim＝0.30 mm 及挠度要求的配筋，钢筋用量少者在前：");
  checked.capacity = true;
  EXPECT_EQ(SuggestionHeading(checked), "满足 ωlim＝0.30 mm、挠度及正截面承载力要求的配筋，钢筋用量少者在前：");
  checked.deflection = false;
  EXPECT_EQ(SuggestionHeading(checked), "满足 ωlim＝0.30 mm 及正截面承载力要求的配筋，钢筋用量少者在前：");
  checked.closest = checked.passing;
  checked.passing.clear();
  EXPECT_EQ(SuggestionHeading(checked),
            "没有满足 ωlim＝0.30 mm 及正截面承载力要求的配筋，以下最接近限值的配筋均不满足要求，不能采用：");
}

// A compute of the default member with 3Φ20: its report lines and sketch.
struct ComputedReport {
  std::vector<std::string> lines;
  PdfSketch sketch;
};
ComputedReport DefaultReport() {
  class Recorder : public testing::RecordingView {
   public:
    SectionOutline outline{};
    void PaintSection(const SectionOutline& o) override { outline = o; }
  } view;
  FormState state = testing::Member(0);
  DesignData data;
  EXPECT_EQ(testing::Press(state, data, view), "");
  return {view.memo, PdfSketch{view.outline, state.Image1Width, state.Image1Height}};
}

// The objects the cross-reference table points at, and the table where
// startxref points.
void ExpectSoundCrossReferences(const std::string& pdf) {
  ASSERT_EQ(pdf.compare(0, 9, "%PDF-1.4\n"), 0);
  const size_t startxref = pdf.rfind("startxref\n");
  ASSERT_NE(startxref, std::string::npos);
  const size_t xref = std::stoul(pdf.substr(startxref + 10));
  ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
  const size_t count = std::stoul(pdf.substr(xref + 7));
  for (size_t object = 1; object < count; ++object) {
    const size_t entry = xref + pdf.find('\n', xref + 5) - xref + 1 + object * 20;
    const size_t offset = std::stoul(pdf.substr(entry, 10));
    const std::string head = std::to_string(object) + " 0 obj\n";
    EXPECT_EQ(pdf.compare(offset, head.size(), head), 0) << "object " << object;
  }
  EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
}

size_t Occurrences(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// The page contents of a PDF, each FlateDecode stream inflated (zlib).
std::string InflatedContents(const std::string& pdf) {
  std::string contents;
  const std::string head = "/Filter /FlateDecode /Length ";
  for (size_t at = pdf.find(head); at != std::string::npos; at = pdf.find(head, at + 1)) {
    const size_t length = std::stoul(pdf.substr(at + head.size()));
    const size_t data = pdf.find(">>\nstream\n", at) + 10;
    z_stream z{};
    EXPECT_EQ(inflateInit(&z), Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pdf.data() + data));
    z.avail_in = static_cast<uInt>(length);
    int result = Z_OK;
    while (result == Z_OK) {
      char buffer[4096];
      z.next_out = reinterpret_cast<Bytef*>(buffer);
      z.avail_out = sizeof buffer;
      result = inflate(&z, Z_NO_FLUSH);
      contents.append(buffer, sizeof buffer - z.avail_out);
    }
    EXPECT_EQ(result, Z_STREAM_END);
    inflateEnd(&z);
  }
  return contents;
}

TEST(ReportPdf, PagesAndCrossReferences) {
  const ComputedReport report = DefaultReport();
  const std::string one = ReportPdfBytes(report.lines, ReportTitle("L1"), report.sketch);
  ExpectSoundCrossReferences(one);
  EXPECT_EQ(Occurrences(one, "/Type /Page "), 1u);
  // The title as the reader's window shows it: "L1 裂缝宽度验算" in UTF-16.
  EXPECT_NE(one.find("/Title <FEFF004C0031002088C27F1D5BBD5EA69A8C7B97>"), std::string::npos);
  // The sketch: a line between each two of the 13 corners, 3 pixels wide
  // with round ends and joins, the pen set once before the first; the title
  // in a heavier stroke (filled and stroked, 0.40 pt), set back to plain
  // filling for the lines after it.
  const std::string content = InflatedContents(one);
  EXPECT_EQ(content.rfind("1 J 1 j\n", 0), 0u);
  EXPECT_EQ(Occurrences(content, " l S\n"), 12u);
  EXPECT_EQ(Occurrences(content, "2.25 w\n"), 1u);
  const size_t pen = content.find("2.25 w\n");
  EXPECT_EQ(Occurrences(content.substr(pen), " l S\n"), 12u);
  EXPECT_EQ(Occurrences(content, "2 Tr\n0 0 0 RG\n0.40 w\n"), 1u);
  EXPECT_EQ(Occurrences(content, "0 Tr\n"), 1u);

  std::vector<std::string> longer;
  for (int i = 0; i < 5; ++i) longer.insert(longer.end(), report.lines.begin(), report.lines.end());
  longer.push_back(std::string(300, '-'));  // wraps
  const std::string several = ReportPdfBytes(longer, ReportTitle(""), std::nullopt);
  ExpectSoundCrossReferences(several);
  const size_t pages = Occurrences(several, "/Type /Page ");
  EXPECT_GT(pages, 2u);
  EXPECT_NE(several.find("/Count " + std::to_string(pages) + " >>"), std::string::npos);
}

// The report is set in the embedded subsets of the Song face and the serif,
// the same bytes for the same report (the subsets' tags follow from their glyphs).
TEST(ReportPdf, EmbedsTheSongAndSerifSubsets) {
  const ComputedReport report = DefaultReport();
  const std::string pdf = ReportPdfBytes(report.lines, ReportTitle("L1"), report.sketch);
  EXPECT_EQ(Occurrences(pdf, "/FontFile2 "), 2u);
  EXPECT_EQ(Occurrences(pdf, "/Subtype /CIDFontType2 "), 2u);
  EXPECT_EQ(Occurrences(pdf, "+UMingCN /Encoding /Identity-H"), 1u);
  EXPECT_EQ(Occurrences(pdf, "+LiberationSerif /Encoding /Identity-H"), 1u);
  EXPECT_EQ(Occurrences(pdf, "/ToUnicode "), 2u);
  EXPECT_EQ(pdf.find("STSong"), std::string::npos);
  EXPECT_EQ(pdf, ReportPdfBytes(report.lines, ReportTitle("L1"), report.sketch));
}

#ifndef _WIN32
// The text as a PDF reader gives it back (Poppler's pdftotext, when it and
// its CJK maps are installed): every report line, blanks aside, with the
// superscript two as a plain 2.
TEST(ReportPdf, ReaderGivesBackEveryLine) {
  if (std::system("pdftotext -v >/dev/null 2>&1") != 0 ||
      std::system("test -d /usr/share/poppler/cMap/Adobe-GB1") != 0) {
    GTEST_SKIP() << "pdftotext with the Adobe-GB1 maps (poppler-utils, poppler-data) is not installed";
  }
  const ComputedReport report = DefaultReport();
  const std::string path = TempPath("crackcheck-report-" + std::to_string(std::random_device{}()) + ".pdf");
  {
    std::ofstream out(path, std::ios::binary);
    out << ReportPdfBytes(report.lines, ReportTitle("L1"), report.sketch);
    ASSERT_TRUE(out.good());
  }
  const std::string command = "pdftotext -enc UTF-8 -nopgbrk '" + path + "' -";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  ASSERT_EQ(pclose(pipe), 0);
  std::remove(path.c_str());
  const auto squeezed = [](std::string line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line.compare(i, 3, "\xEE\x80\x90") == 0) {
        out += '2';
        i += 2;
      } else if (line.compare(i, 3, "\xE3\x80\x80") == 0) {
        i += 2;  // the ideographic space
      } else if (line[i] != ' ' && line[i] != '\n') {
        out += line[i];
      }
    }
    return out;
  };
  const std::string read = squeezed(text);
  EXPECT_NE(read.find(squeezed("L1 裂缝宽度验算")), std::string::npos) << text;
  size_t from = 0;
  for (const std::string& line : report.lines) {
    const size_t at = read.find(squeezed(line), from);
    ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << text;
    from = at;
  }
}
#endif

}  // namespace
}  // namespace crackcheck

