// SPDX-License-Identifier: MIT
// 1 设计依据 of a calculation book in each edition: the standard's published
// name and number, the load combination, a superseded edition's mark, the
// general codes beside the code in force; and a book for 施工图设计 holding a
// member of a withdrawn edition, which says so on its cover, in 1 设计依据 and
// in the summary's edition column.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "book/calc_book.h"
#include "checks/sheet_block.h"
#include "design/form_items.h"
#include "design/inputs.h"

namespace crackcheck {
namespace {

FormState MemberOf(const std::string& code, const std::string& id) {
  FormState state;
  const std::vector<int> inputs{FindInput("code"), FindInput("id"), FindInput("bars1")};
  ApplyInputs(state, inputs, {code, id, "3Φ20"});
  return state;
}

std::vector<std::string> Texts(const std::vector<BookBlock>& blocks, BookBlock::Kind kind) {
  std::vector<std::string> texts;
  for (const BookBlock& b : blocks) {
    if (b.kind == kind) texts.push_back(b.text);
  }
  return texts;
}

// The paragraphs of 1.1, from "1.1 采用规范：" to "1.2 …".
std::vector<std::string> Basis(const CalcBook& book) {
  const std::vector<std::string> paragraphs = Texts(book.Front(), BookBlock::Kind::Paragraph);
  std::vector<std::string> basis;
  bool in = false;
  for (const std::string& p : paragraphs) {
    if (p.rfind("1.2 ", 0) == 0) break;
    if (in) basis.push_back(p);
    if (p == "1.1 采用规范：") in = true;
  }
  return basis;
}

TEST(BookBasis, NamesEachEditionWithItsCombinationAndMark) {
  const struct {
    const char* code;
    std::vector<std::string> basis;
  } rows[] = {
      {"2002", {"　　《混凝土结构设计规范》GB 50010-2002（原报告格式），荷载标准组合；已废止（2011-07-01 起），仅用于既有结构复核"}},
      {"2002-strict",
       {"　　《混凝土结构设计规范》GB 50010-2002（按条文计算），荷载标准组合；已废止（2011-07-01 起），仅用于既有结构复核"}},
      {"2010",
       {"　　《混凝土结构设计规范》GB 50010-2010（2015年版），荷载准永久组合；已被 GB/T 50010-2010（2024年版）替代（2024-08-01 起）"}},
      {"2024",
       {"　　《混凝土结构设计标准》GB/T 50010-2010（2024年版），荷载准永久组合", "　　《混凝土结构通用规范》GB 55008-2021",
        "　　《工程结构通用规范》GB 55001-2021"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    ProjectInfo project;
    project.stage = "初步设计";
    const CalcBook book(project, {MemberOf(row.code, "L1")});
    EXPECT_EQ(Basis(book), row.basis);
  }
}

// 施工图设计 with a member of GB 50010-2002 beside one of the code in force:
// the cover's note, the members named in 1 设计依据, each member's edition in
// the summary. At 初步设计, or with the code in force alone, none of them.
TEST(BookBasis, AConstructionBookWithAWithdrawnEditionSaysSo) {
  const std::string cover = "注：本计算书用于施工图设计，其中有构件按已废止或已被替代的规范验算，见 1 设计依据";
  const std::string note =
      "　　注：施工图设计应采用现行《混凝土结构设计标准》GB/T 50010-2010（2024年版）；下列构件按已废止或已被替代的规范验算：";
  const struct {
    const char* stage;
    std::vector<const char*> codes;
    bool warns;
  } rows[] = {
      {"施工图设计", {"2002", "2024"}, true},
      {"施工图设计", {"2024", "2002-strict"}, true},
      {"初步设计", {"2002", "2024"}, false},
      {"施工图设计", {"2024"}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.stage) + " " + row.codes[0]);
    ProjectInfo project;
    project.stage = row.stage;
    std::vector<FormState> members;
    for (size_t i = 0; i < row.codes.size(); ++i) members.push_back(MemberOf(row.codes[i], "L" + std::to_string(i + 1)));
    const CalcBook book(project, members);
    const std::vector<BookBlock> front = book.Front();
    const std::vector<std::string> centred = Texts(front, BookBlock::Kind::Centred);
    EXPECT_EQ(std::find(centred.begin(), centred.end(), cover) != centred.end(), row.warns);
    const std::vector<std::string> basis = Basis(book);
    const std::string superseded = std::string(row.codes[0]) == "2024" ? "L2" : "L1";
    EXPECT_EQ(std::find(basis.begin(), basis.end(), note + superseded) != basis.end(), row.warns);
    const BookTable* summary = nullptr;
    for (const BookBlock& b : front) {
      if (b.kind == BookBlock::Kind::Table && !b.table.header.empty() && b.table.header[0] == "构件") {
        summary = &b.table;
      }
    }
    ASSERT_NE(summary, nullptr);
    // Every summary names each member's edition, its number on one line.
    EXPECT_EQ(summary->header[2], "规范");
    EXPECT_EQ(summary->header.size(), summary->widths.size());
    double total = 0;
    for (double w : summary->widths) total += w;
    EXPECT_NEAR(total, 1.0, 1e-9);
    const std::map<std::string, std::string> cells = {{"2002", "GB\u00A050010-2002\n原报告"},
                                                      {"2002-strict", "GB\u00A050010-2002\n按条文"},
                                                      {"2024", "GB/T\u00A050010-2010\n（2024年版）"}};
    for (size_t i = 0; i < members.size(); ++i) {
      EXPECT_EQ(summary->rows[i][2], cells.at(row.codes[i]));
      EXPECT_EQ(summary->rows[i][0], "L" + std::to_string(i + 1) + "\n梁");
    }
  }
}

// What the book states once for all its members: the working life and the
// safety class (on the cover too), the combination each edition checks
// under with the long-term effects, that values are carried unrounded, and
// that it covers reinforced members only; the members' sheets do not repeat
// the scope.
TEST(BookBasis, StatesOnceHowTheChecksWereMade) {
  const auto paragraph = [](const CalcBook& book, const std::string& start) {
    for (const std::string& p : Texts(book.Front(), BookBlock::Kind::Paragraph)) {
      if (p.rfind(start, 0) == 0) return p;
    }
    return std::string();
  };
  const CalcBook current(ProjectInfo{}, {MemberOf("2024", "L1"), MemberOf("2010", "L2")});
  EXPECT_EQ(paragraph(current, "1.3 "), "1.3 设计使用年限：50 年；结构安全等级：二级。");
  EXPECT_EQ(paragraph(current, "1.4 "),
            "1.4 计算原则：裂缝宽度按荷载准永久组合并考虑长期作用影响计算；中间计算结果均按未修约的数值参与后续计算，"
            "书中仅显示修约后的数值。");
  EXPECT_EQ(paragraph(current, "1.5 "),
            "1.5 适用范围：本计算书验算钢筋混凝土构件在荷载作用下的最大裂缝宽度，不适用于预应力混凝土构件；构件的承载力"
            "（强度）未在本计算书中验算，应另行计算。");
  FormState l3 = MemberOf("2002", "L3");
  l3.ComboBoxWorkingLife = 2;
  l3.ComboBoxSafetyClass = 0;
  const CalcBook mixed(ProjectInfo{}, {MemberOf("2024", "L1"), l3});
  EXPECT_EQ(paragraph(mixed, "1.3 "), "1.3 设计使用年限：50 年、100 年；结构安全等级：二级、一级。");
  EXPECT_EQ(paragraph(mixed, "1.4 "),
            "1.4 计算原则：按GB/T 50010-2010（2024年版）验算的构件，裂缝宽度按荷载准永久组合并考虑长期作用影响计算；"
            "按GB 50010-2002 原报告验算的构件，裂缝宽度按荷载标准组合并考虑长期作用影响计算；除原报告格式的构件按其原有"
            "取整规则外，中间计算结果均按未修约的数值参与后续计算，书中仅显示修约后的数值。");
  // The cover's project rows hold them after 设计阶段.
  const std::vector<BookBlock> front = mixed.Front();
  const auto info = std::find_if(front.begin(), front.end(), [](const BookBlock& b) { return b.kind == BookBlock::Kind::Table; });
  ASSERT_NE(info, front.end());
  const std::vector<std::vector<std::string>>& rows = info->table.rows;
  const auto stage = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r[0] == "设计阶段"; });
  ASSERT_NE(stage, rows.end());
  ASSERT_LT(stage + 2, rows.end());
  EXPECT_EQ(*(stage + 1), (std::vector<std::string>{"设计使用年限", "50 年、100 年"}));
  EXPECT_EQ(*(stage + 2), (std::vector<std::string>{"结构安全等级", "二级、一级"}));
  // No member's section repeats the scope.
  for (size_t i = 0; i < mixed.MemberCount(); ++i) {
    for (const BookBlock& b : mixed.MemberSection(i)) EXPECT_NE(b.text, kReinforcedOnly) << i;
  }
}

}  // namespace
}  // namespace crackcheck
