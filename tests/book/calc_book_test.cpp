// SPDX-License-Identifier: MIT
// The calculation book's content: the summary's rows (computed, failing,
// refused, stopped, exempt, with and without the deflection columns), the
// blocks of a member's section and of the front, the headings and the
// contents' numbering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/calc_book.h"
#include "book_members.h"
#include "design/inputs.h"

namespace crackcheck {
namespace {

using Kind = BookBlock::Kind;
using testing::Member;

std::vector<Kind> KindsOf(const std::vector<BookBlock>& blocks) {
  std::vector<Kind> kinds;
  for (const BookBlock& block : blocks) kinds.push_back(block.kind);
  return kinds;
}

const BookBlock* FirstOf(const std::vector<BookBlock>& blocks, Kind kind) {
  for (const BookBlock& block : blocks) {
    if (block.kind == kind) return &block;
  }
  return nullptr;
}

ProjectInfo Project() {
  ProjectInfo project;
  project.project = "某办公楼";
  project.designer = "张三";
  project.date = "2026-01-02";
  return project;
}

// Each row as the summary shows it. The numbers were worked by hand from the
// established formulas (GB 50010-2002 8.1.2) with the window's plain bars (ν =
// 0.7, αcr = 2.1, C20's ftk = 1.54): for L1, 3Φ20 is As = 942 mm², h0 = 365,
// σsk = 90e6 / (0.87 × 365 × 942) = 300.9 N/mm², ρte = 942 / (0.5 × 200 × 400)
// = 0.02355, ψ = 1.1 − 0.65 × 1.54 / (0.02355 × 300.9) = 0.959, deq = 20 / 0.7
// = 28.57, ωmax = 2.1 × 0.959 × 300.9 / 2e5 × (1.9 × 25 + 0.08 × 28.57 /
// 0.02355) = 0.438 mm over ωlim 0.30; for L3 with 4Φ22 (1520 mm²) in h = 500:
// σsk = 146.4, ρte = 0.0304, ψ = 0.875, ωmax = 2.1 × 0.875 × 146.4 / 2e5 ×
// (47.5 + 0.08 × 31.43 / 0.0304) = 0.175 mm; for the T beam, 2Φ12 + 2Φ16
// (628 mm²) under 20 kN·m: deq = 800 / 39.2 = 20.41, σsk = 100.3, ρte =
// 0.0157 (the top flange is in compression), ψ = 0.464, ωmax = 0.074 mm.
// A stopped member of the established report keeps its English conversion
// message, as the established program wrote it.
TEST(CalcBookSummary, RowsOfEveryOutcome) {
  const std::vector<FormState> members = {
      Member("L1", {"3Φ20"}),
      Member("L3", {"4Φ22"}, [](FormState& s) { s.Edit3 = "500"; }),
      Member("坏1", {"3Φ20"}, [](FormState& s) { s.Edit3 = "40a"; }),
      Member("无筋", {}),
      Member("负1", {"3Φ20"}, [](FormState& s) { s.Edit8 = "-10"; }),
      // GB 50010-2010 7.1.2 exempts e0/h0 = 20 / 365 ≤ 0.55.
      Member("Z1", {"4Φ20"}, [](FormState& s) {
        s.ComboBoxCode = 2;
        s.ComboBox3 = 2;
        s.ComboBox1 = 1;
        s.Edit8 = "10";
        s.Edit11 = "500";
      }),
      Member("", {"2Φ12", "2Φ16"}, [](FormState& s) {
        s.ComboBox4 = 1;
        s.Edit8 = "20";
      }),
  };
  const CalcBook book(Project(), members);
  struct Row {
    std::vector<std::string> cells;
    std::string conclusion;
    bool fails;
    bool hasSection;
  };
  // The established report's edition, environment and materials.
  const std::string ge = "GB\u00A050010-2002\n原报告", one = "一类", c20 = "C20\nHRB335";
  const std::vector<Row> expected = {
      {{"L1\n梁", "", ge, one, c20, "200×400", "3Φ20", "Mk＝90.00", "0.438", "0.30"}, "裂缝不满足", true, true},
      {{"L3\n梁", "", ge, one, c20, "200×500", "4Φ22", "Mk＝90.00", "0.175", "0.30"}, "满足", false, true},
      // A stopped member keeps its section and bars as typed.
      {{"坏1\n梁", "", ge, one, c20, "200×40a", "3Φ20", "", "", ""},
       "计算中止：'40a' is not a valid integer value", true, false},
      {{"无筋\n梁", "", ge, one, c20, "200×400", "", "", "", ""}, "计算中止：未选择受拉钢筋，未计算", true, false},
      {{"负1\n梁", "", ge, one, c20, "200×400", "3Φ20", "Mk＝-10.00", "-0.120", "0.30"}, "输入不合理", true, true},
      {{"Z1\n柱", "", "GB\u00A050010-2010\n（2015年版）", one, "C20\nHRB400", "200×400", "4Φ20", "10.00\nNq＝500.0",
        "", "0.30"},
       "可不验算", false, true},
      {{"（无编号）\n梁", "", ge, one, c20, "200×400\nbf′×hf′＝1000×100", "2Φ12 + 2Φ16", "Mk＝20.00", "0.074", "0.30"},
       "满足", false, true},
  };
  ASSERT_EQ(book.Summary().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const BookSummaryRow& row = book.Summary()[i];
    EXPECT_EQ(row.cells, expected[i].cells) << "row " << i;
    EXPECT_EQ(row.conclusion, expected[i].conclusion) << "row " << i;
    EXPECT_EQ(row.fails, expected[i].fails) << "row " << i;
    EXPECT_EQ(row.hasSection, expected[i].hasSection) << "row " << i;
    // Without a member that checks deflection its cells stay empty.
    EXPECT_EQ(row.deflectionCells, (std::vector<std::string>{"", ""})) << "row " << i;
  }
  // Failing members, input errors and stopped computes counted apart.
  const auto counts = [](const CalcBook& book) {
    std::vector<std::string> counts;
    for (const BookBlock& block : book.Front()) {
      if (block.text.rfind("共 ", 0) == 0) counts.push_back(block.text);
    }
    return counts;
  };
  EXPECT_EQ(counts(book),
            (std::vector<std::string>{"共 7 个构件，其中不满足要求 1 个，输入不合理 1 个，计算中止 2 个（以红色标出）。"}));
  EXPECT_EQ(counts(CalcBook(Project(), {members[1], members[5]})),
            (std::vector<std::string>{"共 2 个构件，均满足要求。"}));
  EXPECT_EQ(book.Title(), "混凝土构件裂缝宽度验算计算书");
  EXPECT_EQ(book.HeaderText(), "某办公楼　　混凝土构件裂缝宽度验算计算书");

  // The stopped members have no section: the numbers of 3 skip them.
  const std::vector<std::string> headings = {"3.1 梁 L1", "3.2 梁 L3", "", "", "3.3 梁 负1",
                                             "3.4 柱 Z1", "3.5 梁 （无编号）"};
  for (size_t i = 0; i < headings.size(); ++i) EXPECT_EQ(book.MemberHeading(i), headings[i]) << i;
  std::vector<BookHeading> contents = book.Headings();
  ASSERT_EQ(contents.size(), 8u);
  EXPECT_EQ(contents[0].text, "1 设计依据");
  EXPECT_EQ(contents[1].text, "2 计算结果汇总");
  EXPECT_EQ(contents[2].text, "3 构件计算");
  EXPECT_EQ(contents[7].text, "3.5 梁 （无编号）");
  for (size_t i = 0; i < contents.size(); ++i) EXPECT_EQ(contents[i].level, i < 3 ? 1 : 2) << i;
  EXPECT_TRUE(book.MemberSection(2).empty());
  EXPECT_TRUE(book.MemberSection(3).empty());
}

// A column whose crack width need not be checked (e0 / h0 = 100/800 m =
// 125 mm over h0 = 460 mm: 0.27 ≤ 0.55) but whose capacity was checked and
// holds meets every check that applies: its 结论 says 满足, not a bare 可不验算.
TEST(CalcBookSummary, ExemptCrackWithACheckedCapacity) {
  const auto column = [](bool capacity) {
    FormState state;
    const std::vector<std::string> names{"id", "code", "load-case", "b", "h", "concrete", "steel", "bars1", "mk", "nk",
                                         "length", "capacity", "md", "nd"};
    const std::vector<std::string> values{"Z1", "2024", "eccentric-compression", "400", "500", "C30", "HRB400", "4Φ22",
                                          "100", "800", "4000", capacity ? "yes" : "no", "200", "1200"};
    std::vector<int> inputs;
    for (const std::string& name : names) inputs.push_back(FindInput(name));
    ApplyInputs(state, inputs, values);
    return state;
  };
  const CalcBook book(Project(), {column(true), column(false)});
  ASSERT_EQ(book.Summary().size(), 2u);
  EXPECT_EQ(book.Summary()[0].conclusion, "满足（裂缝可不验算）");
  EXPECT_FALSE(book.Summary()[0].fails);
  EXPECT_EQ(book.Summary()[1].conclusion, "可不验算");
}

// The deflection columns after ωlim's 结论, and the title's 及挠度, once any
// member checks it. L2 is a beam like the review's (HRB400, h = 450, Mq = 70
// kN·m over l0 = 6.9 m): f = 37.1 mm as the deflection check computes it
// (its own tests work f by hand) over flim = l0/200 = 6900/200 = 34.5 mm.
TEST(CalcBookSummary, DeflectionColumnsAndTitle) {
  const FormState l2 = Member("L2", {"3Φ20"}, [](FormState& s) {
    s.ComboBoxCode = 2;
    s.ComboBox3 = 2;
    s.Edit3 = "450";
    s.Edit8 = "70";
    s.Edit13 = "6900";
    s.CheckBoxDeflection = 1;
  });
  const CalcBook book(Project(), {Member("L1", {"3Φ20"}, [](FormState& s) { s.Edit8 = "60"; }), l2});
  EXPECT_EQ(book.Title(), "混凝土构件裂缝宽度及挠度验算计算书");
  ASSERT_EQ(book.Summary().size(), 2u);
  EXPECT_EQ(book.Summary()[0].deflectionCells, (std::vector<std::string>{"", ""}));
  EXPECT_FALSE(book.Summary()[0].fails);
  EXPECT_EQ(book.Summary()[1].deflectionCells, (std::vector<std::string>{"37.0", "34.5"}));
  EXPECT_EQ(book.Summary()[1].conclusion, "挠度不满足");
  EXPECT_TRUE(book.Summary()[1].fails);
  const std::vector<BookBlock> front = book.Front();
  const BookBlock* table = nullptr;
  for (const BookBlock& block : front) {
    if (block.kind == Kind::Table && !block.table.header.empty() && block.table.header[0] == "构件") {
      table = &block;
    }
  }
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->table.header,
            (std::vector<std::string>{"构件", "位置", "规范", "环境", "材料", "截面 (mm)", "配筋", "Mq (kN·m)",
                                      "ωmax (mm)", "ωlim (mm)", "f (mm)", "flim (mm)", "结论"}));
  EXPECT_EQ(table->table.fontSize, 7.5);
  ASSERT_EQ(table->table.rows.size(), 2u);
  EXPECT_EQ(table->table.rows[0].size(), 13u);
  EXPECT_EQ(table->table.rows[1][12], "挠度不满足");
  EXPECT_EQ(table->table.rows[1][7], "70.00");
  EXPECT_EQ(table->table.marked, (std::vector<bool>{false, true}));
  double shares = 0;
  for (const double share : table->table.widths) shares += share;
  EXPECT_NEAR(shares, 1.0, 1e-9);
}

// The front: cover, contents, 1 设计依据, 2 计算结果汇总 with its count, then
// the heading of 3; a member's section: heading, its line of facts, the
// drawing, its sheet lines exactly as the report has them, the verdict.
TEST(CalcBookBlocks, FrontAndMemberSection) {
  const CalcBook book(Project(), {Member("L1", {"3Φ20"}), Member("坏1", {"3Φ20"}, [](FormState& s) {
                                    s.Edit3 = "40a";
                                  })});
  const std::vector<BookBlock> front = book.Front();
  const std::vector<Kind> kinds = KindsOf(front);
  const std::vector<Kind> expected = {Kind::Title,     Kind::Table,     Kind::Table,     Kind::Centred,
                                      Kind::PageBreak, Kind::Contents,  Kind::PageBreak, Kind::Heading1,
                                      Kind::Paragraph, Kind::Paragraph, Kind::Paragraph, Kind::Paragraph,
                                      Kind::Paragraph, Kind::Paragraph, Kind::Paragraph, Kind::Heading1,
                                      Kind::Paragraph, Kind::Table,
                                      Kind::PageBreak, Kind::Heading1};
  EXPECT_EQ(kinds, expected);
  EXPECT_EQ(front[0].text, "混凝土构件裂缝宽度验算计算书");
  // The cover's sign-off table names the designer and leaves the others blank.
  EXPECT_EQ(front[2].table.rows[0], (std::vector<std::string>{"计算", "张三", "", ""}));
  EXPECT_EQ(front[2].table.rows[1], (std::vector<std::string>{"校对", "", "", ""}));
  // A withdrawn code is named as such in 设计依据, never refused.
  EXPECT_EQ(front[9].text,
            "　　《混凝土结构设计规范》GB 50010-2002（原报告格式），荷载标准组合；已废止（2011-07-01 起），"
            "仅用于既有结构复核");
  EXPECT_EQ(front[16].text, "共 2 个构件，其中不满足要求 1 个，计算中止 1 个（以红色标出）。");
  EXPECT_EQ(front[17].table.marked, (std::vector<bool>{true, true}));

  const std::vector<BookBlock> section = book.MemberSection(0);
  ASSERT_GE(section.size(), 5u);
  EXPECT_EQ(section[0].kind, Kind::Heading2);
  EXPECT_EQ(section[0].text, "3.1 梁 L1");
  EXPECT_EQ(section[1].kind, Kind::Paragraph);
  EXPECT_EQ(section[1].text, "构件：梁；受力方式：受弯；截面：矩形 200×400 mm；配筋：3Φ20。");
  EXPECT_EQ(section[2].kind, Kind::Drawing);
  EXPECT_EQ(section.back().kind, Kind::Verdict);
  EXPECT_EQ(section.back().text, "结论：裂缝宽度不满足要求");
  EXPECT_TRUE(section.back().marked);
  // The established report stands under a note of what it is; every block
  // between the note and the verdict line is one of the report's 30 lines,
  // from its first to its substituted ωmax (the status bar's line is not part
  // of the sheet); then the verdict line the report does not print, in red
  // as ωmax is over the limit of environment 一 (GB 50010-2002 table 3.3.4).
  ASSERT_EQ(section.size(), 3u + 1u + 30u + 1u + 1u);
  EXPECT_EQ(section[3].kind, Kind::Paragraph);
  EXPECT_EQ(section[3].text,
            "注：以下为《混凝土结构设计规范》GB 50010-2002（已废止）的原报告格式，用于既有结构复核，计算过程按原报告列出；"
            "其后为验算结论。");
  EXPECT_TRUE(section[3].keepWithNext);
  for (size_t i = 4; i + 2 < section.size(); ++i) EXPECT_EQ(section[i].kind, Kind::SheetLine) << i;
  EXPECT_EQ(section[4].text, "(1).基本资料　");
  EXPECT_EQ(section[5].text, "裂缝宽度验算:L1");
  EXPECT_EQ(section[section.size() - 3].text, "      ＝ 2.1*0.959* 301*(1.9*25+0.08*28.6/0.0236)/    200000 ＝ 0.438mm");
  const BookBlock& line = section[section.size() - 2];
  EXPECT_EQ(line.kind, Kind::Paragraph);
  EXPECT_EQ(line.text, "ωmax ＝ 0.438 mm ＞ ωlim ＝ 0.30 mm，不满足要求");
  EXPECT_TRUE(line.marked);
  EXPECT_TRUE(line.keepWithNext);
}

// A clause sheet has no such note nor an added verdict line: its own verdict
// line is the sheet's.
TEST(CalcBookBlocks, NoNoteOverAClauseSheet) {
  const CalcBook book(Project(), {Member("L2", {"3Φ20"}, [](FormState& s) { s.ComboBoxCode = 2; })});
  const std::vector<BookBlock> section = book.MemberSection(0);
  ASSERT_GE(section.size(), 5u);
  EXPECT_EQ(section[3].kind, Kind::SheetLine);
  EXPECT_EQ(section[section.size() - 2].kind, Kind::SheetLine);
  for (const BookBlock& block : section) EXPECT_EQ(block.text.find("原报告格式"), std::string::npos);
}

// The verdict under the sheet for each outcome; only a failing one is marked.
TEST(CalcBookBlocks, VerdictOfEachOutcome) {
  const CalcBook book(Project(), {Member("L3", {"4Φ22"}, [](FormState& s) { s.Edit3 = "500"; }),
                                  Member("负1", {"3Φ20"}, [](FormState& s) { s.Edit8 = "-10"; }),
                                  Member("Z1", {"4Φ20"}, [](FormState& s) {
                                    s.ComboBoxCode = 2;
                                    s.ComboBox3 = 2;
                                    s.ComboBox1 = 1;
                                    s.Edit8 = "10";
                                    s.Edit11 = "500";
                                  })});
  struct Case {
    std::string text;
    bool marked;
  };
  const std::vector<Case> cases = {
      {"结论：裂缝宽度满足要求", false},
      {"结论：输入不合理：Mk 不能为负：请按受拉钢筋一侧取弯矩的绝对值，并输入该侧的钢筋", true},
      {"结论：可不验算裂缝宽度", false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::vector<BookBlock> section = book.MemberSection(i);
    const BookBlock* verdict = FirstOf(section, Kind::Verdict);
    ASSERT_NE(verdict, nullptr) << i;
    EXPECT_EQ(verdict->text, cases[i].text) << i;
    EXPECT_EQ(verdict->marked, cases[i].marked) << i;
  }
}

}  // namespace
}  // namespace crackcheck
