// SPDX-License-Identifier: MIT
// The two typefaces the PDF documents are set in, embedded as subsets: a Song
// face for the Chinese (AR PL UMing CN, Debian's fonts-arphic-uming) and a
// Times-like serif for Latin letters, digits, signs and Greek (Liberation
// Serif, fonts-liberation). HarfBuzz reads the fonts, shapes the text and
// cuts the subsets; the widths of the layout are the fonts' own advances.
//
// The files are looked for in $CRACKCHECK_FONT_DIR alone when it is set,
// otherwise in the folder `fonts` beside the program (the Windows zip and
// installer), then where Debian's packages put them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/messages.h"

namespace crackcheck {

// A font file that is missing or not a font: its message names the file
// (runtime/messages.h); what() is the command line's text.
class FontFileError : public std::runtime_error {
 public:
  explicit FontFileError(Message message)
      : std::runtime_error(CommandLineText(message)), message_(std::move(message)) {}
  const Message& message() const { return message_; }

 private:
  Message message_;
};

enum class PdfFace { Song = 0, Serif = 1 };
inline constexpr int kPdfFaceCount = 2;

// One run of glyphs of one face, in the order they are drawn.
struct ShapedRun {
  PdfFace face = PdfFace::Song;
  std::vector<uint32_t> glyphs;      // glyph ids of the face
  std::vector<int> advances;         // in 1/1000 of the font size
  std::vector<std::u32string> texts;  // the characters each glyph stands for ("" after a cluster's first)
};

// The loaded faces, the same for every document of the process.
class DocumentFonts {
 public:
  // The faces, loaded on first use; throws FontFileError.
  static const DocumentFonts& Get();

  // A character's advance in 1/1000 of the font size.
  int Advance(char32_t c) const;
  // The text cut into runs of one face each and shaped.
  std::vector<ShapedRun> Shape(const std::u32string& text) const;
  // A run of one face shaped.
  ShapedRun ShapeRun(const std::u32string& text, PdfFace face) const;
  // The number of glyphs of a face.
  unsigned GlyphCount(PdfFace face) const;
  // The face a character is set in.
  PdfFace FaceOf(char32_t c) const;
  // The file the face was read from.
  const std::string& FilePath(PdfFace face) const;

  struct Face;
  ~DocumentFonts();
  DocumentFonts(const DocumentFonts&) = delete;
  DocumentFonts& operator=(const DocumentFonts&) = delete;

 private:
  friend class PdfFontSubsets;  // cuts its subsets from the faces
  DocumentFonts();
  // A character's face and advance, looked up once for the Basic Multilingual Plane.
  struct Char {
    PdfFace face = PdfFace::Song;
    int advance = 0;
  };
  Char Lookup(char32_t c) const;
  std::unique_ptr<Face> faces_[kPdfFaceCount];
  std::vector<Char> bmp_;
};

// The font and size a content stream has selected, which a text object
// keeps for the next.
struct PdfTextState {
  int face = -1;
  std::string size;
};

// The glyphs one PDF file uses, and at its end their fonts.
class PdfFontSubsets {
 public:
  // The content-stream operators that show `text` at `size` from the current
  // text position (a font selection where `state` holds another, and glyph
  // strings; the resource names /F1 for the Song face, /F2 for the serif).
  // Notes the glyphs used.
  std::string Show(const std::u32string& text, double size, PdfTextState& state);

  // Writes the fonts: `add` writes an object and returns its number,
  // `addStream` a stream (dictionary entries, data); `fonts` holds the
  // numbers reserved for the two Type0 fonts and `set` writes them.
  struct Writer {
    std::function<int(const std::string& body)> add;
    std::function<int(const std::string& dictionary, const std::string& data)> addStream;
    std::function<void(int number, const std::string& body)> set;
  };
  void Write(const Writer& writer, const int (&fonts)[kPdfFaceCount]) const;

 private:
  // Per face, by glyph id: whether it is used, the characters it stands
  // for, and its advance.
  struct Used {
    bool used = false;
    std::u32string text;
    int advance = 0;
  };
  std::vector<Used> used_[kPdfFaceCount];
  // A run of one face shaped, its glyphs noted; the operators that show it
  // after its font selection.
  std::string ShownOf(const std::u32string& text, PdfFace face);
  void Note(const ShapedRun& run);
  // The runs shown so far, by face: their operators.
  static constexpr size_t kShownLimit = 20000;
  std::unordered_map<std::u32string, std::string> shown_[kPdfFaceCount];
};

// A length or a size for a content stream: at most two decimals, whatever
// the C library's locale.
std::string PdfNumber(double value);

// The resource dictionary entry of the two fonts: "/F1 n 0 R /F2 m 0 R".
std::string PdfFontResources(const int (&fonts)[kPdfFaceCount]);

}  // namespace crackcheck
