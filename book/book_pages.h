// SPDX-License-Identifier: MIT
// The documents laid out on A4 pages: texts, lines and circles at their
// places. One text layout (a run's width, a line cut to a width, a line set
// with its superscript twos raised) for the calculation book, which the PDF
// writer and the printers of both windows draw, and for the report's PDF.
// Lengths in points (1/72 inch), y downwards from the page's top-left corner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "book/calc_book.h"
#include "sketch/section_outline.h"

namespace crackcheck {

inline constexpr double kBookPageWidth = 595.276;   // A4
inline constexpr double kBookPageHeight = 841.89;

struct PageItem {
  enum class Kind { Text, Line, Circle };
  Kind kind = Kind::Text;
  double x = 0, y = 0;    // a text's baseline start, a line's start, a circle's centre
  double x2 = 0, y2 = 0;  // a line's end
  double size = 0;        // a text's font size, a line's width, a circle's radius
  std::u32string text;    // one run: Chinese in the Song face, Latin in the serif (book/pdf_font.h)
  double rise = 0;        // a text raised above its baseline y (a superscript)
  bool heavy = false;     // a text drawn with a heavier stroke (titles)
  // A symbol set in runs of two sizes (ωmax: ω, then max lowered): its text
  // on its first run, and the mark of its last, so that a reader takes the
  // symbol as one word (a PDF's ActualText span).
  std::u32string actualText;
  bool endsSpan = false;
  uint32_t rgb = 0;       // 0xRRGGBB
};

struct BookPage {
  int number = 0;  // from 1
  std::vector<PageItem> items;
};

// The advance of a character as the pages set it, from the PDF's fonts
// (book/pdf_font.h); throws FontFileError when they cannot be read.
double BookAdvance(char32_t c, double size);

// UTF-8 text as the pages take it ("\uFFFD" for text that is not UTF-8).
std::u32string PageText(const std::string& text);
// The width of a run at `size`.
double TextWidth(const std::u32string& text, double size);
// A line cut into pieces no wider than `width` where Chinese lines may break
// (book/line_breaks.h; a "\n" of a table cell breaks it too).
std::vector<std::u32string> WrappedText(const std::u32string& line, double size, double width);
// A line set on `page` from x on the baseline y: a superscript two (U+E010,
// "²") as a small "2" raised above the baseline, the subscripts and
// superscripts of book/typeset.h small and lowered or raised, the runs
// between as they are.
void SetText(BookPage& page, const std::u32string& text, double x, double y, double size, uint32_t rgb = 0,
             bool heavy = false);

// A section drawing set on `page` with its top-left corner at (x0, y0): its
// lines (heavy 1.4 pt, thin 0.4 pt), its bars as filled circles and its
// labels, every writer's drawing (the PDF's pages and the Word book's
// picture) from this one placement.
void SetDrawing(BookPage& page, const BookDrawing& d, double x0, double y0);

// The report's sketch: its outline on a surface of width × height pixels at
// 96 dpi, drawn at 72 / 96 points a pixel.
struct PdfSketch {
  SectionOutline outline;
  int width = 184;
  int height = 175;
};

// The report on A4 pages with margins of 2 cm: the title, the sketch, then
// the lines (wrapped to the text width), each page with its number at the
// foot.
std::vector<BookPage> LayOutReport(const std::vector<std::string>& lines, const std::string& title,
                                   const PdfSketch* sketch);

// The pages of the members' part (the heading 3 构件计算 and the sections
// under it, from a new page) counted as the sections come, each laid out
// once and dropped; page numbers from 1.
class MemberPageCounter {
 public:
  explicit MemberPageCounter(const std::string& membersHeading);
  ~MemberPageCounter();
  MemberPageCounter(const MemberPageCounter&) = delete;
  MemberPageCounter& operator=(const MemberPageCounter&) = delete;
  void Add(std::vector<BookBlock> section);
  BookPagination Finish();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// Lays the book out. Without `known` (the counting pass) the pages are only
// counted; with the pagination of a counting pass every page goes to `page`
// as soon as it is full, with its header and its footer "第 X 页 共 Y 页", so
// that one member's section is held at a time.
BookPagination LayOutBook(const CalcBook& book, const BookPagination* known,
                          const std::function<void(const BookPage&)>& page);

// Both passes: the pagination, then every page to `page`.
void ForEachBookPage(const CalcBook& book, const std::function<void(const BookPage&, int pages)>& page);

}  // namespace crackcheck
