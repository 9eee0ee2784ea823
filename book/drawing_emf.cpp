// SPDX-License-Identifier: MIT
#include "book/drawing_emf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "book/book_pages.h"
#include "book/pdf_font.h"

namespace crackcheck {
namespace {

// The record types of [MS-EMF] 2.1.1 that the drawing uses.
enum RecordType : uint32_t {
  kHeader = 1,
  kPolyPolyline = 7,
  kPolyPolyline16 = 90,
  kEof = 14,
  kSetBkMode = 18,
  kSetTextAlign = 22,
  kSetTextColor = 24,
  kSelectObject = 37,
  kDeleteObject = 40,
  kEllipse = 42,
  kExtCreateFontIndirectW = 82,
  kExtTextOutW = 84,
  kExtCreatePen = 95,
};

constexpr uint32_t kStockNullPen = 0x80000008;
constexpr uint32_t kStockBlackBrush = 0x80000004;
constexpr uint32_t kStockBlackPen = 0x80000007;
constexpr uint32_t kStockWhiteBrush = 0x80000000;
constexpr uint32_t kStockSystemFont = 0x8000000D;
constexpr uint32_t kTransparent = 1;
constexpr uint32_t kBaselineLeft = 24;  // TA_BASELINE | TA_LEFT | TA_NOUPDATECP
// PS_GEOMETRIC | PS_ENDCAP_ROUND | PS_JOIN_ROUND | PS_SOLID: round ends and
// joins, as the PDF's "1 J 1 j".
constexpr uint32_t kRoundPen = 0x00010000;
constexpr uint8_t kGb2312Charset = 134;
constexpr uint8_t kDefaultCharset = 1;

// The reference device: 0.01 mm a pixel on an A4 surface, so that logical
// units, device pixels and the frame's 0.01 mm are one unit.
constexpr int32_t kDeviceWidth = 21000, kDeviceHeight = 29700;

// A length of the page model (points) in 0.01 mm.
int32_t Units(double points) { return static_cast<int32_t>(std::lround(points * 2540.0 / 72.0)); }

// A record being made: its type, then its fields little-endian; its size
// is written when it is closed, padded to four bytes.
class Record {
 public:
  explicit Record(uint32_t type) { U32(type), U32(0); }
  Record& U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((v >> (8 * i)) & 0xFF);
    return *this;
  }
  Record& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
  Record& U16(uint16_t v) {
    bytes_ += static_cast<char>(v & 0xFF), bytes_ += static_cast<char>(v >> 8);
    return *this;
  }
  Record& U8(uint8_t v) {
    bytes_ += static_cast<char>(v);
    return *this;
  }
  Record& F32(float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return U32(bits);
  }
  Record& Rect(int32_t l, int32_t t, int32_t r, int32_t b) { return I32(l).I32(t).I32(r).I32(b); }
  size_t Size() const { return bytes_.size(); }
  std::string Closed() {
    while (bytes_.size() % 4 != 0) bytes_ += '\0';
    const uint32_t size = static_cast<uint32_t>(bytes_.size());
    for (int i = 0; i < 4; ++i) bytes_[4 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    return std::move(bytes_);
  }

 private:
  std::string bytes_;
};

// The metafile's records after its header, with the objects it creates
// (a pen for each line width, a font for each face and size).
class Metafile {
 public:
  void Add(Record record) {
    body_ += record.Closed();
    ++records_;
  }
  // Selects an object into its slot (a pen, a brush, a font) unless it is
  // there already.
  enum Slot { kPen, kBrush, kFont };
  void Select(Slot slot, uint32_t handle) {
    if (selected_[slot] == handle) return;
    selected_[slot] = handle;
    Add(std::move(Record(kSelectObject).U32(handle)));
  }

  uint32_t Pen(double width) {
    const int32_t w = std::max<int32_t>(1, Units(width));
    if (const auto at = pens_.find(w); at != pens_.end()) return at->second;
    const uint32_t handle = ++handles_;
    Record r(kExtCreatePen);
    r.U32(handle).U32(0).U32(0).U32(0).U32(0);                       // no brush bitmap
    r.U32(kRoundPen).U32(static_cast<uint32_t>(w)).U32(0).U32(0).U32(0).U32(0);  // solid black, no style entries
    Add(std::move(r));
    pens_[w] = handle;
    return handle;
  }

  uint32_t Font(PdfFace face, int32_t height) {
    const auto key = std::make_pair(static_cast<int>(face), height);
    if (const auto at = fonts_.find(key); at != fonts_.end()) return at->second;
    const uint32_t handle = ++handles_;
    Record r(kExtCreateFontIndirectW);
    r.U32(handle).I32(-height).I32(0).I32(0).I32(0).I32(400);  // the em's height, normal weight
    r.U8(0).U8(0).U8(0).U8(face == PdfFace::Song ? kGb2312Charset : kDefaultCharset).U8(0).U8(0).U8(0).U8(0);
    const char16_t* name = face == PdfFace::Song ? u"SimSun" : u"Times New Roman";
    for (int i = 0; i < 32; ++i) {
      r.U16(static_cast<uint16_t>(*name));
      if (*name) ++name;
    }
    Add(std::move(r));
    fonts_[key] = handle;
    return handle;
  }

  // The header before the records, the objects deleted and the end record after them.
  std::string Finished(int32_t width, int32_t height) {
    // The stock objects back in every slot used, so that no object is
    // deleted while it is selected.
    if (selected_[kPen] != 0) Select(kPen, kStockBlackPen);
    if (selected_[kBrush] != 0) Select(kBrush, kStockWhiteBrush);
    if (selected_[kFont] != 0) Select(kFont, kStockSystemFont);
    for (uint32_t handle = 1; handle <= handles_; ++handle) Add(std::move(Record(kDeleteObject).U32(handle)));
    Add(std::move(Record(kEof).U32(0).U32(16).U32(20)));
    Record header(kHeader);
    header.Rect(0, 0, width - 1, height - 1).Rect(0, 0, width - 1, height - 1);
    header.U32(0x464D4520).U32(0x10000);  // " EMF", version 1.0
    const uint32_t headerSize = 108;
    header.U32(static_cast<uint32_t>(headerSize + body_.size())).U32(records_ + 1);
    header.U16(static_cast<uint16_t>(handles_ + 1)).U16(0).U32(0).U32(0).U32(0);  // no description, no palette
    header.I32(kDeviceWidth).I32(kDeviceHeight).I32(kDeviceWidth / 100).I32(kDeviceHeight / 100);
    header.U32(0).U32(0).U32(0);  // no pixel format, no OpenGL
    header.I32(kDeviceWidth * 10).I32(kDeviceHeight * 10);  // the device in micrometres
    return header.Closed() + body_;
  }

 private:
  std::string body_;
  uint32_t records_ = 0;
  uint32_t handles_ = 0;
  std::map<int32_t, uint32_t> pens_;
  std::map<std::pair<int, int32_t>, uint32_t> fonts_;
  uint32_t selected_[3] = {0, 0, 0};  // none yet: a playback starts with the stock objects
};

// Consecutive lines of one width as one polypolyline of two-point lines.
size_t Lines(Metafile& emf, const std::vector<PageItem>& items, size_t first, int32_t width, int32_t height) {
  size_t end = first;
  while (end < items.size() && items[end].kind == PageItem::Kind::Line && items[end].size == items[first].size) ++end;
  emf.Select(Metafile::kPen, emf.Pen(items[first].size));
  // 16-bit points when every end fits them (a drawing narrower than 327 mm).
  bool small = true;
  for (size_t i = first; i < end; ++i) {
    for (const double v : {items[i].x, items[i].y, items[i].x2, items[i].y2}) small = small && std::abs(Units(v)) < 32768;
  }
  Record r(small ? kPolyPolyline16 : kPolyPolyline);
  r.Rect(0, 0, width - 1, height - 1).U32(static_cast<uint32_t>(end - first)).U32(static_cast<uint32_t>(2 * (end - first)));
  for (size_t i = first; i < end; ++i) r.U32(2);
  for (size_t i = first; i < end; ++i) {
    for (const double v : {items[i].x, items[i].y, items[i].x2, items[i].y2}) {
      if (small) r.U16(static_cast<uint16_t>(static_cast<int16_t>(Units(v))));
      else r.I32(Units(v));
    }
  }
  emf.Add(std::move(r));
  return end;
}

// Consecutive circles filled black, without an outline.
size_t Circles(Metafile& emf, const std::vector<PageItem>& items, size_t first) {
  emf.Select(Metafile::kPen, kStockNullPen);
  emf.Select(Metafile::kBrush, kStockBlackBrush);
  size_t i = first;
  for (; i < items.size() && items[i].kind == PageItem::Kind::Circle; ++i) {
    const PageItem& c = items[i];
    emf.Add(std::move(Record(kEllipse).Rect(Units(c.x - c.size), Units(c.y - c.size), Units(c.x + c.size),
                                            Units(c.y + c.size))));
  }
  return i;
}

// One run of one face at its baseline: UTF-16, each unit's advance given,
// the advances rounded so that their sums stay on the layout's positions.
void TextRun(Metafile& emf, const std::u32string& text, double x, double y, double size, PdfFace face) {
  std::u16string units;
  std::vector<int32_t> advances;
  double at = 0;
  int32_t placed = 0;
  for (const char32_t c : text) {
    at += BookAdvance(c, size);
    const int32_t next = Units(at);
    if (c > 0xFFFF) {
      units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
      advances.push_back(next - placed), advances.push_back(0);
    } else {
      units += static_cast<char16_t>(c);
      advances.push_back(next - placed);
    }
    placed = next;
  }
  emf.Select(Metafile::kFont, emf.Font(face, Units(size)));
  Record r(kExtTextOutW);
  r.Rect(0, 0, -1, -1).U32(1).F32(1.0f).F32(1.0f);  // no bounds; GM_COMPATIBLE, page units already 0.01 mm
  const uint32_t stringAt = 8 + 16 + 12 + 40;
  const uint32_t count = static_cast<uint32_t>(units.size());
  const uint32_t dxAt = stringAt + (count * 2 + 3) / 4 * 4;
  r.I32(Units(x)).I32(Units(y)).U32(count).U32(stringAt).U32(0).Rect(0, 0, 0, 0).U32(dxAt);
  for (const char16_t u : units) r.U16(static_cast<uint16_t>(u));
  if (count % 2 != 0) r.U16(0);
  for (const int32_t dx : advances) r.I32(dx);
  emf.Add(std::move(r));
}

// A text item cut into runs of one face each, as the PDF sets it.
void Text(Metafile& emf, const PageItem& item, uint32_t& colour) {
  const uint32_t bgr = ((item.rgb & 0xFF) << 16) | (item.rgb & 0xFF00) | ((item.rgb >> 16) & 0xFF);
  if (bgr != colour) emf.Add(std::move(Record(kSetTextColor).U32(bgr)));
  colour = bgr;
  const DocumentFonts& fonts = DocumentFonts::Get();
  double x = item.x;
  size_t start = 0;
  while (start < item.text.size()) {
    const PdfFace face = fonts.FaceOf(item.text[start]);
    size_t end = start + 1;
    while (end < item.text.size() && fonts.FaceOf(item.text[end]) == face) ++end;
    const std::u32string run = item.text.substr(start, end - start);
    TextRun(emf, run, x, item.y - item.rise, item.size, face);
    x += TextWidth(run, item.size);
    start = end;
  }
}

}  // namespace

std::string DrawingEmf(const BookDrawing& drawing) {
  BookPage page;
  SetDrawing(page, drawing, 0, 0);
  const int32_t width = std::max<int32_t>(1, static_cast<int32_t>(std::lround(drawing.width * 100)));
  const int32_t height = std::max<int32_t>(1, static_cast<int32_t>(std::lround(drawing.height * 100)));
  Metafile emf;
  emf.Add(std::move(Record(kSetBkMode).U32(kTransparent)));
  emf.Add(std::move(Record(kSetTextAlign).U32(kBaselineLeft)));
  uint32_t colour = 0xFFFFFFFF;
  for (size_t i = 0; i < page.items.size();) {
    const PageItem& item = page.items[i];
    if (item.kind == PageItem::Kind::Line) {
      i = Lines(emf, page.items, i, width, height);
    } else if (item.kind == PageItem::Kind::Circle) {
      i = Circles(emf, page.items, i);
    } else {
      Text(emf, item, colour);
      ++i;
    }
  }
  return emf.Finished(width, height);
}

}  // namespace crackcheck
