// SPDX-License-Identifier: MIT
// The calculation book (计算书): what an engineer hands in for one member or a
// whole batch, as a document without pages: the cover with the project and
// the sign-off table, the contents, 1 设计依据, 2 计算结果汇总 and 3 构件计算
// with each member's dimensioned section drawing, its sheet lines exactly as
// the report has them and its verdict. Every format (Word, PDF, the printer)
// renders this one content.
//
// Memory: the book keeps of each member its inputs and its summary row. A
// member is computed with its sheet when the book takes it (its summary row
// and its section's pages are taken then, the result dropped) and once more
// when a writer asks for its section, dropped after: each member is computed
// twice, and a book of 100,000 members holds no sheet.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "book/section_drawing.h"
#include "checks/member_result.h"
#include "design/code_edition.h"
#include "design/design_data.h"
#include "design/form_state.h"
#include "design/project_info.h"

namespace crackcheck {

struct BookTable {
  std::vector<std::string> header;  // empty for a table without a header row
  double fontSize = 0;              // pt; 0 for the writers' own (the summary's many columns take less)
  std::vector<double> widths;       // the columns' shares of the text width
  std::vector<std::vector<std::string>> rows;
  std::vector<bool> marked;         // rows that fail: set off in red
};

struct BookBlock {
  enum class Kind {
    Title,      // the cover's title, large and centred
    Centred,    // a centred line of the cover
    Heading1,   // 1 设计依据 …
    Heading2,   // 3.1 构件 L1
    Paragraph,
    SheetLine,  // a line of the report as the checks appended it (U+E010 or "²" set as a superscript 2)
    Verdict,    // the member's verdict under its sheet
    Table,
    Drawing,
    Contents,   // the contents, filled by the writer with the headings' pages
    PageBreak,
  };
  Kind kind = Kind::Paragraph;
  std::string text;
  bool marked = false;  // a failing check's verdict line, or a conclusion that fails: set off in red
  // Stays on one page with the block after it (with that block's first line
  // at least): a heading with what follows, a member's facts with its
  // drawing, the last lines of a sheet with its verdict.
  bool keepWithNext = false;
  // A sheet line's kind as the check typed it (a part heading, a formula, a
  // verdict line …; plain in the established report) and a formula's
  // reference ("式 7.1.4－3").
  SheetBlockKind sheetKind = SheetBlockKind::Line;
  std::string reference;
  BookTable table;
  BookDrawing drawing;
};

// An entry of the contents: a heading of level 1 or 2, in book order.
struct BookHeading {
  int level = 1;
  std::string text;
};

// Where the book's pages fall: their number and the page of each heading.
struct BookPagination {
  int pages = 0;
  std::vector<int> headingPages;  // CalcBook::Headings() order
  // The same order: a member's heading that begins a new page because less
  // than a third of the page was left (the Word book breaks there too).
  std::vector<bool> breaksBefore;
};

class MemberPageCounter;

// One row of 2 计算结果汇总.
struct BookSummaryRow {
  // 构件, 位置, 规范, 环境, 材料, 截面, 配筋, Mq, ωmax, ωlim (SummaryHeader()).
  std::vector<std::string> cells;
  // f and flim when the member checks deflection, else empty cells; the
  // summary shows them when any member does.
  std::vector<std::string> deflectionCells{"", ""};
  // 结论 over every check: "满足", the checks that fail ("挠度不满足"),
  // "可不验算", "输入不合理", or "计算中止：" and the reason.
  std::string conclusion;
  std::string edition;   // the member's code edition, as the edition list names it
  bool fails = false;    // ωmax or f over its limit, an invalid member, or a compute that stopped
  bool invalid = false;  // of those, an input a check found unreasonable (输入不合理)
  bool stopped = false;  // of those, a compute that stopped (计算中止)
  bool hasSection = false;  // false for a member whose compute stopped: no section in 3
};

class CalcBook {
 public:
  // The members in book order, each as its inputs: each is computed now,
  // with its sheet, for its summary row and its pages, and again for its
  // section when a writer asks for it.
  CalcBook(ProjectInfo project, const std::vector<FormState>& members);
  // The members' results as a caller computed them (with their sheets),
  // kept: their sections are made from them, nothing computed again.
  CalcBook(ProjectInfo project, std::vector<MemberResult> members);
  // A book without members yet, which takes them one by one (Add), as a
  // batch computes its rows.
  explicit CalcBook(ProjectInfo project);
  ~CalcBook();
  CalcBook(const CalcBook&) = delete;
  CalcBook& operator=(const CalcBook&) = delete;

  // The next member as computed with its sheet: its summary row and the
  // pages of its section are taken, the result itself dropped; its inputs
  // stay, from which its section is computed again when a writer asks.
  void Add(const MemberResult& member);
  // The project, when it is known only after the members (a batch's rows
  // fill the fields the command line leaves blank).
  void SetProject(ProjectInfo project);
  // The pages of 3 构件计算 from its own first page (book/book_pages.h);
  // throws what laying out the sections threw (the fonts unread).
  const BookPagination& MemberPages() const;

  // "混凝土构件裂缝宽度验算计算书" ("…裂缝宽度及挠度验算计算书" once a member
  // checks deflection).
  std::string Title() const;
  // The page header: the project's name and the book's title.
  std::string HeaderText() const;
  // The page footer: "第 X 页 共 Y 页".
  static std::string FooterText(int page, int pages);
  const ProjectInfo& Project() const { return project_; }
  // The date the book prints (the project's, else today's), fixed when the
  // book is made.
  const std::string& Date() const { return date_; }

  // The front of the book: the cover, a page break, the contents, a page
  // break, 1 设计依据, 2 计算结果汇总, a page break.
  std::vector<BookBlock> Front() const;
  // Every heading of the book in order, for the contents.
  std::vector<BookHeading> Headings() const;

  size_t MemberCount() const { return inputs_.size(); }
  const std::vector<BookSummaryRow>& Summary() const { return summary_; }
  // Member `index`'s section under 3 构件计算: its heading, the section
  // drawing, the sheet lines (a failing check's verdict line marked) and the
  // conclusion, from its result; nothing for a member whose compute stopped.
  std::vector<BookBlock> MemberSection(size_t index) const;
  // The heading of member `index`'s section ("3.2 构件 L2"), "" for none.
  std::string MemberHeading(size_t index) const;

 private:
  ProjectInfo project_;
  std::string date_;
  std::vector<FormState> inputs_;
  std::vector<MemberResult> kept_;  // the results a caller gave, else empty
  std::vector<BookBlock> SectionOf(const MemberResult& member, size_t index) const;
  void CountPages(const MemberResult& member) const;
  mutable std::unique_ptr<MemberPageCounter> counter_;  // until the pages are asked for
  size_t sections_ = 0;
  mutable BookPagination memberPages_;
  mutable std::exception_ptr pagesFailed_;
  mutable bool counted_ = false;
  std::vector<BookSummaryRow> summary_;
  std::vector<const CodeEdition*> editions_;  // the code editions used, in first-use order
  // The members of a superseded edition, by name: a book for 施工图设计 that
  // holds one says so on its cover and in 1 设计依据, and its summary names
  // each member's edition.
  std::vector<std::string> superseded_;
  bool WarnsOfSuperseded() const;
  std::vector<BookBlock> BasisBlocks() const;
  std::string PrinciplesText() const;
  BookBlock SummaryTable() const;
  std::string SummaryCount() const;
  std::vector<std::string> environments_;  // the environment classes used
  std::vector<std::string> lives_;         // the design working lives used ("50 年")
  std::vector<std::string> safetyClasses_; // the structural safety classes used ("二级")
  std::vector<size_t> sectionNumber_;      // 1-based within 3, 0 for none
  bool checksDeflection_ = false;
  bool checksCapacity_ = false;  // a member checks its flexural capacity
  // A member whose moments come from actions combined by GB 55001-2021.
  bool combinesActions_ = false;
};

// The book's columns of 2 计算结果汇总 before f and flim (which a book with a
// deflection check adds) and 结论.
const std::vector<std::string>& SummaryHeader();

}  // namespace crackcheck
