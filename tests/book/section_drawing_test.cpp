// SPDX-License-Identifier: MIT
// The book's section drawing against the member: the bars in the layers of
// GB 50010-2010 9.2.1 with the sheet's line for them, the tension face of a
// cantilever at the top, a slab's bars at their spacing, the labels, the
// stirrup and the compression bars. Positions are worked by hand in section
// millimetres and compared on paper through the drawing's scale.
#include "book/section_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "checks/bar_layers.h"
#include "checks/member_result.h"
#include "design/inputs.h"

namespace crackcheck::testing {
namespace {

MemberResult Computed(const std::vector<std::pair<std::string, std::string>>& inputs) {
  FormState state;
  std::vector<int> names;
  std::vector<std::string> values;
  for (const auto& [name, value] : inputs) {
    names.push_back(FindInput(name));
    values.push_back(value);
  }
  ApplyInputs(state, names, values);
  return ComputeMemberResult(state);
}

bool HasLine(const MemberResult& r, const std::string& line) {
  const std::vector<std::string> lines = r.Lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HasLabel(const BookDrawing& drawing, const std::string& text) {
  return std::any_of(drawing.labels.begin(), drawing.labels.end(),
                     [&](const BookDrawing::Label& l) { return l.text == text; });
}

// The bars on paper, back in section millimetres: x from the web's centre
// line, y from the bottom edge, d the diameter; sorted by y, then x. The
// outline's first line runs along the top edge from its left corner, so it
// gives the paper's origin of the section; the scale is 1:n of its label.
struct Bar {
  double x, y, d;
};
std::vector<Bar> BarsOf(const BookDrawing& drawing, const DesignData& d) {
  double n = 0;
  for (const auto& l : drawing.labels) {
    if (l.text.rfind("截面示意 1:", 0) == 0) n = std::stod(l.text.substr(std::string("截面示意 1:").size()));
  }
  const BookDrawing::Line& top = drawing.lines.front();
  const double cx = (top.x1 + top.x2) / 2, y0 = top.y1;
  std::vector<Bar> bars;
  for (const auto& c : drawing.circles) bars.push_back({(c.x - cx) * n, d.h - (c.y - y0) * n, 2 * c.r * n});
  std::sort(bars.begin(), bars.end(),
            [](const Bar& a, const Bar& b) { return std::lround(a.y) != std::lround(b.y) ? a.y < b.y : a.x < b.x; });
  return bars;
}

void ExpectRow(const std::vector<Bar>& bars, size_t from, size_t count, double y, double left, double right) {
  ASSERT_GE(bars.size(), from + count);
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    const double x = count == 1 ? 0 : left + (right - left) * static_cast<double>(i) / static_cast<double>(count - 1);
    EXPECT_NEAR(bars[from + i].x, x, 1e-6);
    EXPECT_NEAR(bars[from + i].y, y, 1e-6);
  }
}

// The published T beam 380 × 1350 (2002, c 25): 6Φ28 + 2Φ28 + 4Φ25 need
// 8×28 + 4×25 + 11×28 = 632 mm in one row of b − 2c = 330; the lower row
// takes six Φ28 (6×28 + 5×28 = 308), the upper 2Φ28 + 4Φ25 (296). Row 1 at
// 25 + 14 = 39, row 2 at 25 + 28 + 28 + 14 = 95 from the bottom; as =
// (6·615.75·39 + (2·615.75 + 4·490.87)·95)/6889.5 = 65.0 mm, below the 90
// computed with, so no warning.
TEST(SectionDrawing, TwelveBarsInTwoLayers) {
  const MemberResult r = Computed({{"code", "2002-strict"},
                                   {"section", "t"},
                                   {"b", "380"},
                                   {"h", "1350"},
                                   {"bf-top", "800"},
                                   {"hf-top", "200"},
                                   {"as", "90"},
                                   {"concrete", "C25"},
                                   {"steel", "HRB335"},
                                   {"bars1", "6Φ28"},
                                   {"bars2", "2Φ28"},
                                   {"bars3", "4Φ25"},
                                   {"cover", "25"},
                                   {"mk", "1916.7"}});
  ASSERT_FALSE(r.error.has_value());
  EXPECT_TRUE(
      HasLine(r, "钢筋一排放不下：需 632 mm，可用 330 mm，按两排布置，as ＝ 65.0 mm（混凝土规范第 10.2.1 条）"));
  EXPECT_TRUE(r.data.crack->warnings.empty());
  const BookDrawing drawing = SectionDrawing(r.data);
  const std::vector<Bar> bars = BarsOf(drawing, r.data);
  ASSERT_EQ(bars.size(), 12u);
  ExpectRow(bars, 0, 6, 39, -151, 151);
  ExpectRow(bars, 6, 6, 95, -151, 151);
  // The upper row's corners are Φ28, its middle Φ25.
  EXPECT_NEAR(bars[6].d, 28, 1e-6);
  EXPECT_NEAR(bars[7].d, 25, 1e-6);
  EXPECT_NEAR(bars[11].d, 28, 1e-6);
  EXPECT_TRUE(HasLabel(drawing, "6Φ28"));
  EXPECT_TRUE(HasLabel(drawing, "2Φ28 + 4Φ25"));
}

// 8Φ28 (as 6Φ28 + 2Φ28) in a 500 mm web with c 60: 8×28 + 7×28 = 420 mm
// in 380; seven would fit the lower row (364) but leave one above, so six
// and two: rows at 60 + 14 = 74 and 60 + 28 + 28 + 14 = 130, as = (6·74 +
// 2·130)/8 = 88.0 mm, above the 40 typed: the sheet warns.
// The clause editions take the eight bars as one typed group too.
TEST(SectionDrawing, EightBarsInAFiveHundredWeb) {
  for (const auto& groups : {std::vector<std::string>{"6Φ28", "2Φ28"}, std::vector<std::string>{"8Φ28"}}) {
    SCOPED_TRACE(groups.size());
    std::vector<std::pair<std::string, std::string>> inputs = {{"code", "2010"},    {"b", "500"},       {"h", "800"},
                                                               {"cover", "60"},     {"as", "40"},       {"mk", "400"},
                                                               {"concrete", "C30"}, {"steel", "HRB400"}};
    for (size_t g = 0; g < groups.size(); ++g) inputs.push_back({"bars" + std::to_string(g + 1), groups[g]});
    const MemberResult r = Computed(inputs);
    ASSERT_FALSE(r.error.has_value());
    EXPECT_EQ(r.data.As, 4926);  // 8 × π × 28²/4 = 4926.0
    EXPECT_TRUE(
        HasLine(r, "钢筋一排放不下：需 420 mm，可用 380 mm，按两排布置，as ＝ 88.0 mm（混凝土规范第 9.2.1 条）"));
    EXPECT_EQ(r.data.crack->warnings.front(), "按两排布置的 as ＝ 88.0 mm 大于计算所取 as ＝ 40 mm，h0 偏大，应复核");
    const std::vector<Bar> bars = BarsOf(SectionDrawing(r.data), r.data);
    ASSERT_EQ(bars.size(), 8u);
    ExpectRow(bars, 0, 6, 74, -176, 176);
    ExpectRow(bars, 6, 2, 130, -176, 176);
  }
}

// One row under a cover typed to the stirrup: c 25 + Φ8 + 22/2 puts 4Φ22's
// centre at 44 mm, below the 35 of the default as (h0 565 would be 9 mm too
// large): the sheet warns. With as 44 typed, or the cover typed as cs (no
// stirrup known), nothing.
TEST(SectionDrawing, OneRowBelowTheTypedAs) {
  const struct {
    std::vector<std::pair<std::string, std::string>> extra;
    const char* warning;
  } rows[] = {
      {{{"c", "25"}, {"stirrup", "8"}},
       "受拉钢筋一排布置，按 cs 与钢筋直径，合力点至截面近边的距离 as ＝ 44.0 mm，大于计算所取 as ＝ 35 mm，h0 偏大，应复核"},
      {{{"c", "25"}, {"stirrup", "8"}, {"as", "44"}}, nullptr},
      {{{"cover", "33"}}, nullptr},
  };
  for (const auto& row : rows) {
    std::vector<std::pair<std::string, std::string>> inputs = {{"code", "2024"},    {"b", "250"},
                                                               {"h", "600"},        {"mk", "150"},
                                                               {"concrete", "C30"}, {"steel", "HRB400"},
                                                               {"bars1", "4Φ22"}};
    inputs.insert(inputs.end(), row.extra.begin(), row.extra.end());
    const MemberResult r = Computed(inputs);
    ASSERT_FALSE(r.error.has_value());
    if (row.warning == nullptr) {
      EXPECT_TRUE(r.data.crack->warnings.empty()) << r.data.crack->warnings.front();
    } else {
      ASSERT_EQ(r.data.crack->warnings.size(), 1u);
      EXPECT_EQ(r.data.crack->warnings.front(), row.warning);
      EXPECT_TRUE(HasLine(r, row.warning));
    }
  }
}

// The established report keeps its lists: 8Φ28 is no group of them, refused
// as before; a clause edition takes up to 99 bars of a listed diameter.
TEST(SectionDrawing, TypedGroupsBeyondTheLists) {
  EXPECT_THROW(Computed({{"bars1", "8Φ28"}}), InputError);
  EXPECT_THROW(Computed({{"code", "2010"}, {"bars1", "8Φ27"}}), InputError);
  EXPECT_THROW(Computed({{"code", "2010"}, {"bars1", "100Φ28"}}), InputError);
  const MemberResult r = Computed({{"code", "2010"}, {"b", "2000"}, {"bars1", "99x12"}});
  EXPECT_EQ(r.data.barCount[0], 99);
  EXPECT_EQ(r.data.barDiameter[0], 12);
}

// Exactly at the limit: 4Φ20 need 4×20 + 3×25 = 155 mm, one row in b − 2c
// = 155 (b 205, c 25), two in 154 (b 204).
TEST(SectionDrawing, OneRowExactlyAtItsWidth) {
  for (const auto& [b, rows] : {std::pair{"205", 1}, std::pair{"204", 2}}) {
    SCOPED_TRACE(b);
    const MemberResult r = Computed({{"code", "2010"}, {"b", b}, {"bars1", "4Φ20"}, {"cover", "25"}});
    ASSERT_FALSE(r.error.has_value());
    const std::vector<std::string> lines = r.Lines();
    const bool said =
        std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("钢筋一排放不下", 0) == 0; });
    EXPECT_EQ(said, rows == 2);
    const std::vector<Bar> bars = BarsOf(SectionDrawing(r.data), r.data);
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(std::lround(bars.front().y) == std::lround(bars.back().y), rows == 1);
  }
}

// Bars that two layers do not take: a warning, no layer line.
TEST(SectionDrawing, BarsThatDoNotFitAtAll) {
  const MemberResult r = Computed({{"code", "2010"},
                                   {"b", "200"},
                                   {"h", "500"},
                                   {"bars1", "6Φ28"},
                                   {"bars2", "6Φ28"},
                                   {"cover", "25"},
                                   {"mk", "100"}});
  ASSERT_FALSE(r.error.has_value());
  ASSERT_EQ(r.data.crack->warnings.size(), 1u);
  EXPECT_EQ(r.data.crack->warnings.front(),
            "钢筋一排放不下：需 644 mm，可用 150 mm，两排也放不下，应调整配筋或截面（混凝土规范第 9.2.1 条）");
}

// A cantilever's tension bars lie at the top, with the top clear spacing
// max(30, 1.5 d): 3Φ20 at 25 + 10 = 35 mm below the top edge.
TEST(SectionDrawing, CantileverBarsOnTop) {
  const MemberResult r = Computed({{"code", "2010"},
                                   {"bars1", "3Φ20"},
                                   {"cover", "25"},
                                   {"mk", "30"},
                                   {"deflection", "yes"},
                                   {"length", "1500"},
                                   {"support", "cantilever-uniform"}});
  ASSERT_FALSE(r.error.has_value());
  const std::vector<Bar> bars = BarsOf(SectionDrawing(r.data), r.data);
  ASSERT_EQ(bars.size(), 3u);
  ExpectRow(bars, 0, 3, r.data.h - 35, -65, 65);
}

// A section marked as a support or the root of a cantilever has its tension
// bars at the top as a cantilever's (3Φ20 at 25 + 10 = 35 mm below the top
// edge); a midspan or a wall's face keeps them at the bottom. A word of the
// position list is kept as its item.
TEST(SectionDrawing, SupportSectionsDrawTheirBarsOnTop) {
  const struct {
    const char* position;
    bool top;
    const char* caption;  // after the drawing's scale
  } rows[] = {{"支座", true, "（支座）"},          {"support", true, "（支座）"},
              {"悬挑根部", true, "（悬挑根部）"},  {"cantilever-root", true, "（悬挑根部）"},
              {"3轴支座", true, "（3轴支座）"},    {"跨中", false, "（跨中）"},
              {"midspan", false, "（跨中）"},      {"迎土面", false, "（受拉侧：迎土面）"},
              {"", false, ""}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.position);
    const MemberResult r = Computed({{"code", "2010"}, {"bars1", "3Φ20"}, {"cover", "25"}, {"mk", "30"},
                                     {"position", row.position}});
    ASSERT_FALSE(r.error.has_value());
    EXPECT_EQ(LayOutTensionBars(r.data).onTop, row.top);
    // The caption says where the section lies, a face as the tension side.
    const BookDrawing drawing = SectionDrawing(r.data);
    const auto caption = std::find_if(drawing.labels.begin(), drawing.labels.end(),
                                      [](const BookDrawing::Label& l) { return l.text.rfind("截面示意 1:", 0) == 0; });
    ASSERT_NE(caption, drawing.labels.end());
    const std::string scale = caption->text.substr(0, caption->text.find_first_not_of("0123456789", 15));
    EXPECT_EQ(caption->text.substr(scale.size()), row.caption);
    const std::vector<Bar> bars = BarsOf(SectionDrawing(r.data), r.data);
    ASSERT_EQ(bars.size(), 3u);
    ExpectRow(bars, 0, 3, row.top ? r.data.h - 35 : 35, -65, 65);
  }
}

// With the concrete cover c and the stirrup typed, the stirrup's centre line
// lies c + d/2 inside each face (20 + 5 = 25 mm for Φ10) and the bars at
// cs + d/2 = 20 + 10 + 10 = 40 mm from the bottom.
TEST(SectionDrawing, StirrupOfItsTypedDiameter) {
  const MemberResult r = Computed({{"code", "2010"}, {"b", "250"}, {"h", "500"}, {"bars1", "3Φ20"}, {"c", "20"},
                                   {"stirrup", "10"}, {"mk", "60"}});
  ASSERT_FALSE(r.error.has_value());
  EXPECT_EQ(r.data.c, 30);
  const BookDrawing drawing = SectionDrawing(r.data);
  const std::vector<Bar> bars = BarsOf(drawing, r.data);
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_NEAR(bars[0].y, 40, 1e-6);
  // The thin horizontal lines inside the outline, in section millimetres.
  double n = 0;
  for (const auto& l : drawing.labels) {
    if (l.text.rfind("截面示意 1:", 0) == 0) n = std::stod(l.text.substr(std::string("截面示意 1:").size()));
  }
  const BookDrawing::Line& top = drawing.lines.front();
  const double cx = (top.x1 + top.x2) / 2, y0 = top.y1;
  int stirrupSides = 0;
  for (const BookDrawing::Line& line : drawing.lines) {
    if (line.y1 != line.y2) continue;
    const double y = r.data.h - (line.y1 - y0) * n;
    const double x1 = (std::min(line.x1, line.x2) - cx) * n, x2 = (std::max(line.x1, line.x2) - cx) * n;
    const bool inside = std::abs(x1 + 100) < 1e-6 && std::abs(x2 - 100) < 1e-6;
    if (inside && (std::abs(y - 25) < 1e-6 || std::abs(y - 475) < 1e-6)) ++stirrupSides;
  }
  EXPECT_EQ(stirrupSides, 2);
}

// A slab's Φ8@150 on its 1000 mm strip: seven bars 150 apart from 75 in,
// at c + 4 above the bottom; labelled as given.
TEST(SectionDrawing, SlabBarsAtTheirSpacing) {
  const MemberResult r = Computed({{"code", "2010"},
                                   {"kind", "slab"},
                                   {"h", "120"},
                                   {"bars1", "Φ8@150"},
                                   {"cover", "15"},
                                   {"as", "19"},
                                   {"mk", "5"}});
  ASSERT_FALSE(r.error.has_value());
  const BookDrawing drawing = SectionDrawing(r.data);
  const std::vector<Bar> bars = BarsOf(drawing, r.data);
  ASSERT_EQ(bars.size(), 7u);
  ExpectRow(bars, 0, 7, 19, -425, 475);
  EXPECT_TRUE(HasLabel(drawing, "Φ8@150"));
}

// A strip of more bars than a drawing shows apart draws their pattern: every
// m-th bar, at most 200 circles; 200 positions are all drawn. A wall's 100 m
// at Φ12@10 (the most bars a group takes) is 200 circles, not 10,000.
TEST(SectionDrawing, WideStripDrawsItsPattern) {
  const struct {
    const char* b;
    const char* bars;
    size_t circles;
  } rows[] = {
      {"1000", "Φ12@5", 200},     // 200 positions: every bar
      {"1000", "Φ12@4", 125},     // 250 positions: every second bar
      {"100000", "Φ12@10", 200},  // 10,000 positions: every 50th
      {"90000", "Φ12@9", 200},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.b) + " " + row.bars);
    const MemberResult r = Computed({{"code", "2010"}, {"kind", "wall"}, {"b", row.b}, {"bars1", row.bars}});
    ASSERT_FALSE(r.error.has_value()) << r.error->what();
    const BookDrawing drawing = SectionDrawing(r.data);
    EXPECT_EQ(BarsOf(drawing, r.data).size(), row.circles);
    EXPECT_EQ(drawing.circles.size(), row.circles);
  }
}

// As′ of the deflection check: two compression bars at the top corners.
TEST(SectionDrawing, CompressionBarsOfAsPrime) {
  const MemberResult r = Computed({{"code", "2010"},
                                   {"bars1", "3Φ20"},
                                   {"mk", "30"},
                                   {"deflection", "yes"},
                                   {"length", "5000"},
                                   {"as-comp-area", "402"}});
  ASSERT_FALSE(r.error.has_value());
  const BookDrawing drawing = SectionDrawing(r.data);
  EXPECT_EQ(BarsOf(drawing, r.data).size(), 5u);
  EXPECT_TRUE(HasLabel(drawing, "As′＝402 mm²"));
  EXPECT_TRUE(HasLabel(drawing, "3Φ20"));
}

}  // namespace
}  // namespace crackcheck::testing
