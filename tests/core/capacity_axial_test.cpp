// SPDX-License-Identifier: MIT
// The normal-section capacity of members under an axial force (GB 50010-2010
// 6.2.3 to 6.2.5, 6.2.8, 6.2.15, 6.2.17, 6.2.22, 6.2.23) and the steel the
// design values need: every branch worked by hand or held to the two
// equilibrium equations it must satisfy, the exact lines of part (4), the
// basic combination's two γG cases and the refused inputs. One column: 400 ×
// 500, as = as′ = 40 (h0 460), C30 (fc 14.3), HRB400 (fy = fy′ = 360), 4Φ20
// (As = 4π×10² = 1256.6 mm², as the clause editions take it), ξb = 0.8/(1 +
// 360/660).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "checks/capacity.h"
#include "checks/member_result.h"
#include "checks/verdict.h"
#include "design/inputs.h"

namespace crackcheck {
namespace {

using Inputs = std::vector<std::pair<std::string, std::string>>;
using LD = long double;

FormState Given(const Inputs& inputs) {
  FormState state;
  std::vector<int> names;
  std::vector<std::string> values;
  for (const auto& [name, value] : inputs) {
    names.push_back(FindInput(name));
    values.push_back(value);
  }
  ApplyInputs(state, names, values);
  return state;
}

Inputs Column(const Inputs& more) {
  Inputs in = {{"code", "2024"},     {"load-case", "eccentric-compression"},
               {"b", "400"},         {"h", "500"},
               {"as", "40"},         {"as-comp", "40"},
               {"concrete", "C30"},  {"steel", "HRB400"},
               {"bars1", "4Φ20"},    {"nk", "400"},
               {"mk", "150"},        {"capacity", "yes"},
               {"length", "2000"},   {"as-comp-area", "1256"}};
  for (const auto& [name, value] : more) {
    bool replaced = false;
    for (auto& [n, v] : in) {
      if (n == name) {
        v = value;
        replaced = true;
      }
    }
    if (!replaced) in.emplace_back(name, value);
  }
  return in;
}

MemberResult Computed(const Inputs& in) {
  MemberResult r = ComputeMemberResult(Given(in));
  EXPECT_FALSE(r.error) << (r.error ? r.error->what() : "");
  return r;
}

void ExpectClose(LD actual, LD expected, const char* what) {
  EXPECT_LE(std::fabs(actual - expected), 1e-9L * std::fabs(expected) + 1e-9L)
      << what << ": " << static_cast<double>(actual) << " vs " << static_cast<double>(expected);
}

const LD kXiB = 0.8L / (1 + 360.0L / 660.0L);
const LD kK = 14.3L * 400;  // α1 fc b

// The two equations of 6.2.17 at the returned x, σs and Nu (σs tension positive).
void ExpectEquilibrium(const CapacityResult& c, LD As, LD AsPrime) {
  const LD x = c.x, Nu = c.NuSection;
  ExpectClose(Nu, kK * x + 360 * AsPrime - c.sigmaS * As, "eq. 6.2.17-1");
  ExpectClose(Nu * c.e, kK * x * (460 - x / 2) + 360 * AsPrime * 420, "eq. 6.2.17-2");
}

TEST(AxialCapacity, EccentricCompressionLargeAndBelowTwoAs) {
  // M1/M2 0.5, N/(fc A) 0.175, lc/i = 2000√12/500 = 13.9 ≤ 28: no second-order
  // effect (6.2.3); e0 300, ea 20, e = 530, e′ = 110.
  const MemberResult r = Computed(Column({{"nd", "500"}, {"md", "150"}, {"m1-ratio", "0.5"}}));
  ASSERT_TRUE(r.data.capacity);
  const CapacityResult& c = *r.data.capacity;
  const LD As = r.data.steelArea;
  EXPECT_FALSE(c.secondOrder);
  EXPECT_EQ(c.CmEtaNs, 1.0);
  ExpectClose(c.e, 530, "e");
  const LD x = -70 + std::sqrt(4900.0L + 2 * (360 * As * 530 - 360 * 1256.0L * 110) / kK);
  ExpectClose(c.x, x, "x");
  EXPECT_TRUE(c.largeEccentricity);
  EXPECT_FALSE(c.belowTwoAs);
  ExpectClose(c.Nu, kK * x + 360 * 1256 - 360 * As, "Nu");
  EXPECT_EQ(c.verdict, Verdict::Ok);
  // N 100, M 100: e0 1000, e = 1230, e′ = 810: x ≈ 42 mm < 2as′ = 80; Nu by
  // 6.2.14 with N e′: fy As (h0 − as′) / e′.
  const MemberResult b = Computed(Column({{"nd", "100"}, {"md", "100"}, {"m1-ratio", "0.5"}}));
  ASSERT_TRUE(b.data.capacity);
  EXPECT_TRUE(b.data.capacity->belowTwoAs);
  ExpectClose(b.data.capacity->Nu, 360 * As * 420 / 810, "Nu below 2as′");
}

TEST(AxialCapacity, EccentricCompressionSmall) {
  // N 2000, M2 80, l0 3000, M1/M2 1: Cm 1, ζc = 0.5×14.3×200000/2000000 =
  // 0.715, ηns = 1 + 36×0.715/(1300×60/460) = 1.1518; x with σs = fy passes
  // ξb h0; σs by 6.2.8.
  const MemberResult r = Computed(Column({{"nd", "2000"}, {"md", "80"}, {"length", "3000"}}));
  ASSERT_TRUE(r.data.capacity);
  const CapacityResult& c = *r.data.capacity;
  const LD As = r.data.steelArea;
  EXPECT_TRUE(c.secondOrder);
  ExpectClose(c.zetaC, 0.715L, "ζc");
  ExpectClose(c.etaNs, 1 + 36 * 0.715L / (1300.0L * 60 / 460), "ηns");
  ExpectClose(c.e, c.etaNs * 40 + 20 + 210, "e");
  EXPECT_FALSE(c.largeEccentricity);
  EXPECT_GT(c.xi, kXiB);
  ExpectClose(c.sigmaS, 360 * (c.x / 460 - 0.8L) / (kXiB - 0.8L), "σs of eq. 6.2.8-3");
  ExpectEquilibrium(c, As, 1256);
  // e0 = 0 (M 0): ei = ea = 20, e = 230; N 3000 kN > fc b h = 2860 kN: eq.
  // 6.2.17-5 with e′ = 250 − 40 + 20 = 230, h0′ = 460.
  const MemberResult y = Computed(Column({{"nd", "3000"}, {"md", "0"}}));
  ASSERT_TRUE(y.data.capacity);
  ExpectEquilibrium(*y.data.capacity, As, 1256);
  ExpectClose(y.data.capacity->NuFar, (2860000.0L * 210 + 360 * As * 420) / 230, "Nu′ of eq. 6.2.17-5");
  // As′ 2350: x of eq. 6.2.8-3 would pass (2β1 − ξb) h0 = 497.9 mm, where
  // σs = −fy′; x then from σs = −fy′, 499.7 mm ≤ h.
  const MemberResult f = Computed(Column({{"nd", "3000"}, {"md", "0"}, {"as-comp-area", "2350"}}));
  ASSERT_TRUE(f.data.capacity);
  EXPECT_EQ(f.data.capacity->sigmaS, -360);
  EXPECT_LT(f.data.capacity->x, 500);
  ExpectEquilibrium(*f.data.capacity, As, 2350);
  // As′ 3000: x passes h; x = h and Nu the lesser of 6.2.17-1 and 6.2.17-2.
  const MemberResult h = Computed(Column({{"nd", "3000"}, {"md", "0"}, {"as-comp-area", "3000"}}));
  ASSERT_TRUE(h.data.capacity);
  EXPECT_EQ(h.data.capacity->x, 500);
  const LD sigma = std::max(-360.0L, 360 * (500.0L / 460 - 0.8L) / (kXiB - 0.8L));
  ExpectClose(h.data.capacity->NuSection,
              std::min(kK * 500 + 360 * 3000 - sigma * As, (kK * 500 * 210 + 360 * 3000.0L * 420) / 230), "Nu at x = h");
}

TEST(AxialCapacity, SecondOrderEffectAndTheAxialCheck) {
  struct Row {
    const char* name;
    Inputs more;
    bool secondOrder;
    LD CmEtaNs;  // < 0: 1 + ... computed below
  };
  // N 500, M2 150: ζc = 1 (2.86 capped).
  const Row rows[] = {
      {"M1/M2 0.9 exactly: ignored", {{"nd", "500"}, {"md", "150"}, {"m1-ratio", "0.9"}}, false, 1},
      {"M1/M2 0.91: considered", {{"nd", "500"}, {"md", "150"}, {"m1-ratio", "0.91"}, {"length", "4000"}}, true, -1},
      // Cm = max(0.7, 0.55) = 0.7; lc/i = 6000√12/500 = 41.6 > 40; ηns = 1 +
      // 144/(1300×320/460) = 1.159: Cm ηns 0.81, taken as 1.0.
      {"Cm ηns below 1", {{"nd", "500"}, {"md", "150"}, {"m1-ratio", "-0.5"}, {"length", "6000"}}, true, 1},
      // A wall takes Cm ηns = 1.0.
      {"wall", {{"nd", "500"}, {"md", "150"}, {"kind", "wall"}, {"b", "400"}}, true, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const MemberResult r = Computed(Column(row.more));
    ASSERT_TRUE(r.data.capacity);
    EXPECT_EQ(r.data.capacity->secondOrder, row.secondOrder);
    if (row.CmEtaNs > 0) {
      EXPECT_EQ(r.data.capacity->CmEtaNs, static_cast<double>(row.CmEtaNs));
    } else {
      const LD cm = 0.7L + 0.3L * 0.91L;
      // ζc = 1; ηns = 1 + (4000/500)²/(1300×320/460) = 1.0708.
      const LD eta = 1 + 64 / (1300 * (300.0L + 20) / 460);
      ExpectClose(r.data.capacity->CmEtaNs, cm * eta, "Cm ηns");
    }
  }
  // The line of Cm ηns taken as 1.0.
  const MemberResult low = Computed(Column({{"nd", "500"}, {"md", "150"}, {"m1-ratio", "-0.5"}, {"length", "6000"}}));
  bool line = false;
  for (const std::string& l : low.Lines()) {
    line = line || l == "Cm ηns ＝ 0.700×1.159 ＝ 0.811 ＜ 1.0，取 1.0，M ＝ Cm ηns M2 ＝ 1.000×150.00 ＝ 150.00 kN·m"
                        "（混凝土标准式 6.2.4－1）";
  }
  EXPECT_TRUE(line);
  // 6.2.15: l0/b = 12000/400 = 30: φ 0.52; 6000/400 = 15: φ 0.895 between
  // 0.92 and 0.87; As′ all the bars.
  const MemberResult l = Computed(Column({{"nd", "500"}, {"md", "10"}, {"length", "12000"}}));
  ASSERT_TRUE(l.data.capacity);
  const LD As = l.data.steelArea;
  EXPECT_EQ(l.data.capacity->phi, 0.52);
  ExpectClose(l.data.capacity->NuAxial, 0.9L * 0.52L * (14.3L * 200000 + 360 * (As + 1256)), "Nu,φ");
  const MemberResult m = Computed(Column({{"nd", "500"}, {"md", "10"}, {"length", "6000"}}));
  ASSERT_TRUE(m.data.capacity);
  ExpectClose(m.data.capacity->phi, 0.895L, "φ at 15");
  // The axial check governs: N 2800 kN at l0/b = 30: 0.9×0.52×(2860000 +
  // 360×2512.6) ≈ 1762 kN.
  const MemberResult g = Computed(Column({{"nd", "2800"}, {"md", "10"}, {"length", "12000"}}));
  ASSERT_TRUE(g.data.capacity);
  EXPECT_EQ(g.data.capacity->Nu, g.data.capacity->NuAxial);
  EXPECT_EQ(g.data.capacity->verdict, Verdict::Exceeds);
}

TEST(AxialCapacity, Tension) {
  Inputs tension = {{"load-case", "eccentric-tension"}, {"nk", "300"}, {"mk", "20"}, {"as-comp-area", "402"}};
  // Axial: Nu = fy (As + As′).
  const MemberResult a = Computed(Column({{"load-case", "axial-tension"}, {"nd", "400"}, {"as-comp-area", "402"}}));
  ASSERT_TRUE(a.data.capacity);
  const LD As = a.data.steelArea;
  ExpectClose(a.data.capacity->Nu, 360 * (As + 402), "Nu of 6.2.22");
  // Small: e0 75, e = 135, e′ = 285: the lesser of 6.2.23-1 and 6.2.23-2.
  Inputs small = tension;
  small.insert(small.end(), {{"nd", "400"}, {"md", "30"}});
  const MemberResult s = Computed(Column(small));
  ASSERT_TRUE(s.data.capacity);
  EXPECT_FALSE(s.data.capacity->largeEccentricity);
  ExpectClose(s.data.capacity->Nu, std::min(360 * 402.0L * 420 / 135, 360 * As * 420 / 285), "Nu small");
  // e0 = h/2 − as = 210 exactly: still small, N on As (e = 0): 6.2.23-2 alone.
  Inputs edge = tension;
  edge.insert(edge.end(), {{"nd", "400"}, {"md", "84"}});
  const MemberResult e = Computed(Column(edge));
  ASSERT_TRUE(e.data.capacity);
  EXPECT_FALSE(e.data.capacity->largeEccentricity);
  ExpectClose(e.data.capacity->Nu, 360 * As * 420 / 420, "Nu at e = 0");
  // Large: e0 600 (N 150, M 90), e = 390, e′ = 810; x from α1 fc b x (h0 + e
  // − x/2) = fy As e − fy′ As′ (e + h0 − as′); x < 2as′ with As′ 402: 6.2.23-2.
  Inputs large = tension;
  large.insert(large.end(), {{"nd", "150"}, {"md", "90"}});
  const MemberResult l = Computed(Column(large));
  ASSERT_TRUE(l.data.capacity);
  EXPECT_TRUE(l.data.capacity->largeEccentricity);
  const LD rhs = 360 * As * 390 - 360 * 402.0L * (390 + 420);
  const LD x = 850 - std::sqrt(850.0L * 850 - 2 * rhs / kK);
  ExpectClose(l.data.capacity->x, x, "x large tension");
  EXPECT_TRUE(l.data.capacity->belowTwoAs);
  ExpectClose(l.data.capacity->Nu, 360 * As * 420 / 810, "Nu by 6.2.23-2");
  // Without As′: Nu = fy As − α1 fc b x.
  large.emplace_back("as-comp-area", "0");
  const MemberResult n = Computed(Column(large));
  ASSERT_TRUE(n.data.capacity);
  const LD x0 = 850 - std::sqrt(850.0L * 850 - 2 * 360 * As * 390 / kK);
  ExpectClose(n.data.capacity->Nu, 360 * As - kK * x0, "Nu of 6.2.23-3");
}

// The steel the design values need, each held to the equations it solves.
TEST(AxialCapacity, RequiredSteel) {
  // Large eccentric compression with As′ 1256: x from N e = α1 fc b x (h0 −
  // x/2) + fy′ As′ (h0 − as′) is 29.5 mm < 2as′: As = N e′/(fy (h0 − as′));
  // without As′, As = (α1 fc b x + fy′ As′ − N)/fy.
  const MemberResult r = Computed(Column({{"nd", "500"}, {"md", "150"}, {"m1-ratio", "0.5"}}));
  ASSERT_TRUE(r.data.capacity && r.data.capacity->AsRequired && r.data.capacity->AsRequiredNoComp);
  const LD x = 460 - std::sqrt(460.0L * 460 - 2 * (500000.0L * 530 - 360 * 1256.0L * 420) / kK);
  EXPECT_LT(x, 80);
  ExpectClose(*r.data.capacity->AsRequired, 500000.0L * 110 / (360 * 420), "As with As′");
  const LD x0 = 460 - std::sqrt(460.0L * 460 - 2 * 500000.0L * 530 / kK);
  ExpectClose(*r.data.capacity->AsRequiredNoComp, (kK * x0 - 500000) / 360, "As without As′");
  // Bending beyond ξb h0 singly reinforced: As′ = (M − α1 fc b h0² ξb (1 −
  // 0.5 ξb)) / (fy′ (h0 − as′)) on 250 × 500, C30, h0 465, M 300.
  const MemberResult b = Computed({{"code", "2024"}, {"b", "250"}, {"h", "500"}, {"as", "35"}, {"concrete", "C30"},
                                   {"steel", "HRB400"}, {"bars1", "4Φ20"}, {"capacity", "yes"}, {"md", "300"}});
  ASSERT_TRUE(b.data.capacity);
  EXPECT_FALSE(b.data.capacity->AsRequiredNoComp);
  ASSERT_TRUE(b.data.capacity->AsCompRequired);
  const LD mmax = 14.3L * 250 * 465 * 465 * kXiB * (1 - kXiB / 2);
  ExpectClose(*b.data.capacity->AsCompRequired, (300e6L - mmax) / (360 * 430), "As′ at ξb");
  // Small eccentric tension, the 32336.cn worked example (中南大学《混凝土结构设计原理》
  // 复习题): N 225 kN, e0 100 mm, h 300, as = as′ = 35, fy 300: As = N e′/(fy
  // (h0 − as′)) = 225000×215/(300×230) = 701 mm², As′ = 225000×15/(300×230)
  // = 48.9 mm² (the book's 701 and 48.9).
  const MemberResult t = Computed({{"code", "2010"}, {"load-case", "eccentric-tension"}, {"b", "300"}, {"h", "300"},
                                   {"as", "35"}, {"as-comp", "35"}, {"concrete", "C25"}, {"steel", "HRB335"},
                                   {"bars1", "3Φ18"}, {"nk", "150"}, {"mk", "15"}, {"capacity", "yes"}, {"nd", "225"},
                                   {"md", "22.5"}});
  ASSERT_TRUE(t.data.capacity && t.data.capacity->AsRequired && t.data.capacity->AsCompRequired);
  EXPECT_NEAR(*t.data.capacity->AsRequired, 701, 0.5);
  EXPECT_NEAR(*t.data.capacity->AsCompRequired, 48.9, 0.05);
}

// The basic combination's two cases of γG (GB 55001-2021 3.1.13): the one
// that uses more of Nu governs and is named.
TEST(AxialCapacity, BothPermanentActionCases) {
  // A large eccentricity whose N helps: MGk 100, NGk 800; MQk 60, NQk 50
  // (office). γG 1.3: Md 1.3×100+1.5×60 = 220, Nd 1.3×800+1.5×50 = 1115;
  // γG 1.0: Md 190, Nd 875: the less N, the less Nu at that eccentricity.
  const Inputs in = Column({{"mgk", "100"}, {"ngk", "800"}, {"mqk", "60"}, {"nqk", "50"}, {"use", "office"}});
  Inputs actions;
  for (const auto& p : in) {
    if (p.first != "mk" && p.first != "nk") actions.push_back(p);
  }
  const MemberResult r = Computed(actions);
  ASSERT_TRUE(r.data.capacity);
  const CapacityResult& c = *r.data.capacity;
  ASSERT_TRUE(r.data.combination);
  const bool favourable = c.gammaG == 1.0;
  EXPECT_EQ(c.Nd, (favourable ? r.data.combination->NdFavourable : r.data.combination->Nd) * 1000);
  // Computed alone at each pair, the governing one has the larger γ0 N / Nu.
  const auto ratio = [&](const char* md, const char* nd) {
    const MemberResult one = Computed(Column({{"md", md}, {"nd", nd}}));
    return one.data.capacity->gammaN / one.data.capacity->Nu;
  };
  const double high = ratio("220", "1115"), low = ratio("190", "875");
  EXPECT_EQ(favourable, low > high) << high << " " << low;
  bool named = false;
  for (const std::string& line : r.Lines()) named = named || line.find("的组合起控制作用") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST(AxialCapacity, Refusals) {
  const auto error = [](const Inputs& in) {
    const MemberResult r = ComputeMemberResult(Given(in));
    return r.error ? std::string(r.error->what()) : std::string();
  };
  EXPECT_EQ(error(Column({{"md", "10"}})), "承载力验算需要轴向力设计值 Nd，请输入");
  EXPECT_EQ(error(Column({{"md", "10"}, {"nd", "0"}})), "轴向力设计值 Nd 必须大于 0 kN");
  EXPECT_EQ(error(Column({{"nd", "100"}})), "承载力验算需要弯矩设计值 Md，请输入");
  EXPECT_EQ(error(Column({{"nd", "100"}, {"md", "-1"}})), "弯矩设计值 Md 不能为负");
  EXPECT_EQ(error(Column({{"nd", "100"}, {"md", "10"}, {"m1-ratio", "1.1"}})), "杆端弯矩比 M1/M2 必须在 -1～1 之间");
  EXPECT_EQ(error(Column({{"nd", "100"}, {"md", "10"}, {"length", "20400"}})),
            "l0 / b ＝ 51 超出混凝土规范表 6.2.15 的范围（不大于 50）");
  EXPECT_EQ(error(Column({{"nd", "100"}, {"md", "10"}, {"section", "t"}, {"bf-top", "800"}, {"hf-top", "100"}})),
            "偏心受力构件的正截面承载力按矩形截面验算（混凝土规范第 6.2.17、6.2.23 条），Ｔ形梁请按矩形截面 b×h 输入");
  // Axial tension reads no moment.
  EXPECT_EQ(error(Column({{"load-case", "axial-tension"}, {"nd", "100"}})), "");
}

// Part (4) of a column, line by line from the heading to the verdict.
TEST(AxialCapacity, PartFourLines) {
  const MemberResult r = Computed(Column({{"nd", "500"}, {"md", "150"}, {"m1-ratio", "0.5"}}));
  std::vector<std::string> lines;
  bool in = false;
  for (const std::string& line : r.Lines()) {
    if (line == "(4).正截面承载力验算") in = true;
    if (in && line.rfind("本计算书适用于", 0) == 0) break;
    if (in) lines.push_back(line);
  }
  // x = −70 + √(4900 + 2×(360×1256.6×530 − 360×1256×110)/5720) = 197.1 mm;
  // Nu = 5720×197.1 + 360×(1256 − 1256.6) = 1127.2 kN.
  const std::vector<std::string> expected = {
      "(4).正截面承载力验算",
      "结构安全等级二级，结构重要性系数 γ0 ＝ 1.0（混凝土标准第 3.3.2 条）",
      "轴向压力设计值 N ＝ 500.00 kN，弯矩设计值 M2 ＝ 150.00 kN·m，M1/M2 ＝ 0.50",
      "混凝土 C30，轴心抗压强度设计值 fc ＝ 14.3 N/mm²（混凝土标准表 4.1.4－1）",
      "钢筋 HRB400，fy ＝ 360 N/mm²，fy′ ＝ 360 N/mm²（混凝土标准表 4.2.3－1）",
      "α1 ＝ 1.00，β1 ＝ 0.80（混凝土标准第 6.2.6 条）",
      "εcu ＝ 0.0033（混凝土标准式 6.2.1－5）",
      "ξb ＝ β1 / [1 + fy / (Es εcu)] ＝ 0.80/[1+360/(200000×0.00330)] ＝ 0.518（混凝土标准式 6.2.7－1）",
      "h0 ＝ 460 mm，As ＝ 1257 mm²，As′ ＝ 1256 mm²，as′ ＝ 40 mm",
      "N / (fc A) ＝ 500000/(14.3×200000) ＝ 0.175，i ＝ h / √12 ＝ 144.3 mm，lc / i ＝ 2000/144.3 ＝ 13.9",
      "M1/M2 ＝ 0.50 ≤ 0.9，N / (fc A) ≤ 0.9，lc / i ≤ 34 - 12 M1/M2 ＝ 28.0，可不考虑轴向压力在挠曲杆件中产生的附加弯矩（混凝土标准式 6.2.3）",
      "e0 ＝ M / N ＝ 150.00×10⁶/500000 ＝ 300.0 mm",
      "ea ＝ max(20, h/30) ＝ max(20, 500/30) ＝ 20.0 mm（混凝土标准第 6.2.5 条）",
      "ei ＝ e0 + ea ＝ 300.0+20.0 ＝ 320.0 mm（混凝土标准式 6.2.17－4）",
      "e ＝ ei + h/2 - as ＝ 320.0+500/2-40 ＝ 530.0 mm（混凝土标准式 6.2.17－3）",
      "由混凝土标准式 6.2.17－1、6.2.17－2 对 N 的作用点取矩（σs ＝ fy），e′ ＝ e - h0 + as′ ＝ 110.0 mm：",
      " α1 fc b x (e - h0 + x/2) ＝ fy As e - fy′ As′ e′",
      "   x ＝ 197.1 mm",
      "ξ ＝ x / h0 ＝ 197.1/460 ＝ 0.428 ≤ ξb ＝ 0.518，大偏心受压（混凝土标准第 6.2.17 条）",
      "x ＝ 197.1 mm ≥ 2as′ ＝ 2×40 ＝ 80 mm（混凝土标准式 6.2.10－4）",
      "Nu ＝ α1 fc b x + fy′ As′ - fy As ＝ 1.00×14.3×400×197.1+360×1256-360×1257 ＝ 1127.2 kN（混凝土标准式 6.2.17－1）",
      "垂直于弯矩作用平面：l0 / b ＝ 2000/400 ＝ 5.00，φ ＝ 1.000（混凝土标准表 6.2.15）",
      "Nu,φ ＝ 0.9 φ (fc A + fy′ As′) ＝ 0.9×1.000×(14.3×200000+360×2513) ＝ 3388.1 kN（混凝土标准式 6.2.15），As′ 取全部纵向钢筋",
      "γ0 N ＝ 1.0×500.0 ＝ 500.0 kN ≤ Nu ＝ 1127.2 kN，满足要求",
      "按承载力所需 As ＝ 364 mm²（计入 As′ ＝ 1256 mm²）（混凝土标准式 6.2.17－1、6.2.17－2）",
      "不计受压钢筋时所需 As ＝ 441 mm²（混凝土标准式 6.2.17－1、6.2.17－2）",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(ConclusionText(r.conclusion), "结论：裂缝宽度满足要求；正截面承载力满足要求");
}

}  // namespace
}  // namespace crackcheck

namespace crackcheck {
namespace {

// Published examples under an axial force: the book's answer, the program's
// and why they differ.
TEST(AxialCapacity, PublishedExamples) {
  // m.qiqiwenku.com/doc/229891.html, 例 2: column 300 × 400, as = as′ = 40,
  // l0 4.5 m, C30, HRB400, N 400 kN, M 220 kN·m; the book (GB 50010-2002's η
  // = 1 + (l0/h)² ζ1 ζ2 / (1400 ei/h0)) designs As = As′ symmetric and
  // chooses 5Φ20 (1570 mm²) a side. GB 50010-2010's Cm ηns (1.061 here, M1/M2
  // 1) gives e = 763.8 mm: the book's 5Φ20 carries Nu 401.5 kN ≥ 400 kN, and
  // the As it needs with As′ 5Φ20 is 1563 mm² ≤ 1570 mm².
  const MemberResult c = Computed({{"code", "2010"}, {"load-case", "eccentric-compression"}, {"b", "300"},
                                   {"h", "400"}, {"as", "40"}, {"as-comp", "40"}, {"concrete", "C30"},
                                   {"steel", "HRB400"}, {"bars1", "5Φ20"}, {"bars-comp", "5Φ20"}, {"nk", "300"},
                                   {"mk", "150"}, {"length", "4500"}, {"capacity", "yes"}, {"nd", "400"},
                                   {"md", "220"}});
  ASSERT_TRUE(c.data.capacity && c.data.capacity->AsRequired);
  EXPECT_TRUE(c.data.capacity->largeEccentricity);
  EXPECT_NEAR(c.data.capacity->CmEtaNs, 1.0615, 0.0005);
  EXPECT_EQ(c.data.capacity->verdict, Verdict::Ok);
  EXPECT_GE(c.data.capacity->Nu, 400e3);
  EXPECT_LE(*c.data.capacity->AsRequired, 1570.8);
}

}  // namespace
}  // namespace crackcheck

namespace crackcheck {
namespace {

// The branches meet at their limits: x = 2as′ (6.2.17-1 and 6.2.14 with N e′
// give the same Nu) and ξ = ξb (σs = fy either side). e0 1000 (N 100, M 100,
// M1/M2 0.5: no second-order effect): e = 1230, e′ = 810; As′ chosen for the
// x of the limit from α1 fc b x (e − h0 + x/2) = fy As e − fy′ As′ e′ (4Φ20
// for 2as′, 8Φ25 for ξb h0).
TEST(AxialCapacity, LimitsMeet) {
  struct Limit {
    LD x, As, AsPrime;
    MemberResult r;
  };
  const auto at = [&](LD x, const char* bars) {
    const Inputs load = {{"nd", "100"}, {"md", "100"}, {"m1-ratio", "0.5"}, {"bars1", bars}};
    const LD As = Computed(Column(load)).data.steelArea;
    const LD AsPrime = (360 * As * 1230 - kK * x * (1230 - 460 + x / 2)) / (360 * 810);
    Inputs in = load;
    char text[64];
    std::snprintf(text, sizeof text, "%.9Lf", AsPrime);
    in.emplace_back("as-comp-area", text);
    return Limit{x, As, AsPrime, Computed(Column(in))};
  };
  // x = 2as′ = 80 mm: both forms of Nu.
  const Limit two = at(80, "4Φ20");
  ASSERT_TRUE(two.r.data.capacity);
  EXPECT_LE(std::fabs(two.r.data.capacity->x - 80), 1e-6);
  const LD viaForces = kK * 80 + 360 * two.AsPrime - 360 * two.As;
  const LD viaMoments = 360 * two.As * 420 / 810;
  EXPECT_LE(std::fabs(viaForces - viaMoments), 1e-9L * viaMoments);
  EXPECT_LE(std::fabs(two.r.data.capacity->NuSection - viaMoments), 1e-6L * viaMoments);
  // ξ = ξb: x = ξb h0, σs = fy.
  const Limit b = at(kXiB * 460, "8Φ25");
  ASSERT_TRUE(b.r.data.capacity);
  EXPECT_LE(std::fabs(b.r.data.capacity->x - b.x), 1e-6);
  EXPECT_LE(std::fabs(b.r.data.capacity->sigmaS - 360), 1e-6);
  const LD Nu = kK * b.x + 360 * b.AsPrime - 360 * b.As;
  EXPECT_LE(std::fabs(b.r.data.capacity->NuSection - Nu), 1e-6L * Nu);
}

}  // namespace
}  // namespace crackcheck
