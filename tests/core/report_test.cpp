// SPDX-License-Identifier: MIT
// The crack width report as the compute button writes it: whole reports against
// golden files, the steps every load case shares (ρte and ψ floors, the ψ
// choice, the number formatting), dispatch, and where a run-time error stops.
#include <functional>

#include "tests/core/report_harness.h"

namespace crackcheck::testing {
namespace {

const std::string kPsiIntro = "裂缝间纵向受拉钢筋应变不均匀系数 ψ，按混凝土规范式 8.1.2－2 计算：";
const std::string kWIntro = "最大裂缝宽度 ωmax，按混凝土规范式 8.1.2－1 计算";
const std::string kWFormula = " ωmax ＝ αcr * ψ * σsk * (1.9 * c + 0.08 * deq / ρte ) / Es";
const std::string kRhoFloor = "在最大裂缝宽度计算中，当 ρte ＜ 0.01 时，取 ρte ＝ 0.01";
const std::string kPsiFloor = "因为 ψ < 0.2 所以取  ψ = 0.2";
const std::string kRhoFormula = "      ρte ＝ As / Ate    （混凝土规范 8.1.2－4）" + kIdeo + "             ";
const std::string kSigmaIntro = "按荷载效应的标准组合计算的纵向受拉钢筋的等效应力 σsk，按下列公式计算：";

// The bending member of the worked example: 200 × 500, h0 465, ribbed 3Φ20
// (As 942, deq 20), C20, HRB335, Mk 90.
FormState WorkedBending() {
  FormState state = Member(0);
  state.Edit3 = "500";
  state.ComboBox5 = 1;
  return state;
}

struct GoldenCase {
  const char* file;
  std::function<FormState()> member;
  const char* status;
};

TEST(ReportGolden, WholeReportAndStatusPerLoadCase) {
  const GoldenCase cases[] = {
      {"bending_rect.txt", WorkedBending, " ωmax ＝  0.287 mm"},
      {"axial_tension_rect.txt", [] { return Member(2); }, " ωmax ＝  0.066 mm"},
      {"eccentric_tension_rect.txt", [] { return Member(3); }, " ωmax ＝  0.570 mm"},
      {"eccentric_compression_rect.txt", [] { return Member(1); }, " ωmax ＝  0.370 mm"},
      {"eccentric_compression_tbeam.txt",
       [] {
         FormState s = Member(1);
         s.ComboBox4 = 1;
         s.Edit3 = "498";
         s.Edit5 = "120";
         return s;
       },
       " ωmax ＝  0.257 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    FormState state = c.member();
    DesignData data;
    RecordingView view;
    view.memo = {"report of an earlier computation"};
    view.status = "earlier";
    ASSERT_EQ(Press(state, data, view), "");
    EXPECT_TRUE(SameLines(view.memo, ReadGolden(c.file)));
    EXPECT_EQ(view.clears, 1);
    EXPECT_EQ(view.status, c.status);
    EXPECT_EQ(view.statusWrites, 1);
  }
}

TEST(ReportGolden, WorkedBendingFields) {
  FormState state = WorkedBending();
  DesignData data;
  RecordingView view;
  ASSERT_EQ(Press(state, data, view), "");
  EXPECT_EQ(data.alphaCr, 2.1);
  EXPECT_EQ(data.Ate, 50000.0);
  EXPECT_EQ(data.rhoTe, 942.0 / 50000.0);
  EXPECT_NEAR(data.sigmaSk, 236.1671, 1e-4);
  EXPECT_NEAR(data.psi, 0.875025, 1e-6);
  EXPECT_NEAR(data.wMax, 0.2873, 5e-5);
}

TEST(ReportPsi, ChoiceOneReplacesFormulaLines) {
  FormState state = WorkedBending();
  state.ComboBox9 = 1;
  DesignData data;
  RecordingView view;
  ASSERT_EQ(Press(state, data, view), "");

  // The computed ψ line and the ωmax heading give way to the one line "ψ ＝ 1.0".
  std::vector<std::string> expected = ReadGolden("bending_rect.txt");
  ASSERT_EQ(expected.size(), 30u);
  expected.erase(expected.begin() + 26, expected.begin() + 28);
  expected.insert(expected.begin() + 26, "ψ ＝ 1.0");
  expected.back() = "      ＝ 2.1*1.000* 236*(1.9*25+0.08*20.0/0.0188)/    200000 ＝ 0.328mm";
  EXPECT_TRUE(SameLines(view.memo, expected));
  EXPECT_FALSE(HasLine(view.memo, kWIntro));
  EXPECT_EQ(data.psi, 1.0);
  EXPECT_EQ(view.status, " ωmax ＝  0.328 mm");
}

// ρte exactly 0.01 is not raised; ψ above 1.0 is not capped.
TEST(ReportRho, ExactlyOneHundredthIsKept) {
  FormState state = WorkedBending();
  state.Edit3 = "314";
  SelectBarItem(state, 0, BarItem("1Φ20"));
  DesignData data;
  RecordingView view;
  ASSERT_EQ(Press(state, data, view), "");
  ASSERT_EQ(data.As, 314);
  const auto& m = view.memo;
  const int rho = FindLine(m, "ρte ＝ As / Ate ＝");
  ASSERT_GE(rho, 0);
  EXPECT_EQ(m[rho], "ρte ＝ As / Ate ＝ 314/     31400 ＝ 0.01000" + kIdeo);
  EXPECT_EQ(m[rho + 1], kSigmaIntro);
  EXPECT_FALSE(HasLine(m, kRhoFloor));
  EXPECT_TRUE(HasLine(m, "σsk ＝   90000000/(0.87*279*314) ＝ 1181N/mm" + kSq));
  EXPECT_TRUE(HasLine(m, "ψ ＝ 1.1 - 0.65 * ftk / (ρte * σsk) ＝ 1.1-0.65*1.54/(0.010*1181) ＝ 1.015"));
  EXPECT_FALSE(HasLine(m, kPsiFloor));
  EXPECT_EQ(m.back(), "      ＝ 2.1*1.015*1181*(1.9*25+0.08*20.0/0.0100)/    200000 ＝ 2.612mm");
  EXPECT_EQ(data.rhoTe, 0.01);
  EXPECT_GT(data.psi, 1.0);
  EXPECT_EQ(view.status, " ωmax ＝  2.612 mm");
}

TEST(ReportRho, BelowOneHundredthIsRaisedAfterItsLine) {
  struct Row {
    const char* b;
    const char* h;
    std::string rhoLine;
  };
  const Row rows[] = {
      // 942 / 100000
      {"200", "1000", "ρte ＝ As / Ate ＝ 942/    100000 ＝ 0.00942" + kIdeo},
      // A negative area gives a negative ratio, raised all the same.
      {"-200", "500", "ρte ＝ As / Ate ＝ 942/    -50000 ＝ -0.01884" + kIdeo},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.rhoLine);
    FormState state = WorkedBending();
    state.Edit2 = row.b;
    state.Edit3 = row.h;
    DesignData data;
    RecordingView view;
    ASSERT_EQ(Press(state, data, view), "");
    const auto& m = view.memo;
    const int rho = FindLine(m, "ρte ＝ As / Ate ＝");
    ASSERT_GE(rho, 0);
    ASSERT_LT(rho + 2, static_cast<int>(m.size()));
    EXPECT_EQ(m[rho], row.rhoLine);
    EXPECT_EQ(m[rho + 1], kRhoFloor);
    EXPECT_EQ(m[rho + 2], kSigmaIntro);
    const int psi = FindLine(m, "ψ ＝ 1.1 - 0.65");
    ASSERT_GE(psi, 0);
    EXPECT_NE(m[psi].find("/(0.010*"), std::string::npos) << m[psi];
    EXPECT_NE(m.back().find("/0.0100)/"), std::string::npos) << m.back();
    EXPECT_EQ(data.rhoTe, 0.01);
  }
}

// Axial tension on the default 200 × 400 section, plain 3Φ20: ρte 0.011775.
TEST(ReportPsi, BelowPointTwoIsRaisedAfterTheFormulaLine) {
  struct Row {
    const char* nk;
    std::string psiLine;
    std::string wLine;
  };
  const Row rows[] = {
      {"80", "ψ ＝ 1.1 - 0.65 * ftk / (ρte * σsk) ＝ 1.1-0.65*1.54/(0.012*  85) ＝ 0.099",
       "      ＝ 2.7*0.200*  85*(1.9*25+0.08*28.6/0.0118)/    200000 ＝ 0.055mm"},
      {"20", "ψ ＝ 1.1 - 0.65 * ftk / (ρte * σsk) ＝ 1.1-0.65*1.54/(0.012*  21) ＝ -2.904",
       "      ＝ 2.7*0.200*  21*(1.9*25+0.08*28.6/0.0118)/    200000 ＝ 0.014mm"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.nk);
    FormState state = Member(2);
    state.Edit11 = row.nk;
    DesignData data;
    RecordingView view;
    ASSERT_EQ(Press(state, data, view), "");
    const auto& m = view.memo;
    const int psi = FindLine(m, "ψ ＝ 1.1 - 0.65");
    ASSERT_GE(psi, 0);
    ASSERT_EQ(m.size(), static_cast<size_t>(psi + 5));
    EXPECT_EQ(m[psi], row.psiLine);
    EXPECT_EQ(m[psi + 1], kWIntro);
    EXPECT_EQ(m[psi + 2], kPsiFloor);
    EXPECT_EQ(m[psi + 3], kWFormula);
    EXPECT_EQ(m[psi + 4], row.wLine);
    EXPECT_EQ(data.psi, 0.2);
  }
}

TEST(ReportFormat, AreaWithHalfRoundsAwayFromZero) {
  // 0.5 × 201 × 401 = 40300.5 is printed as 40301, in the area and the ρte line.
  FormState state = WorkedBending();
  state.Edit2 = "201";
  state.Edit3 = "401";
  DesignData data;
  RecordingView view;
  ASSERT_EQ(Press(state, data, view), "");
  EXPECT_EQ(data.Ate, 40300.5);
  EXPECT_TRUE(HasLine(view.memo, "      Ate ＝ 0.5 * b * h ＝ 0.5*201*401 ＝      40301mm"));
  EXPECT_TRUE(HasLine(view.memo, "ρte ＝ As / Ate ＝ 942/     40301 ＝ 0.02337" + kIdeo));
}

TEST(ReportFormat, TinyNegativesPrintWithoutSign) {
  // Mk −0.001 kN·m with ψ taken as 1.0: σsk ≈ −0.0026 and ωmax ≈ −3.6e-6.
  FormState state = WorkedBending();
  state.Edit8 = "-0.001";
  state.ComboBox9 = 1;
  DesignData data;
  RecordingView view;
  ASSERT_EQ(Press(state, data, view), "");
  const auto& m = view.memo;
  EXPECT_TRUE(HasLine(m, "按荷载效应的标准组合计算的弯距值 Mk ＝       0.00kN·m"));
  EXPECT_TRUE(HasLine(m, "σsk ＝      -1000/(0.87*465*942) ＝    0N/mm" + kSq));
  EXPECT_EQ(m.back(), "      ＝ 2.1*1.000*   0*(1.9*25+0.08*20.0/0.0188)/    200000 ＝ 0.000mm");
  EXPECT_LT(data.wMax, 0.0);
  EXPECT_EQ(view.status, " ωmax ＝  0.000 mm");
}

TEST(ReportHeader, EmptyMemberIdLeavesTheLabelAlone) {
  FormState state = Member(0);
  state.Edit10 = "";
  DesignData data;
  RecordingView view;
  ASSERT_EQ(Press(state, data, view), "");
  ASSERT_GE(view.memo.size(), 2u);
  EXPECT_EQ(view.memo[1], "裂缝宽度验算:");
}

TEST(ReportHeader, SizeLinePerSectionType) {
  // Different upper and lower flanges show which flange each line prints.
  const std::string rows[] = {
      "截面尺寸为 b×h =200×400 mm",
      "截面尺寸为 b×h×bf\"×hf\"=200×400×1000×100 mm  ",
      "截面尺寸为 b×h×bf×hf=200×400×800×120 mm ",
      "截面尺寸为 b×h×bf\"×hf\"×bf×hf= 200×400×1000×100×800×120 mm ",
  };
  for (int item = 0; item < 4; ++item) {
    SCOPED_TRACE(item);
    FormState state = Member(0);
    state.ComboBox4 = item;
    state.Edit6 = "800";
    state.Edit7 = "120";
    DesignData data;
    RecordingView view;
    ASSERT_EQ(Press(state, data, view), "");
    ASSERT_GE(view.memo.size(), 4u);
    EXPECT_EQ(view.memo[3], rows[item]);
  }
}

TEST(ReportDispatch, LoadCaseItemChoosesTheCheck) {
  const std::string kinds[] = {
      "此构件为受弯构件 构件受力特征系数 αcr ＝ 2.1",
      "此构件为偏心受压构件 构件受力特征系数 αcr ＝ 2.1",
      "此构件为轴心受拉构件 构件受力特征系数 αcr ＝ 2.7",
      "此构件为偏心受拉构件 构件受力特征系数 αcr ＝ 2.4",
  };
  const double alpha[] = {2.1, 2.1, 2.7, 2.4};
  for (int item = 0; item < 4; ++item) {
    SCOPED_TRACE(item);
    FormState state = Member(item);
    DesignData data;
    RecordingView view;
    ASSERT_EQ(Press(state, data, view), "");
    ASSERT_GE(view.memo.size(), 3u);
    EXPECT_EQ(view.memo[2], kinds[item]);
    EXPECT_EQ(data.alphaCr, alpha[item]);
  }
}

TEST(ReportDispatch, NoSteelRunsNoCheck) {
  FormState state;  // every bar group on the empty item
  DesignData data;
  data.alphaCr = 9.0;
  RecordingView view;
  view.memo = {"earlier report"};
  view.status = "earlier";
  ASSERT_EQ(Press(state, data, view), "");
  EXPECT_EQ(data.As, 0);
  EXPECT_EQ(view.areaText, "0");
  EXPECT_EQ(view.clears, 0);
  EXPECT_EQ(view.memo, std::vector<std::string>{"earlier report"});
  EXPECT_EQ(view.status, "earlier");
  EXPECT_EQ(view.statusWrites, 0);
  EXPECT_EQ(data.alphaCr, 9.0);
}

TEST(ReportPsi, NoLoadWithChoiceOneCompletesWithZero) {
  FormState state = Member(0);
  state.Edit8 = "0";
  state.ComboBox9 = 1;
  DesignData data;
  RecordingView view;
  ASSERT_EQ(Press(state, data, view), "");
  EXPECT_EQ(view.memo.back(), "      ＝ 2.1*1.000*   0*(1.9*25+0.08*28.6/0.0236)/    200000 ＝ 0.000mm");
  EXPECT_EQ(view.status, " ωmax ＝  0.000 mm");
}

// Values a failed check must leave alone unless it gets to write them.
constexpr double kOld = -1.0;
constexpr int32_t kOldInt = -7;

DesignData WithEarlierResults() {
  DesignData data;
  data.Ate = data.rhoTe = data.sigmaSk = data.psi = data.wMax = data.gammaF = kOld;
  data.e0 = data.ePrime = data.ys = data.z = kOldInt;
  return data;
}

struct StopCase {
  const char* name;
  int loadCaseItem;
  std::function<void(FormState&)> input;
  const char* message;
  std::string lastLine;
  std::function<void(const DesignData&)> fields;
};

const char* kDiv = "Floating point division by zero";
const char* kInv = "Invalid floating point operation";

TEST(ReportStops, RunTimeErrorEndsTheReportAtItsStep) {
  const StopCase cases[] = {
      {"bending, no area", 0, [](FormState& s) { s.Edit2 = "0"; }, kDiv,
       "      Ate ＝ 0.5 * b * h ＝ 0.5*0*400 ＝          0mm",
       [](const DesignData& d) {
         EXPECT_EQ(d.Ate, 0.0);
         EXPECT_EQ(d.rhoTe, kOld);
       }},
      {"axial tension, no area", 2, [](FormState& s) { s.Edit2 = "0"; }, kDiv, kRhoFormula,
       [](const DesignData& d) {
         EXPECT_EQ(d.Ate, 0.0);
         EXPECT_EQ(d.rhoTe, kOld);
       }},
      {"bending, no moment, ψ computed", 0, [](FormState& s) { s.Edit8 = "0"; }, kDiv, kPsiIntro,
       [](const DesignData& d) {
         EXPECT_EQ(d.sigmaSk, 0.0);
         EXPECT_EQ(d.rhoTe, 942.0 / 40000.0);
         EXPECT_EQ(d.psi, kOld);
       }},
      {"bending, h0 0", 0, [](FormState& s) { s.Edit3 = "35"; }, kDiv,
       "受弯：σsk ＝ Mk / (0.87 * ho * As) ",
       [](const DesignData& d) {
         EXPECT_EQ(d.Ate, 3500.0);
         EXPECT_EQ(d.sigmaSk, kOld);
       }},
      {"bending, h0 0 and no moment", 0,
       [](FormState& s) {
         s.Edit3 = "35";
         s.Edit8 = "0";
       },
       kInv, "受弯：σsk ＝ Mk / (0.87 * ho * As) ",
       [](const DesignData& d) { EXPECT_EQ(d.sigmaSk, kOld); }},
      {"eccentric tension, no axial force", 3, [](FormState& s) { s.Edit11 = "0"; }, kDiv,
       "按荷载效应的标准组合计算的弯矩值 Mk ＝      90.00kN·m",
       [](const DesignData& d) {
         EXPECT_EQ(d.e0, kOldInt);
         EXPECT_EQ(d.Ate, kOld);
       }},
      {"eccentric tension, no axial force and no moment", 3,
       [](FormState& s) {
         s.Edit11 = "0";
         s.Edit8 = "0";
       },
       kInv, "按荷载效应的标准组合计算的弯矩值 Mk ＝       0.00kN·m",
       [](const DesignData& d) { EXPECT_EQ(d.e0, kOldInt); }},
      {"eccentric compression, no axial force", 1, [](FormState& s) { s.Edit11 = "0"; }, kDiv,
       "按荷载效应的标准组合计算的弯矩值 Mk ＝      90.00kN·m",
       [](const DesignData& d) { EXPECT_EQ(d.e0, kOldInt); }},
      {"eccentric compression, no axial force and no moment", 1,
       [](FormState& s) {
         s.Edit11 = "0";
         s.Edit8 = "0";
       },
       kInv, "按荷载效应的标准组合计算的弯矩值 Mk ＝       0.00kN·m",
       [](const DesignData& d) { EXPECT_EQ(d.e0, kOldInt); }},
      // as' 365 = h0: ys = 400 − 200 − 365 = −165, e' = 835, stress denominator 0.
      {"eccentric tension, h0 equal to as'", 3, [](FormState& s) { s.Edit14 = "365"; }, kDiv,
       "偏心受拉：σsk ＝ Nk * e＇ / [As * (ho - as＇)]",
       [](const DesignData& d) {
         EXPECT_EQ(d.ys, -165);
         EXPECT_EQ(d.ePrime, 835);
         EXPECT_EQ(d.sigmaSk, kOld);
       }},
      // e0 = −165 = −ys.
      {"eccentric compression, e' 0", 1,
       [](FormState& s) {
         s.Edit8 = "-165";
         s.Edit11 = "1000";
       },
       kDiv, "z ＝ [0.87 - 0.12 * (1 - γf’) * (ho / e) ^ 2] * ho’",
       [](const DesignData& d) {
         EXPECT_EQ(d.ePrime, 0);
         EXPECT_EQ(d.gammaF, 0.0);
         EXPECT_EQ(d.z, kOldInt);
       }},
      // h0 385, e' = −22 + 165 = 143: z = (0.87 − 0.12·(385/143)²)·365 ≈ 0.065.
      {"eccentric compression, z rounds to 0", 1,
       [](FormState& s) {
         s.Edit1 = "15";
         s.Edit8 = "-22";
         s.Edit11 = "1000";
       },
       kDiv, kSigmaIntro,
       [](const DesignData& d) {
         EXPECT_EQ(d.ePrime, 143);
         EXPECT_EQ(d.z, 0);
         EXPECT_EQ(d.sigmaSk, kOld);
       }},
      {"eccentric tension, rectangle without area", 3, [](FormState& s) { s.Edit2 = "0"; }, kInv,
       "      Ate ＝0.5* b * h ＝ 0.5*0*400 ＝          0mm",
       [](const DesignData& d) {
         EXPECT_EQ(d.Ate, 0.0);
         EXPECT_EQ(d.ys, kOldInt);
       }},
      // T section without web: ys 15, Ate 100000; hf' 100 is limited to 73
      // before γf' divides by b·h0 = 0.
      {"eccentric compression, T without web", 1,
       [](FormState& s) {
         s.ComboBox4 = 1;
         s.Edit2 = "0";
       },
       kDiv, "当 hf’ ＞ 0.2 * ho 时，取 hf’ ＝ 0.2 * 365 ＝ 73mm",
       [](const DesignData& d) {
         EXPECT_EQ(d.ys, 15);
         EXPECT_EQ(d.Ate, 100000.0);
         EXPECT_EQ(d.hfTop, 73);
         EXPECT_EQ(d.gammaF, kOld);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormState state = Member(c.loadCaseItem);
    c.input(state);
    DesignData data = WithEarlierResults();
    RecordingView view;
    view.status = " ωmax ＝  0.123 mm";
    EXPECT_EQ(Press(state, data, view), c.message);
    ASSERT_FALSE(view.memo.empty());
    EXPECT_EQ(view.memo.back(), c.lastLine);
    EXPECT_EQ(view.status, " ωmax ＝  0.123 mm");
    EXPECT_EQ(view.statusWrites, 0);
    EXPECT_EQ(data.wMax, kOld);
    c.fields(data);
  }
}

}  // namespace
}  // namespace crackcheck::testing
