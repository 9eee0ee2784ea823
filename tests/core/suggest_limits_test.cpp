// SPDX-License-Identifier: MIT
// The bar search's detailing rules at their boundaries, each row worked by
// hand from the rule it stands for: a beam's smallest diameter (GB 50010-2010
// 9.2.1: 10 mm from h = 300 mm), the bars of one layer filling b − 2c exactly
// (9.2.1-3: clear spacing max(25, d)), a wall's 300 mm (9.4.4), a slab's 200 mm
// up to h = 150 mm and 1.5 h, at most 250 mm, above (9.1.3); a column's bars
// (9.3.1): 12 mm at least, 50 mm clear, centres at most 300 mm (GB 50010-2002
// 10.3.1: 350 mm); one diameter is one group.
#include <gtest/gtest.h>

#include "checks/suggest.h"
#include "design/design_data.h"

namespace crackcheck {
namespace {

BarArrangement Counted(int32_t n1, int32_t d1, int32_t n2 = 0, int32_t d2 = 0) {
  BarArrangement a;
  a.count = {n1, n2, 0};
  a.diameter = {d1, d2, 0};
  return a;
}

BarArrangement Spaced(int32_t d, int32_t s) {
  BarArrangement a;
  a.diameter = {d, 0, 0};
  a.spacing = {s, 0, 0};
  return a;
}

// Φd1/Φd2@s: each diameter at 2s.
BarArrangement Alternating(int32_t d1, int32_t d2, int32_t s) {
  BarArrangement a;
  a.diameter = {d1, d2, 0};
  a.spacing = {2 * s, 2 * s, 0};
  return a;
}

SuggestFilters Only(bool oneLayer, bool detailing) { return {false, oneLayer, detailing, false}; }

TEST(SuggestLimits, SmallestDiameterOfABeamFromThreeHundredMillimetres) {
  struct Row {
    BarArrangement bars;
    int32_t h;
    bool meets;
  };
  const Row rows[] = {
      {Counted(2, 8), 299, true},    // below 300 mm: 8 mm will do
      {Counted(2, 8), 300, false},   // from 300 mm: at least 10 mm
      {Counted(2, 10), 300, true},
      {Counted(2, 8), 301, false},
      {Counted(2, 12, 2, 8), 300, false},  // a second diameter below 10 mm
      {Counted(2, 12, 2, 8), 299, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.bars.Text() + ", h " + std::to_string(r.h));
    EXPECT_EQ(MeetsFilters(r.bars, Only(false, true), Bending, 1000, r.h, 25), r.meets);
  }
}

TEST(SuggestLimits, OneLayerFillsTheClearWidthExactly) {
  struct Row {
    const char* name;
    BarArrangement bars;
    int32_t loadCase, b, c;
    bool fits;
  };
  const Row rows[] = {
      // 4 × 25 + 3 × 25 = 175 = 225 − 2 × 25.
      {"4Φ25 in 175 mm", Counted(4, 25), Bending, 225, 25, true},
      {"4Φ25 in 174 mm", Counted(4, 25), Bending, 224, 25, false},
      // 3 × 28 + 2 × 28 = 140: the gap is the larger bar, 28 mm.
      {"3Φ28 in 140 mm", Counted(3, 28), Bending, 200, 30, true},
      {"3Φ28 in 139 mm", Counted(3, 28), Bending, 199, 30, false},
      // 2 × 20 + 2 × 16 + 3 × 25 = 147.
      {"2Φ20 + 2Φ16 in 147 mm", Counted(2, 20, 2, 16), EccentricTension, 197, 25, true},
      {"2Φ20 + 2Φ16 in 146 mm", Counted(2, 20, 2, 16), EccentricTension, 196, 25, false},
      // Axial tension: one face holds half of 8Φ20, 4 × 20 + 3 × 25 = 155.
      {"8Φ20 round the section, 155 mm a face", Counted(6, 20, 2, 20), AxialTension, 205, 25, true},
      {"8Φ20 round the section, 154 mm a face", Counted(6, 20, 2, 20), AxialTension, 204, 25, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(MeetsFilters(r.bars, Only(true, false), r.loadCase, r.b, 600, r.c), r.fits);
  }
}

TEST(SuggestLimits, WallBarsAtMostThreeHundredApart) {
  EXPECT_EQ(MaxBarSpacing(MemberKind::Wall, 200), 300);
  EXPECT_EQ(MaxBarSpacing(MemberKind::Wall, 600), 300);
  struct Row {
    BarArrangement bars;
    bool meets;
  };
  const Row rows[] = {
      {Spaced(10, 300), true}, {Spaced(10, 301), false}, {Spaced(10, 250), true},
      {Alternating(12, 10, 300), true},  // Φ12@600 + Φ10@600: bars 300 apart
      {Alternating(12, 10, 310), false},
      {Spaced(6, 150), false},  // below the 8 mm of distributed bars
      {Spaced(8, 150), true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.bars.Text());
    EXPECT_EQ(StripDetailing(r.bars, MemberKind::Wall, 250), r.meets);
  }
}

TEST(SuggestLimits, SlabBarSpacingByThickness) {
  struct Row {
    int32_t h;
    long double most;  // 200 up to h 150, then 1.5 h, at most 250
  };
  const Row limits[] = {{100, 200},    {150, 200}, {151, 226.5L}, {160, 240},
                        {166, 249},    {167, 250}, {170, 250},    {250, 250}};
  for (const Row& r : limits) {
    SCOPED_TRACE(r.h);
    EXPECT_EQ(MaxBarSpacing(MemberKind::Slab, r.h), r.most);
  }
  struct Case {
    BarArrangement bars;
    int32_t h;
    bool meets;
  };
  const Case cases[] = {
      {Spaced(8, 200), 150, true},  {Spaced(8, 220), 150, false}, {Spaced(8, 220), 151, true},
      {Spaced(8, 226), 151, true},  {Spaced(8, 227), 151, false}, {Spaced(8, 240), 160, true},
      {Spaced(8, 250), 160, false}, {Spaced(8, 250), 170, true},  {Spaced(8, 255), 170, false},
      {Alternating(10, 8, 200), 150, true}, {Alternating(10, 8, 220), 150, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bars.Text() + ", h " + std::to_string(c.h));
    EXPECT_EQ(StripDetailing(c.bars, MemberKind::Slab, c.h), c.meets);
  }
}

TEST(SuggestLimits, ColumnBarsByNinePointThreePointOne) {
  struct Row {
    const char* name;
    BarArrangement bars;
    int32_t b, c, centres;
    bool meets;
  };
  const Row rows[] = {
      // Diameter: 12 mm at least, whatever h.
      {"2Φ12", Counted(2, 12), 300, 30, 300, true},
      {"2Φ10", Counted(2, 10), 300, 30, 300, false},
      {"2Φ14 + 2Φ10", Counted(2, 14, 2, 10), 300, 30, 300, false},
      // Clear spacing: 4Φ25 take 100 mm and three gaps of 50 mm: 250 = b − 2 × 30 at b = 310.
      {"4Φ25, 50 mm clear", Counted(4, 25), 310, 30, 300, true},
      {"4Φ25, 49⅔ mm clear", Counted(4, 25), 309, 30, 300, false},
      // 3Φ20 + 2Φ16: 92 mm of bars, four gaps of 50: 292 = b − 2 × 25 at b = 342.
      {"3Φ20 + 2Φ16, 50 mm clear", Counted(3, 20, 2, 16), 342, 25, 300, true},
      {"3Φ20 + 2Φ16, 49¾ mm clear", Counted(3, 20, 2, 16), 341, 25, 300, false},
      // Centres: two Φ20 corner bars at b − 2c − 20 = 300 mm for b = 380, c = 30.
      {"2Φ20 at 300 mm", Counted(2, 20), 380, 30, 300, true},
      {"2Φ20 at 301 mm", Counted(2, 20), 381, 30, 300, false},
      // GB 50010-2002 10.3.1 allows 350 mm: b = 430.
      {"2Φ20 at 350 mm (2002)", Counted(2, 20), 430, 30, 350, true},
      {"2Φ20 at 351 mm (2002)", Counted(2, 20), 431, 30, 350, false},
      // Three Φ22 over 600 − 60 − 22 = 518 mm: 259 mm apart; two would be 518.
      {"3Φ22 on 600 mm", Counted(3, 22), 600, 30, 300, true},
      {"2Φ22 on 600 mm", Counted(2, 22), 600, 30, 300, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(MeetsFilters(r.bars, {false, true, true, false}, EccentricCompression, r.b, 600, r.c, r.centres), r.meets);
  }
  // The beam's 25 mm clear spacing is no column's: 4Φ25 in 250 mm fits a beam.
  EXPECT_TRUE(MeetsFilters(Counted(4, 25), {false, true, false, false}, Bending, 310, 600, 30));
  EXPECT_FALSE(MeetsFilters(Counted(4, 25), {false, true, false, false}, EccentricCompression, 309, 600, 30));
}

TEST(SuggestLimits, OneDiameterIsOneGroup) {
  struct Row {
    BarArrangement bars;
    bool meets;
  };
  const Row rows[] = {
      {Counted(10, 10), true},
      {Counted(6, 10, 4, 10), false},
      {Counted(4, 16, 4, 16), false},
      {Counted(4, 16, 2, 14), true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.bars.Text());
    EXPECT_EQ(MeetsFilters(r.bars, Only(false, true), Bending, 1000, 500, 25), r.meets);
  }
  // The established report's lists hold six a group: 10Φ10 is 6Φ10 + 4Φ10,
  // the full group first.
  BarArrangement three;
  three.count = {6, 6, 2};
  three.diameter = {10, 10, 10};
  BarArrangement gap;
  gap.count = {6, 2, 4};
  gap.diameter = {10, 8, 10};
  const Row lists[] = {
      {Counted(6, 10, 4, 10), true}, {Counted(4, 10, 6, 10), false}, {Counted(5, 10, 5, 10), false},
      {three, true}, {gap, false}, {Counted(6, 12, 2, 10), true},
  };
  for (const Row& r : lists) {
    SCOPED_TRACE(r.bars.Text() + " in lists of six");
    EXPECT_EQ(MeetsFilters(r.bars, Only(false, true), Bending, 1000, 500, 25, 300, 6), r.meets);
  }
}

}  // namespace
}  // namespace crackcheck
