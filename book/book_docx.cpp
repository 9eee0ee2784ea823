// SPDX-License-Identifier: MIT
#include "book/book_docx.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "book/book_pages.h"
#include "book/drawing_emf.h"
#include "book/typeset.h"
#include "runtime/program.h"
#include "runtime/report_text.h"
#include "runtime/utf8.h"

namespace crackcheck {
namespace {

constexpr const char* kWordNamespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\""
    " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
    " xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\""
    " mc:Ignorable=\"w14\"";

constexpr const char* kXmlHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr uint32_t kRed = 0xC62828;
constexpr long kEmuPerMm = 36000;

// Text as XML character data: the five specials escaped, characters XML 1.0
// cannot hold (controls other than tab) as U+FFFD.
std::string Escaped(const std::string& text) {
  std::string out;
  const auto points = CodePointsOf(text);
  if (!points) return "\xEF\xBF\xBD";
  for (const char32_t c : *points) {
    switch (c) {
      case '&': out += "&amp;"; continue;
      case '<': out += "&lt;"; continue;
      case '>': out += "&gt;"; continue;
      case '"': out += "&quot;"; continue;
      default: break;
    }
    const bool allowed = c == 0x9 || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || c >= 0x10000;
    out += Utf8Of(allowed ? c : U'\uFFFD');
  }
  return out;
}

std::string Hex6(uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", rgb & 0xFFFFFF);
  return text;
}

// Runs of a line: a superscript two (U+E010, "²") as a raised "2".
std::string Runs(const std::string& text, const std::string& properties = {}) {
  std::string out;
  std::string run;
  const auto flush = [&] {
    if (run.empty()) return;
    out += "<w:r>" + (properties.empty() ? "" : "<w:rPr>" + properties + "</w:rPr>") +
           "<w:t xml:space=\"preserve\">" + Escaped(run) + "</w:t></w:r>";
    run.clear();
  };
  const auto points = CodePointsOf(text);
  if (!points) return Runs("\xEF\xBF\xBD", properties);
  for (const char32_t c : *points) {
    if (c == U'\n') {
      flush();
      out += "<w:r>" + (properties.empty() ? "" : "<w:rPr>" + properties + "</w:rPr>") + "<w:br/></w:r>";
      continue;
    }
    if (c == UserCharAAB1CodePoint || c == 0xB2) {
      flush();
      out += "<w:r><w:rPr>" + properties + "<w:vertAlign w:val=\"superscript\"/></w:rPr><w:t>2</w:t></w:r>";
      continue;
    }
    run += Utf8Of(c);
  }
  flush();
  return out;
}

// A clause sheet's typed line as runs, its symbols' subscripts and its
// superscripts set with w:vertAlign (book/typeset.h); a part heading without
// the blank that ends it in the report, set bold.
std::string SheetRuns(const BookBlock& block, const std::string& properties) {
  if (block.sheetKind == SheetBlockKind::Line) return Runs(block.text, properties);
  std::u32string text = CodePointsOf(block.text).value_or(U"\uFFFD");
  const bool heading = block.sheetKind == SheetBlockKind::PartHeading;
  if (heading) {
    while (!text.empty() && (text.back() == U'\u3000' || text.back() == U' ')) text.pop_back();
  }
  std::string out;
  for (const TypesetRun& run : TypesetRuns(text, true)) {
    std::string rPr = properties + (heading ? "<w:b/>" : "");
    if (run.script != Script::Normal) {
      rPr += std::string("<w:vertAlign w:val=\"") + (run.script == Script::Sub ? "subscript" : "superscript") + "\"/>";
    }
    std::string utf8;
    for (const char32_t c : run.text) utf8 += Utf8Of(c);
    out += "<w:r>" + (rPr.empty() ? "" : "<w:rPr>" + rPr + "</w:rPr>") + "<w:t xml:space=\"preserve\">" +
           Escaped(utf8) + "</w:t></w:r>";
  }
  return out;
}

std::string Paragraph(const std::string& style, const std::string& text, const std::string& runProperties = {},
                      const std::string& paragraphProperties = {}) {
  std::string p = "<w:p>";
  if (!style.empty() || !paragraphProperties.empty()) {
    p += "<w:pPr>" + (style.empty() ? "" : "<w:pStyle w:val=\"" + style + "\"/>") + paragraphProperties + "</w:pPr>";
  }
  return p + Runs(text, runProperties) + "</w:p>";
}

std::string Twips(double share, long total) { return std::to_string(std::lround(share * total)); }

// Text width in twips: 9,638 (A4 less 25 and 20 mm margins).
constexpr long kTextTwips = 11906 - 1417 - 1134;

// Text as it is made goes to the archive a piece at a time.
using Out = std::function<void(const std::string&)>;

// A table in a smaller face (the summary) takes narrower cell margins,
// 1 mm a side as the PDF's, so that its columns hold what they hold there.
std::string SmallCellMargins(const BookTable& table) {
  if (!(table.fontSize > 0)) return "";
  return "<w:tblCellMar><w:left w:w=\"57\" w:type=\"dxa\"/><w:right w:w=\"57\" w:type=\"dxa\"/></w:tblCellMar>";
}

// The table a row at a time (the summary has a row a member).
void Table(const BookTable& table, bool cover, const Out& write) {
  const long width = cover ? kTextTwips * 8 / 10 : kTextTwips;
  std::string out = "<w:tbl><w:tblPr><w:tblStyle w:val=\"BookTable\"/><w:tblW w:w=\"" + std::to_string(width) +
                    "\" w:type=\"dxa\"/>" + (cover ? "<w:jc w:val=\"center\"/>" : "") +
                    "<w:tblLayout w:type=\"fixed\"/>" + SmallCellMargins(table) + "</w:tblPr><w:tblGrid>";
  for (const double share : table.widths) out += "<w:gridCol w:w=\"" + Twips(share, width) + "\"/>";
  out += "</w:tblGrid>";
  const std::string rowHeight = cover ? "<w:trHeight w:val=\"440\"/>" : "";
  const auto row = [&](const std::vector<std::string>& cells, bool header, bool marked) {
    write(out);
    out.clear();
    out += "<w:tr><w:trPr>" + rowHeight + (header ? "<w:tblHeader/>" : "") + "<w:cantSplit/></w:trPr>";
    for (size_t c = 0; c < table.widths.size(); ++c) {
      const std::string text = c < cells.size() ? cells[c] : std::string();
      out += "<w:tc><w:tcPr><w:tcW w:w=\"" + Twips(table.widths[c], width) +
             "\" w:type=\"dxa\"/><w:vAlign w:val=\"center\"/></w:tcPr>";
      std::string props = header ? "<w:b/>" : "";
      if (table.fontSize > 0) {
        const std::string half = std::to_string(std::lround(table.fontSize * 2));
        props += "<w:sz w:val=\"" + half + "\"/><w:szCs w:val=\"" + half + "\"/>";
      }
      if (marked) props += "<w:color w:val=\"" + Hex6(kRed) + "\"/>";
      out += Paragraph("TableText", text, props) + "</w:tc>";
    }
    out += "</w:tr>";
  };
  if (!table.header.empty()) row(table.header, true, false);
  for (size_t r = 0; r < table.rows.size(); ++r) row(table.rows[r], false, r < table.marked.size() && table.marked[r]);
  write(out + "</w:tbl>");
}

long Emu(double mm) { return std::lround(mm * kEmuPerMm); }

// The section drawings as pictures: the n-th drawing of the book is the
// metafile word/media/section<n>.emf, relationship rIdSection<n>, with the
// drawing object id n (wp:docPr ids are unique in the document).
std::string SectionPicture(int n) { return "media/section" + std::to_string(n) + ".emf"; }
std::string SectionRelationship(int n) { return "rIdSection" + std::to_string(n); }

// The drawing as an inline picture of its own size; its metafile waits,
// deflated, for the end of the document.
std::string Drawing(const BookDrawing& d, int id, const std::string& paragraphProperties,
                    std::vector<ZipWriter::Deflated>& pictures) {
  pictures.push_back(ZipWriter::Deflate(DrawingEmf(d)));
  const std::string cx = std::to_string(Emu(d.width)), cy = std::to_string(Emu(d.height));
  const std::string n = std::to_string(id);
  return "<w:p><w:pPr><w:pStyle w:val=\"Drawing\"/>" + paragraphProperties +
         "</w:pPr><w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" +
         cx + "\" cy=\"" + cy + "\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/><wp:docPr id=\"" + n +
         "\" name=\"截面示意 " + n +
         "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr><a:graphic>"
         "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic><pic:nvPicPr>"
         "<pic:cNvPr id=\"" + n + "\" name=\"section" + n + ".emf\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip "
         "r:embed=\"" + SectionRelationship(id) + "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr>"
         "<a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" + cx + "\" cy=\"" + cy +
         "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData>"
         "</a:graphic></wp:inline></w:drawing></w:r></w:p>";
}

// A complex field: its instruction and the result shown until it is updated.
std::string Field(const std::string& instruction, const std::string& shown, const std::string& properties = {}) {
  const std::string rPr = properties.empty() ? "" : "<w:rPr>" + properties + "</w:rPr>";
  return "<w:r>" + rPr + "<w:fldChar w:fldCharType=\"begin\"/></w:r><w:r>" + rPr +
         "<w:instrText xml:space=\"preserve\"> " + instruction + " </w:instrText></w:r><w:r>" + rPr +
         "<w:fldChar w:fldCharType=\"separate\"/></w:r><w:r>" + rPr + "<w:t>" + Escaped(shown) + "</w:t></w:r><w:r>" +
         rPr + "<w:fldChar w:fldCharType=\"end\"/></w:r>";
}

// The contents as Word's TOC field over the heading styles, with the entries
// and the pages of the book's own layout as its shown result; Word brings the
// page numbers up to date when it opens the file (settings: updateFields).
void Contents(const CalcBook& book, const BookPagination& pages, const Out& write) {
  write(Paragraph("ContentsTitle", "目录"));
  const std::vector<BookHeading> headings = book.Headings();
  for (size_t i = 0; i < headings.size(); ++i) {
    std::string p = "<w:p><w:pPr><w:pStyle w:val=\"TOC" + std::to_string(headings[i].level) +
                    "\"/><w:tabs><w:tab w:val=\"right\" w:leader=\"dot\" w:pos=\"" + std::to_string(kTextTwips) +
                    "\"/></w:tabs></w:pPr>";
    if (i == 0) {
      p += "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> TOC \\o "
           "\"1-2\" \\h \\z \\u </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>";
    }
    p += Runs(headings[i].text) + "<w:r><w:tab/></w:r>" +
         Runs(i < pages.headingPages.size() ? std::to_string(pages.headingPages[i]) : std::string());
    if (i + 1 == headings.size()) p += "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
    write(p + "</w:p>");
  }
}

std::string PageBreak() { return "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>"; }

// What the body's blocks carry from one to the next: the drawings so far
// with their pictures, the headings so far.
struct BodyState {
  int drawings = 0;
  size_t headings = 0;
  std::vector<ZipWriter::Deflated> pictures;
};

void Blocks(const std::vector<BookBlock>& blocks, const CalcBook& book, const BookPagination& pages, BodyState& body,
            const Out& write) {
  using Kind = BookBlock::Kind;
  std::string out;
  bool cover = true;
  for (const BookBlock& block : blocks) {
    write(out);
    out.clear();
    // The headings' styles keep them with the next paragraph.
    const std::string keep = block.keepWithNext ? "<w:keepNext/>" : "";
    switch (block.kind) {
      case Kind::Title: out += Paragraph("Title", block.text); break;
      case Kind::Centred: out += Paragraph("Centred", block.text); break;
      case Kind::Heading1:
        out += Paragraph("Heading1", block.text);
        ++body.headings;
        break;
      case Kind::Heading2: {
        // Where the pages begin a member's section on a new page (less than
        // a third of the page left), so does Word.
        const bool breaks = body.headings < pages.breaksBefore.size() && pages.breaksBefore[body.headings];
        out += Paragraph("Heading2", block.text, {}, breaks ? "<w:pageBreakBefore/>" : "");
        ++body.headings;
        break;
      }
      case Kind::Paragraph:
        out += Paragraph("", block.text, block.marked ? "<w:color w:val=\"" + Hex6(kRed) + "\"/>" : "", keep);
        break;
      case Kind::SheetLine: {
        const std::string red = block.marked ? "<w:color w:val=\"" + Hex6(kRed) + "\"/>" : "";
        out += "<w:p><w:pPr><w:pStyle w:val=\"SheetLine\"/>" + keep + "</w:pPr>" + SheetRuns(block, red) + "</w:p>";
        break;
      }
      case Kind::Verdict:
        out += Paragraph("Verdict", block.text, block.marked ? "<w:color w:val=\"" + Hex6(kRed) + "\"/>" : "");
        break;
      case Kind::Table:
        Table(block.table, cover, write);
        out += Paragraph("", "");
        break;
      case Kind::Drawing: out += Drawing(block.drawing, ++body.drawings, keep, body.pictures); break;
      case Kind::Contents: Contents(book, pages, write); break;
      case Kind::PageBreak:
        out += PageBreak();
        cover = false;
        break;
    }
  }
  write(out);
}

std::string Styles() {
  const auto paragraphStyle = [](const std::string& id, const std::string& name, const std::string& pPr,
                                 const std::string& rPr, const std::string& extra = {}) {
    return "<w:style w:type=\"paragraph\" w:styleId=\"" + id + "\"><w:name w:val=\"" + name +
           "\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/>" + extra + "<w:qFormat/><w:pPr>" + pPr +
           "</w:pPr><w:rPr>" + rPr + "</w:rPr></w:style>";
  };
  return std::string(kXmlHeader) + "<w:styles" + kWordNamespaces +
         "><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" "
         "w:eastAsia=\"宋体\" w:cs=\"Times New Roman\"/><w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/><w:lang "
         "w:val=\"en-US\" w:eastAsia=\"zh-CN\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing "
         "w:after=\"0\" w:line=\"300\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
         "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/>"
         "</w:style>" +
         paragraphStyle("Title", "Title", "<w:jc w:val=\"center\"/><w:spacing w:before=\"1000\" w:after=\"720\"/>",
                        "<w:b/><w:sz w:val=\"52\"/><w:szCs w:val=\"52\"/>") +
         paragraphStyle("Heading1", "heading 1",
                        "<w:keepNext/><w:spacing w:before=\"360\" w:after=\"120\"/><w:outlineLvl w:val=\"0\"/>",
                        "<w:b/><w:sz w:val=\"30\"/><w:szCs w:val=\"30\"/>") +
         paragraphStyle("Heading2", "heading 2",
                        "<w:keepNext/><w:spacing w:before=\"240\" w:after=\"120\"/><w:outlineLvl w:val=\"1\"/>",
                        "<w:b/><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/>") +
         paragraphStyle("Centred", "Centred", "<w:jc w:val=\"center\"/><w:spacing w:before=\"480\"/>", "") +
         paragraphStyle("ContentsTitle", "TOC Heading", "<w:jc w:val=\"center\"/><w:spacing w:after=\"240\"/>",
                        "<w:b/><w:sz w:val=\"30\"/><w:szCs w:val=\"30\"/>") +
         paragraphStyle("TOC1", "toc 1", "", "") + paragraphStyle("TOC2", "toc 2", "<w:ind w:left=\"420\"/>", "") +
         paragraphStyle("SheetLine", "Sheet Line", "", "<w:sz w:val=\"20\"/><w:szCs w:val=\"20\"/>") +
         paragraphStyle("Verdict", "Verdict", "<w:spacing w:before=\"120\"/>", "<w:b/>") +
         paragraphStyle("TableText", "Table Text", "<w:jc w:val=\"center\"/>", "<w:sz w:val=\"18\"/><w:szCs w:val=\"18\"/>") +
         paragraphStyle("Drawing", "Drawing", "<w:spacing w:before=\"120\" w:after=\"120\"/>", "") +
         paragraphStyle("Header", "header", "<w:pBdr><w:bottom w:val=\"single\" w:sz=\"6\" w:space=\"1\" "
                        "w:color=\"000000\"/></w:pBdr><w:tabs><w:tab w:val=\"right\" w:pos=\"" +
                        std::to_string(kTextTwips) + "\"/></w:tabs>", "<w:sz w:val=\"18\"/><w:szCs w:val=\"18\"/>") +
         paragraphStyle("Footer", "footer", "<w:jc w:val=\"center\"/>", "<w:sz w:val=\"18\"/><w:szCs w:val=\"18\"/>") +
         "<w:style w:type=\"table\" w:styleId=\"BookTable\"><w:name w:val=\"Table Grid\"/><w:tblPr><w:tblBorders>"
         "<w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/><w:left w:val=\"single\" w:sz=\"4\" "
         "w:space=\"0\" w:color=\"000000\"/><w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
         "<w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/><w:insideH w:val=\"single\" "
         "w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/><w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" "
         "w:color=\"000000\"/></w:tblBorders><w:tblCellMar><w:left w:w=\"57\" w:type=\"dxa\"/><w:right w:w=\"57\" "
         "w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style></w:styles>";
}

}  // namespace

namespace {

// The package's parts: its content types, its relationships and its properties.
void AddPackageParts(ZipWriter& zip, const CalcBook& book) {
  zip.Add("[Content_Types].xml",
          std::string(kXmlHeader) +
              "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
              "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
              "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
              "<Default Extension=\"emf\" ContentType=\"image/x-emf\"/>"
              "<Override PartName=\"/word/document.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
              "<Override PartName=\"/word/styles.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
              "<Override PartName=\"/word/settings.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
              "<Override PartName=\"/word/header1.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
              "<Override PartName=\"/word/footer1.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
              "<Override PartName=\"/word/header2.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
              "<Override PartName=\"/word/footer2.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
              "<Override PartName=\"/docProps/core.xml\" "
              "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
              "<Override PartName=\"/docProps/app.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
              "</Types>");
  zip.Add("_rels/.rels",
          std::string(kXmlHeader) +
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
              "Target=\"word/document.xml\"/>"
              "<Relationship Id=\"rId2\" "
              "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
              "Target=\"docProps/core.xml\"/>"
              "<Relationship Id=\"rId3\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" "
              "Target=\"docProps/app.xml\"/></Relationships>");
  zip.Add("docProps/core.xml",
          std::string(kXmlHeader) +
              "<cp:coreProperties "
              "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
              "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" + Escaped(book.Title()) +
              "</dc:title><dc:subject>" + Escaped(book.Project().project) + "</dc:subject><dc:creator>" +
              Escaped(book.Project().designer) + "</dc:creator></cp:coreProperties>");
  zip.Add("docProps/app.xml",
          std::string(kXmlHeader) +
              "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
              "<Application>crackcheck " + ProgramVersion() + "</Application></Properties>");
}

// The members with a section, each with its drawing.
size_t SectionCount(const CalcBook& book) {
  size_t count = 0;
  for (const BookSummaryRow& row : book.Summary()) count += row.hasSection ? 1 : 0;
  return count;
}

// A relationship for each section's picture, in the order they are drawn.
std::string PictureRelationships(const CalcBook& book) {
  std::string out;
  for (size_t i = 1; i <= SectionCount(book); ++i) {
    const int n = static_cast<int>(i);
    out += "<Relationship Id=\"" + SectionRelationship(n) +
           "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"" +
           SectionPicture(n) + "\"/>";
  }
  return out;
}

// The document's own parts: its relationships, styles, settings, and the
// page headers and footers (the cover's empty: it is counted, not numbered).
void AddWordParts(ZipWriter& zip, const CalcBook& book) {
  zip.Add("word/_rels/document.xml.rels",
          std::string(kXmlHeader) +
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
              "Target=\"styles.xml\"/>"
              "<Relationship Id=\"rId2\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\" "
              "Target=\"settings.xml\"/>"
              "<Relationship Id=\"rId3\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" "
              "Target=\"header1.xml\"/>"
              "<Relationship Id=\"rId4\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" "
              "Target=\"footer1.xml\"/>"
              "<Relationship Id=\"rId5\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" "
              "Target=\"header2.xml\"/>"
              "<Relationship Id=\"rId6\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" "
              "Target=\"footer2.xml\"/>" + PictureRelationships(book) + "</Relationships>");
  zip.Add("word/styles.xml", Styles());
  zip.Add("word/settings.xml", std::string(kXmlHeader) + "<w:settings" + kWordNamespaces +
                                   "><w:updateFields w:val=\"true\"/><w:defaultTabStop w:val=\"420\"/>"
                                   "<w:compat><w:compatSetting w:name=\"compatibilityMode\" "
                                   "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat>"
                                   "</w:settings>");
  zip.Add("word/header1.xml", std::string(kXmlHeader) + "<w:hdr" + kWordNamespaces + ">" +
                                  Paragraph("Header", book.HeaderText()) + "</w:hdr>");
  // "第 X 页 共 Y 页" with the page and the page count as fields.
  zip.Add("word/footer1.xml", std::string(kXmlHeader) + "<w:ftr" + kWordNamespaces + "><w:p><w:pPr><w:pStyle "
                                  "w:val=\"Footer\"/></w:pPr>" + Runs("第 ") + Field("PAGE", "1") + Runs(" 页 共 ") +
                                  Field("NUMPAGES", "1") + Runs(" 页") + "</w:p></w:ftr>");
  // The cover's header and footer: empty (it is counted, not numbered).
  zip.Add("word/header2.xml", std::string(kXmlHeader) + "<w:hdr" + kWordNamespaces + "><w:p/></w:hdr>");
  zip.Add("word/footer2.xml", std::string(kXmlHeader) + "<w:ftr" + kWordNamespaces + "><w:p/></w:ftr>");

}

// The body: the front, then each member's section as it is computed.
void AddDocument(ZipWriter& zip, const CalcBook& book) {
  const BookPagination pages = LayOutBook(book, nullptr, [](const BookPage&) {});
  BodyState body;
  zip.Begin("word/document.xml");
  zip.Write(std::string(kXmlHeader) + "<w:document" + kWordNamespaces + "><w:body>");
  const Out write = [&zip](const std::string& text) {
    if (!text.empty()) zip.Write(text);
  };
  Blocks(book.Front(), book, pages, body, write);
  for (size_t i = 0; i < book.MemberCount(); ++i) {
    Blocks(book.MemberSection(i), book, pages, body, write);
  }
  // A4, margins 25 mm left and top, 20 mm right, 22 mm bottom; header and
  // footer 15 and 12 mm from the edges; the cover (the first page) without them.
  zip.Write("<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId3\"/><w:headerReference "
            "w:type=\"first\" r:id=\"rId5\"/><w:footerReference w:type=\"default\" r:id=\"rId4\"/>"
            "<w:footerReference w:type=\"first\" r:id=\"rId6\"/><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
            "<w:pgMar w:top=\"1417\" w:right=\"1134\" w:bottom=\"1247\" w:left=\"1417\" w:header=\"850\" "
            "w:footer=\"680\" w:gutter=\"0\"/><w:titlePg/></w:sectPr></w:body></w:document>");
  zip.End();
  // The relationships named a picture for each section, written before them.
  if (static_cast<size_t>(body.drawings) != SectionCount(book)) {
    throw std::logic_error("the book drew " + std::to_string(body.drawings) + " sections of " +
                           std::to_string(SectionCount(book)));
  }
  for (size_t i = 0; i < body.pictures.size(); ++i) {
    zip.AddDeflated("word/" + SectionPicture(static_cast<int>(i) + 1), body.pictures[i]);
  }
}

}  // namespace

void WriteBookDocx(const CalcBook& book, const ByteSink& sink) {
  ZipWriter zip(sink);
  AddPackageParts(zip, book);
  AddWordParts(zip, book);
  AddDocument(zip, book);
  zip.Finish();
}

}  // namespace crackcheck
