// SPDX-License-Identifier: MIT
// Bar groups given by their spacing across the width b (Φ12@150): how they
// are read, refused, summed into As and deq, and written on the clause sheets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/code_edition.h"
#include "design/inputs.h"
#include "design/read_input.h"
#include "report_harness.h"

namespace crackcheck::testing {
namespace {

constexpr int kEstablished = 0;
constexpr int kStrict2002 = 1;
constexpr int k2010 = 2;

// The value of input "bars1" after it was given `typed`, or the message that
// refused it.
std::string Bars1After(int edition, const std::string& typed) {
  FormState state;
  state.ComboBoxCode = edition;
  try {
    ApplyInput(state, FindInput("bars1"), typed);
  } catch (const InputError& e) {
    return std::string("refused: ") + e.what();
  }
  return InputValue(state, FindInput("bars1"));
}

TEST(BarSpacing, TypedFormsAndRefusals) {
  const struct {
    int edition;
    const char* typed;
    const char* expected;
  } rows[] = {
      {k2010, "Φ12@150", "Φ12@150"},
      {k2010, "12@150", "Φ12@150"},
      {k2010, "φ12@150", "Φ12@150"},
      {kStrict2002, "8@200", "Φ8@200"},
      {k2010, "Φ40@300", "Φ40@300"},
      // The count form stays a list item.
      {k2010, "3x20", "3Φ20"},
      {k2010, "Φ12@0", "refused: bars1: 第一种钢筋 Φ12@0：钢筋间距必须大于 0 mm"},
      {k2010, "Φ12@-150", "refused: bars1: 第一种钢筋 Φ12@-150：钢筋间距必须大于 0 mm"},
      {k2010, "Φ13@150",
       "refused: bars1: 第一种钢筋 Φ13@150：钢筋直径 13 mm 不在直径列表中（6、8、10、12、14、16、18、20、22、25、"
       "28、32、36、40 mm）"},
      {kEstablished, "Φ12@150",
       "refused: bars1: 第一种钢筋 Φ12@150：“GB 50010-2002 原报告”不接受按间距输入的钢筋，请改用“GB 50010-2002 "
       "按条文”或“GB 50010-2010（2015年版）”或“GB/T 50010-2010（2024年版）”"},
      // Not the spacing form at all: the list's own message.
      {k2010, "Φ12@", "refused: bars1: 'Φ12@' is not a bar group; use \"\" or nΦd (or nxd) with n 1 to 6 and d one "
                      "of 6 8 10 12 14 16 18 20 22 25 28 32 36 40"
", or Φd@s (or d@s): bars of d at a spacing of s mm"},
      {k2010, "Φ12@15.5", "refused: bars1: 'Φ12@15.5' is not a bar group; use \"\" or nΦd (or nxd) with n 1 to 6 "
                          "and d one of 6 8 10 12 14 16 18 20 22 25 28 32 36 40"
", or Φd@s (or d@s): bars of d at a spacing of s mm"},
      {k2010, "Φ@150", "refused: bars1: 'Φ@150' is not a bar group; use \"\" or nΦd (or nxd) with n 1 to 6 and d "
                       "one of 6 8 10 12 14 16 18 20 22 25 28 32 36 40"
", or Φd@s (or d@s): bars of d at a spacing of s mm"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    EXPECT_EQ(Bars1After(row.edition, row.typed), row.expected);
  }
}

TEST(BarSpacing, LaterGroupsNameTheirList) {
  FormState state;
  state.ComboBoxCode = k2010;
  try {
    ApplyInput(state, FindInput("bars3"), "Φ10@0");
    FAIL() << "Φ10@0 taken";
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(), "bars3: 第三种钢筋 Φ10@0：钢筋间距必须大于 0 mm");
  }
}

// A state in an edition with up to three groups typed as the command line
// types them.
FormState WithBars(int edition, const std::string& b, const std::vector<std::string>& groups, int steel = 1) {
  FormState state;
  state.ComboBoxCode = edition;
  state.ComboBox3 = steel;
  state.Edit2 = b;
  for (size_t g = 0; g < groups.size(); ++g) {
    ApplyInput(state, FindInput("bars" + std::to_string(g + 1)), groups[g]);
  }
  return state;
}

TEST(BarSpacing, AreaAndEquivalentDiameter) {
  // As = Σ ni × π/4 × di² with ni = b/s for a spacing group, shown to whole
  // mm² (1000/140 × 113.097 = 807.84);
  // deq = Σ ni di² / Σ ni νi di (GB 50010-2010 eq. 7.1.2-3), ν 1.0 for ribbed
  // HRB335, 0.7 for plain HPB300.
  const struct {
    const char* name;
    std::string b;
    std::vector<std::string> groups;
    int steel;
    int32_t As;
    double deq;
  } rows[] = {
      {"Φ12@150", "1000", {"Φ12@150"}, 1, 754, 12.0},
      {"Φ12@140", "1000", {"Φ12@140"}, 1, 808, 12.0},
      {"a strip 1500 wide", "1500", {"Φ12@150"}, 1, 1131, 12.0},
      {"additional bars at the same spacing", "1000", {"Φ12@150", "Φ10@150"}, 1, 1278, 244.0 / 22.0},
      {"two spacings", "1000", {"Φ12@200", "Φ10@100"}, 1, 1351, 1720.0 / 160.0},
      {"a counted group beside a spaced one", "1000", {"2Φ12", "Φ10@200"}, 1, 619, 788.0 / 74.0},
      {"plain bars", "1000", {"Φ10@150"}, 0, 524, 10.0 / 0.7},
      {"a beam's width", "200", {"Φ12@150"}, 1, 151, 12.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FormState state = WithBars(k2010, row.b, row.groups, row.steel);
    DesignData d;
    ReadMember(state, d);
    EXPECT_EQ(d.As, row.As);
    EXPECT_NEAR(d.deq, row.deq, 1e-12);
  }
}

TEST(BarSpacing, GroupsReadBackAsSpacings) {
  FormState state = WithBars(k2010, "1000", {"Φ12@150", "3Φ20", "φ8@200"});
  DesignData d;
  ReadMember(state, d);
  EXPECT_EQ(std::vector<int32_t>(d.barSpacing, d.barSpacing + 3), (std::vector<int32_t>{150, 0, 200}));
  EXPECT_EQ(std::vector<int32_t>(d.barCount, d.barCount + 3), (std::vector<int32_t>{0, 3, 0}));
  EXPECT_EQ(std::vector<int32_t>(d.barDiameter, d.barDiameter + 3), (std::vector<int32_t>{12, 20, 8}));
  // A group set back to a list item forgets its spacing.
  SelectBarItem(state, 0, BarItem("2Φ16"));
  ReadMember(state, d);
  EXPECT_EQ(d.barSpacing[0], 0);
  EXPECT_EQ(d.barCount[0], 2);
}

// The windows hand the typed text over as it stands: reading refuses it with
// the same message, before any line of the sheet.
TEST(BarSpacing, ReadingRefusesWhatTheListsCannotHold) {
  const struct {
    int edition;
    const char* text;
    const char* message;
  } rows[] = {
      {k2010, "Φ12@0", "第二种钢筋 Φ12@0：钢筋间距必须大于 0 mm"},
      {k2010, "Φ11@100",
       "第二种钢筋 Φ11@100：钢筋直径 11 mm 不在直径列表中（6、8、10、12、14、16、18、20、22、25、28、32、36、40 mm）"},
      {kEstablished, "Φ12@150",
       "第二种钢筋 Φ12@150：“GB 50010-2002 原报告”不接受按间距输入的钢筋，请改用“GB 50010-2002 按条文”或“GB "
       "50010-2010（2015年版）”或“GB/T 50010-2010（2024年版）”"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    FormState state = Member(0);
    state.ComboBoxCode = row.edition;
    SelectBarText(state, 1, row.text);
    DesignData d;
    RecordingView view;
    EXPECT_EQ(Press(state, d, view), row.message);
    EXPECT_TRUE(view.memo.empty());
  }
}

}  // namespace
}  // namespace crackcheck::testing

namespace crackcheck::testing {
namespace {


TEST(MemberKind, StripWidthWhenBIsNotGiven) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> inputs;
    const char* b;
  } rows[] = {
      {"a beam keeps the window's b", {{"code", "2010"}, {"kind", "beam"}}, "200"},
      {"a slab takes a one-metre strip", {{"code", "2010"}, {"kind", "slab"}}, "1000"},
      {"a wall takes a one-metre strip", {{"code", "2002-strict"}, {"kind", "wall"}}, "1000"},
      {"b given before the kind stays", {{"code", "2010"}, {"b", "1200"}, {"kind", "slab"}}, "1200"},
      {"b given after the kind stays", {{"code", "2010"}, {"kind", "wall"}, {"b", "800"}}, "800"},
      {"the list's text", {{"code", "2010"}, {"kind", "板"}}, "1000"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Given(row.inputs).Edit2, row.b);
  }
}

TEST(MemberKind, TheEstablishedReportTakesNone) {
  FormState state = Given({{"kind", "slab"}});
  try {
    CheckClauseOnlyInputs(state);
    FAIL() << "a slab taken by the established report";
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(),
                 "kind: --code 2002 (the established report) takes no member kind; use --code 2002-strict or 2010");
  }
  try {
    Given({{"kind", "plate"}});
    FAIL() << "plate taken";
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(), "kind: 'plate' is not one of: beam, slab, wall, ground-slab, 梁, 板, 墙, 地基上的板");
  }
}

// The lines a slab's or a wall's sheet writes about its strip, its steel and
// its moment; a beam with a spacing group writes its As over b.
TEST(BarSpacing, SheetLines) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> inputs;
    std::vector<std::string> lines;  // each must be on the sheet
    std::vector<std::string> absent;  // no line may start with these
  } rows[] = {
      {"a slab by spacing",
       {{"code", "2010"}, {"kind", "slab"}, {"h", "100"}, {"as", "20"}, {"bars1", "Φ12@140"}, {"mk", "13.239"},
        {"steel", "HRB400"}, {"concrete", "C30"}, {"cover", "15"}},
       {"构件形式：板，取 1 m 宽板带计算", "截面尺寸 b×h ＝ 1000×100 mm", "受拉钢筋 Φ12@140，As ＝ 1000/140 × 113.1 ＝ 808 mm²/m",
        "按荷载准永久组合计算的弯矩值 Mq ＝ 13.24 kN·m/m"},
       {"截面受拉纵筋配筋为", "受拉纵筋总面积"}},
      {"a wall, additional bars and plain bars",
       {{"code", "2002-strict"}, {"kind", "wall"}, {"h", "300"}, {"bars1", "Φ12@150"}, {"bars2", "10@150"},
        {"steel", "HPB235"}, {"mk", "40"}},
       {"构件形式：墙，取 1 m 宽墙带计算", "受拉钢筋 Φ12@150 + Φ10@150，As ＝ 1000/150 × 113.1 + 1000/150 × 78.5 ＝ 1278 mm²/m",
        "按荷载标准组合计算的弯矩值 Mk ＝ 40.00 kN·m/m"},
       {}},
      {"a counted group beside a spaced one",
       {{"code", "2010"}, {"kind", "slab"}, {"h", "150"}, {"bars1", "2Φ12"}, {"bars2", "Φ10@200"}, {"mk", "10"}},
       {"受拉钢筋 2Φ12 + Φ10@200，As ＝ 2 × 113.1 + 1000/200 × 78.5 ＝ 619 mm²/m"},
       {}},
      {"a strip wider than a metre",
       {{"code", "2010"}, {"kind", "slab"}, {"b", "1500"}, {"h", "150"}, {"bars1", "Φ12@150"}, {"mk", "10"}},
       {"构件形式：板，取 b ＝ 1500 mm 宽板带计算，每米宽的内力乘以 b / 1000 ＝ 1.500",
        "受拉钢筋 Φ12@150，As ＝ 1500/150 × 113.1 ＝ 1131 mm²"},
       {"构件形式：板，取 1 m 宽板带计算"}},
      {"a beam by spacing",
       {{"code", "2010"}, {"b", "300"}, {"bars1", "Φ20@100"}, {"mk", "90"}},
       {"构件形式：梁", "受拉钢筋 Φ20@100，As ＝ 300/100 × 314.2 ＝ 942 mm²", "按荷载准永久组合计算的弯矩值 Mq ＝ 90.00 kN·m"},
       {"构件形式：板", "构件形式：墙"}},
      {"a slab by count keeps the count lines",
       {{"code", "2010"}, {"kind", "slab"}, {"h", "120"}, {"bars1", "5Φ8"}, {"mk", "5"}},
       {"截面受拉纵筋配筋为 5Φ8", "受拉纵筋总面积 As ＝ 251 mm²/m", "构件形式：板，取 1 m 宽板带计算"},
       {"受拉钢筋"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FormState state = Given(row.inputs);
    DesignData d;
    RecordingView view;
    ASSERT_EQ(Press(state, d, view), "");
    for (const std::string& line : row.lines) EXPECT_TRUE(HasLine(view.memo, line)) << line;
    for (const std::string& start : row.absent) EXPECT_EQ(FindLine(view.memo, start), -1) << start;
  }
}

// The strip's σs takes the moment per metre times b/1000: the same member on
// a wider strip with proportionally more bars gives the same crack width
// (Φ10@125 gives a whole As on each strip: 628, 942 and 471 mm²).
TEST(MemberKind, StripWidthScalesTheActions) {
  const auto wMax = [](const std::string& b, const std::string& kind) {
    FormState state = Given({{"code", "2010"}, {"kind", kind}, {"b", b}, {"h", "200"}, {"bars1", "Φ10@125"},
                             {"mk", "30"}, {"load-case", "bending"}});
    DesignData d;
    RecordingView view;
    EXPECT_EQ(Press(state, d, view), "");
    return d.wMax;
  };
  EXPECT_NEAR(wMax("1000", "slab"), wMax("1500", "slab"), 1e-12);
  EXPECT_NEAR(wMax("1000", "wall"), wMax("750", "wall"), 1e-12);
  // A beam 1500 wide takes the moment as given: its stress is two thirds.
  EXPECT_LT(wMax("1500", "beam"), wMax("1000", "beam"));
}

}  // namespace
}  // namespace crackcheck::testing

#include "checks/minimum_steel.h"
#include "checks/suggest.h"

namespace crackcheck::testing {
namespace {

// Every suggestion for a slab or a wall keeps the detailing rules (bars of at
// least 8 mm; spacing within GB 50010-2010 9.1.3 for slabs, 9.4.4 for walls)
// and ρmin, comes lightest first, and entered back into the bar lists gives
// the same As and ωmax, bit for bit.
TEST(BarSpacingSuggestions, KeepTheRulesAndComputeTheSameEnteredBack) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> inputs;
    int32_t largestSpacing;  // the rule, worked out here
  } rows[] = {
      {"thin slab", {{"code", "2010"}, {"kind", "slab"}, {"h", "100"}, {"as", "20"}, {"cover", "15"},
                     {"mk", "13.239"}, {"steel", "HRB400"}, {"concrete", "C30"}}, 200},
      {"slab 150", {{"code", "2010"}, {"kind", "slab"}, {"h", "150"}, {"mk", "25"}, {"steel", "HRB400"}}, 200},
      {"slab 160: 1.5 h", {{"code", "2002-strict"}, {"kind", "slab"}, {"h", "160"}, {"mk", "30"},
                           {"steel", "HRB335"}, {"environment", "2a"}}, 240},
      {"thick slab: 250", {{"code", "2010"}, {"kind", "slab"}, {"h", "300"}, {"mk", "80"}, {"steel", "HRB400"}}, 250},
      {"basement wall", {{"code", "2010"}, {"kind", "wall"}, {"h", "300"}, {"as", "40"}, {"cover", "30"},
                         {"mk", "90"}, {"steel", "HRB400"}, {"environment", "2b"}}, 300},
      {"tank wall, eccentric tension", {{"code", "2010"}, {"kind", "wall"}, {"h", "250"}, {"load-case",
                                         "eccentric-tension"}, {"mk", "30"}, {"nk", "60"}, {"steel", "HRB400"},
                                        {"environment", "2a"}}, 300},
      {"wall, eccentric compression", {{"code", "2002-strict"}, {"kind", "wall"}, {"h", "400"},
                                       {"load-case", "eccentric-compression"}, {"mk", "150"}, {"nk", "100"},
                                       {"length", "3600"}}, 300},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const FormState state = Given(row.inputs);
    const SuggestResult found = SuggestBars(state, {}, 20);
    ASSERT_FALSE(found.passing.empty()) << (found.firstError ? CommandLineText(*found.firstError) : "");
    int32_t previousAs = 0;
    for (const Suggestion& s : found.passing) {
      SCOPED_TRACE(s.bars.Text());
      EXPECT_GE(s.As, previousAs);
      previousAs = s.As;
      EXPECT_GT(s.bars.BarSpacing(), 0);
      EXPECT_LE(s.bars.BarSpacing(), row.largestSpacing);
      for (int g = 0; g < 3; ++g) {
        if (s.bars.spacing[g] > 0) {
          EXPECT_GE(s.bars.diameter[g], 8);
        }
      }
      EXPECT_GE(s.rho, s.rhoMin);
      FormState entered = state;
      ApplySuggestion(entered, s.bars);
      DesignData d;
      RecordingView view;
      ASSERT_EQ(Press(entered, d, view), "");
      EXPECT_EQ(d.As, s.As);
      EXPECT_EQ(d.asTens, s.as);
      EXPECT_EQ(d.wMax, s.wMax);  // bit for bit: the same arithmetic
      // The sheet's bar line names the groups as the lists hold them.
      std::string groups;
      for (const std::string& item : s.bars.Items()) {
        if (!item.empty()) groups += (groups.empty() ? "" : " + ") + item;
      }
      EXPECT_NE(FindLine(view.memo, "受拉钢筋 " + groups + "，As ＝ "), -1);
    }
  }
}

// The texts of arrangements by spacing: the window's suggestion list and the
// command line print Text, the bar lists take Items.
TEST(BarSpacingSuggestions, ArrangementTexts) {
  BarArrangement one;
  one.diameter[0] = 12;
  one.spacing[0] = 150;
  EXPECT_EQ(one.Text(), "Φ12@150");
  EXPECT_EQ(one.BarSpacing(), 150);
  BarArrangement two;
  two.diameter = {14, 12, 0};
  two.spacing = {300, 300, 0};
  EXPECT_EQ(two.Text(), "Φ12/Φ14@150");
  EXPECT_EQ(two.BarSpacing(), 150);
  EXPECT_EQ(two.Items(), (std::array<std::string, 3>{"Φ14@300", "Φ12@300", ""}));
  BarArrangement counted;
  counted.count = {3, 2, 0};
  counted.diameter = {20, 16, 0};
  EXPECT_EQ(counted.Text(), "3Φ20 + 2Φ16");
  EXPECT_EQ(counted.BarSpacing(), 0);
}

}  // namespace
}  // namespace crackcheck::testing

namespace crackcheck::testing {
namespace {

// Published slab and wall sheets by spacing (GB 50010-2002 8.1.2, standard
// combination, checked here with --code 2002-strict on a one-metre strip):
// the book's values against ours, each within the book's print rounding or
// with the reason it differs.
TEST(BarSpacing, PublishedSlabAndWallExamples) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> inputs;
    int32_t As;
    double sigma, sigmaTolerance;
    double psi, psiTolerance;
    double wMax, wMaxTolerance;
    double bookEs;  // the Es the book took where it is not the code's, else 0
  } rows[] = {
      // Basement exterior wall, 360docs.net/doc/034234986: h 250, h0 205, c 35,
      // C35, HRB400 Φ16@100, Mk 20.74 kN·m/m; the book takes As = 2010.62 with
      // π as we do (shown 2011), σsk 57.826, ρte 0.016085, ψ 0.2 (from
      // -0.437), ωmax 0.017739 mm; 20.74·10⁶/(0.87×205×2010.62) is 57.837,
      // so the book's σsk and ωmax sit 0.02 % under ours.
      {"basement wall Φ16@100",
       {{"code", "2002-strict"}, {"kind", "wall"}, {"h", "250"}, {"as", "45"}, {"cover", "35"},
        {"concrete", "C35"}, {"steel", "HRB400"}, {"bars1", "Φ16@100"}, {"mk", "20.74"}},
       2011, 57.826, 0.015, 0.2, 0, 0.017739, 0.000005, 0},
      // Stair slab, m.yrrf.cn/wenku/rdbrv/MKd5zr2b04: h 180, h0 157, c 20, C30,
      // plain Φ16@125 (ν 0.7, deq 22.9), Mk 30.96 kN·m/m; σsk 140.92, ρte
      // 0.0179, ψ 0.581, ωmax 0.12 mm. The book takes Es = 2.0×10⁵ for the
      // plain bars, the code (table 4.2.4) 2.1×10⁵: ours 0.115 mm, which
      // times 2.1/2.0 is the book's 0.12.
      {"stair slab Φ16@125, plain bars",
       {{"code", "2002-strict"}, {"kind", "slab"}, {"h", "180"}, {"as", "23"}, {"cover", "20"},
        {"concrete", "C30"}, {"steel", "HPB235"}, {"bars1", "Φ16@125"}, {"mk", "30.96"}},
       1608, 140.92, 0.05, 0.581, 0.0005, 0.115, 0.0005, 2.0e5},
      // Tank wall, 360docs.net/doc/8316831402: h 550, h0 525, c 30, C30,
      // HRB335 Φ20@100 (As 3140, π as 3.14), Mk 200 kN·m/m; σsk 139.451, ρte
      // 0.011, ψ 0.27… (the page is cut there), ωmax 0.0807 mm. Ours takes
      // As = 10 × 314.159 = 3141.59: σsk = 139.451 × 3140/3141.59 = 139.380
      // and ωmax 0.0806, ψ 0.2795 (As cancels in ρte σsk).
      {"tank wall Φ20@100",
       {{"code", "2002-strict"}, {"kind", "wall"}, {"h", "550"}, {"as", "25"}, {"cover", "30"},
        {"concrete", "C30"}, {"steel", "HRB335"}, {"bars1", "Φ20@100"}, {"mk", "200"}},
       3142, 139.380, 0.0005, 0.275, 0.005, 0.0806, 0.00005, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FormState state = Given(row.inputs);
    DesignData d;
    RecordingView view;
    ASSERT_EQ(Press(state, d, view), "");
    EXPECT_EQ(d.As, row.As);
    EXPECT_NEAR(d.sigmaSk, row.sigma, row.sigmaTolerance);
    EXPECT_NEAR(d.psi, row.psi, row.psiTolerance);
    EXPECT_NEAR(d.wMax, row.wMax, row.wMaxTolerance);
    // With the book's Es, the book's ωmax to its two digits (0.12 mm).
    if (row.bookEs > 0) {
      EXPECT_NEAR(d.wMax * d.Es / row.bookEs, 0.12, 0.005);
    }
  }
}

}  // namespace
}  // namespace crackcheck::testing

namespace crackcheck::testing {
namespace {

// A text typed into a bar list that is neither an item nor a spacing group is
// refused naming the list, in every edition.
TEST(BarSpacing, TypedTextThatIsNoBarGroup) {
  for (const int edition : {kEstablished, k2010}) {
    FormState state = Member(0);
    state.ComboBoxCode = edition;
    SelectBarText(state, 0, "3x20");
    DesignData d;
    RecordingView view;
    EXPECT_EQ(Press(state, d, view), "第一种钢筋 “3x20”不是钢筋组：请从列表中选择，或按间距输入，如 Φ12@150");
  }
}

// As = Σ ni π di²/4 in the clause editions, carried unrounded and shown to
// whole mm²; the established report keeps π as 3.14 and rounds once, a half
// to even. Hand values: 3π·100 = 942.478, 4π·121 = 1520.53, 4π·156.25 =
// 1963.495 (table A.0.1's 1964 is 4 × 490.9), 8π·196 = 4926.017, 5π·16 =
// 251.327; at 3.14: 4Φ25 1962.5 → 1962, 4Φ22 1519.76 → 1520, 1Φ10 78.5 → 78.
TEST(BarSpacing, SteelAreaWithPi) {
  const struct {
    int edition;
    std::vector<std::string> groups;
    int32_t As;
    long double area;
  } rows[] = {
      {k2010, {"3Φ20"}, 942, 942.4777960769379715L},
      {k2010, {"4Φ22"}, 1521, 1520.5308443374599274L},
      {k2010, {"4Φ25"}, 1963, 1963.4954084936207740L},
      {k2010, {"6Φ28", "2Φ28"}, 4926, 4926.0172808287958L},
      {k2010, {"8Φ28"}, 4926, 4926.0172808287958L},
      {k2010, {"5Φ8"}, 251, 251.32741228718345908L},
      {0, {"4Φ25"}, 1962, 1962},
      {0, {"4Φ22"}, 1520, 1520},
      {0, {"1Φ10"}, 78, 78},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.edition) + " " + row.groups.front());
    FormState state = WithBars(row.edition, "200", row.groups, 1);
    DesignData d;
    ReadMember(state, d);
    EXPECT_EQ(d.As, row.As);
    EXPECT_NEAR(static_cast<double>(d.steelArea), static_cast<double>(row.area), 1e-9);
  }
  // One bar's area on the bar line to one decimal: Φ8 50.3, Φ12 113.1.
  FormState state = Given({{"code", "2010"}, {"kind", "slab"}, {"h", "120"}, {"bars1", "Φ8@150"}, {"mk", "5"}});
  DesignData d;
  RecordingView view;
  ASSERT_EQ(Press(state, d, view), "");
  EXPECT_TRUE(HasLine(view.memo, "受拉钢筋 Φ8@150，As ＝ 1000/150 × 50.3 ＝ 335 mm²/m"));
}

}  // namespace
}  // namespace crackcheck::testing
