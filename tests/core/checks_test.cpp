// SPDX-License-Identifier: MIT
// What each load case puts into the report: the bending and axial tension
// areas, the area-and-centroid step of the eccentric checks, the eccentricity,
// and the flange height limit of eccentric compression.
#include "tests/core/report_harness.h"

namespace crackcheck::testing {
namespace {

const std::string kRhoFormula =
    "      ρte ＝ As / Ate    （混凝土规范 8.1.2－4）" + kIdeo + "             ";
const std::string kYsTitle = "截面重心到受压区或受拉较小边纵向钢筋合力点的距离 ys＇";

// The memo lines between the ρte formula line and the ρte value line.
std::vector<std::string> AreaBlock(const std::vector<std::string>& memo) {
  const int from = FindLine(memo, kRhoFormula);
  const int to = FindLine(memo, "ρte ＝ As / Ate ＝");
  EXPECT_GE(from, 0);
  EXPECT_GT(to, from);
  if (from < 0 || to <= from) return {};
  return std::vector<std::string>(memo.begin() + from + 1, memo.begin() + to);
}

struct Section {
  int item;  // section-type list
  const char* b;
  const char* h;
  const char* bfTop;
  const char* hfTop;
  const char* bfBottom;
  const char* hfBottom;
};

FormState WithSection(int loadCaseItem, const Section& s) {
  FormState state = Member(loadCaseItem);
  state.ComboBox4 = s.item;
  state.Edit2 = s.b;
  state.Edit3 = s.h;
  state.Edit4 = s.bfTop;
  state.Edit5 = s.hfTop;
  state.Edit6 = s.bfBottom;
  state.Edit7 = s.hfBottom;
  return state;
}

TEST(BendingCheck, AreaLinePerSectionType) {
  struct Row {
    Section section;
    double ate;
    std::string line;
  };
  const Row rows[] = {
      {{0, "200", "400", "1000", "100", "1000", "100"}, 40000,
       "      Ate ＝ 0.5 * b * h ＝ 0.5*200*400 ＝      40000mm"},
      // The upper flange never enters the bending area.
      {{1, "200", "400", "1000", "100", "1000", "100"}, 40000,
       "      Ate ＝ 0.5 * b * h ＝ 0.5*200*400 ＝      40000mm"},
      {{2, "200", "500", "1000", "100", "400", "100"}, 70000,
       "      Ate ＝ 0.5 * b * h + (bf - b) * hf ＝ 0.5*200*500+(400-200)*100 ＝      70000"},
      {{3, "200", "500", "1000", "100", "400", "100"}, 70000,
       "      Ate ＝ 0.5 * b * h + (bf - b) * hf ＝ 0.5*200*500+(400-200)*100 ＝      70000"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.section.item);
    FormState state = WithSection(0, row.section);
    DesignData data;
    RecordingView view;
    ASSERT_EQ(Press(state, data, view), "");
    EXPECT_EQ(AreaBlock(view.memo), std::vector<std::string>{row.line});
    EXPECT_EQ(data.Ate, row.ate);
  }
}

TEST(AxialTensionCheck, GrossAreaWithoutAreaLines) {
  struct Row {
    Section section;
    double ate;
    std::string rhoLine;
  };
  // Heights of absent flanges are set to 300 and must not count.
  const Row rows[] = {
      {{0, "200", "400", "1000", "300", "1000", "300"}, 80000,
       "ρte ＝ As / Ate ＝ 942/     80000 ＝ 0.01178" + kIdeo},
      {{1, "200", "400", "1000", "100", "1000", "300"}, 160000,
       "ρte ＝ As / Ate ＝ 942/    160000 ＝ 0.00589" + kIdeo},
      {{2, "200", "400", "1000", "300", "1000", "100"}, 160000,
       "ρte ＝ As / Ate ＝ 942/    160000 ＝ 0.00589" + kIdeo},
      // 942 / 240000 is stored just below 0.003925 and so prints 0.00392.
      {{3, "200", "400", "1000", "100", "1000", "100"}, 240000,
       "ρte ＝ As / Ate ＝ 942/    240000 ＝ 0.00392" + kIdeo},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.section.item);
    FormState state = WithSection(2, row.section);
    DesignData data;
    RecordingView view;
    ASSERT_EQ(Press(state, data, view), "");
    EXPECT_EQ(AreaBlock(view.memo), std::vector<std::string>{});
    EXPECT_TRUE(HasLine(view.memo, row.rhoLine));
    EXPECT_EQ(data.Ate, row.ate);
    EXPECT_TRUE(HasLine(view.memo, "轴心受拉：σsk ＝ Nk / As  "));
    EXPECT_TRUE(HasLine(view.memo, "σsk ＝      90000/942 ＝   96N/mm" + kSq));
    EXPECT_NEAR(data.sigmaSk, 95.5414, 1e-4);
  }
}

TEST(CentroidStep, AreaAndYsLinesPerSectionType) {
  struct Row {
    Section section;
    double ate;
    int ys;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {{0, "200", "400", "1000", "300", "1000", "300"},
       40000,
       165,
       {"      Ate ＝0.5* b * h ＝ 0.5*200*400 ＝      40000mm", kYsTitle,
        " ys ＝ h - 0.5 * b * h ^ 2 / (b * h) - as＇ =" + kIdeo,
        "    ＝ 400 - 0.5 * 200 * 400 ^ 2 / (200 * 400) - 35 = 165 mm"}},
      {{1, "200", "400", "1000", "100", "1000", "300"},
       120000,
       90,
       {"      Ate ＝0.5* b * h + (bf\" - b) * hf\" ＝ 0.5*200*400+(1000-200)*100 ＝     120000",
        kYsTitle, " ys ＝h - 0.5 * [b * h ^ 2 + (bf＇ - b) * (2 * h - hf＇) * hf＇] ",
        "       / [bf＇ * hf＇ + b * (h - hf＇)] - as＇" + kIdeo,
        "    ＝400 - 0.5 * [200 * 400 ^ 2 + (1000 - 200) * (2 * 400 - 100) * 100] ",
        "       / [1000＇ * 100＇ + 200 * (400 - 100＇)] - 35＇= 90" + kIdeo + "mm"}},
      {{2, "200", "400", "1000", "300", "1000", "100"},
       120000,
       240,
       {kYsTitle, "ys ＝ h - 0.5*[b * h^2 + (bf - b) * hf^2] / [b*(h - hf) + bf * hf] - as＇",
        kIdeo + " ＝ 400 - 0.5*[200 * 400^2 + (1000 - 200) * 100^2] / [200*(400 - 100) + 1000 * "
                "100] - 35 = 240 mm",
        "      Ate ＝ 0.5* b * h + (bf - b) * hf ＝ 0.5*200*400+(1000-200)*100 ＝     120000"}},
      {{3, "200", "400", "1000", "100", "1000", "100"},
       200000,
       165,
       {"      Ate ＝0.5* b * h + (bf - b) * hf + (bf\" - b) * hf\" ＝ "
        "0.5*200*400+(1000-200)*100 +(1000-200)*100＝     200000",
        kYsTitle,
        "ys = h - 0.5 * [b * h ^ 2 + (bf - b) * hf ^ 2 + (bf＇ - b) * (2 * h- hf＇) * hf＇]",
        "   = [bf＇ * hf＇ + b * (h - hf - Hf＇) + bf * hf] - as＇",
        "   =400 - 0.5 * [200 * 400 ^ 2 + (1000 - 200) * 100 ^ 2 + (1000 - 200) * (2 * 400- 100) "
        "* 100]",
        "   =[1000 * 100 + 200 * (400- 100- 100) + 1000 * 100] - 35 = 165 mm＇"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.section.item);
    FormState state = WithSection(3, row.section);
    DesignData data;
    RecordingView view;
    ASSERT_EQ(Press(state, data, view), "");
    EXPECT_TRUE(SameLines(AreaBlock(view.memo), row.lines));
    EXPECT_EQ(data.Ate, row.ate);
    EXPECT_EQ(data.ys, row.ys);
  }
}

TEST(CentroidStep, YsHalvesGoToEven) {
  struct Row {
    const char* h;
    std::string line;
  };
  const Row rows[] = {
      {"401", "    ＝ 401 - 0.5 * 200 * 401 ^ 2 / (200 * 401) - 35 = 166 mm"},  // 165.5
      {"403", "    ＝ 403 - 0.5 * 200 * 403 ^ 2 / (200 * 403) - 35 = 166 mm"},  // 166.5
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.h);
    FormState state = Member(3);
    state.Edit3 = row.h;
    DesignData data;
    RecordingView view;
    ASSERT_EQ(Press(state, data, view), "");
    EXPECT_TRUE(HasLine(view.memo, row.line));
    EXPECT_EQ(data.ys, 166);
  }
}

TEST(EccentricChecks, EccentricityRoundsHalfToEven) {
  struct Row {
    int loadCaseItem;
    const char* mk;
    const char* nk;
    int e0;
  };
  const Row rows[] = {
      {3, "1", "16", 62},    // 62.5
      {3, "3", "16", 188},   // 187.5
      {3, "10", "90", 111},  // 111.1
      {1, "1", "400", 2},    // 2.5
      {1, "3", "400", 8},    // 7.5
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.mk) + "/" + row.nk);
    FormState state = Member(row.loadCaseItem);
    state.Edit8 = row.mk;
    state.Edit11 = row.nk;
    DesignData data;
    RecordingView view;
    ASSERT_EQ(Press(state, data, view), "");
    EXPECT_TRUE(HasLine(view.memo, "轴向力对截面重心的偏心距为 eo = " + std::to_string(row.e0) + " "));
    EXPECT_EQ(data.e0, row.e0);
    EXPECT_EQ(data.ePrime, row.e0 + 165);
  }
}

TEST(EccentricTensionCheck, WorkedValues) {
  FormState state = Member(3);
  DesignData data;
  RecordingView view;
  ASSERT_EQ(Press(state, data, view), "");
  EXPECT_EQ(data.alphaCr, 2.4);
  EXPECT_EQ(data.e0, 1000);
  EXPECT_EQ(data.ys, 165);
  EXPECT_EQ(data.ePrime, 1165);
  EXPECT_NEAR(data.sigmaSk, 337.2901, 1e-4);
}

TEST(EccentricCompressionCheck, WorkedValues) {
  FormState state = Member(1);
  DesignData data;
  data.gammaF = 5.0;
  RecordingView view;
  ASSERT_EQ(Press(state, data, view), "");
  EXPECT_EQ(data.alphaCr, 2.1);
  EXPECT_EQ(data.e0, 1000);
  EXPECT_EQ(data.ePrime, 1165);
  EXPECT_EQ(data.gammaF, 0.0);
  EXPECT_EQ(data.z, 313);
  EXPECT_NEAR(data.sigmaSk, 260.0680, 1e-4);
  // A rectangle has neither the flange height limit nor a γf' value line.
  EXPECT_EQ(FindLine(view.memo, "当 hf’"), -1);
  EXPECT_EQ(FindLine(view.memo, "γf’ ＝"), -1);
}

TEST(EccentricCompressionCheck, UpperFlangeAboveTheLimitIsLowered) {
  // T section b 200, h 498 (h0 463), hf' 120 > 0.2 × 463 = 92.6: lowered to 93.
  FormState state = Member(1);
  state.ComboBox4 = 1;
  state.Edit3 = "498";
  state.Edit5 = "120";
  DesignData data;
  RecordingView view;
  ASSERT_EQ(Press(state, data, view), "");
  const int title = FindLine(view.memo, "受压翼缘面积与腹板有效面积的比值 γf");
  ASSERT_GE(title, 0);
  ASSERT_LT(title + 2, static_cast<int>(view.memo.size()));
  EXPECT_EQ(view.memo[title + 1], "当 hf’ ＞ 0.2 * ho 时，取 hf’ ＝ 0.2 * 463 ＝ 93mm");
  EXPECT_EQ(view.memo[title + 2],
            "γf’ ＝ (bf’ - b) * hf’ / (b * ho) ＝ (1000-200)*93/(200*463) ＝ 0.80" + kIdeo);
  EXPECT_EQ(data.hfTop, 93);
  EXPECT_NEAR(data.gammaF, 800.0 * 93 / (200.0 * 463), 1e-12);
  // The area and ys lines come before the limit and show the entered 120.
  EXPECT_TRUE(HasLine(view.memo,
                      "      Ate ＝0.5* b * h + (bf\" - b) * hf\" ＝ 0.5*200*498+(1000-200)*120 ＝     145800"));
  EXPECT_TRUE(HasLine(view.memo, "       / [1000＇ * 120＇ + 200 * (498 - 120＇)] - 35＇= 121" + kIdeo + "mm"));
  EXPECT_EQ(data.Ate, 145800.0);
  EXPECT_EQ(data.ys, 121);
}

TEST(EccentricCompressionCheck, FlangeAtTheLimitIsNotLowered) {
  // 93 = 0.2 × 465: no limit line, γf' uses 93.
  FormState state = Member(1);
  state.ComboBox4 = 1;
  state.Edit3 = "500";
  state.Edit5 = "93";
  DesignData data;
  RecordingView view;
  ASSERT_EQ(Press(state, data, view), "");
  const int title = FindLine(view.memo, "受压翼缘面积与腹板有效面积的比值 γf");
  ASSERT_GE(title, 0);
  ASSERT_LT(title + 1, static_cast<int>(view.memo.size()));
  EXPECT_EQ(view.memo[title + 1],
            "γf’ ＝ (bf’ - b) * hf’ / (b * ho) ＝ (1000-200)*93/(200*465) ＝ 0.80" + kIdeo);
  EXPECT_EQ(FindLine(view.memo, "当 hf’"), -1);
  EXPECT_EQ(data.hfTop, 93);
  EXPECT_NEAR(data.gammaF, 0.8, 1e-15);
}

}  // namespace
}  // namespace crackcheck::testing
