// SPDX-License-Identifier: MIT
#include "book/book_pages.h"

#include <algorithm>

#include "book/line_breaks.h"
#include "book/pdf_font.h"
#include "book/typeset.h"
#include "runtime/report_text.h"
#include "runtime/utf8.h"

namespace crackcheck {
namespace {

constexpr double kMm = 72.0 / 25.4;
constexpr double kLeft = 25 * kMm;
constexpr double kRight = kBookPageWidth - 20 * kMm;
constexpr double kTop = 25 * kMm;
constexpr double kBottom = kBookPageHeight - 22 * kMm;
constexpr double kWidth = kRight - kLeft;

constexpr double kBody = 10.5;      // 五号
constexpr double kSheet = 10;       // the sheet's lines
constexpr double kSmall = 9;        // header, footer, tables
constexpr double kHeading1 = 15;    // 小三
constexpr double kHeading2 = 12;    // 小四
constexpr double kTitleSize = 26;   // 一号
constexpr double kLeading = 1.45;   // line height over font size
constexpr uint32_t kRed = 0xC62828;

// A superscript two: 0.65 of the size, raised 0.4 of it; a subscript the
// same size, lowered 0.15 of it.
constexpr double kSuperscriptSize = 0.65;
constexpr double kSuperscriptRise = 0.4;
constexpr double kSubscriptRise = -0.15;

bool IsSuperscriptTwo(char32_t c) { return c == UserCharAAB1CodePoint || c == 0xB2; }

std::u32string Decoded(const std::string& text) { return PageText(text); }

double Width(const std::u32string& text, double size) { return TextWidth(text, size); }

// The longest start of `text` at most `width` wide, in one pass: the widths of
// the characters are added from the front, as TextWidth adds them, so the cut
// is where taking characters off the end one at a time would stop, without
// measuring the text again for each (a heading of a million characters).
// `extra` is added to the width measured (an ellipsis to follow).
std::u32string CutToWidth(const std::u32string& text, double size, double width, double extra = 0) {
  double w = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    w += BookAdvance(text[i], size);
    if (w + extra > width) return text.substr(0, i);
  }
  return text;
}

std::vector<std::u32string> Wrapped(const std::u32string& line, double size, double width) {
  return WrappedText(line, size, width);
}

// A sheet line as the pages set it: a clause sheet's typed line with its
// symbols' subscripts and its superscripts (book/typeset.h), a part heading
// without the blank that ends it in the report; the established report's
// plain lines as they are.
std::u32string SheetText(const BookBlock& block) {
  std::u32string text = Decoded(block.text);
  if (block.sheetKind == SheetBlockKind::Line) return text;
  if (block.sheetKind == SheetBlockKind::PartHeading) {
    while (!text.empty() && (text.back() == U'\u3000' || text.back() == U' ')) text.pop_back();
  }
  return Tagged(TypesetRuns(text, true));
}

}  // namespace

double BookAdvance(char32_t c, double size) {
  if (IsSuperscriptTwo(c)) return DocumentFonts::Get().Advance(U'2') / 1000.0 * size * kSuperscriptSize;
  if (ScriptOf(c) != Script::Normal) return DocumentFonts::Get().Advance(BaseOf(c)) / 1000.0 * size * kSuperscriptSize;
  return DocumentFonts::Get().Advance(c) / 1000.0 * size;
}

std::u32string PageText(const std::string& text) {
  if (auto points = CodePointsOf(text)) return *points;
  return U"\uFFFD";
}

double TextWidth(const std::u32string& text, double size) {
  double w = 0;
  for (const char32_t c : text) w += BookAdvance(c, size);
  return w;
}

void SetText(BookPage& page, const std::u32string& text, double x, double y, double size, uint32_t rgb, bool heavy) {
  // Runs of one place: on the baseline, lowered (a subscript), raised (a
  // superscript; the superscript two of the report's lines among them). The
  // letter before a subscript is a run of its own, the symbol's first.
  struct Segment {
    std::u32string text;
    Script script;
  };
  std::vector<Segment> segments;
  for (const char32_t c : text) {
    const Script place = IsSuperscriptTwo(c) ? Script::Super : ScriptOf(c);
    const char32_t shown = IsSuperscriptTwo(c) ? U'2' : BaseOf(c);
    if (place == Script::Sub && !segments.empty() && segments.back().script == Script::Normal) {
      Segment& before = segments.back();
      const char32_t letter = before.text.back();
      before.text.pop_back();
      if (before.text.empty()) segments.pop_back();
      segments.push_back({std::u32string(1, letter), Script::Normal});
      segments.push_back({U"", Script::Sub});
    } else if (segments.empty() || segments.back().script != place) {
      segments.push_back({U"", place});
    }
    segments.back().text += shown;
  }
  double at = x;
  for (size_t i = 0; i < segments.size(); ++i) {
    const Segment& segment = segments[i];
    PageItem item;
    item.x = at;
    item.y = y;
    item.size = segment.script == Script::Normal ? size : size * kSuperscriptSize;
    item.rise = segment.script == Script::Sub     ? size * kSubscriptRise
                : segment.script == Script::Super ? size * kSuperscriptRise
                                                  : 0;
    item.text = segment.text;
    item.rgb = rgb;
    item.heavy = heavy && segment.script == Script::Normal;
    // A symbol (a letter, then its subscript) reads back as one word.
    if (i + 1 < segments.size() && segments[i + 1].script == Script::Sub && segment.script == Script::Normal) {
      item.actualText = segment.text + segments[i + 1].text;
    }
    item.endsSpan = segment.script == Script::Sub && i > 0;
    at += TextWidth(segment.text, item.size);
    page.items.push_back(std::move(item));
  }
}

std::vector<std::u32string> WrappedText(const std::u32string& line, double size, double width) {
  // Most lines fit whole: a line without a line feed that is no wider than
  // the width is what breaking it would give, found without looking for
  // its breaks.
  if (line.find(U'\n') == std::u32string::npos) {
    double used = 0;
    for (const char32_t c : line) used += BookAdvance(c, size);
    if (used <= width + 1e-9) return {line};
  }
  return BrokenLines(line, width, [size](char32_t c) { return BookAdvance(c, size); });
}

void SetDrawing(BookPage& page, const BookDrawing& d, double x0, double y0) {
  for (const BookDrawing::Line& l : d.lines) {
    PageItem item;
    item.kind = PageItem::Kind::Line;
    item.x = x0 + l.x1 * kMm;
    item.y = y0 + l.y1 * kMm;
    item.x2 = x0 + l.x2 * kMm;
    item.y2 = y0 + l.y2 * kMm;
    item.size = l.thin ? 0.4 : 1.4;
    page.items.push_back(std::move(item));
  }
  for (const BookDrawing::Circle& c : d.circles) {
    PageItem item;
    item.kind = PageItem::Kind::Circle;
    item.x = x0 + c.x * kMm;
    item.y = y0 + c.y * kMm;
    item.size = c.r * kMm;
    page.items.push_back(std::move(item));
  }
  const double size = d.labelSize * kMm;
  for (const BookDrawing::Label& l : d.labels) {
    const std::u32string text = PageText(l.text);
    const double w = TextWidth(text, size);
    const double x = x0 + l.x * kMm -
                     (l.anchor == BookDrawing::Anchor::Centre ? w / 2 : l.anchor == BookDrawing::Anchor::Right ? w : 0);
    SetText(page, text, x, y0 + l.y * kMm + size * 0.35, size);
  }
}

namespace {

class Pager {
 public:
  Pager(const CalcBook* book, const BookPagination* known, const std::function<void(const BookPage&)>& sink)
      : book_(book), known_(known), sink_(sink), header_(book ? Decoded(book->HeaderText()) : std::u32string()) {
    Start();
  }

  // The page being filled (from 1) and whether nothing is set on it yet.
  int PageNumber() const { return page_.number; }

  // A list of blocks in book order. A block kept with the next one goes to a
  // new page, with those after it, when they do not fit on this one together
  // but would on an empty page; the kept blocks at the end of the list wait
  // for the next list (a heading at the end of the front keeps with the
  // first member).
  void AddAll(std::vector<BookBlock> blocks) {
    std::vector<BookBlock> list = std::move(carried_);
    carried_.clear();
    for (BookBlock& block : blocks) list.push_back(std::move(block));
    size_t end = list.size();
    while (end > 0 && list[end - 1].keepWithNext) --end;
    for (size_t i = 0; i < end; ++i) {
      if (list[i].keepWithNext) KeepTogether(list, i);
      Add(list[i]);
    }
    for (size_t i = end; i < list.size(); ++i) carried_.push_back(std::move(list[i]));
  }

  BookPagination Finish() {
    for (const BookBlock& block : carried_) Add(block);
    carried_.clear();
    Emit();
    result_.pages = page_.number;
    return result_;
  }

  void Add(const BookBlock& block) {
    using Kind = BookBlock::Kind;
    switch (block.kind) {
      case Kind::PageBreak: NewPage(); break;
      case Kind::Title:
        // High enough that the cover's eleven project rows, the sign-off
        // table and a note under the program line stay on the page.
        y_ = kTop + 100;
        Text(Decoded(block.text), Centred(Decoded(block.text), kTitleSize), y_, kTitleSize, 0, true);
        y_ += 70;
        break;
      case Kind::Centred: {
        y_ += 40;
        const std::u32string text = Decoded(block.text);
        Text(text, Centred(text, kBody), y_, kBody);
        y_ += kBody * kLeading;
        break;
      }
      case Kind::Heading1:
      case Kind::Heading2: {
        const double size = block.kind == Kind::Heading1 ? kHeading1 : kHeading2;
        // A member's section begins on a new page when less than a third of
        // this one is left.
        const bool third = block.kind == Kind::Heading2 && y_ > kTop + 1 && kBottom - y_ < (kBottom - kTop) / 3;
        if (third || y_ + size * 2 + 60 > kBottom) NewPage();
        result_.breaksBefore.push_back(third);
        y_ += size * (y_ <= kTop + 1 ? 1.0 : 1.8);
        // A heading too long for the line (a long member identifier) goes on
        // over the next lines.
        const std::vector<std::u32string> lines = Wrapped(Decoded(block.text), size, kWidth);
        result_.headingPages.push_back(page_.number);
        for (size_t i = 0; i < lines.size(); ++i) {
          if (i > 0 && y_ + size * kLeading > kBottom) NewPage();
          if (i > 0) y_ += size * kLeading;
          Text(lines[i], kLeft, y_, size, 0, true);
        }
        y_ += size * 0.9;
        break;
      }
      case Kind::Paragraph: Lines(Decoded(block.text), kBody, block.marked ? kRed : 0); break;
      case Kind::SheetLine:
        Lines(SheetText(block), kSheet, block.marked ? kRed : 0, block.sheetKind == SheetBlockKind::PartHeading);
        break;
      case Kind::Verdict:
        y_ += 4;
        Lines(Decoded(block.text), kBody, block.marked ? kRed : 0, true);
        break;
      case Kind::Table: Table(block.table); break;
      case Kind::Drawing: Drawing(block.drawing); break;
      case Kind::Contents: Contents(block.text); break;
    }
  }

 private:
  bool Emitting() const { return known_ != nullptr; }

  // The height a block takes below a line that is not the page's first, or
  // that of its first line alone; 0 for a block that is never kept (a table,
  // the contents, the cover's blocks, a page break).
  double Height(const BookBlock& block, bool firstLineOnly) const {
    using Kind = BookBlock::Kind;
    const auto lines = [&](double size) {
      const std::u32string text = block.kind == Kind::SheetLine ? SheetText(block) : Decoded(block.text);
      const double count = firstLineOnly ? 1 : static_cast<double>(Wrapped(text, size, kWidth).size());
      return count * size * kLeading;
    };
    switch (block.kind) {
      case Kind::Heading1: return kHeading1 * 2.7 + (lines(kHeading1) - kHeading1 * kLeading);
      case Kind::Heading2: return kHeading2 * 2.7 + (lines(kHeading2) - kHeading2 * kLeading);
      case Kind::Paragraph: return lines(kBody);
      case Kind::SheetLine: return lines(kSheet);
      case Kind::Verdict: return 4 + lines(kBody);
      case Kind::Drawing: return block.drawing.height * kMm + 6;
      default: return 0;
    }
  }

  // Block `first` and the blocks kept with it, to the first line of the one
  // that ends the chain, on a new page when they do not fit on this one.
  void KeepTogether(const std::vector<BookBlock>& list, size_t first) {
    double height = 0;
    size_t i = first;
    for (; i < list.size() && list[i].keepWithNext && list[i].kind != BookBlock::Kind::PageBreak; ++i) {
      height += Height(list[i], false);
    }
    if (i < list.size()) height += Height(list[i], true);
    if (y_ > kTop + 1 && y_ + height > kBottom && kTop + height <= kBottom) NewPage();
  }

  // A text cut with "…" to `width` when it is wider.
  static std::u32string Fitted(std::u32string text, double size, double width) {
    if (Width(text, size) <= width) return text;
    const double ellipsis = Width(U"…", size);
    return CutToWidth(text, size, width, ellipsis) + U"…";
  }

  double Centred(const std::u32string& text, double size) const {
    return kLeft + (kWidth - Width(text, size)) / 2;
  }

  // One line of text from x on the baseline y.
  void Text(const std::u32string& text, double x, double y, double size, uint32_t rgb = 0, bool heavy = false) {
    if (Emitting()) SetText(page_, text, x, y, size, rgb, heavy);
  }

  void Line(double x1, double y1, double x2, double y2, double width) {
    if (!Emitting()) return;
    PageItem item;
    item.kind = PageItem::Kind::Line;
    item.x = x1;
    item.y = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.size = width;
    page_.items.push_back(std::move(item));
  }

  void Lines(const std::u32string& text, double size, uint32_t rgb, bool heavy = false) {
    for (const std::u32string& piece : Wrapped(text, size, kWidth)) {
      if (y_ + size * kLeading > kBottom) NewPage();
      y_ += size * kLeading;
      Text(piece, kLeft, y_, size, rgb, heavy);
    }
  }

  void Table(const BookTable& table) {
    const bool cover = page_.number == 1;
    const double width = cover ? kWidth * 0.8 : kWidth;
    const double left = kLeft + (kWidth - width) / 2;
    const double size = cover ? kBody : table.fontSize > 0 ? table.fontSize : kSmall;
    const double pad = 3;
    const double minimum = cover ? 26 : 0;
    std::vector<double> xs = {left};
    for (const double share : table.widths) xs.push_back(xs.back() + share * width);
    const auto row = [&](const std::vector<std::string>& cells) {
      std::vector<std::vector<std::u32string>> wrapped;
      size_t lines = 1;
      for (size_t c = 0; c < cells.size() && c + 1 < xs.size(); ++c) {
        wrapped.push_back(Wrapped(Decoded(cells[c]), size, xs[c + 1] - xs[c] - 2 * pad));
        lines = std::max(lines, wrapped.back().size());
      }
      const double height = std::max(minimum, lines * size * kLeading + 2 * pad);
      return std::make_pair(wrapped, height);
    };
    const auto draw = [&](const std::vector<std::vector<std::u32string>>& wrapped, double height, uint32_t rgb,
                          bool heavy) {
      const double top = y_;
      for (size_t c = 0; c < wrapped.size(); ++c) {
        const double textHeight = wrapped[c].size() * size * kLeading;
        double y = top + (height - textHeight) / 2 + size;
        for (const std::u32string& piece : wrapped[c]) {
          Text(piece, xs[c] + pad, y, size, rgb, heavy);
          y += size * kLeading;
        }
      }
      Line(left, top + height, xs.back(), top + height, 0.5);
      for (const double x : xs) Line(x, top, x, top + height, 0.5);
      y_ += height;
    };
    const auto header = [&] {
      if (table.header.empty()) return;
      const auto [wrapped, height] = row(table.header);
      Line(left, y_, xs.back(), y_, 0.5);
      draw(wrapped, height, 0, true);
    };
    const auto next = [&] {
      NewPage();
      y_ += 4;
      header();
      if (table.header.empty()) Line(left, y_, xs.back(), y_, 0.5);
    };
    y_ += 8;
    header();
    if (table.header.empty()) Line(left, y_, xs.back(), y_, 0.5);
    for (size_t r = 0; r < table.rows.size(); ++r) {
      const uint32_t rgb = r < table.marked.size() && table.marked[r] ? kRed : 0;
      auto [wrapped, height] = row(table.rows[r]);
      if (y_ + height > kBottom) next();
      // A row taller than a page goes on over as many pages as it needs,
      // each part under the header row.
      const double lineHeight = size * kLeading;
      while (y_ + height > kBottom) {
        const size_t fit = static_cast<size_t>(std::max(0.0, (kBottom - y_ - 2 * pad) / lineHeight));
        if (fit == 0) {
          next();
          continue;
        }
        std::vector<std::vector<std::u32string>> part(wrapped.size());
        size_t rest = 0;
        for (size_t c = 0; c < wrapped.size(); ++c) {
          const size_t n = std::min(fit, wrapped[c].size());
          part[c].assign(wrapped[c].begin(), wrapped[c].begin() + static_cast<std::ptrdiff_t>(n));
          wrapped[c].erase(wrapped[c].begin(), wrapped[c].begin() + static_cast<std::ptrdiff_t>(n));
          rest = std::max(rest, wrapped[c].size());
        }
        draw(part, fit * lineHeight + 2 * pad, rgb, false);
        height = std::max(minimum, rest * lineHeight + 2 * pad);
        next();
      }
      draw(wrapped, height, rgb, false);
    }
    y_ += 4;
  }

  void Drawing(const BookDrawing& d) {
    const double height = d.height * kMm;
    if (y_ + height + 6 > kBottom) NewPage();
    const double x0 = kLeft + std::max(0.0, (kWidth - d.width * kMm) / 2), y0 = y_ + 6;
    if (Emitting()) SetDrawing(page_, d, x0, y0);
    y_ = y0 + height;
  }

  void Contents(const std::string& title) {
    const std::u32string heading = Decoded(title);
    y_ += kHeading1;
    Text(heading, Centred(heading, kHeading1), y_, kHeading1, 0, true);
    y_ += kHeading1;
    const std::vector<BookHeading> headings = book_ ? book_->Headings() : std::vector<BookHeading>();
    for (size_t i = 0; i < headings.size(); ++i) {
      if (y_ + kBody * kLeading > kBottom) NewPage();
      y_ += kBody * kLeading;
      const double indent = headings[i].level == 1 ? 0 : 2 * kBody;
      // A heading too long for one line is cut, so the contents take one line an entry.
      const std::u32string text = CutToWidth(Decoded(headings[i].text), kBody, kWidth - indent - 40);
      Text(text, kLeft + indent, y_, kBody);
      if (Emitting() && i < known_->headingPages.size()) {
        const std::u32string number = Decoded(std::to_string(known_->headingPages[i]));
        const double start = kLeft + indent + Width(text, kBody) + 4;
        const double end = kRight - Width(number, kBody) - 4;
        for (double x = start; x < end; x += 4) Text(U".", x, y_, kBody);
        Text(number, kRight - Width(number, kBody), y_, kBody);
      }
    }
  }

  void Start() {
    page_ = BookPage{page_.number + 1, {}};
    y_ = kTop;
  }

  void Emit() {
    if (!Emitting()) return;
    // The header: the project and the title above a rule; the footer
    // centred. The cover (the first page) has neither: it is counted, not
    // numbered.
    if (page_.number == 1) {
      sink_(page_);
      return;
    }
    const double headerY = kTop - 10;
    Text(Fitted(header_, kSmall, kWidth), kLeft, headerY - 4, kSmall);
    Line(kLeft, headerY, kRight, headerY, 0.6);
    const std::u32string footer = Decoded(CalcBook::FooterText(page_.number, known_->pages));
    Text(footer, Centred(footer, kSmall), kBookPageHeight - 12 * kMm, kSmall);
    sink_(page_);
  }

  void NewPage() {
    Emit();
    Start();
  }

  const CalcBook* book_;  // none for the members' part counted alone
  const BookPagination* known_;
  const std::function<void(const BookPage&)>& sink_;
  std::u32string header_;
  BookPage page_;
  double y_ = kTop;
  BookPagination result_;
  std::vector<BookBlock> carried_;  // kept blocks at the end of the last list
};

}  // namespace

// The members' part, 3 构件计算 and the sections under it, counted as the
// book gathers its members: the front ends with a page break, so the part's
// pages do not depend on the front's length.
struct MemberPageCounter::Parts {
  std::function<void(const BookPage&)> none = [](const BookPage&) {};
  Pager pager{nullptr, nullptr, none};
};

MemberPageCounter::MemberPageCounter(const std::string& membersHeading) : parts_(std::make_unique<Parts>()) {
  BookBlock heading;
  heading.kind = BookBlock::Kind::Heading1;
  heading.text = membersHeading;
  heading.keepWithNext = true;
  parts_->pager.AddAll({std::move(heading)});
}

MemberPageCounter::~MemberPageCounter() = default;

void MemberPageCounter::Add(std::vector<BookBlock> section) { parts_->pager.AddAll(std::move(section)); }

BookPagination MemberPageCounter::Finish() { return parts_->pager.Finish(); }

BookPagination LayOutBook(const CalcBook& book, const BookPagination* known,
                          const std::function<void(const BookPage&)>& page) {
  Pager pager(&book, known, page);
  std::vector<BookBlock> front = book.Front();
  if (known != nullptr) {
    pager.AddAll(std::move(front));
    for (size_t i = 0; i < book.MemberCount(); ++i) pager.AddAll(book.MemberSection(i));
    return pager.Finish();
  }
  // Counting: the front up to its last page break, then the members' part
  // as the book counted it when it gathered them, no member computed again.
  front.pop_back();  // 3 构件计算, the first heading of the members' part
  pager.AddAll(std::move(front));
  const int frontPages = pager.PageNumber() - 1;
  BookPagination pages = pager.Finish();
  const BookPagination& members = book.MemberPages();
  pages.pages = frontPages + members.pages;
  for (const int p : members.headingPages) pages.headingPages.push_back(frontPages + p);
  pages.breaksBefore.insert(pages.breaksBefore.end(), members.breaksBefore.begin(), members.breaksBefore.end());
  return pages;
}

void ForEachBookPage(const CalcBook& book, const std::function<void(const BookPage&, int pages)>& page) {
  const BookPagination counted = LayOutBook(book, nullptr, [](const BookPage&) {});
  LayOutBook(book, &counted, [&](const BookPage& p) { page(p, counted.pages); });
}

namespace {

// The report's page: 2 cm margins, the title at 16 pt, the lines at 10 pt
// every 14 pt, the page number at 9 pt half a margin above the foot.
constexpr double kReportMargin = 20 * kMm;
constexpr double kReportTitle = 16;
constexpr double kReportBody = 10;
constexpr double kReportLeading = 14;
constexpr double kReportFoot = 9;

// The sketch's outline at 72 / 96 points a pixel from (x, top), drawn with the
// window's 3-pixel pen; the height it takes.
double SetSketch(BookPage& page, const PdfSketch& sketch, double x, double top) {
  const double scale = 72.0 / 96.0;
  for (size_t i = 1; i < sketch.outline.size(); ++i) {
    PageItem line;
    line.kind = PageItem::Kind::Line;
    line.x = x + sketch.outline[i - 1].x * scale;
    line.y = top + sketch.outline[i - 1].y * scale;
    line.x2 = x + sketch.outline[i].x * scale;
    line.y2 = top + sketch.outline[i].y * scale;
    line.size = 3 * scale;
    page.items.push_back(line);
  }
  return sketch.height * scale;
}

}  // namespace

std::vector<BookPage> LayOutReport(const std::vector<std::string>& lines, const std::string& title,
                                   const PdfSketch* sketch) {
  std::vector<BookPage> pages(1);
  pages.back().number = 1;
  double y = kReportMargin + kReportTitle;
  // The title in a heavier stroke (the Song typeface has no bold).
  SetText(pages.back(), PageText(title), kReportMargin, y, kReportTitle, 0, true);
  y += 10;
  if (sketch) y += SetSketch(pages.back(), *sketch, kReportMargin, y) + 8;
  const double width = kBookPageWidth - 2 * kReportMargin;
  for (const std::string& line : lines) {
    for (const std::u32string& piece : WrappedText(PageText(line), kReportBody, width)) {
      y += kReportLeading;
      if (y > kBookPageHeight - kReportMargin) {
        pages.push_back(BookPage{static_cast<int>(pages.size()) + 1, {}});
        y = kReportMargin + kReportBody;
      }
      SetText(pages.back(), piece, kReportMargin, y, kReportBody);
    }
  }
  for (BookPage& page : pages) {
    const std::u32string number = PageText(std::to_string(page.number));
    SetText(page, number, (kBookPageWidth - TextWidth(number, kReportFoot)) / 2,
            kBookPageHeight - kReportMargin / 2, kReportFoot);
  }
  return pages;
}

}  // namespace crackcheck
