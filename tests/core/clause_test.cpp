// SPDX-License-Identifier: MIT
// The clause editions: published worked examples, one row per branch of the
// clauses with values worked out by hand from GB 50010, refused inputs with
// their messages, and the verdict against the environment's limit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "checks/clause_report.h"
#include "design/code_edition.h"
#include "report_harness.h"

namespace crackcheck::testing {
namespace {

constexpr int kStrict2002 = 1;
constexpr int k2010 = 2;

// The window's default member (200 × 400, as = as′ = 35, C20, HRB335 plain,
// 3Φ20: As 942.48, deq 28.571, h0 365, c 25, M 90 kN·m, N 90 kN) in an edition.
FormState ClauseMember(int edition, int loadCaseItem) {
  FormState s = Member(loadCaseItem);
  s.ComboBoxCode = edition;
  return s;
}

struct Example {
  const char* name;
  std::function<void(FormState&)> set;
  double wMax;       // from the book, to its printed digits
  double tolerance;  // half a unit of the book's last digit
};

// Published worked examples.
TEST(ClauseEditions, PublishedExamples) {
  const Example examples[] = {
      // GB 50010-2002 T beam with a compression flange: As 6890, ωmax 0.318 mm.
      {"2002 T beam",
       [](FormState& s) {
         s = ClauseMember(kStrict2002, 0);
         s.ComboBox4 = 1;
         s.Edit2 = "380", s.Edit3 = "1350", s.Edit4 = "800", s.Edit5 = "200", s.Edit1 = "90";
         s.ComboBox2 = 2, s.ComboBox3 = 1, s.ComboBox5 = 1;
         SelectBarItem(s, 0, BarItem("6Φ28")), SelectBarItem(s, 1, BarItem("2Φ28"));
         SelectBarItem(s, 2, BarItem("4Φ25"));
         s.Edit12 = "25", s.Edit8 = "1916.7";
       },
       0.318, 0.0005},
      // GB 50010-2010 axial tension member 200 × 160, C40, HRB400, 4Φ16, Nq 142 kN:
      // ωmax 0.196 to 0.197 mm.
      {"2010 axial tension",
       [](FormState& s) {
         s = ClauseMember(k2010, 2);
         s.Edit2 = "200", s.Edit3 = "160", s.ComboBox2 = 5, s.ComboBox3 = 2, s.ComboBox5 = 1;
         SelectBarItem(s, 0, BarItem("4Φ16"));
         s.Edit12 = "31", s.Edit11 = "142";
       },
       0.1965, 0.001},
      // GB 50010-2010 slab strip 1000 × 120, 5Φ8, c 15, Mq 0.834 kN·m: cs, ρte and ψ
      // all clamped, ωmax 0.0077 mm.
      {"2010 slab",
       [](FormState& s) {
         s = ClauseMember(k2010, 0);
         s.Edit2 = "1000", s.Edit3 = "120", s.Edit1 = "24", s.ComboBox2 = 2, s.ComboBox5 = 1;
         SelectBarItem(s, 0, BarItem("5Φ8"));
         s.Edit12 = "15", s.Edit8 = "0.834";
       },
       0.0077, 0.00005},
  };
  for (const Example& example : examples) {
    SCOPED_TRACE(example.name);
    FormState s;
    example.set(s);
    DesignData d;
    RecordingView view;
    ASSERT_EQ(Press(s, d, view), "");
    EXPECT_NEAR(d.wMax, example.wMax, example.tolerance);
  }
}

struct Branch {
  const char* name;
  std::function<void(FormState&)> set;
  const char* line;  // a line the branch must write
  double wMax;       // worked by hand from the clauses; 0 for an exempt member
  Verdict verdict;
};

class ClauseBranches : public ::testing::TestWithParam<Branch> {};

TEST_P(ClauseBranches, LineValueAndVerdict) {
  const Branch& branch = GetParam();
  FormState s;
  branch.set(s);
  DesignData d;
  RecordingView view;
  ASSERT_EQ(Press(s, d, view), "");
  EXPECT_TRUE(HasLine(view.memo, branch.line)) << branch.line;
  EXPECT_EQ(CrackVerdictOf(d), branch.verdict);
  // The sheet ends with its scope; the exemption is the line before.
  ASSERT_GE(view.memo.size(), 2u);
  EXPECT_EQ(view.memo.back(), "本计算书适用于钢筋混凝土构件，不适用于预应力混凝土构件");
  if (branch.verdict == Verdict::Exempt) {
    EXPECT_EQ(view.memo[view.memo.size() - 2], branch.line);
    EXPECT_EQ(view.status, " 可不验算裂缝宽度");
  } else {
    EXPECT_NEAR(d.wMax, branch.wMax, branch.wMax * 1e-12);
  }
}

// Hand values: As = 3π·20²/4 = 942.478 mm²; ρte = 942.478/40000 = 0.023562;
// σsq = 90·10⁶/(0.87·365·942.478) = 300.717 N/mm²; ψ = 1.1 −
// 0.65·1.54/(0.023562·300.717) = 0.958726 (As cancels in ρte σsq); HRB335 is
// ribbed, νi = 1.0 and deq = 20 whatever the surface list holds.
INSTANTIATE_TEST_SUITE_P(
    Clauses, ClauseBranches,
    ::testing::Values(
        Branch{"bending 2010", [](FormState& s) { s = ClauseMember(k2010, 0); },
               "ωmax ＝ 0.316 mm ＞ ωlim ＝ 0.30 mm，不满足要求（混凝土规范式 7.1.1－3）", 0.31608651126193715,
               Verdict::Exceeds},
        // αcr 2.1 instead of 1.9.
        Branch{"bending 2002", [](FormState& s) { s = ClauseMember(kStrict2002, 0); },
               "此构件为受弯构件 构件受力特征系数 αcr ＝ 2.1", 0.34935877560529899, Verdict::Exceeds},
        Branch{"cover below 20",
               [](FormState& s) {
                 s = ClauseMember(k2010, 0);
                 s.Edit12 = "15";
               },
               "当 cs ＜ 20 mm 时，取 cs ＝ 20 mm", 0.29006690206064889, Verdict::Ok},
        // GB 50010-2002 keeps the symbol c for the clamped cover.
        Branch{"cover below 20, 2002",
               [](FormState& s) {
                 s = ClauseMember(kStrict2002, 0);
                 s.Edit12 = "15";
               },
               "当 c ＜ 20 mm 时，取 c ＝ 20 mm", 0.32060026017229615, Verdict::Exceeds},
        Branch{"cover above 65",
               [](FormState& s) {
                 s = ClauseMember(k2010, 0);
                 s.Edit12 = "80";
               },
               "当 cs ＞ 65 mm 时，取 cs ＝ 65 mm", 0.52424338487224353, Verdict::Exceeds},
        // σsq = 668.26, ψ = 1.0364 → 1.0.
        Branch{"ψ above 1.0",
               [](FormState& s) {
                 s = ClauseMember(k2010, 0);
                 s.Edit8 = "200";
               },
               "当 ψ ＞ 1.0 时，取 ψ ＝ 1.0", 0.73265438861192134, Verdict::Exceeds},
        // The user's choice for directly repeated loads gives the same ψ.
        Branch{"ψ taken as 1.0",
               [](FormState& s) {
                 s = ClauseMember(k2010, 0);
                 s.Edit8 = "200", s.ComboBox9 = 1;
               },
               "对直接承受重复荷载的构件，取 ψ ＝ 1.0", 0.73265438861192134, Verdict::Exceeds},
        // e0 = 1000, yc = 200, ys = 165, e = 1165, z = [0.87 − 0.12·(365/1165)²]·365 = 313.25.
        Branch{"eccentric compression, short",
               [](FormState& s) { s = ClauseMember(k2010, 1); }, "l0 / h ＝ 2.5 ≤ 14，取 ηs ＝ 1.0",
               0.26656103977530632, Verdict::Ok},
        // l0/h = 15: ηs = 1 + 15²/(4000·1000/365) = 1.020531, e = 1185.53.
        Branch{"eccentric compression, ηs",
               [](FormState& s) {
                 s = ClauseMember(k2010, 1);
                 s.Edit13 = "6000";
               },
               "l0 / h ＝ 15.0 ＞ 14，ηs ＝ 1 + (l0 / h)² / (4000 × e0 / h0) ＝ 1+15.0²/(4000×1000.0/365) ＝ "
               "1.021（混凝土规范式 7.1.4－8）",
               0.2739038725653431, Verdict::Ok},
        // T: yc = 275, hf′ → 0.2·365 = 73, γf′ = 800·73/(200·365) = 0.8.
        Branch{"upper flange above 0.2 h0",
               [](FormState& s) {
                 s = ClauseMember(k2010, 1);
                 s.ComboBox4 = 1;
               },
               "当 hf′ ＞ 0.2 h0 时，取 hf′ ＝ 0.2×365 ＝ 73.0 mm", 0.28903938042183824, Verdict::Ok},
        // bf′ 3000: γf′ = 2.8, z = 323.94 > 0.87·365 = 317.55.
        Branch{"lever arm above 0.87 h0",
               [](FormState& s) {
                 s = ClauseMember(k2010, 1);
                 s.ComboBox4 = 1, s.Edit4 = "3000";
               },
               "当 z ＞ 0.87 h0 时，取 z ＝ 0.87×365 ＝ 317.6 mm", 0.30307292084781506, Verdict::Exceeds},
        // e0/h0 = 197.1/365 = 0.54.
        Branch{"e0/h0 0.54",
               [](FormState& s) {
                 s = ClauseMember(k2010, 1);
                 s.Edit8 = "19.71", s.Edit11 = "100";
               },
               "e0 / h0 ＝ 197.1/365 ＝ 0.540 ≤ 0.55，可不验算裂缝宽度（混凝土规范第 7.1.2 条注 3）", 0,
               Verdict::Exempt},
        // e′ = 1000 + (400 − 200 − 35) = 1165, σsq = 90000·1165/(942.478·330) = 337.12.
        Branch{"eccentric tension",
               [](FormState& s) { s = ClauseMember(k2010, 3); },
               "轴向拉力作用点至受压区或受拉较小边纵向钢筋合力点的距离 e′ ＝ e0 + ys′ ＝ 1000.0+165.0 ＝ 1165.0 mm",
               0.45471935346666842, Verdict::Exceeds},
        // A typed limit replaces the class's.
        Branch{"typed limit",
               [](FormState& s) {
                 s = ClauseMember(k2010, 0);
                 s.EditWLim = "0.4";
               },
               "ωmax ＝ 0.316 mm ≤ ωlim ＝ 0.40 mm，满足要求（混凝土规范式 7.1.1－3）", 0.31608651126193715,
               Verdict::Ok}),
    [](const ::testing::TestParamInfo<Branch>& info) {
      std::string name;
      for (const char ch : std::string(info.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
      }
      return name + std::to_string(info.index);
    });

// Inputs without physical sense stop the clause editions before the memo
// changes; the established report computes them as it always has.
TEST(ClauseEditions, RefusedInputsNameTheField) {
  struct Row {
    std::function<void(FormState&)> set;
    std::string message;
  };
  const Row rows[] = {
      {[](FormState& s) { s.Edit2 = "0"; }, "b 必须大于 0 mm"},
      {[](FormState& s) { s.Edit3 = "-5"; }, "h 必须大于 0 mm"},
      {[](FormState& s) { s.Edit1 = "400"; }, "as 必须不小于 0 mm 且小于 h"},
      {[](FormState& s) { s.Edit14 = "-1"; }, "as′ 必须不小于 0 mm 且小于 h"},
      {[](FormState& s) { s.ComboBox4 = 1, s.Edit4 = "150"; }, "bf′ 不能小于腹板宽度 b"},
      {[](FormState& s) { s.ComboBox4 = 1, s.Edit5 = "0"; }, "hf′ 必须大于 0 mm"},
      {[](FormState& s) { s.ComboBox4 = 2, s.Edit6 = "199"; }, "bf 不能小于腹板宽度 b"},
      {[](FormState& s) { s.ComboBox4 = 2, s.Edit7 = "-3"; }, "hf 必须大于 0 mm"},
      {[](FormState& s) { s.ComboBox4 = 3, s.Edit5 = "250", s.Edit7 = "200"; },
       "翼缘高度之和大于截面高度 h"},
      {[](FormState& s) { s.Edit1 = "200", s.Edit14 = "200"; }, "as + as′ 必须小于 h"},
      {[](FormState& s) { s.Edit11 = "0"; }, "Nq 必须大于 0 kN"},
      {[](FormState& s) { s.Edit13 = "-1"; }, "l0 不能为负"},
      {[](FormState& s) { s.EditWLim = "0"; }, "ωlim 必须大于 0 mm"},
      {[](FormState& s) { s.EditWLim = "0.2mm"; }, "'0.2mm' is not a valid floating point value"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    FormState s = ClauseMember(k2010, 1);  // eccentric compression reads every field
    row.set(s);
    DesignData d;
    RecordingView view;
    view.memo = {"earlier report"};
    EXPECT_EQ(Press(s, d, view), row.message);
    EXPECT_EQ(view.memo, std::vector<std::string>{"earlier report"});
    EXPECT_EQ(CrackVerdictOf(d), Verdict::None);
  }
  // The 2002 edition names its own combination.
  FormState s = ClauseMember(kStrict2002, 2);
  s.Edit11 = "-90";
  DesignData d;
  RecordingView view;
  EXPECT_EQ(Press(s, d, view), "Nk 必须大于 0 kN");
}

// A moment is entered on the side of the bars given: a negative one would put
// the other face in tension, so every load case that reads it refuses it, and
// bending and eccentric tension refuse a zero one; eccentric compression with
// M = 0 has e0 = 0 and is exempt by e0/h0 ≤ 0.55. Until these refusals the
// first three members were "exempt" (σsq ＝ -267.4 N/mm², e0/h0 ＝ -1.826) or
// checked the face not in tension.
TEST(ClauseEditions, MomentsBySign) {
  const std::string negative = " 不能为负：请按受拉钢筋一侧取弯矩的绝对值，并输入该侧的钢筋";
  struct Row {
    int edition;
    int loadCase;  // list item: bending, eccentric compression, axial tension, eccentric tension
    const char* Mk;
    const char* Nk;
    std::string message;  // the refusal, "" for a check that runs
    Verdict verdict;
  };
  const Row rows[] = {
      {k2010, 0, "-80", "90", "Mq" + negative, Verdict::None},
      {k2010, 1, "-200", "300", "Mq" + negative, Verdict::None},
      {k2010, 3, "-10", "100", "Mq" + negative, Verdict::None},
      {kStrict2002, 0, "-80", "90", "Mk" + negative, Verdict::None},
      {kStrict2002, 1, "-0.01", "300", "Mk" + negative, Verdict::None},
      {k2010, 0, "0", "90", "Mq 必须大于 0 kN·m", Verdict::None},
      {k2010, 3, "0", "100", "Mq 必须大于 0 kN·m", Verdict::None},
      {kStrict2002, 3, "0", "100", "Mk 必须大于 0 kN·m", Verdict::None},
      {k2010, 1, "0", "300", "", Verdict::Exempt},
      // Axial tension never reads the moment.
      {k2010, 2, "-80", "100", "", Verdict::Ok},
      {k2010, 0, "0.01", "90", "", Verdict::Ok},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.edition) + " " + std::to_string(row.loadCase) + " M " + row.Mk);
    FormState s = ClauseMember(row.edition, row.loadCase);
    s.Edit8 = row.Mk;
    s.Edit11 = row.Nk;
    DesignData d;
    RecordingView view;
    view.memo = {"earlier report"};
    EXPECT_EQ(Press(s, d, view), row.message);
    EXPECT_EQ(CrackVerdictOf(d), row.verdict);
    if (!row.message.empty()) {
      EXPECT_EQ(view.memo, std::vector<std::string>{"earlier report"});
    }
    if (row.verdict == Verdict::Exempt) {
      ASSERT_GE(view.memo.size(), 2u);
      EXPECT_EQ(view.memo[view.memo.size() - 2], "e0 / h0 ＝ 0.0/365 ＝ 0.000 ≤ 0.55，可不验算裂缝宽度（混凝土规范第 7.1.2 条注 3）");
    }
  }
}

// The limit of each environment class, and the established report's verdict
// beside its unchanged lines: default member ωmax 0.438 mm.
TEST(Verdict, EnvironmentClassLimits) {
  struct Row {
    int environment;
    int loadCaseItem;
    double wLim;
    Verdict verdict;
  };
  const Row rows[] = {
      {0, 0, 0.30, Verdict::Exceeds},
      {1, 0, 0.40, Verdict::Exceeds},  // flexural member in a dry climate
      {1, 1, 0.30, Verdict::Exceeds},  // the dry-climate limit is for flexural members only
      {2, 0, 0.20, Verdict::Exceeds},
      {5, 0, 0.20, Verdict::Exceeds},
  };
  for (const Row& row : rows) {
    FormState s = Member(row.loadCaseItem);
    s.ComboBoxEnvironment = row.environment;
    DesignData d;
    RecordingView view;
    ASSERT_EQ(Press(s, d, view), "");
    EXPECT_EQ(d.crack->wLim, row.wLim) << row.environment;
    EXPECT_EQ(CrackVerdictOf(d), row.verdict) << row.environment;
  }
  FormState s = Member(0);
  s.EditWLim = "0.5";
  DesignData d;
  RecordingView view;
  ASSERT_EQ(Press(s, d, view), "");
  EXPECT_EQ(CrackVerdictOf(d), Verdict::Ok);
  EXPECT_EQ(view.memo.back(), "      ＝ 2.1*0.959* 301*(1.9*25+0.08*28.6/0.0236)/    200000 ＝ 0.438mm");
}

// The established report of a member that is not one: its lines stay as
// they have always been printed, but the verdict beside them does not pass it.
// The first four are the members whose report said 满足要求 (h -400 gave
// ωmax -1.095 mm); a cover of -100 mm, which the clause editions would keep
// at 20 mm, gives a negative width from a section and actions that pass.
TEST(Verdict, EstablishedReportOfInputsThatDescribeNoMember) {
  const std::string negative = "Mk 不能为负：请按受拉钢筋一侧取弯矩的绝对值，并输入该侧的钢筋";
  struct Row {
    const char* name;
    std::function<void(FormState&)> set;
    std::string reason;  // "" for a verdict of ok or exceeds
  };
  const Row rows[] = {
      {"h -400", [](FormState& s) { s.Edit3 = "-400"; }, "h 必须大于 0 mm"},
      {"as 500", [](FormState& s) { s.Edit1 = "500"; }, "as 必须不小于 0 mm 且小于 h"},
      {"Mk -90", [](FormState& s) { s.Edit8 = "-90"; }, negative},
      {"axial tension, Nk -90", [](FormState& s) { s = Member(2), s.Edit11 = "-90"; }, "Nk 必须大于 0 kN"},
      {"eccentric tension, Mk 0", [](FormState& s) { s = Member(3), s.Edit8 = "0", s.Edit11 = "100"; },
       "Mk 必须大于 0 kN·m"},
      {"T beam, bf′ narrower than b", [](FormState& s) { s.ComboBox4 = 1, s.Edit4 = "150"; },
       "bf′ 不能小于腹板宽度 b"},
      {"cover -100", [](FormState& s) { s.Edit12 = "-100"; }, "ωmax ＝ -0.281 mm ＜ 0"},
      // Fields the established report does not read, and a sound member.
      {"axial tension, Mk -90", [](FormState& s) { s = Member(2), s.Edit8 = "-90"; }, ""},
      {"rectangle, bf′ 0", [](FormState& s) { s.Edit4 = "0"; }, ""},
      {"eccentric compression, l0 -1", [](FormState& s) { s = Member(1), s.Edit13 = "-1"; }, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FormState s = Member(0);
    row.set(s);
    DesignData d;
    RecordingView view;
    ASSERT_EQ(Press(s, d, view), "");
    if (row.reason.empty()) {
      EXPECT_TRUE(CrackVerdictOf(d) == Verdict::Ok || CrackVerdictOf(d) == Verdict::Exceeds);
      EXPECT_EQ(ReasonOf(d), "");
    } else {
      EXPECT_EQ(CrackVerdictOf(d), Verdict::Invalid);
      EXPECT_EQ(ReasonOf(d), row.reason);
      // The report is the one the document prints, to its last line.
      EXPECT_TRUE(view.memo.back().rfind("      ＝ ", 0) == 0) << view.memo.back();
    }
  }
  // A second compute of a sound member clears the reason.
  FormState s = Member(0);
  s.Edit3 = "-400";
  DesignData d;
  RecordingView view;
  ASSERT_EQ(Press(s, d, view), "");
  s.Edit3 = "400";
  ASSERT_EQ(Press(s, d, view), "");
  EXPECT_EQ(CrackVerdictOf(d), Verdict::Exceeds);
  EXPECT_EQ(ReasonOf(d), "");
}

// Every number is set, none is given twice, and each belongs to its clause:
// ωmax, ψ, deq and ρte to the crack width clause, the stresses and what they
// need to the stress clause.
TEST(CodeEditions, EquationNumbersBelongToTheirClauses) {
  for (const CodeEdition& edition : CodeEditions()) {
    SCOPED_TRACE(edition.word);
    const EquationNumbers& n = edition.equations;
    ASSERT_TRUE(n.crackClause && *n.crackClause);
    ASSERT_TRUE(n.stressClause && *n.stressClause);
    const std::pair<const char*, const char*> numbers[] = {
        {n.wMax, n.crackClause}, {n.psi, n.crackClause},        {n.deq, n.crackClause},
        {n.rhoTe, n.crackClause}, {n.axial, n.stressClause},     {n.eccTension, n.stressClause},
        {n.bending, n.stressClause}, {n.eccCompression, n.stressClause}, {n.z, n.stressClause},
        {n.e, n.stressClause},    {n.gammaF, n.stressClause},    {n.etaS, n.stressClause},
    };
    std::set<std::string> seen;
    for (const auto& [number, clause] : numbers) {
      ASSERT_NE(number, nullptr);
      if (*number == '\0') continue;  // given in the clause's text without a number
      EXPECT_EQ(std::string(number).rfind(std::string(clause) + "－", 0), 0u) << number;
      EXPECT_TRUE(seen.insert(number).second) << number << " twice";
    }
  }
}

// The text-free path computes the same numbers as the report.
TEST(ClauseEditions, QuietViewGivesTheSameNumbers) {
  class QuietView : public RecordingView {
   public:
    bool WantsText() const override { return false; }
  };
  for (int edition = 0; edition < 3; ++edition) {
    for (int loadCase = 0; loadCase < 4; ++loadCase) {
      for (int section = 0; section < 4; ++section) {
        FormState s = ClauseMember(edition, loadCase);
        s.ComboBox4 = section;
        s.Edit13 = "7000";
        DesignData loud, quiet;
        RecordingView view;
        QuietView none;
        ASSERT_EQ(Press(s, loud, view), "");
        ASSERT_EQ(Press(s, quiet, none), "");
        EXPECT_TRUE(none.memo.empty());
        EXPECT_EQ(loud.wMax, quiet.wMax);
        EXPECT_EQ(loud.sigmaSk, quiet.sigmaSk);
        EXPECT_EQ(CrackVerdictOf(loud), CrackVerdictOf(quiet));
      }
    }
  }
}

}  // namespace
}  // namespace crackcheck::testing
