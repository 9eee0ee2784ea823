// SPDX-License-Identifier: MIT
// A member is computed once into its result, and the outputs read it: the
// calculation book computes each member at most twice whatever it writes,
// and its sections are the results' sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/book_file.h"
#include "book/calc_book.h"
#include "checks/checks.h"
#include "checks/member_result.h"
#include "design/inputs.h"

namespace crackcheck {
namespace {

FormState Given(const std::vector<std::pair<std::string, std::string>>& inputs) {
  FormState state;
  std::vector<int> names;
  std::vector<std::string> values;
  for (const auto& [name, value] : inputs) {
    names.push_back(FindInput(name));
    values.push_back(value);
  }
  ApplyInputs(state, names, values);
  return state;
}

// An established report, a clause sheet with its deflection, a slab below
// ρmin, a refused member and one without bars.
std::vector<FormState> Members() {
  return {Given({{"id", "L1"}, {"bars1", "3Φ20"}}),
          Given({{"id", "L2"}, {"code", "2010"}, {"b", "200"}, {"h", "450"}, {"concrete", "C25"}, {"steel", "HRB400"},
                 {"bars1", "3Φ20"}, {"as", "38"}, {"cover", "28"}, {"mk", "70"}, {"length", "6900"},
                 {"deflection", "yes"}}),
          Given({{"id", "B1"}, {"code", "2010"}, {"kind", "slab"}, {"h", "200"}, {"bars1", "Φ6@300"}, {"mk", "2"}}),
          Given({{"id", "X1"}, {"code", "2010"}, {"bars1", "3Φ20"}, {"mk", "-5"}}),
          Given({{"id", "N1"}, {"bars1", ""}})};
}

TEST(MemberResult, ABookComputesEachMemberAtMostTwice) {
  const std::vector<FormState> members = Members();
  for (const BookWriter& writer : BookWriters()) {
    SCOPED_TRACE(writer.suffix);
    const uint64_t before = ComputeCount();
    const CalcBook book(ProjectInfo{}, members);
    size_t bytes = 0;
    writer.write(book, [&bytes](const char*, size_t size) { bytes += size; });
    EXPECT_GT(bytes, 0u);
    EXPECT_LE(ComputeCount() - before, 2 * members.size());
  }
}

// A book that takes its members one by one (a batch's rows, each computed
// with its sheet) keeps no result: writing it computes each member with a
// section exactly once more, and a stopped member (refused, no bars) never.
TEST(MemberResult, ABookTakenMemberByMemberComputesEachSectionOnceWhenWritten) {
  const std::vector<FormState> members = Members();
  for (const BookWriter& writer : BookWriters()) {
    SCOPED_TRACE(writer.suffix);
    CalcBook book(ProjectInfo{});
    for (const FormState& state : members) book.Add(ComputeMemberResult(state));
    book.SetProject(ProjectInfo{});
    const uint64_t before = ComputeCount();
    size_t bytes = 0;
    writer.write(book, [&bytes](const char*, size_t size) { bytes += size; });
    EXPECT_GT(bytes, 0u);
    EXPECT_EQ(ComputeCount() - before, 3u);  // L1, L2 and B1; X1 and N1 stopped
  }
}

// The book's sections are the results as computed: their lines, the failing
// check's line marked, the conclusion over every check.
TEST(MemberResult, TheBookReadsTheResults) {
  const std::vector<FormState> members = Members();
  std::vector<MemberResult> results;
  for (const FormState& state : members) results.push_back(ComputeMemberResult(state));
  const uint64_t before = ComputeCount();
  const CalcBook book(ProjectInfo{}, results);
  const std::vector<BookBlock> l2 = book.MemberSection(1);
  EXPECT_EQ(ComputeCount(), before);
  std::vector<std::string> lines, marked;
  for (const BookBlock& block : l2) {
    if (block.kind != BookBlock::Kind::SheetLine) continue;
    lines.push_back(block.text);
    if (block.marked) marked.push_back(block.text);
  }
  // The sheet's lines but its scope, which the book states once in 1 设计依据.
  std::vector<std::string> sheet = results[1].Lines();
  ASSERT_EQ(sheet.back(), kReinforcedOnly);
  sheet.pop_back();
  EXPECT_EQ(lines, sheet);
  // Each sheet line keeps its kind and a formula its reference.
  for (const BookBlock& block : l2) {
    if (block.kind != BookBlock::Kind::SheetLine) continue;
    if (block.text == "(3).挠度验算") EXPECT_EQ(block.sheetKind, SheetBlockKind::PartHeading);
    if (block.text.rfind(" Bs ＝ Es", 0) == 0) EXPECT_EQ(block.reference, "式 7.2.3－1");
  }
  EXPECT_EQ(marked, std::vector<std::string>{"f ＝ 35.8 mm ＞ flim ＝ l0/200 ＝ 34.5 mm，不满足要求"});
  EXPECT_EQ(l2.back().text, "结论：裂缝宽度满足要求；挠度不满足要求");
  EXPECT_TRUE(l2.back().marked);
  // The summary: L2 and the slab fail, the refused member and the one without
  // bars stop with their reasons and have no section.
  std::vector<std::string> conclusions;
  for (const BookSummaryRow& row : book.Summary()) conclusions.push_back(row.conclusion);
  EXPECT_EQ(conclusions[1], "挠度不满足");
  EXPECT_EQ(conclusions[2], "配筋率不满足");
  EXPECT_EQ(conclusions[3].rfind("计算中止：", 0), 0u) << conclusions[3];
  EXPECT_EQ(conclusions[4].rfind("计算中止：", 0), 0u) << conclusions[4];
  EXPECT_TRUE(book.MemberSection(3).empty());
  EXPECT_TRUE(book.MemberSection(4).empty());
}

// A result keeps the lines written before an error stopped the compute, and
// the inputs it was given.
TEST(MemberResult, AnErrorKeepsTheLinesBeforeIt) {
  const FormState state = Given({{"bars1", "3Φ20"}, {"load-case", "eccentric-tension"}, {"nk", "0"}});
  const MemberResult r = ComputeMemberResult(state);
  ASSERT_TRUE(r.error.has_value());
  EXPECT_STREQ(r.error->what(), "Floating point division by zero");
  EXPECT_FALSE(r.sheet.empty());
  EXPECT_EQ(r.inputs.Edit10, state.Edit10);
  EXPECT_EQ(r.conclusion.overall, Verdict::None);
}

}  // namespace
}  // namespace crackcheck

namespace crackcheck {
namespace {

// The crack width check's result is a record of its own, in both reports:
// the values the check took (the established report: As 942, h0 365, σsk =
// 90e6 / (0.87×365×942) = 300.870, ρte = 942/40000 = 0.02355, ψ = 1.1 −
// 0.65×1.54/(0.02355×300.870) = 0.95873; GB 50010-2010: As = 2 × 78.54 =
// 157.08, ρte = 157.08/39375 = 0.00399 floored at 0.01, cs 25), beside the
// minimum steel's record (ρ = 157.08/78750 = 0.19947 % below ρmin =
// max(0.20 %, 45×1.10/300 %) = 0.20 %, table 8.5.1).
TEST(MemberResult, TheCrackWidthAndTheMinimumSteelAreRecordsOfTheirOwn) {
  const MemberResult established = ComputeMemberResult(Given({{"bars1", "3Φ20"}}));
  ASSERT_TRUE(established.data.crack.has_value());
  const CrackResult& a = *established.data.crack;
  EXPECT_EQ(a.As, 942);
  EXPECT_NEAR(a.sigmaS, 300.870, 0.001);
  EXPECT_EQ(a.rhoTe, 0.02355);
  EXPECT_NEAR(a.psi, 0.95873, 0.00001);
  EXPECT_EQ(a.wLim, 0.3);
  EXPECT_EQ(a.verdict, Verdict::Exceeds);
  EXPECT_FALSE(a.reason.has_value());
  EXPECT_FALSE(established.data.minimumSteel.has_value());

  const MemberResult clause =
      ComputeMemberResult(Given({{"code", "2010"}, {"b", "250"}, {"h", "315"}, {"bars1", "2Φ10"}, {"mk", "10"}}));
  ASSERT_TRUE(clause.data.crack.has_value());
  const CrackResult& c = *clause.data.crack;
  EXPECT_NEAR(c.As, 157.08, 0.001);
  EXPECT_EQ(c.rhoTe, 0.01);
  EXPECT_EQ(c.steps.cs, 25.0);
  EXPECT_EQ(c.verdict, Verdict::Ok);
  ASSERT_TRUE(clause.data.minimumSteel.has_value());
  const MinimumSteelResult& m = *clause.data.minimumSteel;
  EXPECT_NEAR(m.rho, 0.0019947, 0.0000001);
  EXPECT_EQ(m.rhoMin, 0.002);
  EXPECT_EQ(m.rule, MinimumSteelRule::OneSide);
  EXPECT_STREQ(m.clause, "8.5.1");
  EXPECT_EQ(m.verdict, Verdict::Exceeds);
  EXPECT_EQ(clause.conclusion.overall, Verdict::Exceeds);
}

// A check that a run-time error stops keeps what it got to, with no verdict:
// Mk = 0 gives σsk = 0, and ψ then divides by zero. A member the clause
// editions refuse keeps its reason as an id: the windows' words say it.
TEST(MemberResult, AStoppedCheckAndAnInvalidOne) {
  const MemberResult stopped = ComputeMemberResult(Given({{"bars1", "3Φ20"}, {"mk", "0"}}));
  ASSERT_TRUE(stopped.error.has_value());
  EXPECT_STREQ(stopped.error->what(), "Floating point division by zero");
  ASSERT_TRUE(stopped.data.crack.has_value());
  EXPECT_EQ(stopped.data.crack->verdict, Verdict::None);
  EXPECT_EQ(stopped.data.crack->rhoTe, 0.02355);
  EXPECT_EQ(stopped.data.crack->sigmaS, 0);
  EXPECT_TRUE(stopped.conclusion.checks.empty());

  const MemberResult invalid = ComputeMemberResult(Given({{"bars1", "3Φ20"}, {"h", "-400"}}));
  ASSERT_TRUE(invalid.data.crack.has_value());
  EXPECT_EQ(invalid.data.crack->verdict, Verdict::Invalid);
  ASSERT_TRUE(invalid.conclusion.reason.has_value());
  EXPECT_EQ(invalid.conclusion.reason->id, MessageId::Height);
  EXPECT_EQ(ConclusionText(invalid.conclusion), "结论：输入不合理：h 必须大于 0 mm");

  const MemberResult negative = ComputeMemberResult(Given({{"bars1", "3Φ20"}, {"cover", "-100"}}));
  ASSERT_TRUE(negative.conclusion.reason.has_value());
  EXPECT_EQ(negative.conclusion.reason->id, MessageId::NegativeCrackWidth);
  EXPECT_EQ(LookOf(negative.conclusion, 0.3).text, "输入不合理：ωmax ＝ -0.281 mm ＜ 0");
}

}  // namespace
}  // namespace crackcheck
