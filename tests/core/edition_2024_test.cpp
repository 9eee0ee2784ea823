// SPDX-License-Identifier: MIT
// GB/T 50010-2010 (2024 revision): the materials it refuses with their
// messages, ρmin by the codes in force (GB 55008-2021 4.4.6, table 8.5.1
// note 2, 8.5.2) beside the 2015 and 2002 editions' own rules, the code lines
// of each edition's sheet, and crack widths equal to the 2015 edition's on
// the members both accept.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "report_harness.h"
#include "design/code_edition.h"
#include "design/inputs.h"

namespace crackcheck {
namespace {

using namespace testing;

using Inputs = std::vector<std::pair<std::string, std::string>>;

// The state the command line makes of `inputs`, checked as it checks them.
FormState Typed(const Inputs& inputs) {
  std::vector<int> keys;
  std::vector<std::string> values;
  for (const auto& [name, value] : inputs) {
    keys.push_back(FindInput(name));
    EXPECT_GE(keys.back(), 0) << name;
    values.push_back(value);
  }
  FormState state;
  ApplyInputs(state, keys, values);
  CheckClauseOnlyInputs(state);
  return state;
}

// The command line's message for `inputs`, "" when they are accepted.
std::string CommandLineError(const Inputs& inputs) {
  try {
    Typed(inputs);
  } catch (const InputError& e) {
    return e.what();
  }
  return "";
}

// The compute's message as the window shows it, "" when it completed.
std::string PressInWindow(FormState& state, DesignData& data, RecordingView& view) {
  try {
    Button1Click(state, data, view);
  } catch (const RunTimeError& e) {
    return WindowText(e.message(), false);
  }
  return "";
}

int ItemIndex(const std::vector<std::string>& items, const std::string& item) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == item) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no item " << item;
  return 0;
}

const CodeEdition& Edition(const std::string& word) {
  for (const CodeEdition& e : CodeEditions()) {
    if (word == e.word) return e;
  }
  ADD_FAILURE() << "no edition " << word;
  return CodeEditions().front();
}

TEST(Edition2024, TheListHoldsItAfterTheEstablishedDefault) {
  EXPECT_STREQ(EditionAt(0).word, "2002");
  const CodeEdition& e = Edition("2024");
  EXPECT_STREQ(e.item, "GB/T 50010-2010（2024年版）");
  EXPECT_EQ(SteelItemsOf(e), (std::vector<std::string>{"HPB300", "HRB400", "RRB400", "HRB500", "HRBF400", "HRBF500"}));
  // Table 4.2.3-1 and 4.2.5 of the revision: fy and Es as in 2015 for the
  // grades it keeps.
  const std::vector<double> fy{270, 360, 360, 435, 360, 435};
  for (size_t i = 0; i < e.steel.size(); ++i) {
    SCOPED_TRACE(e.steel[i].name);
    EXPECT_EQ(*e.Fy(static_cast<int>(i)), fy[i]);
    EXPECT_EQ(e.steel[i].Es, i == 0 ? 210000.0 : 200000.0);
  }
}

// Each refusal with its message: in Chinese on the sheet and in the window
// (the compute refuses it), in English on the command line.
TEST(Edition2024, RefusesWhatTheRevisionRemoved) {
  const CodeEdition& e2024 = Edition("2024");
  EXPECT_EQ(WindowText(SteelRefusal(e2024, "HRB335")->message, false), "HRB335 已不再用于 GB/T 50010-2010（2024年版）（第 4.2.1 条）");
  EXPECT_EQ(WindowText(SteelRefusal(e2024, "HRBF335")->message, false), "HRBF335 已不再用于 GB/T 50010-2010（2024年版）（第 4.2.1 条）");
  EXPECT_FALSE(SteelRefusal(e2024, "HRB400").has_value());
  EXPECT_FALSE(SteelRefusal(Edition("2010"), "HRB335").has_value());

  const struct {
    const char* code;
    const char* concrete;
    const char* steel;
    const char* sheet;  // the compute's message, "" for a member it checks
  } rows[] = {
      {"2024", "C20", "HRB400", "C20 低于 GB/T 50010-2010（2024年版）对钢筋混凝土结构构件要求的最低强度等级 C25（第 4.1.2 条）"},
      {"2024", "C15", "HPB300", "C15 低于 GB/T 50010-2010（2024年版）对钢筋混凝土结构构件要求的最低强度等级 C25（第 4.1.2 条）"},
      {"2024", "C25", "HRB400", ""},  // exactly at the lowest grade
      {"2024", "C25", "HRB500",
       "C25 低于 GB/T 50010-2010（2024年版）对 500 MPa 及以上钢筋（HRB500）构件要求的最低强度等级 C30（第 4.1.2 条）"},
      {"2024", "C25", "HRBF500",
       "C25 低于 GB/T 50010-2010（2024年版）对 500 MPa 及以上钢筋（HRBF500）构件要求的最低强度等级 C30（第 4.1.2 条）"},
      {"2024", "C30", "HRB500", ""},  // exactly at the lowest grade with 500 MPa bars
      {"2010", "C20", "HRB500", ""},  // the 2015 edition refuses neither
      {"2002-strict", "C15", "HRB335", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.code) + " " + row.concrete + " " + row.steel);
    // The window's path: the lists' items as chosen, the compute refuses.
    FormState state = Member(0);
    state.ComboBoxCode = static_cast<int>(&Edition(row.code) - &CodeEditions().front());
    state.ComboBox2 = ItemIndex(ConcreteItems(), row.concrete);
    state.ComboBox3 = ItemIndex(SteelItemsOf(Edition(row.code)), row.steel);
    DesignData d;
    RecordingView view;
    EXPECT_EQ(PressInWindow(state, d, view), row.sheet);
  }
}

TEST(Edition2024, TheCommandLineRefusesInEnglish) {
  const struct {
    Inputs inputs;
    const char* message;
  } rows[] = {
      {{{"code", "2024"}, {"steel", "HRB335"}},
       "steel: HRB335 is no longer used in GB/T 50010-2010 (2024 edition) (article 4.2.1)"},
      {{{"steel", "HRB335"}, {"code", "2024"}},  // the edition is read first wherever it stands
       "steel: HRB335 is no longer used in GB/T 50010-2010 (2024 edition) (article 4.2.1)"},
      {{{"code", "2024"}, {"concrete", "C20"}},
       "concrete: C20 is below C25, the lowest grade of reinforced concrete in GB/T 50010-2010 (2024 edition) "
       "(article 4.1.2)"},
      {{{"code", "2024"}, {"concrete", "C25"}, {"steel", "HRB500"}},
       "concrete: C25 is below C30, the lowest grade with bars of 500 MPa and above (HRB500) in GB/T 50010-2010 "
       "(2024 edition) (article 4.1.2)"},
      {{{"code", "2024"}, {"concrete", "C25"}, {"steel", "HRB400"}}, ""},
      {{{"code", "2024"}}, ""},  // the edition's own defaults: C30 and HRB400
      {{{"code", "2010"}, {"steel", "HRB335"}, {"concrete", "C20"}}, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    EXPECT_EQ(CommandLineError(row.inputs), row.message);
  }
  const FormState defaults = Typed({{"code", "2024"}});
  EXPECT_EQ(ConcreteItems()[static_cast<size_t>(defaults.ComboBox2)], "C30");
  EXPECT_EQ(SteelItemsOf(Edition("2024"))[static_cast<size_t>(defaults.ComboBox3)], "HRB400");
  // An edition that refuses nothing keeps the form's C20.
  EXPECT_EQ(ConcreteItems()[static_cast<size_t>(Typed({{"code", "2010"}}).ComboBox2)], "C20");
}

// The review's slab: Φ8@250 on a 120 mm slab, ρ = 201/120000 = 0.168 %.
Inputs Slab(const char* code, const char* kind, const char* steel, const char* concrete) {
  return {{"code", code},   {"kind", kind},       {"h", "120"},  {"concrete", concrete}, {"steel", steel},
          {"bars1", "Φ8@250"}, {"mk", "3"}, {"cover", "15"}, {"as", "19"}};
}

struct RhoMinRow {
  const char* row;
  Inputs inputs;
  double rhoMin;      // hand-worked, a fraction
  const char* rule;   // the line that gives it
  const char* result; // the comparison's end
};

TEST(Edition2024, MinimumSteelByTheCodesInForce) {
  Inputs cantilever = Slab("2024", "slab", "HRB500", "C30");
  cantilever.push_back({"deflection", "yes"});
  cantilever.push_back({"support", "cantilever-uniform"});
  cantilever.push_back({"length", "1200"});
  const RhoMinRow rows[] = {
      // A beam: max(0.20 %, 45 × 1.43/360 % = 0.179 %) = 0.20 %.
      {"beam 2024",
       {{"code", "2024"}, {"concrete", "C30"}, {"steel", "HRB400"}, {"bars1", "3Φ20"}, {"mk", "90"}},
       0.002,
       "一侧受拉钢筋 ρmin ＝ max(0.20%, 45 × ft / fy %) ＝ max(0.20%, 45×1.43/360%) ＝ 0.200%",
       "≥ ρmin ＝ 0.200%，满足最小配筋率要求"},
      // A slab with 400 MPa bars: GB 50010-2010's note 2 gives max(0.15 %,
      // 0.17875 %); GB 55008-2021 4.4.6, which the 2024 edition follows,
      // lowers the ratio for 500 MPa bars only: max(0.20 %, 0.179 %).
      {"slab HRB400 2010", Slab("2010", "slab", "HRB400", "C30"), 0.45 * 1.43 / 360,
       "ρmin ＝ max(0.15%, 45 × ft / fy %) ＝ max(0.15%, 45×1.43/360%) ＝ 0.179%",
       "＜ ρmin ＝ 0.179%，不满足最小配筋率要求"},
      {"slab HRB400 2024", Slab("2024", "slab", "HRB400", "C30"), 0.002,
       "一侧受拉钢筋 ρmin ＝ max(0.20%, 45 × ft / fy %) ＝ max(0.20%, 45×1.43/360%) ＝ 0.200%",
       "＜ ρmin ＝ 0.200%，不满足最小配筋率要求"},
      // The review's slab: 45 × 1.43/435 = 0.148 % < 0.15 %.
      {"slab HRB500 2024", Slab("2024", "slab", "HRB500", "C30"), 0.0015,
       "ρmin ＝ max(0.15%, 45 × ft / fy %) ＝ max(0.15%, 45×1.43/435%) ＝ 0.15%",
       "ρ ＝ As / A ＝ 201/120000 ＝ 0.168% ≥ ρmin ＝ 0.15%，满足最小配筋率要求"},
      {"slab HRB500 2010, its own note 2", Slab("2010", "slab", "HRB500", "C30"), 0.0015,
       "ρmin ＝ max(0.15%, 45 × ft / fy %) ＝ max(0.15%, 45×1.43/435%) ＝ 0.15%",
       "ρ ＝ As / A ＝ 201/120000 ＝ 0.168% ≥ ρmin ＝ 0.15%，满足最小配筋率要求"},
      // C50: 45 × 1.89/435 = 0.196 % governs the note's 0.15 %.
      {"slab HRB500 C50 2024", Slab("2024", "slab", "HRB500", "C50"), 0.45 * 1.89 / 435,
       "ρmin ＝ max(0.15%, 45 × ft / fy %) ＝ max(0.15%, 45×1.89/435%) ＝ 0.196%",
       "＜ ρmin ＝ 0.196%，不满足最小配筋率要求"},
      // 300 MPa bars are not the note's: 45 × 1.43/270 = 0.238 %.
      {"slab HPB300 2024", Slab("2024", "slab", "HPB300", "C30"), 0.45 * 1.43 / 270,
       "一侧受拉钢筋 ρmin ＝ max(0.20%, 45 × ft / fy %) ＝ max(0.20%, 45×1.43/270%) ＝ 0.238%",
       "＜ ρmin ＝ 0.238%，不满足最小配筋率要求"},
      {"slab HRB335 2010", Slab("2010", "slab", "HRB335", "C25"), 0.002,
       "一侧受拉钢筋 ρmin ＝ max(0.20%, 45 × ft / fy %) ＝ max(0.20%, 45×1.27/300%) ＝ 0.200%",
       "＜ ρmin ＝ 0.200%，不满足最小配筋率要求"},
      // A cantilever slab is not the note's.
      {"cantilever slab 2024", cantilever, 0.002,
       "一侧受拉钢筋 ρmin ＝ max(0.20%, 45 × ft / fy %) ＝ max(0.20%, 45×1.43/435%) ＝ 0.200%",
       "＜ ρmin ＝ 0.200%，不满足最小配筋率要求"},
      {"ground slab 2024", Slab("2024", "ground-slab", "HRB400", "C30"), 0.0015,
       "卧置于地基上的板，受拉钢筋 ρmin ＝ 0.15%（混凝土标准第 8.5.2 条）",
       "ρ ＝ As / A ＝ 201/120000 ＝ 0.168% ≥ ρmin ＝ 0.15%，满足最小配筋率要求"},
      {"ground slab 2010", Slab("2010", "ground-slab", "HRB335", "C20"), 0.0015,
       "卧置于地基上的板，受拉钢筋 ρmin ＝ 0.15%（混凝土规范第 8.5.2 条）",
       "≥ ρmin ＝ 0.15%，满足最小配筋率要求"},
      // GB 50010-2002 keeps its table 9.5.1 for slabs of every kind.
      {"slab 2002", Slab("2002-strict", "slab", "HRB400", "C30"), 0.002,
       "一侧受拉钢筋 ρmin ＝ max(0.20%, 45 × ft / fy %) ＝ max(0.20%, 45×1.43/360%) ＝ 0.200%",
       "＜ ρmin ＝ 0.200%，不满足最小配筋率要求"},
      {"ground slab 2002", Slab("2002-strict", "ground-slab", "HRB400", "C30"), 0.002,
       "一侧受拉钢筋 ρmin ＝ max(0.20%, 45 × ft / fy %) ＝ max(0.20%, 45×1.43/360%) ＝ 0.200%",
       "＜ ρmin ＝ 0.200%，不满足最小配筋率要求"},
  };
  for (const RhoMinRow& row : rows) {
    SCOPED_TRACE(row.row);
    FormState state = Typed(row.inputs);
    DesignData d;
    RecordingView view;
    ASSERT_EQ(Press(state, d, view), "");
    ASSERT_TRUE(d.minimumSteel);
    EXPECT_DOUBLE_EQ(d.minimumSteel->rhoMin, row.rhoMin);
    if (std::string(row.rule).rfind("ρmin ＝ max(0.15%", 0) == 0) {
      // The slabs' rule states itself with its source.
      const bool in2024 = row.inputs.front().second == "2024";
      EXPECT_GE(FindLine(view.memo, in2024 ? "板类受弯构件（悬臂板、柱支承板除外）的受拉钢筋采用 500 MPa 级钢筋（GB 55008－2021 第 4.4.6 条）"
                                           : "板类受弯构件（悬臂板除外）的受拉钢筋采用 400 MPa、500 MPa 级钢筋（混凝土规范表 8.5.1 注 2）"),
                0)
          << row.row;
    }
    EXPECT_GE(FindLine(view.memo, row.rule), 0);
    const int last = FindLine(view.memo, "ρ ＝ ");
    ASSERT_GE(last, 0);
    const std::string& line = view.memo[static_cast<size_t>(last)];
    const std::string end = row.result;
    EXPECT_EQ(line.substr(line.size() - std::min(line.size(), end.size())), end) << line;
  }
}

// The lines from "设计时执行的规范：" to the environment class.
std::vector<std::string> CodeLinesOf(const Inputs& inputs) {
  FormState state = Typed(inputs);
  DesignData d;
  RecordingView view;
  EXPECT_EQ(Press(state, d, view), "");
  std::vector<std::string> lines;
  int at = FindLine(view.memo, "设计时执行的规范：");
  EXPECT_GE(at, 0);
  for (size_t i = static_cast<size_t>(at); i < view.memo.size() && view.memo[i].rfind("环境类别", 0) != 0; ++i) {
    if (view.memo[i].rfind("最大裂缝宽度", 0) == 0 || view.memo[i].empty()) break;
    lines.push_back(view.memo[i]);
  }
  return lines;
}

TEST(Edition2024, EachSheetNamesItsCode) {
  const struct {
    const char* code;
    std::vector<std::string> lines;
  } rows[] = {
      // The established report is byte for byte what it always printed.
      {"2002", {"设计时执行的规范：", "《混凝土结构设计规范》（GB 50010－2002），以下简称 混凝土规范"}},
      {"2002-strict",
       {"设计时执行的规范：", "《混凝土结构设计规范》（GB 50010－2002），以下简称 混凝土规范",
        "注：该版本已废止（2011-07-01 起），仅用于既有结构复核"}},
      {"2010",
       {"设计时执行的规范：", "《混凝土结构设计规范》（GB 50010－2010）（2015年版），以下简称 混凝土规范",
        "注：该版本已被 GB/T 50010-2010（2024年版）替代（2024-08-01 起）"}},
      {"2024",
       {"设计时执行的规范：", "《混凝土结构设计标准》（GB/T 50010－2010）（2024年版），以下简称 混凝土标准",
        "《混凝土结构通用规范》（GB 55008－2021）", "《工程结构通用规范》（GB 55001－2021）",
        "荷载组合：准永久组合（正常使用极限状态）"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(CodeLinesOf({{"code", row.code}, {"bars1", "3Φ20"}, {"environment", "2a"}}), row.lines);
  }
  // The 2024 sheet cites the standard as 混凝土标准 throughout.
  FormState state = Typed({{"code", "2024"}, {"bars1", "3Φ20"}});
  DesignData d;
  RecordingView view;
  ASSERT_EQ(Press(state, d, view), "");
  for (const std::string& line : view.memo) EXPECT_EQ(line.find("混凝土规范"), std::string::npos) << line;
  EXPECT_GE(FindLine(view.memo, "最大裂缝宽度 ωmax，按混凝土标准式 7.1.2－1 计算："), 0);
}

// The revision left 7.1, 7.2, 3.4 and 3.5 as they were: on every member both
// editions accept, the 2024 edition's numbers are the 2015 edition's to the
// last bit.
TEST(Edition2024, CrackWidthAndDeflectionAreThe2015Editions) {
  const char* const cases[] = {"bending", "eccentric-compression", "axial-tension", "eccentric-tension"};
  const char* const sections[] = {"rectangular", "t", "inverted-t", "i"};
  const char* const grades[] = {"C25", "C30", "C40", "C60", "C80"};
  const char* const steels[] = {"HPB300", "HRB400", "HRB500", "HRBF400"};
  int compared = 0;
  for (const char* loadCase : cases) {
    for (const char* section : sections) {
      for (const char* grade : grades) {
        for (const char* steel : steels) {
          if (std::string(grade) == "C25" && std::string(steel) == "HRB500") continue;
          Inputs inputs = {{"load-case", loadCase}, {"section", section}, {"concrete", grade}, {"steel", steel},
                           {"bars1", "4Φ22"},       {"mk", "120"},       {"nk", "300"},       {"h", "600"},
                           {"deflection", std::string(loadCase) == "bending" ? "yes" : "no"},
                           {"length", "6000"}};
          DesignData results[2];
          const char* const codes[] = {"2010", "2024"};
          for (int i = 0; i < 2; ++i) {
            Inputs withCode = inputs;
            withCode.insert(withCode.begin(), {"code", codes[i]});
            FormState state = Typed(withCode);
            RecordingView view;
            Press(state, results[i], view);
          }
          SCOPED_TRACE(std::string(loadCase) + " " + section + " " + grade + " " + steel);
          EXPECT_EQ(results[0].wMax, results[1].wMax);
          EXPECT_EQ(results[0].sigmaSk, results[1].sigmaSk);
          EXPECT_EQ(results[0].psi, results[1].psi);
          EXPECT_EQ(CrackVerdictOf(results[0]), CrackVerdictOf(results[1]));
          EXPECT_EQ(results[0].deflection.has_value(), results[1].deflection.has_value());
          if (results[0].deflection && results[1].deflection) {
            EXPECT_EQ(results[0].deflection->f, results[1].deflection->f);
            EXPECT_EQ(results[0].deflection->B, results[1].deflection->B);
          }
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace crackcheck
