// SPDX-License-Identifier: MIT
// The book's pages as they are laid out: how many, where each heading falls
// (the contents' numbers and the PDF outline read them), the running header
// and the footer, text within the margins, and the page breaks: a heading
// never the last thing on its page, a table's header row repeated on each
// page it runs onto.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "book/book_pages.h"
#include "checks/member_result.h"
#include "book_members.h"
#include "runtime/utf8.h"

namespace crackcheck {
namespace {

using testing::Member;

// The page's frame, in points from the top-left corner of A4: margins of 25
// mm at the left and the top, 20 mm at the right, 22 mm at the bottom.
constexpr double kMm = 72.0 / 25.4;
constexpr double kLeft = 25 * kMm;
constexpr double kRight = kBookPageWidth - 20 * kMm;
constexpr double kTop = 25 * kMm;
constexpr double kBottom = kBookPageHeight - 22 * kMm;

std::string Utf8(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) out += Utf8Of(c);
  return out;
}

// How far a run reaches from its start.
double Width(const PageItem& item) {
  double width = 0;
  for (const char32_t c : item.text) width += BookAdvance(c, item.size);
  return width;
}

struct Page {
  int number = 0;
  int pages = 0;
  std::vector<PageItem> items;
};

std::vector<Page> Pages(const CalcBook& book) {
  std::vector<Page> pages;
  ForEachBookPage(book, [&](const BookPage& page, int count) { pages.push_back({page.number, count, page.items}); });
  return pages;
}

// The body of a page: what lies between the header's rule and the footer.
bool InBody(const PageItem& item) { return item.y > kTop - 5 && item.y < kBottom + 1; }

// A heading of level 1 (15 pt) or 2 (12 pt), set heavy; the contents' own
// title 目录 is set as large but is none of the book's headings.
bool IsHeading(const PageItem& item) {
  return item.kind == PageItem::Kind::Text && item.heavy && (item.size == 15 || item.size == 12) &&
         item.text != U"目录";
}

// Members whose sheets differ in length (every edition and load case), so
// that their headings fall at every height of a page.
std::vector<FormState> Mixed(int count) {
  std::vector<FormState> members;
  for (int i = 0; i < count; ++i) {
    members.push_back(Member("M" + std::to_string(i + 1), {"3Φ20"}, [i](FormState& s) {
      s.ComboBoxCode = i % 3;
      s.ComboBox3 = 2;
      s.ComboBox1 = (i / 3) % 4;
      s.ComboBox4 = (i / 5) % 4;
      s.Edit8 = "120";
      s.Edit11 = "300";
    }));
  }
  return members;
}

ProjectInfo Project(const std::string& name) {
  ProjectInfo project;
  project.project = name;
  project.date = "2026-01-02";
  return project;
}

// One member: the cover, the contents, 1 and 2 on the third page, the
// member's section from the fourth, its verdict on the fifth; each page with
// its running header and its footer "第 X 页 共 5 页" but the cover, which has
// neither.
TEST(BookPages, OneMemberBook) {
  const CalcBook book(Project("某办公楼"), {Member("L1", {"3Φ20"})});
  const std::vector<Page> pages = Pages(book);
  ASSERT_EQ(pages.size(), 5u);
  const BookPagination counted = LayOutBook(book, nullptr, [](const BookPage&) {});
  EXPECT_EQ(counted.pages, 5);
  EXPECT_EQ(counted.headingPages, (std::vector<int>{3, 3, 4, 4}));
  for (size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(pages[i].pages, 5);
    std::vector<std::string> texts;
    for (const PageItem& item : pages[i].items) {
      if (item.kind == PageItem::Kind::Text) texts.push_back(Utf8(item.text));
    }
    // The cover is counted, not numbered, and has no running header.
    const int once = i == 0 ? 0 : 1;
    const std::string footer = "第 " + std::to_string(i + 1) + " 页 共 5 页";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), footer), once) << footer;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "某办公楼　　混凝土构件裂缝宽度验算计算书"), once) << i;
  }
}

// The contents' page numbers, and the pagination's, are the pages on which
// each heading stands, for books of 1 to 40 members.
TEST(BookPages, HeadingPagesAreWhereTheHeadingsStand) {
  for (const int count : {1, 2, 5, 13, 40}) {
    const CalcBook book(Project("工程"), Mixed(count));
    const BookPagination counted = LayOutBook(book, nullptr, [](const BookPage&) {});
    const std::vector<BookHeading> headings = book.Headings();
    ASSERT_EQ(counted.headingPages.size(), headings.size()) << count;
    std::vector<int> found;
    std::vector<std::string> listed;  // the contents' lines: the heading, its dots, its page
    for (const Page& page : Pages(book)) {
      for (size_t i = 0; i < page.items.size(); ++i) {
        const PageItem& item = page.items[i];
        if (IsHeading(item)) found.push_back(page.number);
        // The contents (page 2 onwards) list each heading with its page number at the right margin.
        if (item.kind == PageItem::Kind::Text && !item.heavy && item.size == 10.5 &&
            std::abs(item.x + Width(item) - kRight) < 0.01) {
          listed.push_back(Utf8(item.text));
        }
      }
    }
    EXPECT_EQ(found, counted.headingPages) << count;
    ASSERT_EQ(listed.size(), headings.size()) << count;
    for (size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(listed[i], std::to_string(found[i])) << count << " " << i;
    EXPECT_EQ(counted.pages, static_cast<int>(Pages(book).size())) << count;
  }
}

// A book that takes its members one by one and learns its project after
// the last (a batch) has the pages, every text at its place, of the book
// made of the same members at once.
TEST(BookPages, ABookTakenMemberByMemberHasTheSamePages) {
  const std::vector<FormState> members = Mixed(13);
  const CalcBook whole(Project("工程"), members);
  CalcBook taken(ProjectInfo{});
  for (const FormState& state : members) taken.Add(ComputeMemberResult(state));
  taken.SetProject(Project("工程"));
  const std::vector<Page> expected = Pages(whole), pages = Pages(taken);
  ASSERT_EQ(pages.size(), expected.size());
  for (size_t p = 0; p < pages.size(); ++p) {
    ASSERT_EQ(pages[p].items.size(), expected[p].items.size()) << p;
    for (size_t i = 0; i < pages[p].items.size(); ++i) {
      EXPECT_EQ(pages[p].items[i].text, expected[p].items[i].text) << p << " " << i;
      EXPECT_EQ(pages[p].items[i].x, expected[p].items[i].x) << p << " " << i;
      EXPECT_EQ(pages[p].items[i].y, expected[p].items[i].y) << p << " " << i;
    }
  }
}

// A member's section begins on a new page when less than a third of the
// page is left: no member heading stands in the page's last third, and over
// books of 3 to 40 members the rule is met at least once (the pagination
// says where, for the Word book's page breaks).
TEST(BookPages, AMemberSectionBeginsANewPageWhenLessThanAThirdIsLeft) {
  const double lowest = kBottom - (kBottom - kTop) / 3 + 12 * 1.8;  // the heading's baseline below its spacing
  int breaks = 0;
  for (const int count : {3, 13, 40, -13, -40}) {
    // Sections 200 mm high, whose heading, facts and drawing take less than
    // a third of a page: the rule, not the heading's keeping with them,
    // moves such a section to the next page. A negative count: the clause
    // editions' members alone, which carry no note over their sheets.
    std::vector<FormState> members = Mixed(std::abs(count));
    for (FormState& member : members) {
      member.Edit3 = "200";
      if (count < 0) member.ComboBoxCode = 1 + member.ComboBoxCode % 2;
    }
    const CalcBook book(Project("工程"), members);
    const BookPagination counted = LayOutBook(book, nullptr, [](const BookPage&) {});
    ASSERT_EQ(counted.breaksBefore.size(), book.Headings().size()) << count;
    breaks += static_cast<int>(std::count(counted.breaksBefore.begin(), counted.breaksBefore.end(), true));
    for (const Page& page : Pages(book)) {
      for (const PageItem& item : page.items) {
        if (!IsHeading(item) || item.size != 12) continue;
        EXPECT_LE(item.y, lowest + 0.01) << count << " page " << page.number << ": " << Utf8(item.text);
      }
    }
  }
  EXPECT_GT(breaks, 0);
}

// No heading is the last thing on its page's body: a member's heading stands
// on one page with its facts, its drawing (bars included) and the sheet's
// first line, and a verdict with the sheet's last two lines; every body text
// begins and ends within the margins, and no body item passes the bottom
// margin. The members' sheets differ in length, so that over the books of 3
// to 40 members their headings and verdicts fall at every height of a page.
TEST(BookPages, HeadingsKeepWithWhatFollowsAndTextStaysInside) {
  int movedHeadings = 0;  // headings that a page break put at a page's top
  for (const int count : {3, 8, 21, 40}) {
    const CalcBook book(Project("工程"), Mixed(count));
    for (const Page& page : Pages(book)) {
      const PageItem* last = nullptr;
      for (size_t i = 0; i < page.items.size(); ++i) {
        const PageItem& item = page.items[i];
        if (item.kind == PageItem::Kind::Text && item.heavy && item.size == 12) {
          // After the heading: the facts, the drawing's outline and bars, a sheet line (10 pt).
          bool circle = false, sheet = false;
          for (size_t j = i + 1; j < page.items.size() && !sheet; ++j) {
            circle = circle || page.items[j].kind == PageItem::Kind::Circle;
            sheet = circle && page.items[j].kind == PageItem::Kind::Text && page.items[j].size == 10 &&
                    InBody(page.items[j]);
          }
          EXPECT_TRUE(sheet) << "page " << page.number << ": " << Utf8(item.text) << " without its drawing";
          movedHeadings += item.y < kTop + 20 ? 1 : 0;
        }
        if (item.kind == PageItem::Kind::Text && item.heavy && item.size == 10.5 && Utf8(item.text).rfind("结论", 0) == 0) {
          int before = 0;
          for (size_t j = 0; j < i; ++j) before += page.items[j].size == 10 && InBody(page.items[j]) ? 1 : 0;
          EXPECT_GE(before, 2) << "page " << page.number << ": " << Utf8(item.text) << " alone";
        }
        if (!InBody(item) || item.kind != PageItem::Kind::Text) continue;
        last = &item;
        EXPECT_GE(item.x, kLeft - 0.01) << "page " << page.number << ": " << Utf8(item.text);
        EXPECT_LE(item.x + Width(item), kRight + 0.01) << "page " << page.number << ": " << Utf8(item.text);
        EXPECT_LE(item.y, kBottom + 0.01) << "page " << page.number << ": " << Utf8(item.text);
      }
      if (last != nullptr) {
        EXPECT_FALSE(IsHeading(*last)) << "page " << page.number << " ends with " << Utf8(last->text);
      }
    }
  }
  EXPECT_GT(movedHeadings, 0);  // the books do put headings near a page's foot
}

// Texts stay on the page: a project's name too long for the running header
// is cut with "…" at the right margin, and a member's heading too long for a
// line goes on over the next (a 50-character name, a 60-character identifier).
TEST(BookPages, LongNamesStayWithinTheMargins) {
  std::string name, id;
  for (int i = 0; i < 50; ++i) name += "某";
  for (int i = 0; i < 60; ++i) id += "梁";
  const CalcBook book(Project(name), {Member(id, {"3Φ20"})});
  int headers = 0, headingLines = 0;
  for (const Page& page : Pages(book)) {
    for (const PageItem& item : page.items) {
      if (item.kind != PageItem::Kind::Text) continue;
      EXPECT_LE(item.x + Width(item), kRight + 0.01) << "page " << page.number << ": " << Utf8(item.text);
      const std::string text = Utf8(item.text);
      if (text.rfind("某某某", 0) == 0 && item.size == 9) {
        ++headers;
        EXPECT_EQ(text.substr(text.size() - 3), "…") << text;
      }
      if (item.heavy && item.size == 12 && text.find("梁梁") != std::string::npos) ++headingLines;
    }
  }
  EXPECT_EQ(headers, 4);  // every page's header but the cover's
  EXPECT_EQ(headingLines, 2);
}

// A table row taller than a page goes on over the pages it needs: a
// 4,000-character designer in the cover's sign-off table, a 1,500-character
// identifier in the summary's first column; every line of them is set, none
// below the bottom margin, and each part of the summary's row under its header.
TEST(BookPages, RowsTallerThanAPageSplit) {
  std::string designer, id;
  for (int i = 0; i < 4000; ++i) designer += "张";
  for (int i = 0; i < 1500; ++i) id += "杆";
  ProjectInfo project = Project("工程");
  project.designer = designer;
  const CalcBook book(project, {Member(id, {"3Φ20"})});
  size_t designerChars = 0, idChars = 0;
  int summaryParts = 0;
  for (const Page& page : Pages(book)) {
    bool header = false, part = false;
    for (const PageItem& item : page.items) {
      if (item.kind != PageItem::Kind::Text) continue;
      const std::string text = Utf8(item.text);
      if (text.rfind("第 ", 0) != 0) {  // all but the footer
        EXPECT_LE(item.y, kBottom + 0.01) << "page " << page.number << ": " << item.size << " " << text.substr(0, 30);
      }
      if (item.size == 10.5 && text.find("张") == 0) designerChars += item.text.size();
      if (item.size == 7.5 && text.find("杆") == 0) {
        idChars += item.text.size();
        part = true;
      }
      header = header || (item.heavy && text == "构件");
    }
    if (part) {
      EXPECT_TRUE(header) << "page " << page.number;
      ++summaryParts;
    }
  }
  EXPECT_EQ(designerChars, 4000u);
  EXPECT_EQ(idChars, 1500u);
  EXPECT_GE(summaryParts, 2);
}

// The summary of many members runs over several pages; its header row
// stands at the top of each of them, and the failing rows are red.
TEST(BookPages, SummaryTableRepeatsItsHeaderOnEachPage) {
  std::vector<FormState> members;
  for (int i = 0; i < 120; ++i) {
    members.push_back(Member("L" + std::to_string(i + 1), {"3Φ20"}, [i](FormState& s) {
      s.Edit8 = i % 2 == 0 ? "50" : "90";  // 90 kN·m fails (ωmax 0.438), 50 passes
    }));
  }
  const CalcBook book(Project("工程"), members);
  int pagesWithHeader = 0, redRows = 0, blackRows = 0;
  for (const Page& page : Pages(book)) {
    bool header = false, rows = false;
    for (const PageItem& item : page.items) {
      if (item.kind != PageItem::Kind::Text) continue;
      const std::string text = Utf8(item.text);
      if (text == "构件" && item.heavy) header = true;
      if (text.size() > 1 && text[0] == 'L' && item.size == 7.5) {
        rows = true;
        (item.rgb == 0xC62828 ? redRows : blackRows)++;
        EXPECT_EQ(item.rgb, std::stoi(text.substr(1)) % 2 == 0 ? 0xC62828u : 0u) << text;
      }
    }
    if (rows) {
      EXPECT_TRUE(header) << "page " << page.number;
      ++pagesWithHeader;
    }
  }
  EXPECT_GE(pagesWithHeader, 3);
  EXPECT_EQ(redRows, 60);
  EXPECT_EQ(blackRows, 60);
}

// The superscript two of "N/mm²" (U+E010 in the sheet) is a small raised 2
// right after the text before it, on the same baseline.
TEST(BookPages, SuperscriptTwoIsRaisedAndSmall) {
  const CalcBook book(Project("工程"), {Member("L1", {"3Φ20"})});
  int raised = 0;
  for (const Page& page : Pages(book)) {
    for (size_t i = 1; i < page.items.size(); ++i) {
      const PageItem& item = page.items[i];
      if (item.kind != PageItem::Kind::Text || item.rise == 0) continue;
      ++raised;
      EXPECT_EQ(Utf8(item.text), "2");
      const PageItem& before = page.items[i - 1];
      EXPECT_EQ(item.y, before.y);
      EXPECT_DOUBLE_EQ(item.size, before.size * 0.65);
      EXPECT_DOUBLE_EQ(item.rise, before.size * 0.4);
      EXPECT_NEAR(item.x, before.x + Width(before), 1e-9);
    }
  }
  EXPECT_GT(raised, 0);
}

}  // namespace
}  // namespace crackcheck

namespace crackcheck {
namespace {

// The report's pages: margins of 2 cm (56.69 pt), the title's baseline at
// 56.69 + 16, the first line 10 + 14 pt below it, a line every 14 pt while the
// baseline stays above the bottom margin (841.89 − 56.69 = 785.20): 50 lines
// on the first page ((785.20 − 96.69) / 14 = 49.2, plus the first), 52 on
// each further one (from 66.69: (785.20 − 66.69) / 14 = 51.3, plus the
// first); each page's number centred 28.35 pt above the foot.
TEST(ReportPages, LinesPerPageAndNumbers) {
  const double margin = 20 * 72.0 / 25.4;
  struct Case {
    size_t lines;
    std::vector<size_t> perPage;
  };
  const std::vector<Case> cases = {{1, {1}}, {50, {50}}, {51, {50, 1}}, {102, {50, 52}}, {103, {50, 52, 1}}};
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < c.lines; ++i) lines.push_back("第 " + std::to_string(i + 1) + " 行 σsk ＝ 301N/mm\xEE\x80\x90");
    const std::vector<BookPage> pages = LayOutReport(lines, "L1 裂缝宽度验算", nullptr);
    ASSERT_EQ(pages.size(), c.perPage.size()) << c.lines;
    size_t line = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
      EXPECT_EQ(pages[p].number, static_cast<int>(p) + 1);
      size_t count = 0;
      for (const PageItem& item : pages[p].items) {
        if (item.kind != PageItem::Kind::Text || item.size != 10) continue;
        ++count;
        ++line;
        const double first = p == 0 ? margin + 16 + 10 + 14 : margin + 10;
        EXPECT_NEAR(item.y, first + 14 * (count - 1), 1e-9) << c.lines << " " << line;
        EXPECT_NEAR(item.x, margin, 1e-9);
        EXPECT_EQ(Utf8(item.text), "第 " + std::to_string(line) + " 行 σsk ＝ 301N/mm");
      }
      EXPECT_EQ(count, c.perPage[p]) << c.lines << " page " << p + 1;
      // The number at the foot, at 9 pt, centred.
      const PageItem& number = pages[p].items.back();
      EXPECT_EQ(Utf8(number.text), std::to_string(p + 1));
      EXPECT_NEAR(number.y, kBookPageHeight - margin / 2, 1e-9);
      EXPECT_NEAR(number.x + Width(number) / 2, kBookPageWidth / 2, 1e-9);
    }
    // The title on the first page, heavy, at 16 pt.
    EXPECT_EQ(Utf8(pages[0].items[0].text), "L1 裂缝宽度验算");
    EXPECT_TRUE(pages[0].items[0].heavy);
    EXPECT_NEAR(pages[0].items[0].y, margin + 16, 1e-9);
  }
}

// The sketch: a line between each two corners of the window's outline at
// 72 / 96 pt a pixel below the title, 2.25 pt wide (the 3-pixel pen); the
// report's lines start its height and 8 pt further down.
TEST(ReportPages, SketchBelowTheTitle) {
  const double margin = 20 * 72.0 / 25.4;
  PdfSketch sketch;
  for (size_t i = 0; i < sketch.outline.size(); ++i) {
    sketch.outline[i].x = static_cast<int>(10 + 4 * i);
    sketch.outline[i].y = static_cast<int>(20 + 8 * i);  // the last corner at (58, 116)
  }
  sketch.height = 120;
  const std::vector<BookPage> pages = LayOutReport({"(1).基本资料"}, "L1 裂缝宽度验算", &sketch);
  ASSERT_EQ(pages.size(), 1u);
  std::vector<PageItem> lines;
  const PageItem* first = nullptr;
  for (const PageItem& item : pages[0].items) {
    if (item.kind == PageItem::Kind::Line) lines.push_back(item);
    if (item.kind == PageItem::Kind::Text && item.size == 10 && first == nullptr) first = &item;
  }
  ASSERT_EQ(lines.size(), 12u);
  const double top = margin + 16 + 10;
  EXPECT_NEAR(lines[0].x, margin + 10 * 0.75, 1e-9);
  EXPECT_NEAR(lines[0].y, top + 20 * 0.75, 1e-9);
  EXPECT_NEAR(lines[11].x2, margin + 58 * 0.75, 1e-9);
  EXPECT_NEAR(lines[11].y2, top + 116 * 0.75, 1e-9);
  for (const PageItem& l : lines) EXPECT_DOUBLE_EQ(l.size, 2.25);
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->y, top + 120 * 0.75 + 8 + 14, 1e-9);
}

}  // namespace
}  // namespace crackcheck
