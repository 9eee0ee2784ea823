// SPDX-License-Identifier: MIT
#include "book/report_pdf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "book/pdf_font.h"
#include "runtime/report_text.h"
#include "runtime/utf8.h"

namespace crackcheck {

namespace {

// A length in points with two decimals, whatever the C library's locale.
std::string Number(double value) { return PdfNumber(value); }

std::u32string Decoded(const std::string& text) {
  if (auto points = CodePointsOf(text)) return *points;
  return U"\uFFFD";
}

class PdfFile {
 public:
  PdfFile() = default;
  // A file that goes to `sink` a piece at a time (Flush), never kept whole.
  explicit PdfFile(ByteSink sink) : sink_(std::move(sink)) {}

  // Adds an object with the next number; returns its number.
  int Add(const std::string& body) {
    offsets_.push_back(Offset());
    const int number = static_cast<int>(offsets_.size());
    bytes_ += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
    return number;
  }
  int AddStream(const std::string& dictionary, const std::string& data) {
    return Add("<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
               "\nendstream");
  }
  // Reserves a number for an object written later with Set.
  int Reserve() {
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size());
  }
  void Set(int number, const std::string& body) {
    offsets_[number - 1] = Offset();
    bytes_ += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  }
  // Hands what is written so far to the sink.
  void Flush() {
    if (!sink_ || bytes_.empty()) return;
    sink_(bytes_.data(), bytes_.size());
    written_ += bytes_.size();
    bytes_.clear();
  }
  // The cross-reference table and the trailer; the file's bytes, or "" for
  // a file that went to its sink.
  std::string Finish(int catalog, int info) {
    const size_t xref = Offset();
    bytes_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (const size_t offset : offsets_) {
      char entry[24];
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
      bytes_ += entry;
    }
    bytes_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + std::to_string(catalog) +
              " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    Flush();
    return bytes_;
  }

 private:
  size_t Offset() const { return written_ + bytes_.size(); }

  ByteSink sink_;
  size_t written_ = 0;
  // The header with a comment of high bytes, which tells a transfer that the
  // file is binary.
  std::string bytes_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<size_t> offsets_;
};

// The fonts' objects at the end of the file, their numbers reserved before.
struct FontNumbers {
  int numbers[kPdfFaceCount] = {};
  explicit FontNumbers(PdfFile& pdf) {
    for (int& n : numbers) n = pdf.Reserve();
  }
  void Write(PdfFile& pdf, const PdfFontSubsets& fonts) const {
    fonts.Write({[&](const std::string& body) { return pdf.Add(body); },
                 [&](const std::string& dictionary, const std::string& data) { return pdf.AddStream(dictionary, data); },
                 [&](int number, const std::string& body) { pdf.Set(number, body); }},
                numbers);
  }
};

std::string Utf8Text(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) out += Utf8Of(c);
  return out;
}

// A PDF text string in UTF-16 with its byte order mark.
std::string Utf16String(const std::string& text) {
  std::string utf16 = "<FEFF";
  static const char digits[] = "0123456789ABCDEF";
  for (const char32_t c : Decoded(text)) {
    const auto unit = [&](unsigned u) {
      for (int shift = 12; shift >= 0; shift -= 4) utf16 += digits[(u >> shift) & 0xF];
    };
    if (c > 0xFFFF) {
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      unit(c);
    }
  }
  return utf16 + ">";
}

std::string Rgb(uint32_t rgb, const char* op) {
  return Number(((rgb >> 16) & 0xFF) / 255.0) + " " + Number(((rgb >> 8) & 0xFF) / 255.0) + " " +
         Number((rgb & 0xFF) / 255.0) + " " + op + "\n";
}

// The graphics state a page's content has set so far: each operator is
// written only when its value changes (a book's lines are mostly black
// text of one size, rules of one width).
struct ContentState {
  std::string fill, stroke;  // the last "rg" and "RG" operands
  std::string width;         // the last "w" operand
  std::string rise = "0";    // the text rise, 0 at the stream's start
  bool heavy = false;        // text drawn filled and stroked (2 Tr)
  PdfTextState text;         // the font and size selected

  void Fill(std::string& out, uint32_t rgb) { Set(out, fill, Rgb(rgb, "rg")); }
  void Stroke(std::string& out, uint32_t rgb) { Set(out, stroke, Rgb(rgb, "RG")); }
  void Width(std::string& out, double w) { Set(out, width, Number(w) + " w\n"); }
  static void Set(std::string& out, std::string& current, const std::string& operators) {
    if (current == operators) return;
    current = operators;
    out += operators;
  }
};

// A line's runs (a superscript two between them) as one text object, so that
// a reader takes them as one line.
void TextItem(std::string& out, const PageItem& item, bool continues, ContentState& state, PdfFontSubsets& fonts) {
  if (!continues) {
    state.Fill(out, item.rgb);
    if (item.heavy != state.heavy) out += item.heavy ? "2 Tr\n" : "0 Tr\n";
    state.heavy = item.heavy;
    if (item.heavy) {
      state.Stroke(out, item.rgb);
      state.Width(out, item.size / 40);
    }
    out += "BT " + Number(item.x) + " " + Number(kBookPageHeight - item.y) + " Td\n";
  }
  const std::string rise = Number(item.rise);
  if (rise != state.rise) out += rise + " Ts ";
  state.rise = rise;
  if (!item.actualText.empty()) out += "/Span << /ActualText " + Utf16String(Utf8Text(item.actualText)) + " >> BDC ";
  out += fonts.Show(item.text, item.size, state.text);
  if (item.endsSpan) out += "EMC\n";
}

void CircleItem(std::string& out, const PageItem& item, ContentState& state) {
  // Four Bézier quarters; k = 4(√2 − 1)/3.
  const double k = 0.5523 * item.size, r = item.size, x = item.x, y = kBookPageHeight - item.y;
  state.Fill(out, 0);
  out += Number(x + r) + " " + Number(y) + " m " + Number(x + r) + " " + Number(y + k) + " " + Number(x + k) + " " +
         Number(y + r) + " " + Number(x) + " " + Number(y + r) + " c " + Number(x - k) + " " + Number(y + r) + " " +
         Number(x - r) + " " + Number(y + k) + " " + Number(x - r) + " " + Number(y) + " c " + Number(x - r) + " " +
         Number(y - k) + " " + Number(x - k) + " " + Number(y - r) + " " + Number(x) + " " + Number(y - r) + " c " +
         Number(x + k) + " " + Number(y - r) + " " + Number(x + r) + " " + Number(y - k) + " " + Number(x + r) + " " +
         Number(y) + " c f\n";
}

// The content stream of a laid-out page (y flipped: the page model counts
// from the top).
std::string PageContent(const BookPage& page, PdfFontSubsets& fonts) {
  std::string out = "1 J 1 j\n";
  ContentState state;
  bool open = false;
  const PageItem* last = nullptr;
  double end = 0;
  const auto close = [&] {
    if (open) out += "ET\n";
    open = false;
  };
  for (const PageItem& item : page.items) {
    switch (item.kind) {
      case PageItem::Kind::Text: {
        const bool continues = open && last->y == item.y && last->rgb == item.rgb && last->heavy == item.heavy &&
                               std::abs(end - item.x) < 0.01;
        if (!continues) close();
        TextItem(out, item, continues, state, fonts);
        open = true;
        last = &item;
        end = item.x + TextWidth(item.text, item.size);
        break;
      }
      case PageItem::Kind::Line:
        close();
        state.Stroke(out, 0);
        state.Width(out, item.size);
        out += Number(item.x) + " " + Number(kBookPageHeight - item.y) + " m " + Number(item.x2) + " " +
               Number(kBookPageHeight - item.y2) + " l S\n";
        break;
      case PageItem::Kind::Circle:
        close();
        CircleItem(out, item, state);
        break;
    }
  }
  close();
  return out;
}

// Pages' content deflated at zlib's level 4: a third less time than its
// default 6 for 4 % more bytes (a thousand members' book: 13.3 MB of
// content, 3.27 MB deflated against 3.15 MB).
constexpr int kContentLevel = 4;

// A page: its content deflated, its resources the two fonts.
int AddPage(PdfFile& pdf, const BookPage& page, int pageTree, const FontNumbers& font, PdfFontSubsets& fonts) {
  const int stream = pdf.AddStream("/Filter /FlateDecode", ZlibCompressed(PageContent(page, fonts), kContentLevel));
  return pdf.Add("<< /Type /Page /Parent " + std::to_string(pageTree) + " 0 R /MediaBox [0 0 " +
                 Number(kBookPageWidth) + " " + Number(kBookPageHeight) + "] /Resources << /Font << " +
                 PdfFontResources(font.numbers) + " >> >> /Contents " + std::to_string(stream) + " 0 R >>");
}

}  // namespace

std::string ReportPdfBytes(const std::vector<std::string>& lines, const std::string& title,
                           const std::optional<PdfSketch>& sketch) {
  PdfFile pdf;
  const int catalog = pdf.Reserve();
  const int pageTree = pdf.Reserve();
  const FontNumbers font(pdf);
  PdfFontSubsets fonts;
  std::string kids;
  const std::vector<BookPage> pages = LayOutReport(lines, title, sketch ? &*sketch : nullptr);
  for (const BookPage& page : pages) kids += std::to_string(AddPage(pdf, page, pageTree, font, fonts)) + " 0 R ";
  pdf.Set(pageTree, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
  pdf.Set(catalog, "<< /Type /Catalog /Pages " + std::to_string(pageTree) + " 0 R >>");
  // The title for the reader's window.
  const int info = pdf.Add("<< /Title " + Utf16String(title) + " /Creator (crackcheck) /Producer (crackcheck) >>");
  font.Write(pdf, fonts);
  return pdf.Finish(catalog, info);
}

void WriteBookPdf(const CalcBook& book, const ByteSink& sink) {
  PdfFile pdf(sink);
  const int catalog = pdf.Reserve();
  const int pageTree = pdf.Reserve();
  const int outlines = pdf.Reserve();
  const FontNumbers font(pdf);
  PdfFontSubsets fonts;
  const BookPagination counted = LayOutBook(book, nullptr, [](const BookPage&) {});
  std::string kids;
  std::vector<int> pageObjects;  // a number a page, for the outline
  pageObjects.reserve(static_cast<size_t>(counted.pages));
  LayOutBook(book, &counted, [&](const BookPage& page) {
    const int pageObject = AddPage(pdf, page, pageTree, font, fonts);
    kids += std::to_string(pageObject) + " 0 R ";
    pageObjects.push_back(pageObject);
    pdf.Flush();
  });
  pdf.Set(pageTree, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageObjects.size()) + " >>");

  // The outline (the reader's bookmarks): the level-1 headings, the members
  // under 3 构件计算.
  const std::vector<BookHeading> headings = book.Headings();
  const size_t count = std::min(headings.size(), counted.headingPages.size());
  std::vector<int> numbers(count);
  for (size_t i = 0; i < count; ++i) numbers[i] = pdf.Reserve();
  std::vector<size_t> top;  // indexes of level-1 headings
  for (size_t i = 0; i < count; ++i) {
    if (headings[i].level == 1) top.push_back(i);
  }
  const auto destination = [&](size_t i) {
    const int page = std::clamp(counted.headingPages[i], 1, static_cast<int>(pageObjects.size()));
    return "/Dest [" + std::to_string(pageObjects[page - 1]) + " 0 R /XYZ null null null]";
  };
  for (size_t t = 0; t < top.size(); ++t) {
    const size_t i = top[t];
    const size_t end = t + 1 < top.size() ? top[t + 1] : count;
    std::string entry = "<< /Title " + Utf16String(headings[i].text) + " /Parent " + std::to_string(outlines) +
                        " 0 R " + destination(i);
    if (t > 0) entry += " /Prev " + std::to_string(numbers[top[t - 1]]) + " 0 R";
    if (t + 1 < top.size()) entry += " /Next " + std::to_string(numbers[top[t + 1]]) + " 0 R";
    if (end > i + 1) {
      entry += " /First " + std::to_string(numbers[i + 1]) + " 0 R /Last " + std::to_string(numbers[end - 1]) +
               " 0 R /Count " + std::to_string(end - i - 1);
    }
    pdf.Set(numbers[i], entry + " >>");
    for (size_t j = i + 1; j < end; ++j) {
      std::string child = "<< /Title " + Utf16String(headings[j].text) + " /Parent " + std::to_string(numbers[i]) +
                          " 0 R " + destination(j);
      if (j > i + 1) child += " /Prev " + std::to_string(numbers[j - 1]) + " 0 R";
      if (j + 1 < end) child += " /Next " + std::to_string(numbers[j + 1]) + " 0 R";
      pdf.Set(numbers[j], child + " >>");
    }
    pdf.Flush();
  }
  // The outline's /Count is every item a reader shows at first, at all levels
  // (ISO 32000-1 table 152): each item is open, so all of them.
  std::string root = "<< /Type /Outlines";
  if (!top.empty()) {
    root += " /First " + std::to_string(numbers[top.front()]) + " 0 R /Last " + std::to_string(numbers[top.back()]) +
            " 0 R /Count " + std::to_string(count);
  }
  pdf.Set(outlines, root + " >>");
  pdf.Set(catalog, "<< /Type /Catalog /Pages " + std::to_string(pageTree) + " 0 R /Outlines " +
                       std::to_string(outlines) + " 0 R /PageMode /UseOutlines >>");
  const int info = pdf.Add("<< /Title " + Utf16String(book.Title()) + " /Subject " +
                           Utf16String(book.Project().project) + " /Creator (crackcheck) /Producer (crackcheck) >>");
  font.Write(pdf, fonts);
  pdf.Finish(catalog, info);
}

}  // namespace crackcheck
