// SPDX-License-Identifier: MIT
// A member's conclusion over every check that ran, its words in each output,
// and the factors of the crack clause's notes only where the clauses give
// them. The members are worked by hand from GB 50010-2010 8.5.1 (ρmin),
// 7.1.2 (its notes 1 and 2) and 9.2.15.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "checks/member_result.h"
#include "checks/verdict.h"
#include "design/inputs.h"
#include "report_harness.h"

namespace crackcheck::testing {
namespace {


DesignData WithVerdicts(Verdict crack, Verdict minimumSteel, std::optional<Verdict> deflection) {
  DesignData d;
  if (crack != Verdict::None) {
    d.crack = CrackResult{};
    d.crack->verdict = crack;
  }
  if (minimumSteel != Verdict::None) {
    d.minimumSteel = MinimumSteelResult{};
    d.minimumSteel->verdict = minimumSteel;
  }
  if (deflection) {
    d.deflection = DeflectionResult{};
    d.deflection->verdict = *deflection;
  }
  return d;
}

// Every combination the checks give, with the conclusion under the sheet,
// the member's word in --json and the book summary, and the verdict panel.
TEST(Conclusion, WordsOfEachCombination) {
  constexpr Verdict None = Verdict::None, Ok = Verdict::Ok, Exceeds = Verdict::Exceeds, Exempt = Verdict::Exempt,
                    Invalid = Verdict::Invalid;
  const struct {
    Verdict crack, minimumSteel;
    std::optional<Verdict> deflection;
    const char* conclusion;
    const char* word;
    const char* cell;
    const char* panel;
    uint32_t rgb;
  } rows[] = {
      // The established report: the crack width alone.
      {Ok, None, {}, "结论：裂缝宽度满足要求", "ok", "满足", "满足要求 ωlim＝0.30 mm", 0x1E7B34},
      {Exceeds, None, {}, "结论：裂缝宽度不满足要求", "exceeds", "不满足", "不满足要求 ωlim＝0.30 mm", 0xC62828},
      {Invalid, None, {}, "结论：输入不合理：h 必须大于 0 mm", "invalid", "输入不合理", "输入不合理：h 必须大于 0 mm",
       0x6E6E6E},
      // A clause sheet: ρmin is named only when it is not met.
      {Ok, Ok, {}, "结论：裂缝宽度满足要求", "ok", "满足", "满足要求 ωlim＝0.30 mm", 0x1E7B34},
      {Exempt, Ok, {}, "结论：可不验算裂缝宽度", "exempt", "可不验算", "可不验算裂缝宽度", 0x6E6E6E},
      {Ok, Exceeds, {}, "结论：裂缝宽度满足要求；最小配筋率不满足要求", "exceeds", "不满足",
       "裂缝宽度满足要求；最小配筋率不满足要求", 0xC62828},
      {Exempt, Exceeds, {}, "结论：可不验算裂缝宽度；最小配筋率不满足要求", "exceeds", "不满足",
       "可不验算裂缝宽度；最小配筋率不满足要求", 0xC62828},
      {Exceeds, Exceeds, {}, "结论：裂缝宽度不满足要求；最小配筋率不满足要求", "exceeds", "不满足",
       "裂缝宽度不满足要求；最小配筋率不满足要求", 0xC62828},
      // With the deflection.
      {Ok, Ok, Ok, "结论：裂缝宽度满足要求；挠度满足要求", "ok", "满足", "裂缝宽度满足要求；挠度满足要求", 0x1E7B34},
      {Ok, Ok, Exceeds, "结论：裂缝宽度满足要求；挠度不满足要求", "exceeds", "不满足", "裂缝宽度满足要求；挠度不满足要求",
       0xC62828},
      {Exceeds, Ok, Ok, "结论：裂缝宽度不满足要求；挠度满足要求", "exceeds", "不满足", "裂缝宽度不满足要求；挠度满足要求",
       0xC62828},
      {Ok, Exceeds, Ok, "结论：裂缝宽度满足要求；最小配筋率不满足要求；挠度满足要求", "exceeds", "不满足",
       "裂缝宽度满足要求；最小配筋率不满足要求；挠度满足要求", 0xC62828},
      // No check ran to its end.
      {None, None, {}, "结论：未得出", "", "", "", 0x000000},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.conclusion);
    DesignData d = WithVerdicts(row.crack, row.minimumSteel, row.deflection);
    if (row.crack == Invalid) d.crack->reason = Message(MessageId::Height);
    const Conclusion conclusion = ConclusionOf(d);
    EXPECT_EQ(ConclusionText(conclusion), row.conclusion);
    EXPECT_STREQ(VerdictWord(conclusion.overall), row.word);
    EXPECT_EQ(SummaryWord(conclusion.overall), row.cell);
    EXPECT_EQ(MemberFails(d), row.rgb == 0xC62828 || row.crack == Invalid);
    const VerdictLook look = LookOf(conclusion, 0.3);
    EXPECT_EQ(look.text, row.panel);
    EXPECT_EQ(look.rgb, row.rgb);
    EXPECT_EQ(conclusion.Of(CheckKind::CrackWidth), row.crack);
    EXPECT_EQ(conclusion.Of(CheckKind::MinimumSteel), row.minimumSteel);
    EXPECT_EQ(conclusion.Of(CheckKind::Deflection), row.deflection.value_or(None));
  }
}

// ρ = As/A against ρmin = 0.20 % (C20, HRB335: 45 × 1.10/300 = 0.165 %):
// 2Φ10 (As 157 with π as 3.14) on 250 × 314 is exactly 0.200 %, met; on
// 250 × 315 it is 157/78750 = 0.199 %, not met whatever the crack width
// says. The sheet marks the failing line and the conclusion names it.
TEST(Conclusion, MinimumSteelAtItsLimit) {
  const struct {
    const char* h;
    const char* line;
    Verdict minimumSteel;
    const char* conclusion;
  } rows[] = {
      {"314", "ρ ＝ As / A ＝ 157/78500 ＝ 0.200% ≥ ρmin ＝ 0.200%，满足最小配筋率要求", Verdict::Ok,
       "结论：裂缝宽度满足要求"},
      {"315", "ρ ＝ As / A ＝ 157/78750 ＝ 0.199% ＜ ρmin ＝ 0.200%，不满足最小配筋率要求", Verdict::Exceeds,
       "结论：裂缝宽度满足要求；最小配筋率不满足要求"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.h);
    const MemberResult r =
        ComputeMemberResult(Given({{"code", "2010"}, {"b", "250"}, {"h", row.h}, {"bars1", "2Φ10"}, {"mk", "10"}}));
    ASSERT_FALSE(r.error.has_value());
    EXPECT_TRUE(HasLine(r.Lines(), row.line));
    EXPECT_EQ(CrackVerdictOf(r.data), Verdict::Ok);
    EXPECT_EQ(MinimumSteelVerdictOf(r.data), row.minimumSteel);
    EXPECT_EQ(ConclusionText(r.conclusion), row.conclusion);
    const SheetBlockKind kind = row.minimumSteel == Verdict::Ok ? SheetBlockKind::Verdict : SheetBlockKind::FailingVerdict;
    EXPECT_EQ(r.sheet[FindLine(r.Lines(), "ρ ＝ As / A")].kind, kind);
  }
}

// The sheet as typed blocks: its part headings, each check's verdict line,
// met or not, in the order the sheet writes them; every other line plain.
TEST(Conclusion, SheetBlocksOfEachCheck) {
  const MemberResult r = ComputeMemberResult(
      Given({{"code", "2010"}, {"id", "L2"}, {"b", "200"}, {"h", "450"}, {"concrete", "C25"}, {"steel", "HRB400"},
             {"bars1", "3Φ20"}, {"as", "38"}, {"cover", "28"}, {"mk", "70"}, {"length", "6900"},
             {"deflection", "yes"}, {"wlim", "0.2"}}));
  ASSERT_FALSE(r.error.has_value());
  std::vector<std::pair<SheetBlockKind, std::string>> typed;
  for (const SheetBlock& block : r.sheet) {
    const SheetBlockKind k = block.kind;
    if (k == SheetBlockKind::PartHeading || k == SheetBlockKind::Verdict || k == SheetBlockKind::FailingVerdict) {
      typed.emplace_back(block.kind, block.text);
    }
  }
  const std::vector<std::pair<SheetBlockKind, std::string>> expected = {
      {SheetBlockKind::PartHeading, "(1).基本资料　"},
      {SheetBlockKind::PartHeading, "(2).最大裂缝宽度验算"},
      {SheetBlockKind::Verdict, "ρ ＝ As / A ＝ 942/90000 ＝ 1.047% ≥ ρmin ＝ 0.200%，满足最小配筋率要求"},
      {SheetBlockKind::FailingVerdict, "ωmax ＝ 0.213 mm ＞ ωlim ＝ 0.20 mm，不满足要求（混凝土规范式 7.1.1－3）"},
      {SheetBlockKind::PartHeading, "(3).挠度验算"},
      {SheetBlockKind::FailingVerdict, "f ＝ 35.8 mm ＞ flim ＝ l0/200 ＝ 34.5 mm，不满足要求"},
  };
  EXPECT_EQ(typed, expected);
  EXPECT_EQ(ConclusionText(r.conclusion), "结论：裂缝宽度不满足要求；挠度不满足要求");
}

// Every line of a clause sheet has its kind: the member's values as given,
// a formula with its source, the values put in, a clamp or rule as a note.
// The review's L2 (2010, 200 × 450, cover 28) line by line in part (1) and
// where part (2) and (3) change kind.
TEST(Conclusion, EveryLineHasItsKind) {
  using K = SheetBlockKind;
  const MemberResult r = ComputeMemberResult(
      Given({{"code", "2010"}, {"id", "L2"}, {"b", "200"}, {"h", "450"}, {"concrete", "C25"}, {"steel", "HRB400"},
             {"bars1", "3Φ20"}, {"as", "38"}, {"cover", "28"}, {"mk", "70"}, {"length", "6900"},
             {"deflection", "yes"}, {"kind", "beam"}}));
  ASSERT_FALSE(r.error.has_value());
  const struct {
    const char* start;
    K kind;
  } rows[] = {
      {"(1).基本资料", K::PartHeading},
      {"裂缝宽度验算:L2", K::InputLine},
      {"截面尺寸 b×h ＝ 200×450 mm", K::InputLine},
      {"cs ＝ 28 mm（", K::InputLine},
      {"混凝土 C25，抗拉强度标准值 ftk", K::InputLine},
      {"裂缝控制等级为三级，ωlim ＝ 0.30 mm", K::InputLine},
      {"纵向受力钢筋最小配筋百分率", K::FormulaLine},
      {"混凝土轴心抗拉强度设计值 ft", K::InputLine},
      {"一侧受拉钢筋 ρmin ＝ max(0.20%, 45 × ft / fy %) ＝", K::SubstitutedLine},
      {"按有效受拉混凝土截面面积计算的纵向受拉钢筋配筋率 ρte", K::FormulaLine},
      {"      ρte ＝ As / Ate    （混凝土规范式 7.1.2－4）", K::FormulaLine},
      {"      Ate ＝ 0.5 × b × h ＝ 0.5×200×450", K::SubstitutedLine},
      {"受弯：σsq ＝ Mq / (0.87 × h0 × As)（混凝土规范式 7.1.4－3）", K::FormulaLine},
      {"σsq ＝ 70000000/(0.87×412×942) ＝ 207.2 N/mm²", K::SubstitutedLine},
      {" ωmax ＝ αcr × ψ × σsq / Es × (1.9 × cs + 0.08 × deq / ρte)", K::FormulaLine},
      {"      ＝ 1.9×0.833×207.2/200000", K::SubstitutedLine},
      {"计算跨度 l0 ＝ 6900 mm", K::InputLine},
      {"ψ ＝ 0.833（取第(2)部分的 ψ", K::Note},
      {" Bs ＝ Es × As × h0² / [", K::FormulaLine},
      {"长期刚度 B ＝ Bs / θ ＝ 19408.0/2.000", K::SubstitutedLine},
      {"挠度限值：屋盖、楼盖及楼梯构件", K::InputLine},
      {"本计算书适用于钢筋混凝土构件", K::Note},
  };
  const std::vector<std::string> lines = r.Lines();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.start);
    const int at = FindLine(lines, row.start);
    ASSERT_NE(at, -1);
    EXPECT_EQ(r.sheet[at].kind, row.kind);
  }
  // A formula line names its source: the equation number, or the clause of a
  // formula the code does not number.
  const struct {
    const char* start;
    const char* reference;
  } sources[] = {
      {"纵向受力钢筋最小配筋百分率", "第 8.5.1 条"},
      {"      ρte ＝ As / Ate", "式 7.1.2－4"},
      {"按荷载准永久组合计算的纵向受拉钢筋应力 σsq", "第 7.1.4 条"},
      {"受弯：σsq", "式 7.1.4－3"},
      {"裂缝间纵向受拉钢筋应变不均匀系数 ψ", "式 7.1.2－2"},
      {" ωmax ＝ αcr", "式 7.1.2－1"},
      {" Bs ＝ Es × As", "式 7.2.3－1"},
  };
  for (const auto& row : sources) {
    SCOPED_TRACE(row.start);
    const int at = FindLine(lines, row.start);
    ASSERT_NE(at, -1);
    EXPECT_EQ(r.sheet[at].kind, K::FormulaLine);
    EXPECT_EQ(r.sheet[at].reference, row.reference);
  }
  // The blank lines before the parts stay plain.
  EXPECT_EQ(r.sheet[FindLine(lines, "(2).最大裂缝宽度验算") - 1].kind, K::Line);
}

// The established report's sheet stays plain lines, and a σs above fyk is a
// warning block on a clause sheet.
TEST(Conclusion, PlainLinesAndWarnings) {
  const MemberResult established = ComputeMemberResult(Given({{"bars1", "3Φ20"}}));
  for (const SheetBlock& block : established.sheet) EXPECT_EQ(block.kind, SheetBlockKind::Line) << block.text;
  const MemberResult over = ComputeMemberResult(Given({{"code", "2010"}, {"steel", "HRB400"}, {"bars1", "2Φ12"},
                                                       {"mk", "60"}}));
  ASSERT_FALSE(over.error.has_value());
  ASSERT_EQ(over.data.crack->warnings.size(), 1u);
  EXPECT_EQ(over.sheet[FindLine(over.Lines(), over.data.crack->warnings[0])].kind, SheetBlockKind::Warning);
}

// The review's L2 (its f 35.8 mm over l0/200 = 34.5 mm): its crack width
// passes, its conclusion does not.
TEST(Conclusion, TheReviewsBeamL2) {
  FormState s = Given({{"code", "2010"}, {"id", "L2"}, {"b", "200"}, {"h", "450"}, {"concrete", "C25"},
                       {"steel", "HRB400"}, {"bars1", "3Φ20"}, {"as", "38"}, {"cover", "28"}, {"mk", "70"},
                       {"length", "6900"}, {"deflection", "yes"}});
  DesignData d;
  RecordingView view;
  ASSERT_EQ(Press(s, d, view), "");
  EXPECT_EQ(CrackVerdictOf(d), Verdict::Ok);
  EXPECT_EQ(ConclusionText(ConclusionOf(d)), "结论：裂缝宽度满足要求；挠度不满足要求");
  EXPECT_TRUE(MemberFails(d));
  EXPECT_EQ(SummaryWord(ConclusionOf(d).overall), "不满足");
}

// A compute in another edition leaves no other check's verdict behind.
TEST(Conclusion, TheEstablishedReportAfterAClauseSheet) {
  DesignData d;
  RecordingView view;
  FormState clause = Given({{"code", "2010"}, {"b", "250"}, {"h", "315"}, {"bars1", "2Φ10"}, {"mk", "10"},
                            {"length", "6000"}, {"deflection", "yes"}});
  ASSERT_EQ(Press(clause, d, view), "");
  ASSERT_EQ(MinimumSteelVerdictOf(d), Verdict::Exceeds);
  ASSERT_TRUE(d.deflection.has_value());
  FormState established = Given({{"code", "2002"}, {"b", "250"}, {"h", "315"}, {"bars1", "2Φ10"}, {"mk", "10"}});
  ASSERT_EQ(Press(established, d, view), "");
  EXPECT_EQ(MinimumSteelVerdictOf(d), Verdict::None);
  EXPECT_FALSE(d.deflection.has_value());
  // The established report's ωmax 0.319 mm over 0.30 mm: the crack width alone.
  EXPECT_EQ(ConclusionText(ConclusionOf(d)), "结论：裂缝宽度不满足要求");
}

// The factors of the notes of 2010 7.1.2 where the clauses give them: the
// mesh (note 2) for the beams of 9.2.15, whose cover exceeds 50 mm, in
// bending; the crane factor (note 1) for flexural beams. The window's
// refusals, in Chinese with the clause.
TEST(ClauseNoteFactors, WhereTheClausesGiveThem) {
  const std::string notBeam = "表层钢筋网片的折减只用于梁（混凝土规范第 9.2.15 条），板、墙不取";
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> inputs;
    std::string error;  // "" for a sheet
    const char* factorLine;
  } rows[] = {
      {"a beam with a cover of 60 mm takes the mesh",
       {{"bars1", "3Φ20"}, {"cover", "60"}, {"as", "70"}, {"surface-mesh", "yes"}}, "",
       "配置表层钢筋网片的梁，ωmax ＝ 0.7×0.559 ＝ 0.391 mm（混凝土规范第 7.1.2 条注 2）"},
      {"51 mm is over 50", {{"bars1", "3Φ20"}, {"cover", "51"}, {"as", "70"}, {"surface-mesh", "yes"}}, "",
       "配置表层钢筋网片的梁，ωmax ＝ 0.7×"},
      {"50 mm is not", {{"bars1", "3Φ20"}, {"cover", "50"}, {"as", "70"}, {"surface-mesh", "yes"}},
       "表层钢筋网片的折减只用于混凝土保护层厚度大于 50 mm 的梁（混凝土规范第 9.2.15 条），本构件 cs ＝ 50 mm", ""},
      {"the review's basement wall",
       {{"kind", "wall"}, {"h", "300"}, {"bars1", "Φ12@150"}, {"mk", "40"}, {"cover", "60"}, {"surface-mesh", "yes"}},
       notBeam, ""},
      {"a slab", {{"kind", "slab"}, {"h", "200"}, {"bars1", "Φ10@150"}, {"mk", "10"}, {"surface-mesh", "yes"}},
       notBeam, ""},
      {"a crane beam", {{"bars1", "3Φ20"}, {"member-type", "crane"}}, "",
       "承受吊车荷载但不需作疲劳验算的受弯构件，ωmax ＝ 0.85×"},
      {"a slab under crane loads",
       {{"kind", "slab"}, {"h", "120"}, {"bars1", "Φ8@150"}, {"mk", "5"}, {"member-type", "crane"}},
       "构件类型“承受吊车荷载但不需作疲劳验算的受弯构件”只用于梁，板、墙不取（混凝土规范第 7.1.2 条注 1）", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::pair<std::string, std::string>> inputs = {{"code", "2010"}};
    inputs.insert(inputs.end(), row.inputs.begin(), row.inputs.end());
    FormState s = Given(inputs);
    DesignData d;
    RecordingView view;
    view.memo = {"earlier report"};
    EXPECT_EQ(Press(s, d, view), row.error);
    if (row.error.empty()) {
      EXPECT_NE(FindLine(view.memo, row.factorLine), -1) << row.factorLine;
    } else {
      EXPECT_EQ(view.memo, std::vector<std::string>{"earlier report"});
      EXPECT_EQ(CrackVerdictOf(d), Verdict::None);
    }
  }
}

// The crane factor of 2002 8.1.2 note 1 is refused on a slab with its own
// clause.
TEST(ClauseNoteFactors, CraneOnAStripIn2002) {
  FormState s = Given({{"code", "2002-strict"}, {"kind", "slab"}, {"h", "120"}, {"bars1", "Φ8@150"}, {"mk", "5"},
                       {"member-type", "crane"}});
  DesignData d;
  RecordingView view;
  EXPECT_EQ(Press(s, d, view),
            "构件类型“承受吊车荷载但不需作疲劳验算的受弯构件”只用于梁，板、墙不取（混凝土规范第 8.1.2 条注 1）");
}

// The command line's words for the same refusals, before any compute.
TEST(ClauseNoteFactors, CommandLineWords) {
  const struct {
    std::vector<std::pair<std::string, std::string>> inputs;
    const char* message;  // "" when accepted
  } rows[] = {
      {{{"kind", "wall"}, {"surface-mesh", "yes"}, {"cover", "60"}},
       "surface-mesh: the surface mesh factor (GB 50010-2010 7.1.2 note 2) is for beams with the mesh of 9.2.15, not "
       "for --kind wall"},
      {{{"surface-mesh", "yes"}, {"cover", "50"}},
       "surface-mesh: the surface mesh factor is for beams whose cover exceeds 50 mm (GB 50010-2010 9.2.15); --cover "
       "is 50"},
      {{{"surface-mesh", "yes"}, {"cover", "51"}}, ""},
      // A cover that is no number is the compute's to name.
      {{{"surface-mesh", "yes"}, {"cover", "5x"}}, ""},
      {{{"kind", "slab"}, {"member-type", "crane"}},
       "member-type: crane (ωmax × 0.85) is for the flexural beams that carry cranes (GB 50010-2010 7.1.2 note 1, GB "
       "50010-2002 8.1.2 note 1), not for --kind slab"},
      {{{"member-type", "crane"}}, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    std::vector<std::pair<std::string, std::string>> inputs = {{"code", "2010"}};
    inputs.insert(inputs.end(), row.inputs.begin(), row.inputs.end());
    const FormState s = Given(inputs);
    std::string message;
    try {
      CheckClauseOnlyInputs(s);
    } catch (const InputError& e) {
      message = e.what();
    }
    EXPECT_EQ(message, row.message);
  }
}

}  // namespace
}  // namespace crackcheck::testing
