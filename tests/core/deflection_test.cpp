// SPDX-License-Identifier: MIT
// The deflection check of flexural members in the clause editions: published
// worked examples, the support cases, the limit rows and span bands, θ, the
// camber and the refused inputs. The expected values were worked out from
// GB 50010-2010 7.2 (2002 8.2) in exact fractions (tests/reference/
// deflection_reference.py), not taken from the program.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "checks/clause_report.h"
#include "design/code_edition.h"
#include "report_harness.h"

namespace crackcheck::testing {
namespace {

constexpr int kEstablished = 0;
constexpr int kStrict2002 = 1;
constexpr int k2010 = 2;

// 250 × 500, as 35 (h0 465), C30, HRB400 (2010) or HRB335 (2002), 3Φ20 (As
// 942), cover 25, M 100 kN·m, a simple span of 6 m under a uniform load.
FormState Beam(int edition = k2010) {
  FormState s = Member(0);
  s.ComboBoxCode = edition;
  s.Edit2 = "250", s.Edit3 = "500", s.Edit1 = "35", s.Edit12 = "25", s.Edit8 = "100";
  s.ComboBox2 = 3;                               // C30
  s.ComboBox3 = edition == k2010 ? 2 : 1;        // HRB400, HRB335
  s.ComboBox5 = 1;
  s.Edit13 = "6000";
  s.CheckBoxDeflection = 1;
  return s;
}

DeflectionResult Deflect(FormState s) {
  DesignData d;
  RecordingView view;
  const std::string error = Press(s, d, view);
  EXPECT_EQ(error, "");
  if (!d.deflection) {
    ADD_FAILURE() << "no deflection result";
    return {};
  }
  return *d.deflection;
}

void ExpectRelative(double actual, double expected, double relative, const char* what) {
  EXPECT_LE(std::fabs(actual - expected), relative * std::fabs(expected)) << what << ": " << actual << " vs " << expected;
}

struct Published {
  const char* source;
  std::function<void(FormState&)> set;
  // The book's values and half a unit of the digit it prints them to, as a
  // relative tolerance; a difference beyond it has its reason here.
  double Bs, B, f, fLim;  // N·mm², N·mm², mm, mm; 0 where the book gives none
  double tolerance;
};

// Worked examples from calculation books, each against the book's printed
// digits.
TEST(Deflection, PublishedExamples) {
  const Published examples[] = {
      // Main beam of a course design (GB 50010-2002): T section 380 × 1350,
      // bf′ × hf′ 800 × 200, as 90, C25, 6Φ28 + 2Φ28 + 4Φ25 (As 6890), Mk
      // 1916.7 kN·m, Mq 0 (B = Bs), l0 21.6 m > 9 m: l0/300. The book prints
      // Bs 1.32×10¹⁵ N·mm² (three figures), f 70.37 mm, flim 72 mm; it rounds
      // αEρ to 0.10 before Bs, which its three figures cover.
      {"qiqiwenku.com/docx/534928 (2002, T beam)",
       [](FormState& s) {
         s = Beam(kStrict2002);
         s.ComboBox4 = 1;
         s.Edit2 = "380", s.Edit3 = "1350", s.Edit4 = "800", s.Edit5 = "200", s.Edit1 = "90";
         s.ComboBox2 = 2;
         SelectBarItem(s, 0, BarItem("6Φ28")), SelectBarItem(s, 1, BarItem("2Φ28"));
         SelectBarItem(s, 2, BarItem("4Φ25"));
         s.Edit8 = "1916.7", s.EditMq = "0", s.Edit13 = "21600";
       },
       1.32e15, 1.32e15, 70.37, 72.0, 0.004},
      // Slab strip of a design sheet (GB 50010-2002): b 1000, h0 160, C30,
      // Mk = Mq 6.853 kN·m, ψ 0.200 (floored), αE 6.667, ρ 0.288 %: Bs 4.329×10³
      // kN·m², B 2.164×10³ kN·m². The book's As 461 mm² is no sum of whole bars
      // at π = 3.14; 3Φ14 gives 462 here, which moves Bs and B by 0.17 %.
      {"qiqiwenku.com/docx/985463 (2002, slab)",
       [](FormState& s) {
         s = Beam(kStrict2002);
         s.Edit2 = "1000", s.Edit3 = "180", s.Edit1 = "20", s.Edit8 = "6.853", s.Edit13 = "800";
         SelectBarItem(s, 0, BarItem("3Φ14"));
       },
       4.329e12, 2.164e12, 0, 4.0, 0.002},
      // Beam table of a design sheet (GB 50010-2010): 250 × 650, h0 615, C25,
      // 3Φ20, Mq 116.65 kN·m, ψ 0.669, αE 7.14, l0 6.9 m: Bs 57804, B 28902
      // (10⁹ N·mm²), f 20.02 mm, flim 34.50 mm. The sheet takes As 941 (3Φ20
      // is 942.48 with π); ours raises Bs and B by 0.12 % and lowers f by 0.14 %.
      {"360docs.net/doc/b12190517 (2010, rectangular beam)",
       [](FormState& s) {
         s = Beam(k2010);
         s.Edit3 = "650", s.ComboBox2 = 2, s.Edit8 = "116.65", s.Edit13 = "6900";
       },
       5.7804e13, 2.8902e13, 20.02, 34.50, 0.0015},
      // GB 50010-2010 textbook member: 250 × 500, h0 465, C30, 3Φ20 (942 by
      // table A.0.1; 942.48 here, +0.05 %), ψ 0.825 (Mq 120.12 kN·m here gives
      // ψ 0.8250): Bs ≈ 27,657 kN·m².
      {"GB 50010-2010 beam 250×500, ψ 0.825",
       [](FormState& s) {
         s = Beam(k2010);
         s.Edit8 = "120.12";
       },
       2.7657e13, 1.38285e13, 0, 30.0, 0.0006},
  };
  for (const Published& example : examples) {
    SCOPED_TRACE(example.source);
    FormState s;
    example.set(s);
    const DeflectionResult r = Deflect(s);
    ExpectRelative(r.Bs, example.Bs, example.tolerance, "Bs");
    ExpectRelative(r.B, example.B, example.tolerance, "B");
    if (example.f > 0) ExpectRelative(r.f, example.f, example.tolerance, "f");
    ExpectRelative(r.fLim, example.fLim, 1e-12, "flim");
  }
}

struct Row {
  const char* name;
  std::function<void(FormState&)> set;
  double S, theta, B, f, fLim;  // B in N·mm²
  Verdict verdict;
};

// One row per support case, limit row, span band, θ branch and the camber,
// on the beam above (As 3π·20²/4 = 942.478, ψ 0.769660, Bs 2.891826×10¹³
// N·mm²).
TEST(Deflection, SupportsLimitsThetaAndCamber) {
  const double B2 = 14459129353167.889;  // Bs/2
  const Row rows[] = {
      {"simple-uniform", [](FormState&) {}, 5.0 / 48, 2, B2, 25.935171533536373, 30, Verdict::Ok},
      {"simple-point", [](FormState& s) { s.ComboBoxSupport = 1; }, 1.0 / 12, 2, B2, 20.748137226829098, 30,
       Verdict::Ok},
      // A cantilever's limit takes twice its overhang: 12 m, l0/300.
      {"cantilever-uniform", [](FormState& s) { s.ComboBoxSupport = 2; }, 0.25, 2, B2, 62.244411680487296, 40,
       Verdict::Exceeds},
      {"cantilever-point", [](FormState& s) { s.ComboBoxSupport = 3; }, 1.0 / 3, 2, B2, 82.99254890731639, 40,
       Verdict::Exceeds},
      {"cantilever-uniform 3.5 m: 7 m, l0/250",
       [](FormState& s) { s.ComboBoxSupport = 2, s.Edit13 = "3500"; }, 0.25, 2, B2, 21.18039008572137, 28,
       Verdict::Ok},
      {"typed S", [](FormState& s) { s.EditDeflectionCoefficient = "0.0833"; }, 0.0833, 2, B2,
       20.739837971938368, 30, Verdict::Ok},
      {"l0 6999 mm: l0/200", [](FormState& s) { s.Edit13 = "6999"; }, 5.0 / 48, 2, B2, 35.290564963249565,
       34.995, Verdict::Exceeds},
      {"l0 7000 mm: l0/250", [](FormState& s) { s.Edit13 = "7000"; }, 5.0 / 48, 2, B2, 35.300650142868953, 28,
       Verdict::Exceeds},
      {"l0 9000 mm: l0/250", [](FormState& s) { s.Edit13 = "9000"; }, 5.0 / 48, 2, B2, 58.354135950456836, 36,
       Verdict::Exceeds},
      {"l0 9001 mm: l0/300", [](FormState& s) { s.Edit13 = "9001"; }, 5.0 / 48, 2, B2, 58.367104256645035,
       30.003333333333334, Verdict::Exceeds},
      {"floor-strict 9001 mm: l0/400",
       [](FormState& s) { s.Edit13 = "9001", s.ComboBoxDeflectionLimit = 1; }, 5.0 / 48, 2, B2,
       58.367104256645035, 22.5025, Verdict::Exceeds},
      {"crane-manual: l0/500", [](FormState& s) { s.ComboBoxDeflectionLimit = 2; }, 5.0 / 48, 2, B2,
       25.935171533536373, 12, Verdict::Exceeds},
      {"crane-electric: l0/600", [](FormState& s) { s.ComboBoxDeflectionLimit = 3; }, 5.0 / 48, 2, B2,
       25.935171533536373, 10, Verdict::Exceeds},
      // θ: 2.0 − 0.4 ρ′/ρ between ρ′ = 0 and ρ′ = ρ, 1.6 from there on.
      {"ρ′ = ρ/2: θ 1.8", [](FormState& s) { s.EditAsCompArea = "471.23889803846897"; }, 5.0 / 48, 1.8, 16065699281297.654,
       23.341654380182735, 30, Verdict::Ok},
      {"ρ′ = ρ: θ 1.6", [](FormState& s) { s.EditAsCompArea = "942.47779607693793"; }, 5.0 / 48, 1.6, 18073911691459.859,
       20.748137226829098, 30, Verdict::Ok},
      {"ρ′ > ρ: θ 1.6", [](FormState& s) { s.EditAsCompArea = "1500"; }, 5.0 / 48, 1.6, 18073911691459.859,
       20.748137226829098, 30, Verdict::Ok},
      // The flange in the tension zone: θ × 1.2; Ate and ψ take the flange too.
      {"inverted T: θ 2.4",
       [](FormState& s) { s.ComboBox4 = 2, s.Edit6 = "500", s.Edit7 = "120"; }, 5.0 / 48, 2.4,
       13839871595957.451, 27.095627108963594, 30, Verdict::Ok},
      // A compression flange enters Bs by γf′ (hf′ 80 < 0.2 h0); an I
      // section's lower flange does not raise θ.
      {"T: γf′ in Bs", [](FormState& s) { s.ComboBox4 = 1, s.Edit4 = "600", s.Edit5 = "80"; }, 5.0 / 48, 2,
       16159906255243.949, 23.20558016098089, 30, Verdict::Ok},
      {"I: θ 2.0",
       [](FormState& s) { s.ComboBox4 = 3, s.Edit4 = "600", s.Edit5 = "80", s.Edit6 = "500", s.Edit7 = "120"; },
       5.0 / 48, 2, 18891594498634.445, 19.850097884914181, 30, Verdict::Ok},
      {"camber 5 mm", [](FormState& s) { s.EditCamber = "5"; }, 5.0 / 48, 2, B2, 20.935171533536373, 30,
       Verdict::Ok},
      // GB 50010-2002: B = Mk/[Mq(θ − 1) + Mk] Bs; no Mq is Mq = Mk.
      {"2002, Mq 60", [](FormState& s) { s = Beam(kStrict2002), s.EditMq = "60"; }, 5.0 / 48, 2,
       18073911691459.859, 20.748137226829098, 30, Verdict::Ok},
      {"2002, no Mq", [](FormState& s) { s = Beam(kStrict2002); }, 5.0 / 48, 2, B2, 25.935171533536373, 30,
       Verdict::Ok},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FormState s = Beam();
    row.set(s);
    const DeflectionResult r = Deflect(s);
    ExpectRelative(r.S, row.S, 1e-15, "S");
    ExpectRelative(r.theta, row.theta, 1e-15, "θ");
    ExpectRelative(r.B, row.B, 1e-13, "B");
    ExpectRelative(r.f, row.f, 1e-13, "f");
    ExpectRelative(r.fLim, row.fLim, 1e-15, "flim");
    EXPECT_EQ(r.verdict, row.verdict);
  }
}

// Inputs the deflection check cannot take stop the sheet before the memo
// changes, naming the field.
TEST(Deflection, RefusedInputsNameTheField) {
  struct Refusal {
    std::function<void(FormState&)> set;
    std::string message;
  };
  const Refusal rows[] = {
      {[](FormState& s) { s.Edit13 = "0"; }, "计算跨度 l0 必须大于 0 mm"},
      {[](FormState& s) { s.Edit13 = "-6000"; }, "计算跨度 l0 必须大于 0 mm"},
      {[](FormState& s) { s.EditAsCompArea = "-1"; }, "受压钢筋面积 As′ 不能为负"},
      {[](FormState& s) { s.EditDeflectionCoefficient = "0"; }, "挠度系数 S 必须大于 0"},
      {[](FormState& s) { s.EditDeflectionCoefficient = "-0.1"; }, "挠度系数 S 必须大于 0"},
      {[](FormState& s) { s.EditCamber = "-2"; }, "起拱值不能为负"},
      {[](FormState& s) { s = Beam(kStrict2002), s.EditMq = "100.01"; }, "准永久组合弯矩 Mq 不能大于标准组合弯矩 Mk"},
      {[](FormState& s) { s = Beam(kStrict2002), s.EditMq = "-1"; }, "准永久组合弯矩 Mq 不能为负"},
      {[](FormState& s) { s.EditCamber = "5mm"; }, "'5mm' is not a valid floating point value"},
  };
  for (const Refusal& row : rows) {
    SCOPED_TRACE(row.message);
    FormState s = Beam();
    row.set(s);
    DesignData d;
    RecordingView view;
    view.memo = {"earlier report"};
    EXPECT_EQ(Press(s, d, view), row.message);
    EXPECT_EQ(view.memo, std::vector<std::string>{"earlier report"});
    EXPECT_FALSE(d.deflection.has_value());
  }
}

// The check runs only where it is asked for and has a clause: a member in
// bending in a clause edition. The crack verdict stays the sheet's verdict.
TEST(Deflection, OnlyWhereAskedForAndFlexural) {
  struct Case {
    const char* name;
    std::function<void(FormState&)> set;
    bool checked;
  };
  const Case cases[] = {
      {"asked, bending, 2010", [](FormState&) {}, true},
      {"not asked", [](FormState& s) { s.CheckBoxDeflection = 0; }, false},
      {"axial tension", [](FormState& s) { s.ComboBox1 = 2, s.Edit11 = "200"; }, false},
      {"eccentric compression", [](FormState& s) { s.ComboBox1 = 1, s.Edit11 = "500"; }, false},
      {"the established report", [](FormState& s) { s.ComboBoxCode = kEstablished, s.ComboBox3 = 1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormState s = Beam();
    c.set(s);
    DesignData d;
    RecordingView view;
    ASSERT_EQ(Press(s, d, view), "");
    EXPECT_EQ(d.deflection.has_value(), c.checked);
    EXPECT_EQ(FindLine(view.memo, "(3).挠度验算") >= 0, c.checked);
  }
}

// The sheet's part (3) after the crack check and before the scope line, each
// value with its source, the verdict line in the sheet's words.
TEST(Deflection, SheetPart) {
  FormState s = Beam();
  s.Edit13 = "6900", s.Edit8 = "90";
  DesignData d;
  RecordingView view;
  ASSERT_EQ(Press(s, d, view), "");
  const int part = FindLine(view.memo, "(3).挠度验算");
  ASSERT_GT(part, FindLine(view.memo, "ωmax ＝"));
  EXPECT_EQ(view.memo[part - 1], "");
  EXPECT_EQ(view.memo.back(), "本计算书适用于钢筋混凝土构件，不适用于预应力混凝土构件");
  for (const char* line : {
           "计算跨度 l0 ＝ 6900 mm，简支·均布荷载，挠度系数 S ＝ 5/48",
           "混凝土 C30，弹性模量 Ec ＝ 30000 N/mm²（混凝土规范表 4.1.5）",
           "ρ′ ＝ 0，θ ＝ 2.0（混凝土规范第 7.2.5 条）",
           "挠度限值：屋盖、楼盖及楼梯构件，flim ＝ l0/200（混凝土规范表 3.4.3）",
       }) {
    EXPECT_TRUE(HasLine(view.memo, line)) << line;
  }
  EXPECT_GE(FindLine(view.memo, "短期刚度 Bs，按混凝土规范式 7.2.3－1 计算"), 0);
  EXPECT_GE(FindLine(view.memo, "长期刚度 B ＝ Bs / θ ＝ "), 0);
  // Bs substituted in N and mm: its N·mm² and the kN·m² carried on, the
  // same digits 10⁹ apart.
  const int bs = FindLine(view.memo, " Bs ＝ Es × As × h0²");
  ASSERT_GE(bs, 0);
  const std::string values = view.memo[bs + 1];
  const size_t step = values.find("×10⁹ N·mm² ＝ ");
  ASSERT_NE(step, std::string::npos) << values;
  const size_t before = values.rfind("＝ ", step) + std::string("＝ ").size();
  const std::string inNmm = values.substr(before, step - before);
  EXPECT_EQ(values.substr(step + std::string("×10⁹ N·mm² ＝ ").size()), inNmm + " kN·m²") << values;
  const int verdict = FindLine(view.memo, "f ＝ ");
  ASSERT_GE(verdict, 0);
  EXPECT_NE(view.memo.back().find("本计算书"), std::string::npos);
  const std::string last = view.memo[view.memo.size() - 2];
  EXPECT_EQ(last.rfind("f ＝ ", 0), 0u) << last;
  EXPECT_NE(last.find("≤ flim ＝ l0/200 ＝ 34.5 mm，满足要求"), std::string::npos) << last;
  // GB 50010-2002 cites its own numbers.
  FormState strict = Beam(kStrict2002);
  strict.EditMq = "60";
  DesignData d2;
  RecordingView view2;
  ASSERT_EQ(Press(strict, d2, view2), "");
  EXPECT_GE(FindLine(view2.memo, "短期刚度 Bs，按混凝土规范式 8.2.3－1 计算"), 0);
  EXPECT_GE(FindLine(view2.memo, "长期刚度 B ＝ Mk / [Mq × (θ - 1) + Mk] × Bs"), 0);
  EXPECT_TRUE(HasLine(view2.memo, "挠度限值：屋盖、楼盖及楼梯构件，flim ＝ l0/200（混凝土规范表 3.3.2）"));
}

// The search's text-free compute gives the deflection to the last bit.
TEST(Deflection, QuietViewGivesTheSameNumbers) {
  FormState s = Beam();
  s.ComboBox4 = 1, s.Edit4 = "600", s.Edit5 = "120", s.EditAsCompArea = "300", s.EditCamber = "3";
  DesignData loud, quiet;
  RecordingView view;
  ASSERT_EQ(Press(s, loud, view), "");
  struct Quiet : RecordingView {
    bool WantsText() const override { return false; }
  } silent;
  FormState again = s;
  ASSERT_EQ(Press(again, quiet, silent), "");
  ASSERT_TRUE(loud.deflection && quiet.deflection);
  EXPECT_EQ(loud.deflection->f, quiet.deflection->f);
  EXPECT_EQ(loud.deflection->B, quiet.deflection->B);
  EXPECT_TRUE(silent.memo.empty());
}

}  // namespace
}  // namespace crackcheck::testing
