// SPDX-License-Identifier: MIT
// The Word book's section picture read back record by record ([MS-EMF]):
// the header's sizes and counts, the lines, the filled bars and the labels
// at the places worked by hand in 0.01 mm, the text split into the Song
// face's and the serif's runs with each character's advance.
#include "book/drawing_emf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace crackcheck {
namespace {

struct EmfRecord {
  uint32_t type = 0;
  std::string data;  // the record's bytes after its type and size
  uint32_t U32(size_t at) const {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(data.at(at + i));
    return v;
  }
  int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
  int32_t I16(size_t at) const {
    return static_cast<int16_t>(static_cast<uint8_t>(data.at(at)) | (static_cast<uint8_t>(data.at(at + 1)) << 8));
  }
};

std::vector<EmfRecord> Records(const std::string& emf) {
  std::vector<EmfRecord> out;
  for (size_t at = 0; at + 8 <= emf.size();) {
    EmfRecord r;
    const auto u32 = [&](size_t p) {
      uint32_t v = 0;
      for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(emf.at(p + i));
      return v;
    };
    r.type = u32(at);
    const uint32_t size = u32(at + 4);
    EXPECT_EQ(size % 4, 0u) << "record " << out.size();
    if (size < 8 || at + size > emf.size()) {
      ADD_FAILURE() << "record " << out.size() << " of size " << size << " at " << at;
      break;
    }
    r.data = emf.substr(at + 8, size - 8);
    out.push_back(r);
    at += size;
  }
  return out;
}

// A text record's string (UTF-16, here within the BMP) and its advances.
struct TextOut {
  int32_t x, y;
  std::u16string text;
  std::vector<int32_t> dx;
};
TextOut TextOf(const EmfRecord& r) {
  TextOut t;
  t.x = r.I32(28);
  t.y = r.I32(32);
  const uint32_t count = r.U32(36), stringAt = r.U32(40) - 8, dxAt = r.U32(64) - 8;
  for (uint32_t i = 0; i < count; ++i) {
    t.text += static_cast<char16_t>(static_cast<uint8_t>(r.data[stringAt + 2 * i]) |
                                    (static_cast<uint8_t>(r.data[stringAt + 2 * i + 1]) << 8));
    t.dx.push_back(r.I32(dxAt + 4 * i));
  }
  return t;
}

std::u16string FaceOf(const EmfRecord& font) {
  std::u16string name;
  for (size_t at = 4 + 28; at + 1 < font.data.size(); at += 2) {
    const char16_t c = static_cast<char16_t>(static_cast<uint8_t>(font.data[at]) | (static_cast<uint8_t>(font.data[at + 1]) << 8));
    if (c == 0) break;
    name += c;
  }
  return name;
}

BookDrawing Sample() {
  BookDrawing d;
  d.width = 100;
  d.height = 50;
  d.lines = {{10, 10, 60, 10, false}, {10, 20, 10, 40, true}};
  d.circles = {{20, 30, 1}};
  d.labels = {{50, 20, "b＝300", BookDrawing::Anchor::Left}};
  return d;
}

// The header: " EMF" version 1.0, bounds and frame the drawing's 100 × 50 mm
// in 0.01 mm (inclusive), the file's size and its record count; the last
// record is the end of file.
TEST(DrawingEmf, HeaderCountsTheFile) {
  const std::string emf = DrawingEmf(Sample());
  const std::vector<EmfRecord> records = Records(emf);
  ASSERT_GE(records.size(), 2u);
  const EmfRecord& header = records.front();
  EXPECT_EQ(header.type, 1u);
  EXPECT_EQ(header.data.size() + 8, 108u);
  for (const size_t at : {size_t{0}, size_t{16}}) {
    EXPECT_EQ(header.I32(at), 0);
    EXPECT_EQ(header.I32(at + 4), 0);
    EXPECT_EQ(header.I32(at + 8), 9999);
    EXPECT_EQ(header.I32(at + 12), 4999);
  }
  EXPECT_EQ(header.U32(32), 0x464D4520u);
  EXPECT_EQ(header.U32(36), 0x10000u);
  EXPECT_EQ(header.U32(40), emf.size());
  EXPECT_EQ(header.U32(44), records.size());
  // The reference device: 0.01 mm a pixel.
  EXPECT_EQ(header.I32(64), 21000);
  EXPECT_EQ(header.I32(72), 210);
  EXPECT_EQ(records.back().type, 14u);
}

// The heavy outline 1.4 pt (0.49 mm) and the thin lines 0.4 pt (0.14 mm),
// each a pen with round ends; a line from (10, 10) to (60, 10) mm in 16-bit
// points; the bar of radius 1 mm at (20, 30) mm filled black without an
// outline. Each object is selected once, and none is deleted while it is
// selected: the stock pen, brush and font are put back first.
TEST(DrawingEmf, LinesAndBarsInHundredthsOfAMillimetre) {
  const std::vector<EmfRecord> records = Records(DrawingEmf(Sample()));
  std::vector<int32_t> widths;
  std::vector<std::vector<int32_t>> lines;
  std::vector<std::vector<int32_t>> ellipses;
  for (const EmfRecord& r : records) {
    if (r.type == 95) {
      EXPECT_EQ(r.U32(20), 0x00010000u);  // geometric, round ends and joins
      widths.push_back(r.I32(24));
    } else if (r.type == 90) {
      ASSERT_EQ(r.U32(16), 1u);
      ASSERT_EQ(r.U32(20), 2u);
      lines.push_back({r.I16(28), r.I16(30), r.I16(32), r.I16(34)});
    } else if (r.type == 42) {
      ellipses.push_back({r.I32(0), r.I32(4), r.I32(8), r.I32(12)});
    }
  }
  EXPECT_EQ(widths, (std::vector<int32_t>{49, 14}));
  EXPECT_EQ(lines, (std::vector<std::vector<int32_t>>{{1000, 1000, 6000, 1000}, {1000, 2000, 1000, 4000}}));
  EXPECT_EQ(ellipses, (std::vector<std::vector<int32_t>>{{1900, 2900, 2100, 3100}}));
  std::vector<uint32_t> selected, deleted;
  for (const EmfRecord& r : records) {
    if (r.type == 37) selected.push_back(r.U32(0));
    if (r.type == 40) deleted.push_back(r.U32(0));
  }
  // The heavy pen (1), the thin pen (2), the null pen and the black brush
  // for the bar, the serif font (3), the Song font (4), the serif again;
  // then the black pen, the white brush and the system font back.
  EXPECT_EQ(selected, (std::vector<uint32_t>{1, 2, 0x80000008, 0x80000004, 3, 4, 3, 0x80000007, 0x80000000,
                                             0x8000000D}));
  EXPECT_EQ(deleted, (std::vector<uint32_t>{1, 2, 3, 4}));
}

// A drawing wider than 16-bit points reach (327.67 mm) keeps 32-bit ones.
TEST(DrawingEmf, WideDrawingsKeepLongPoints) {
  BookDrawing d = Sample();
  d.width = 400;
  d.lines = {{10, 10, 390, 10, false}};
  int32_t ends[4] = {};
  for (const EmfRecord& r : Records(DrawingEmf(d))) {
    EXPECT_NE(r.type, 90u);
    if (r.type == 7) {
      for (int i = 0; i < 4; ++i) ends[i] = r.I32(28 + 4 * static_cast<size_t>(i));
    }
  }
  EXPECT_EQ(ends[0], 1000);
  EXPECT_EQ(ends[2], 39000);
}

// "b＝300" left-anchored at (50, 20) mm, 3.2 mm characters: on its baseline
// 0.35 of a character below the anchor (21.12 mm), "b" and "300" in Times New
// Roman at half an em (1.6 mm) a character, "＝" in SimSun at a whole em.
TEST(DrawingEmf, LabelsAsRunsOfOneFaceAtTheLayoutsAdvances) {
  const std::vector<EmfRecord> records = Records(DrawingEmf(Sample()));
  std::vector<std::u16string> faces;
  std::vector<int32_t> heights;
  std::vector<TextOut> texts;
  for (const EmfRecord& r : records) {
    if (r.type == 82) {
      faces.push_back(FaceOf(r));
      heights.push_back(r.I32(4));
    } else if (r.type == 84) {
      texts.push_back(TextOf(r));
    }
  }
  EXPECT_EQ(faces, (std::vector<std::u16string>{u"Times New Roman", u"SimSun"}));
  EXPECT_EQ(heights, (std::vector<int32_t>{-320, -320}));
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, u"b");
  EXPECT_EQ(texts[1].text, u"＝");
  EXPECT_EQ(texts[2].text, u"300");
  EXPECT_EQ((std::vector<int32_t>{texts[0].x, texts[1].x, texts[2].x}), (std::vector<int32_t>{5000, 5160, 5480}));
  for (const TextOut& t : texts) EXPECT_EQ(t.y, 2112);
  EXPECT_EQ(texts[0].dx, (std::vector<int32_t>{160}));
  EXPECT_EQ(texts[1].dx, (std::vector<int32_t>{320}));
  EXPECT_EQ(texts[2].dx, (std::vector<int32_t>{160, 160, 160}));
}

}  // namespace
}  // namespace crackcheck
