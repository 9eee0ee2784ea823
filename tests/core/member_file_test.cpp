// SPDX-License-Identifier: MIT
// Member files and the input table: the bytes of a known member, states that
// come back from their file unchanged, each input read back from the value it
// gives, and the files that are refused, with their messages.
#include "design/member_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "design/form_items.h"
#include "design/inputs.h"

namespace crackcheck {
namespace {

// Every field of the record that a member file carries, as text, so that two
// states compare field by field with a readable difference.
std::vector<std::string> Fields(const FormState& s) {
  return {s.Edit1,  s.Edit2,  s.Edit3,  s.Edit4,  s.Edit5,  s.Edit6,  s.Edit7,
          s.Edit8,  s.Edit10, s.Edit11, s.Edit12, s.Edit13, s.Edit14, s.EditWLim,
          std::to_string(s.ComboBox1), std::to_string(s.ComboBox2), std::to_string(s.ComboBox3),
          std::to_string(s.ComboBox4), std::to_string(s.ComboBox5), std::to_string(s.ComboBox6),
          std::to_string(s.ComboBox7), std::to_string(s.ComboBox8), std::to_string(s.ComboBox9),
          std::to_string(s.ComboBoxCode), std::to_string(s.ComboBoxEnvironment),
          s.barItemText[0], s.barItemText[1], s.barItemText[2]};
}

FormState With(std::function<void(FormState&)> change) {
  FormState state;
  change(state);
  return state;
}

std::string Refusal(const std::string& text) {
  try {
    ParseMemberFile("a.crack.json", text);
  } catch (const MemberFileError& e) {
    return e.what();
  }
  return "<no error>";
}

// A member file with these lines between the format and version lines and the
// closing brace.
std::string File(const std::string& body) {
  return "{\n  \"format\": \"crackcheck-member\",\n  \"version\": 1" + body + "\n}\n";
}

// An input added since the first release is written when it is used, and
// only then: a member that uses none opens in the first release too, which
// refuses a key it does not know.
TEST(MemberFileTest, LaterInputsOnlyWhenUsed) {
  FormState state;
  ApplyInputs(state, {FindInput("code"), FindInput("capacity"), FindInput("md")}, {"2024", "yes", "180"});
  const std::string text = MemberFileText(state);
  EXPECT_NE(text.find("  \"capacity\": \"yes\",\n  \"md\": \"180\""), std::string::npos) << text;
  EXPECT_EQ(text.find("safety-class"), std::string::npos) << text;
  EXPECT_EQ(InputValues(MemberState(ParseMemberFile("a.crack.json", text))), InputValues(state));
  EXPECT_EQ(MemberFileText(FormState{}).find("capacity"), std::string::npos);
}

TEST(MemberFileTest, BytesOfTheDefaultMember) {
  EXPECT_EQ(MemberFileText(FormState{}),
            "{\n"
            "  \"format\": \"crackcheck-member\",\n"
            "  \"version\": 1,\n"
            "  \"id\": \"L1\",\n"
            "  \"load-case\": \"bending\",\n"
            "  \"concrete\": \"C20\",\n"
            "  \"steel\": \"HRB335\",\n"
            "  \"section\": \"rectangular\",\n"
            "  \"surface\": \"plain\",\n"
            "  \"bars1\": \"\",\n"
            "  \"bars2\": \"\",\n"
            "  \"bars3\": \"\",\n"
            "  \"psi\": \"auto\",\n"
            "  \"as\": \"35\",\n"
            "  \"as-comp\": \"35\",\n"
            "  \"b\": \"200\",\n"
            "  \"h\": \"400\",\n"
            "  \"bf-top\": \"1000\",\n"
            "  \"hf-top\": \"100\",\n"
            "  \"bf-bottom\": \"1000\",\n"
            "  \"hf-bottom\": \"100\",\n"
            "  \"mk\": \"90\",\n"
            "  \"nk\": \"90\",\n"
            "  \"cover\": \"25\",\n"
            "  \"length\": \"1000\",\n"
            "  \"code\": \"2002\",\n"
            "  \"environment\": \"1\",\n"
            "  \"wlim\": \"\",\n"
            "  \"member-type\": \"general\",\n"
            "  \"surface-mesh\": \"no\",\n"
            "  \"deflection\": \"no\",\n"
            "  \"support\": \"simple-uniform\",\n"
            "  \"deflection-coefficient\": \"\",\n"
            "  \"as-comp-area\": \"0\",\n"
            "  \"mq\": \"\",\n"
            "  \"deflection-limit\": \"floor\",\n"
            "  \"camber\": \"0\",\n"
            "  \"kind\": \"beam\"\n"
            "}\n");
}

TEST(MemberFileTest, StatesComeBackFromTheirFile) {
  std::vector<std::pair<std::string, FormState>> states = {{"defaults", FormState{}}};
  for (int item = 0; item < 4; ++item) {
    states.push_back({"load case " + std::to_string(item), With([item](FormState& s) { s.ComboBox1 = item; })});
    states.push_back({"section " + std::to_string(item), With([item](FormState& s) {
                        s.ComboBox4 = item;
                        s.Edit4 = "800";
                        s.Edit7 = "120";
                      })});
  }
  for (int code = 0; code < static_cast<int>(EditionItems().size()); ++code) {
    states.push_back({"edition " + std::to_string(code), With([code](FormState& s) {
                        s.ComboBoxCode = code;
                        s.ComboBox3 = code == 2 ? 6 : 3;  // HRBF500 in 2010, RRB400 in 2002
                        s.ComboBoxEnvironment = 3;
                        s.EditWLim = "0.25";
                      })});
  }
  states.push_back({"texts as typed", With([](FormState& s) {
                      s.Edit2 = "20a";
                      s.Edit3 = " 500";
                      s.Edit8 = "-1.5e3 ";
                      s.Edit10 = "KL-7(甲) \"東\"\\\n\t";
                      s.Edit13 = "";
                      s.EditWLim = "abc";
                    })});
  states.push_back({"every list off its default", With([](FormState& s) {
                      s.ComboBox2 = 13;
                      s.ComboBox3 = 0;
                      s.ComboBox5 = 1;
                      s.ComboBox9 = 1;
                      SelectBarItem(s, 0, 84);
                      SelectBarItem(s, 1, 1);
                      SelectBarItem(s, 2, 40);
                      s.ComboBoxEnvironment = 5;
                    })});
  for (const auto& [name, state] : states) {
    SCOPED_TRACE(name);
    const std::string text = MemberFileText(state);
    const FormState back = MemberState(ParseMemberFile("x.crack.json", text));
    EXPECT_EQ(Fields(back), Fields(state));
    EXPECT_EQ(MemberFileText(back), text);
  }
}

// The bar surface is an input of the established report only: a clause
// edition takes it from the steel grade, and a file saved there does not store
// the surface shown as if the user had set it.
TEST(MemberFileTest, ABarSurfaceTheEditionTakesFromTheGradeIsNotStored) {
  const struct {
    const char* row;
    int edition;
    int steel;    // the edition's item
    int surface;  // as the window shows it
    bool stored;
  } rows[] = {
      {"the established report, plain bars", 0, 1, 0, true},
      {"the established report, ribbed bars", 0, 1, 1, true},
      {"GB 50010-2010, HRB400 ribbed", 2, 2, 1, false},
      {"GB 50010-2010, HPB300 plain", 2, 0, 0, false},
      {"GB 50010-2002, HRB335 ribbed", 1, 1, 1, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.row);
    FormState state;
    state.ComboBoxCode = row.edition;
    state.ComboBox3 = row.steel;
    state.ComboBox5 = row.surface;
    const std::string text = MemberFileText(state);
    EXPECT_EQ(text.find("\"surface\":") != std::string::npos, row.stored) << text;
    // Read back, the established report gets its default where none is stored.
    const FormState back = MemberState(ParseMemberFile("x.crack.json", text));
    EXPECT_EQ(back.ComboBox5, row.stored ? row.surface : FormState{}.ComboBox5);
  }
}

// Each input gives back the value it was set from; the other spellings a list
// takes come back as its word.
TEST(MemberFileTest, InputsGiveBackWhatTheyTake) {
  const struct {
    const char* input;
    const char* value;
    const char* back;
  } cases[] = {
      {"load-case", "eccentric-tension", "eccentric-tension"},
      {"load-case", "轴心受拉", "axial-tension"},
      {"concrete", "C80", "C80"},
      {"steel", "HPB235", "HPB235"},
      {"section", "inverted-t", "inverted-t"},
      {"section", "工字形梁", "i"},
      {"surface", "ribbed", "ribbed"},
      {"bars1", "3x20", "3Φ20"},
      {"bars2", "6X40", "6Φ40"},
      {"bars3", "", ""},
      {"psi", "1.0", "1.0"},
      {"psi", "自动", "auto"},
      {"code", "2002-strict", "2002-strict"},
      {"environment", "3b", "3b"},
      {"environment", "1-dry", "1-dry"},
      {"wlim", "0.2", "0.2"},
      {"hf-bottom", " 7 ", " 7 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.input) + " " + c.value);
    const int input = FindInput(c.input);
    ASSERT_GE(input, 0);
    FormState state;
    ApplyInput(state, input, c.value);
    EXPECT_EQ(InputValue(state, input), c.back);
  }
  // The steel word is the edition's grade.
  FormState state;
  ApplyInputs(state, {FindInput("steel"), FindInput("code")}, {"HRBF400", "2010"});
  EXPECT_EQ(InputValue(state, FindInput("steel")), "HRBF400");
  EXPECT_EQ(InputValues(state).size(), InputNames().size());
}

// Keys in any order; a missing input keeps the window's default; the edition
// decides the steel list even when it comes last.
TEST(MemberFileTest, KeysInAnyOrderAndMissingOnes) {
  const FormState state = MemberState(ParseMemberFile(
      "a.crack.json",
      "{\"steel\": \"HRB500\", \"h\": \"600\", \"version\": 1, \"code\": \"2010\", \"format\": \"crackcheck-member\"}"));
  FormState expected;
  expected.Edit3 = "600";
  expected.ComboBoxCode = 2;
  expected.ComboBox3 = 4;  // HRB500 in the 2010 list
  EXPECT_EQ(Fields(state), Fields(expected));
  EXPECT_EQ(Fields(MemberState(ParseMemberFile("a", File("")))), Fields(FormState{}));
}

TEST(MemberFileTest, Refusals) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"", "'a.crack.json' is not JSON: line 1, column 1: unexpected end of the text, expected a value"},
      {"{\n  \"format\": \"crackcheck-member\",\n  \"version\" 1\n}",
       "'a.crack.json' is not JSON: line 3, column 13: expected ':'"},
      {"{\"format\": \"crackcheck-member\", \"version\": 1, \"h\": \"1\", \"h\": \"2\"}",
       "'a.crack.json' is not JSON: line 1, column 57: duplicate key 'h'"},
      {File(",\n  \"id\": \"L\xB1\""), "'a.crack.json' is not JSON: line 4, column 11: not valid UTF-8"},
      {File("") + "x", "'a.crack.json' is not JSON: line 5, column 1: unexpected text after the value"},
      {"[]", "'a.crack.json' is not a crackcheck member file (not a JSON object)"},
      {"{\"version\": 1}", "'a.crack.json' is not a crackcheck member file (no \"format\")"},
      {"{\"format\": \"foo\", \"version\": 1}", "'a.crack.json' is not a crackcheck member file (format 'foo')"},
      {"{\"format\": 1, \"version\": 1}", "'a.crack.json': format: expected a string"},
      {"{\"format\": \"crackcheck-member\"}", "'a.crack.json' has no \"version\""},
      {"{\"format\": \"crackcheck-member\", \"version\": \"1\"}", "'a.crack.json': version: expected a number"},
      {"{\"format\": \"crackcheck-member\", \"version\": 2}",
       "'a.crack.json' is version 2; this program reads version 1"},
      {"{\"format\": \"crackcheck-member\", \"version\": 0.5}",
       "'a.crack.json' is version 0.5; this program reads version 1"},
      {File(",\n  \"hh\": \"400\""), "'a.crack.json': unknown key 'hh'"},
      {File(",\n  \"h\": 400"), "'a.crack.json': h: expected a string"},
      {File(",\n  \"bars1\": null"), "'a.crack.json': bars1: expected a string"},
      {File(",\n  \"id\": [\"L1\"]"), "'a.crack.json': id: expected a string"},
      {File(",\n  \"load-case\": \"bend\""),
       "'a.crack.json': load-case: 'bend' is not one of: bending, eccentric-compression, axial-tension, "
       "eccentric-tension, 受弯, 偏心受压, 轴心受拉, 偏心受拉"},
      {File(",\n  \"bars2\": \"3Φ21\""),
       "'a.crack.json': bars2: '3Φ21' is not a bar group; use \"\" or nΦd (or nxd) with n 1 to 6 and d one of "
       "6 8 10 12 14 16 18 20 22 25 28 32 36 40"
", or Φd@s (or d@s): bars of d at a spacing of s mm"},
      // HRB500 is a 2010 grade; the file's edition is the established one.
      {File(",\n  \"steel\": \"HRB500\""),
       "'a.crack.json': steel: 'HRB500' is not one of: HPB235, HRB335, HRB400, RRB400"},
      {File(",\n  \"code\": \"2015\""),
       "'a.crack.json': code: '2015' is not one of: 2002, 2002-strict, 2010, 2024, GB 50010-2002 原报告, "
       "GB 50010-2002 按条文, GB 50010-2010（2015年版）, GB/T 50010-2010（2024年版）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Refusal(c.text), c.message);
  }
}

class MemberFileOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/crackcheck-member-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    for (const char* name : {"/m.crack.json", "/target", "/link.crack.json", "/big.json"}) {
      unlink((dir_ + name).c_str());
    }
    rmdir(dir_.c_str());
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static std::string ReadError(const std::string& path) {
    try {
      ReadMemberFile(path);
    } catch (const MemberFileError& e) {
      return e.what() + std::string(e.unreadable ? " (unreadable)" : "");
    }
    return "<no error>";
  }
  std::string dir_;
};

TEST_F(MemberFileOnDisk, WrittenReadAndRefused) {
  FormState state;
  state.Edit3 = "500";
  const std::string path = dir_ + "/m.crack.json";
  ASSERT_EQ(WriteMemberFile(path, state), std::nullopt);
  EXPECT_EQ(Read(path), MemberFileText(state));
  EXPECT_EQ(MemberState(ReadMemberFile(path)).Edit3, "500");

  EXPECT_EQ(ReadError(dir_ + "/none.json"),
            "cannot read '" + dir_ + "/none.json': No such file or directory (unreadable)");
  EXPECT_EQ(ReadError(dir_), "cannot read '" + dir_ + "': Is a directory (unreadable)");
  {
    std::ofstream big(dir_ + "/big.json", std::ios::binary);
    big << std::string(kMaxMemberFileBytes + 1, ' ');
  }
  EXPECT_EQ(ReadError(dir_ + "/big.json"),
            "'" + dir_ + "/big.json' is larger than 1048576 bytes, too large for a member file");
  // A file of exactly the limit is read (and then found to hold no JSON).
  ASSERT_EQ(truncate((dir_ + "/big.json").c_str(), kMaxMemberFileBytes), 0);
  EXPECT_EQ(ReadError(dir_ + "/big.json"), "'" + dir_ +
                                              "/big.json' is not JSON: line 1, column 1048577: unexpected end of the "
                                              "text, expected a value");
}

// A symbolic link at the file's name is replaced by the file; what it pointed
// to is left alone.
TEST_F(MemberFileOnDisk, SymbolicLinkReplacedNotFollowed) {
  const std::string target = dir_ + "/target";
  const std::string link = dir_ + "/link.crack.json";
  { std::ofstream(target) << "keep"; }
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  ASSERT_EQ(WriteMemberFile(link, FormState{}), std::nullopt);
  EXPECT_EQ(Read(target), "keep");
  struct stat st;
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(Read(link), MemberFileText(FormState{}));
  // A folder that does not exist: the reason, and nothing written.
  EXPECT_EQ(WriteMemberFile(dir_ + "/no/m.crack.json", FormState{}), std::string("No such file or directory"));
}

}  // namespace
}  // namespace crackcheck
