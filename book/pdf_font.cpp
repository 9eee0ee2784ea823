// SPDX-License-Identifier: MIT
#include "book/pdf_font.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "runtime/checked_file.h"
#include "runtime/platform.h"
#include "runtime/zip_writer.h"

namespace crackcheck {

namespace {

struct FontFile {
  const char* name;     // the file's name
  unsigned index;       // the face in a collection
  const char* debian;   // the folder Debian's package puts it in
  const char* package;  // that package
};
// AR PL UMing's collection holds the mainland (CN), Hong Kong and Taiwan forms: face 0 is CN.
constexpr FontFile kFiles[kPdfFaceCount] = {
    {"uming.ttc", 0, "/usr/share/fonts/truetype/arphic", "fonts-arphic-uming"},
    {"LiberationSerif-Regular.ttf", 0, "/usr/share/fonts/truetype/liberation", "fonts-liberation"},
};

// The serif sets Latin, Greek and Cyrillic letters with their signs, the
// primes (bf′), the superscript and subscript digits and the minus sign;
// everything else is the Song face's (the Chinese with its full-width signs
// and punctuation, the quotation marks and dashes of Chinese text).
bool SerifRange(char32_t c) {
  return (c >= 0x20 && c < 0x530 && c != 0x7F) || (c >= 0x2032 && c <= 0x2034) || (c >= 0x2070 && c <= 0x209F) ||
         c == 0x2212;
}

std::string PathOf(const FontFile& file) {
  if (const char* folder = std::getenv("CRACKCHECK_FONT_DIR"); folder != nullptr && *folder != '\0') {
    return std::string(folder) + "/" + file.name;
  }
  const std::string program = os::ProgramFolder();
  const std::string beside = program + "/fonts/" + file.name;
#ifdef _WIN32
  return beside;
#else
  if (!program.empty()) {
    if (const int fd = os::OpenForReading(beside, true); fd >= 0) {
      os::CloseDescriptor(fd);
      return beside;
    }
  }
  return std::string(file.debian) + "/" + file.name;
#endif
}

int PerMille(hb_position_t value, unsigned upem) {
  return static_cast<int>(std::lround(static_cast<double>(value) * 1000.0 / upem));
}

}  // namespace

// Debian's largest font file that could be meant here is some 25 MB.
constexpr size_t kFontFileLimit = size_t{64} << 20;

struct DocumentFonts::Face {
  hb_face_t* face = nullptr;
  hb_font_t* font = nullptr;
  unsigned upem = 1000;
  std::string path;
  std::string bytes;  // Windows: the file, which the face reads in place

  explicit Face(const FontFile& file) : path(PathOf(file)) {
    hb_blob_t* blob = Blob(file);
    face = hb_face_create(blob, file.index);
    hb_blob_destroy(blob);
    if (hb_face_get_glyph_count(face) == 0) {
      hb_face_destroy(face);
      throw FontFileError(Message(MessageId::FontHoldsNoFace, {path}));
    }
    upem = hb_face_get_upem(face);
    font = hb_font_create(face);
    hb_face_make_immutable(face);
    hb_font_make_immutable(font);
  }
  ~Face() {
    hb_font_destroy(font);
    hb_face_destroy(face);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  // The file's bytes: mapped where HarfBuzz maps files; read by the
  // program's own calls on Windows, where HarfBuzz would take the name in
  // the locale's code page rather than UTF-8.
  hb_blob_t* Blob(const FontFile& file) {
    const auto failed = [&](MessageArg reason) {
      return FontFileError(Message(MessageId::FontUnreadable, {path, std::move(reason), file.package}));
    };
#ifdef _WIN32
    FileBytes read = ReadFileUpTo(path, kFontFileLimit);
    if (read.error != 0) throw failed(MessageArg::Reason(ErrnoText(read.error)));
    if (read.overLimit) throw failed(Message(MessageId::FontOverLimit));
    bytes = std::move(read.bytes);
    return hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr,
                          nullptr);
#else
    const int fd = os::OpenForReading(path, true);
    if (fd < 0) throw failed(MessageArg::Reason(ErrnoText(errno)));
    os::CloseDescriptor(fd);
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (blob == nullptr) throw failed(MessageArg::Reason(ErrnoText(errno)));
    return blob;
#endif
  }

  bool Has(char32_t c) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font, c, &glyph) != 0;
  }
};

DocumentFonts::DocumentFonts() : bmp_(0x10000) {
  for (int i = 0; i < kPdfFaceCount; ++i) faces_[i] = std::make_unique<Face>(kFiles[i]);
  for (char32_t c = 0; c < 0x10000; ++c) bmp_[c] = Lookup(c);
}

DocumentFonts::~DocumentFonts() = default;

const DocumentFonts& DocumentFonts::Get() {
  static const DocumentFonts fonts;  // a failed load throws and is tried again on the next call
  return fonts;
}

DocumentFonts::Char DocumentFonts::Lookup(char32_t c) const {
  PdfFace face = SerifRange(c) ? PdfFace::Serif : PdfFace::Song;
  const PdfFace other = face == PdfFace::Serif ? PdfFace::Song : PdfFace::Serif;
  if (!faces_[static_cast<int>(face)]->Has(c) && faces_[static_cast<int>(other)]->Has(c)) face = other;
  const Face& f = *faces_[static_cast<int>(face)];
  hb_codepoint_t glyph = 0;
  hb_font_get_nominal_glyph(f.font, c, &glyph);
  return {face, PerMille(hb_font_get_glyph_h_advance(f.font, glyph), f.upem)};
}

const std::string& DocumentFonts::FilePath(PdfFace face) const { return faces_[static_cast<int>(face)]->path; }

PdfFace DocumentFonts::FaceOf(char32_t c) const { return c < bmp_.size() ? bmp_[c].face : Lookup(c).face; }

int DocumentFonts::Advance(char32_t c) const { return c < bmp_.size() ? bmp_[c].advance : Lookup(c).advance; }

std::vector<ShapedRun> DocumentFonts::Shape(const std::u32string& text) const {
  std::vector<ShapedRun> runs;
  size_t start = 0;
  while (start < text.size()) {
    const PdfFace face = FaceOf(text[start]);
    size_t end = start + 1;
    while (end < text.size() && FaceOf(text[end]) == face) ++end;
    runs.push_back(ShapeRun(text.substr(start, end - start), face));
    start = end;
  }
  return runs;
}

ShapedRun DocumentFonts::ShapeRun(const std::u32string& text, PdfFace face) const {
  // No kerning and no ligatures: every glyph advances by its own width, the
  // width the layout measured, and stands for its own characters.
  static const hb_feature_t features[] = {
      {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
  };
  const Face& f = *faces_[static_cast<int>(face)];
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                      static_cast<int>(text.size()));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(f.font, buffer, features, sizeof features / sizeof features[0]);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  ShapedRun run;
  run.face = face;
  for (unsigned i = 0; i < count; ++i) {
    run.glyphs.push_back(infos[i].codepoint);
    run.advances.push_back(PerMille(positions[i].x_advance, f.upem));
    const bool first = i == 0 || infos[i - 1].cluster != infos[i].cluster;
    size_t next = text.size();
    for (unsigned j = i + 1; j < count; ++j) {
      if (infos[j].cluster != infos[i].cluster) {
        next = infos[j].cluster;
        break;
      }
    }
    run.texts.push_back(first ? text.substr(infos[i].cluster, next - infos[i].cluster) : U"");
  }
  hb_buffer_destroy(buffer);
  return run;
}

unsigned DocumentFonts::GlyphCount(PdfFace face) const {
  return hb_face_get_glyph_count(faces_[static_cast<int>(face)]->face);
}

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

// A glyph id's two bytes in a literal string: the delimiters and the
// backslash escaped, and the line ends, which a reader would take as a
// line feed whatever they were.
void AppendLiteral(std::string& out, uint32_t glyph) {
  for (const unsigned byte : {(glyph >> 8) & 0xFF, glyph & 0xFF}) {
    switch (byte) {
      case '(': out += "\\("; break;
      case ')': out += "\\)"; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += static_cast<char>(byte);
    }
  }
}

std::string Hex4(unsigned value) {
  std::string out;
  for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(value >> shift) & 0xF];
  return out;
}

// UTF-16 big-endian in hex, with surrogate pairs beyond the Basic Multilingual Plane.
std::string Utf16Hex(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) {
    if (c > 0xFFFF) {
      out += Hex4(0xD800 + ((c - 0x10000) >> 10)) + Hex4(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += Hex4(c);
    }
  }
  return out;
}


}  // namespace

// A run of one face as the content stream shows it after its font
// selection: its glyphs in hex, a missing character's box with the
// character as its actual text.
std::string PdfFontSubsets::ShownOf(const std::u32string& text, PdfFace face) {
  const ShapedRun run = DocumentFonts::Get().ShapeRun(text, face);
  Note(run);
  std::string shown;
  std::string glyphs;
  const auto flush = [&] {
    if (!glyphs.empty()) shown += " (" + glyphs + ") Tj";
    glyphs.clear();
  };
  for (size_t i = 0; i < run.glyphs.size(); ++i) {
    if (run.glyphs[i] != 0) {
      AppendLiteral(glyphs, run.glyphs[i]);
      continue;
    }
    // A character neither face has: the font's box, with the character
    // itself for a reader's search and copy (one map cannot give every
    // missing character back through the same glyph).
    flush();
    shown += " /Span << /ActualText <FEFF" + Utf16Hex(run.texts[i]) + "> >> BDC <0000> Tj EMC";
  }
  flush();
  return shown;
}

std::string PdfFontSubsets::Show(const std::u32string& text, double size, PdfTextState& state) {
  const DocumentFonts& fonts = DocumentFonts::Get();
  const std::string sized = PdfNumber(size);
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    const PdfFace face = fonts.FaceOf(text[start]);
    size_t end = start + 1;
    while (end < text.size() && fonts.FaceOf(text[end]) == face) ++end;
    const int f = static_cast<int>(face);
    // The runs a book repeats (its words, its symbols) are shaped once, and
    // their glyphs noted then; the cache is emptied when it grows past a
    // bound.
    std::u32string key = text.substr(start, end - start);
    auto at = shown_[f].find(key);
    if (at == shown_[f].end()) {
      if (shown_[f].size() >= kShownLimit) shown_[f].clear();
      std::string shown = ShownOf(key, face);
      at = shown_[f].emplace(std::move(key), std::move(shown)).first;
    }
    if (state.face != f || state.size != sized) out += "/F" + std::to_string(f + 1) + " " + sized + " Tf";
    state.face = f;
    state.size = sized;
    out += at->second + "\n";
    start = end;
  }
  return out;
}

// The glyphs of a run noted as used, each with its advance and the
// characters it stands for (the first that showed it).
void PdfFontSubsets::Note(const ShapedRun& run) {
  std::vector<Used>& used = used_[static_cast<int>(run.face)];
  if (used.empty()) used.resize(DocumentFonts::Get().GlyphCount(run.face) + 1);
  for (size_t i = 0; i < run.glyphs.size(); ++i) {
    const uint32_t glyph = run.glyphs[i];
    if (glyph >= used.size()) used.resize(glyph + 1);
    Used& u = used[glyph];
    u.used = true;
    u.advance = run.advances[i];
    if (glyph != 0 && u.text.empty()) u.text = run.texts[i];
  }
}

std::string PdfNumber(double value) {
  const long long hundredths = static_cast<long long>(value * 100 + (value < 0 ? -0.5 : 0.5));
  const long long whole = hundredths / 100;
  const long long cents = (hundredths < 0 ? -hundredths : hundredths) % 100;
  std::string text = (hundredths < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
  if (cents != 0) text += (cents < 10 ? ".0" : ".") + std::to_string(cents);
  return text;
}

std::string PdfFontResources(const int (&fonts)[kPdfFaceCount]) {
  std::string out;
  for (int i = 0; i < kPdfFaceCount; ++i) {
    out += (i ? " /F" : "/F") + std::to_string(i + 1) + " " + std::to_string(fonts[i]) + " 0 R";
  }
  return out;
}

}  // namespace crackcheck

namespace crackcheck {

namespace {

// A big-endian signed 16-bit value of a table.
int Int16At(const char* data, unsigned length, unsigned offset) {
  if (offset + 2 > length) return 0;
  return static_cast<int16_t>((static_cast<uint8_t>(data[offset]) << 8) | static_cast<uint8_t>(data[offset + 1]));
}

// The subset as a font file: the glyphs used at their own ids (so that the
// content streams, written before the subset is known, need no other map),
// without hinting, bitmaps, layout tables or vertical metrics.
std::string SubsetFile(hb_face_t* face, const std::vector<uint32_t>& glyphs, const std::string& path) {
  hb_subset_input_t* input = hb_subset_input_create_or_fail();
  if (input == nullptr) throw std::bad_alloc();
  hb_set_t* set = hb_subset_input_glyph_set(input);
  for (const uint32_t glyph : glyphs) hb_set_add(set, glyph);
  hb_set_t* drop = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
  for (const char* tag : {"EBDT", "EBLC", "EBSC", "GSUB", "GPOS", "GDEF", "BASE", "JSTF", "kern", "vhea", "vmtx",
                          "VORG", "DSIG", "gasp", "hdmx", "LTSH", "VDMX", "morx", "mort", "feat", "prop", "bdat",
                          "bloc", "CBDT", "CBLC", "sbix", "SVG "}) {
    hb_set_add(drop, hb_tag_from_string(tag, 4));
  }
  hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING |
                                       HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
  hb_face_t* subset = hb_subset_or_fail(face, input);
  hb_subset_input_destroy(input);
  if (subset == nullptr) throw FontFileError(Message(MessageId::FontNotSubset, {path}));
  hb_blob_t* blob = hb_face_reference_blob(subset);
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  std::string bytes(data, length);
  hb_blob_destroy(blob);
  hb_face_destroy(subset);
  if (bytes.empty()) throw FontFileError(Message(MessageId::FontNotSubset, {path}));
  return bytes;
}

// The subset's tag before its name: six capitals that follow from the glyphs,
// so the same text always gives the same file.
std::string SubsetTag(const std::vector<uint32_t>& glyphs) {
  uint64_t hash = 1469598103934665603ull;
  for (const uint32_t glyph : glyphs) hash = (hash ^ glyph) * 1099511628211ull;
  std::string tag;
  for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
  return tag;
}

// The font's PostScript name with only the characters a PDF name takes plainly.
std::string PostScriptName(hb_face_t* face) {
  char name[128] = {};
  unsigned size = sizeof name;
  hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name);
  std::string out;
  for (const char* p = name; *p; ++p) {
    if ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') || *p == '-') out += *p;
  }
  return out.empty() ? "Font" : out;
}

// The widths of the glyphs used, runs of consecutive ids each in one array.
std::string WidthArray(const std::vector<std::pair<uint32_t, int>>& widths) {
  std::string out = "[";
  for (size_t i = 0; i < widths.size();) {
    size_t end = i + 1;
    while (end < widths.size() && widths[end].first == widths[end - 1].first + 1) ++end;
    out += std::to_string(widths[i].first) + " [";
    for (size_t j = i; j < end; ++j) out += (j > i ? " " : "") + std::to_string(widths[j].second);
    out += "] ";
    i = end;
  }
  return out + "]";
}

// The ToUnicode map: each glyph used to the characters it stands for.
std::string ToUnicode(const std::vector<std::pair<uint32_t, std::u32string>>& texts) {
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  for (size_t first = 0; first < texts.size(); first += 100) {
    const size_t count = std::min<size_t>(100, texts.size() - first);
    map += std::to_string(count) + " beginbfchar\n";
    for (size_t i = first; i < first + count; ++i) {
      map += "<" + Hex4(texts[i].first) + "> <" + Utf16Hex(texts[i].second) + ">\n";
    }
    map += "endbfchar\n";
  }
  return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

}  // namespace

void PdfFontSubsets::Write(const Writer& writer, const int (&fonts)[kPdfFaceCount]) const {
  const DocumentFonts& document = DocumentFonts::Get();
  for (int i = 0; i < kPdfFaceCount; ++i) {
    const DocumentFonts::Face& face = *document.faces_[i];
    std::vector<uint32_t> glyphs = {0};
    std::vector<std::pair<uint32_t, int>> widths;
    std::vector<std::pair<uint32_t, std::u32string>> texts;
    for (uint32_t glyph = 0; glyph < used_[i].size(); ++glyph) {
      const Used& used = used_[i][glyph];
      if (!used.used) continue;
      if (glyph != 0) glyphs.push_back(glyph);
      widths.emplace_back(glyph, used.advance);
      if (!used.text.empty()) texts.emplace_back(glyph, used.text);
    }
    const std::string file = SubsetFile(face.face, glyphs, face.path);
    const std::string name = SubsetTag(glyphs) + "+" + PostScriptName(face.face);
    const int fontFile = writer.addStream("/Filter /FlateDecode /Length1 " + std::to_string(file.size()),
                                          ZlibCompressed(file));
    // The bounding box from the head table, the vertical metrics from hhea / OS/2.
    hb_blob_t* head = hb_face_reference_table(face.face, HB_TAG('h', 'e', 'a', 'd'));
    unsigned length = 0;
    const char* data = hb_blob_get_data(head, &length);
    std::string box;
    for (const unsigned offset : {36u, 38u, 40u, 42u}) {
      box += (box.empty() ? "" : " ") + std::to_string(PerMille(Int16At(data, length, offset), face.upem));
    }
    hb_blob_destroy(head);
    hb_font_extents_t extents = {};
    hb_font_get_h_extents(face.font, &extents);
    hb_position_t capHeight = extents.ascender;
    hb_ot_metrics_get_position(face.font, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    const int descriptor = writer.add(
        "<< /Type /FontDescriptor /FontName /" + name + " /Flags 6" +
        " /FontBBox [" + box + "] /ItalicAngle 0 /Ascent " + std::to_string(PerMille(extents.ascender, face.upem)) +
        " /Descent " + std::to_string(PerMille(extents.descender, face.upem)) + " /CapHeight " +
        std::to_string(PerMille(capHeight, face.upem)) + " /StemV 80 /FontFile2 " + std::to_string(fontFile) +
        " 0 R >>");
    const int cidFont = writer.add(
        "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
        " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
        std::to_string(descriptor) + " 0 R /DW 1000 /W " + WidthArray(widths) + " /CIDToGIDMap /Identity >>");
    const int toUnicode = writer.addStream("/Filter /FlateDecode", ZlibCompressed(ToUnicode(texts)));
    writer.set(fonts[i], "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
                             " /Encoding /Identity-H /DescendantFonts [" + std::to_string(cidFont) +
                             " 0 R] /ToUnicode " + std::to_string(toUnicode) + " 0 R >>");
  }
}

}  // namespace crackcheck
