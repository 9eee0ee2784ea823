// SPDX-License-Identifier: MIT
// The normal-section flexural capacity of members in bending in the clause
// editions: every branch worked by hand (the rectangle, the flanged section
// with the neutral axis in the flange and in the web, the inverted T, ξ above
// ξb, x below and exactly at 2as′), γ0 of each safety class, the exact lines
// of part (4), the member's conclusion and the refused inputs. As enters the
// hand values as the bars give it (a bar table's areas or π d²/4).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "checks/member_result.h"
#include "checks/verdict.h"
#include "design/inputs.h"

namespace crackcheck {
namespace {

using Inputs = std::vector<std::pair<std::string, std::string>>;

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

// 250 × 500, as 35 (h0 465), C30 (fc 14.3), HRB400 (fy = fy′ = 360), 4Φ20.
Inputs Beam(const Inputs& more = {}) {
  Inputs in = {{"code", "2024"}, {"b", "250"},          {"h", "500"},        {"as", "35"},
               {"concrete", "C30"}, {"steel", "HRB400"}, {"bars1", "4Φ20"}, {"capacity", "yes"},
               {"md", "180"}};
  in.insert(in.end(), more.begin(), more.end());
  return in;
}

MemberResult Computed(const Inputs& in) {
  MemberResult r = ComputeMemberResult(Given(in));
  EXPECT_FALSE(r.error) << (r.error ? r.error->what() : "");
  return r;
}

void ExpectClose(double actual, double expected, const char* what) {
  EXPECT_LE(std::fabs(actual - expected), 1e-12 * std::fabs(expected) + 1e-9) << what << ": " << actual << " vs "
                                                                               << expected;
}

enum Branch { Rectangle, InWeb, Over, BelowTwoAs };

struct Row {
  const char* name;
  Inputs more;
  Branch branch;
};

// Each branch by hand from As: fy As, α1 fc and the widths of the row.
TEST(Capacity, EveryBranchByHand) {
  const long double fc = 14.3L, fy = 360, h0 = 465;
  const Row rows[] = {
      {"rectangle", {}, Rectangle},
      // bf′ 600, hf′ 100: α1 fc bf′ hf′ = 858 kN ≥ fy As, the rectangle bf′ × h.
      {"T, axis in the flange", {{"section", "t"}, {"bf-top", "600"}, {"hf-top", "100"}}, Rectangle},
      // bf′ 400, hf′ 60: 14.3×400×60 = 343.2 kN < fy As.
      {"T, axis in the web", {{"section", "t"}, {"bf-top", "400"}, {"hf-top", "60"}}, InWeb},
      // The tension flange does not count: b × h.
      {"inverted T", {{"section", "inverted-t"}, {"bf-bottom", "600"}, {"hf-bottom", "100"}}, Rectangle},
      {"I, top flange in the web", {{"section", "i"}, {"bf-top", "400"}, {"hf-top", "60"}, {"bf-bottom", "600"},
                                    {"hf-bottom", "100"}}, InWeb},
      // 6Φ28 on 250 × 500: x ≈ 372 mm > ξb h0 ≈ 241 mm.
      {"over-reinforced", {{"bars1", "6Φ28"}}, Over},
      // As′ = 1256 mm²: x ≈ 0 < 2as′ = 70 mm.
      {"x below 2as′", {{"as-comp-area", "1256"}}, BelowTwoAs},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const MemberResult r = Computed(Beam(row.more));
    ASSERT_TRUE(r.data.capacity);
    const CapacityResult& c = *r.data.capacity;
    const long double As = r.data.steelArea;
    const long double xiB = 0.8L / (1 + 360.0L / (200000 * 0.0033L));
    ExpectClose(c.xiB, static_cast<double>(xiB), "ξb");
    long double x = 0, Mu = 0;
    const long double bw = row.name == std::string("T, axis in the flange") ? 600 : 250;
    switch (row.branch) {
      case Rectangle:
        x = fy * As / (fc * bw);
        Mu = fc * bw * x * (h0 - x / 2);
        break;
      case InWeb:
        x = (fy * As - fc * 150 * 60) / (fc * 250);
        Mu = fc * 250 * x * (h0 - x / 2) + fc * 150 * 60 * (h0 - 30);
        break;
      case Over:
        x = fy * As / (fc * 250);
        Mu = fc * 250 * h0 * h0 * xiB * (1 - xiB / 2);
        break;
      case BelowTwoAs:
        x = (fy * As - fy * 1256) / (fc * 250);
        Mu = fy * As * (h0 - 35);
        break;
    }
    ExpectClose(c.x, static_cast<double>(x), "x");
    ExpectClose(c.Mu, static_cast<double>(Mu), "Mu");
    EXPECT_EQ(c.zone == CapacityCase::FlangeInWeb, row.branch == InWeb);
    EXPECT_EQ(c.overReinforced, row.branch == Over);
    EXPECT_EQ(c.belowTwoAs, row.branch == BelowTwoAs);
  }
}

// At x = 2as′ and at ξ = ξb the branches meet: Mu is continuous across them.
TEST(Capacity, LimitsMeet) {
  // x = 2as′ exactly: as′ 36, fy′ As′ = fy As − α1 fc b × 72.
  {
    const MemberResult base = Computed(Beam());
    const double As = static_cast<double>(base.data.steelArea);
    const double asComp = (360.0 * As - 14.3 * 250 * 72) / 360.0;
    const MemberResult r = Computed(Beam({{"as-comp", "36"}, {"as-comp-area", std::to_string(asComp)}}));
    ASSERT_TRUE(r.data.capacity);
    // As′ typed to six decimals puts x within 1e-6 mm of 72: Mu within 1e-9.
    const double Mu = 360.0 * As * (465 - 36);
    EXPECT_LE(std::fabs(r.data.capacity->Mu - Mu), 1e-9 * Mu) << r.data.capacity->Mu;
    EXPECT_LE(std::fabs(r.data.capacity->x - 72), 1e-6);
  }
  // ξ = ξb: a depth just above and just below give the same Mu within 1e-6.
  {
    const double xiB = 0.8 / (1 + 360.0 / 660.0);
    const MemberResult base = Computed(Beam({{"bars1", "6Φ28"}}));
    const double As = static_cast<double>(base.data.steelArea);
    const double fyAsPrime = 360.0 * As - 14.3 * 250 * xiB * 465;
    const MemberResult r = Computed(Beam({{"bars1", "6Φ28"}, {"as-comp", "35"},
                                          {"as-comp-area", std::to_string(fyAsPrime / 360.0)}}));
    ASSERT_TRUE(r.data.capacity);
    EXPECT_LE(std::fabs(r.data.capacity->xi - xiB), 1e-6);
    const double x = xiB * 465;
    const double Mu = 14.3 * 250 * x * (465 - x / 2) + fyAsPrime * (465 - 35);
    EXPECT_LE(std::fabs(r.data.capacity->Mu - Mu), 1e-6 * Mu);
  }
}

TEST(Capacity, ImportanceFactorOfEachSafetyClass) {
  const std::pair<const char*, double> rows[] = {{"1", 1.1}, {"2", 1.0}, {"3", 0.9}};
  for (const auto& [safetyClass, gamma0] : rows) {
    const MemberResult r = Computed(Beam({{"safety-class", safetyClass}}));
    ASSERT_TRUE(r.data.capacity);
    EXPECT_EQ(r.data.capacity->gamma0, gamma0) << safetyClass;
    ExpectClose(r.data.capacity->gammaM, gamma0 * 180e6, "γ0 M");
  }
}

std::vector<std::string> PartFour(const MemberResult& r) {
  std::vector<std::string> lines;
  bool in = false;
  for (const std::string& line : r.Lines()) {
    if (line == "(4).正截面承载力验算") in = true;
    if (in && line.rfind("本计算书适用于", 0) == 0) break;
    if (in) lines.push_back(line);
  }
  return lines;
}

// The sheet's part (4) line by line.
TEST(Capacity, PartFourLines) {
  const MemberResult r = Computed(Beam());
  // 4Φ20: 1256 mm² from a bar table, or π × 20²: 1256.64 mm², printed 1257;
  // x and Mu print the same either way.
  ASSERT_LT(std::fabs(static_cast<double>(r.data.steelArea) - 1256.3), 0.5) << static_cast<double>(r.data.steelArea);
  const std::string As = r.data.steelArea < 1256.5L ? "1256" : "1257";
  const std::string x = "126.5";
  const std::string Mu = "181.7";
  const std::vector<std::string> expected = {
      "(4).正截面承载力验算",
      "结构安全等级二级，结构重要性系数 γ0 ＝ 1.0（混凝土标准第 3.3.2 条）",
      "弯矩设计值 Md ＝ 180.00 kN·m",
      "混凝土 C30，轴心抗压强度设计值 fc ＝ 14.3 N/mm²（混凝土标准表 4.1.4－1）",
      "钢筋 HRB400，fy ＝ 360 N/mm²，fy′ ＝ 360 N/mm²（混凝土标准表 4.2.3－1）",
      "α1 ＝ 1.00，β1 ＝ 0.80（混凝土标准第 6.2.6 条）",
      "εcu ＝ 0.0033（混凝土标准式 6.2.1－5）",
      "ξb ＝ β1 / [1 + fy / (Es εcu)] ＝ 0.80/[1+360/(200000×0.00330)] ＝ 0.518（混凝土标准式 6.2.7－1）",
      "h0 ＝ 465 mm，As ＝ " + As + " mm²，As′ ＝ 0 mm²，as′ ＝ 35 mm",
      "受压区高度，按混凝土标准式 6.2.10－2：",
      " x ＝ (fy As - fy′ As′) / (α1 fc b)",
      "   ＝ (360×" + As + "-360×0)/(1.00×14.3×250) ＝ " + x + " mm",
      "ξ ＝ x / h0 ＝ " + x + "/465 ＝ 0.272 ≤ ξb ＝ 0.518（混凝土标准式 6.2.10－3）",
      "按混凝土标准式 6.2.10－1：",
      " Mu ＝ α1 fc b x (h0 - x/2) + fy′ As′ (h0 - as′)",
      "    ＝ 1.00×14.3×250×" + x + "×(465-" + x + "/2)+360×0×(465-35) ＝ " + Mu + " kN·m",
      "γ0 M ＝ 1.0×180.0 ＝ 180.0 kN·m ≤ Mu ＝ " + Mu + " kN·m，满足要求",
      // x = 465 − √(465² − 2×180×10⁶/(14.3×250)) = 125.11 mm, As = 14.3×250×x/360
      // = 1242.4 mm², up to the next mm².
      "按承载力所需 As ＝ 1243 mm²（混凝土标准式 6.2.10－1、6.2.10－2）",
  };
  EXPECT_EQ(PartFour(r), expected);
  EXPECT_EQ(ConclusionText(r.conclusion), "结论：裂缝宽度满足要求；正截面承载力满足要求");

  const MemberResult fails = Computed(Beam({{"md", "190"}}));
  const std::vector<std::string> part = PartFour(fails);
  ASSERT_FALSE(part.empty());
  // The verdict, then the steel Md needs: x = 465 − √(465² − 2×190×10⁶/3575) = 133.44 mm,
  // As = 3575 x / 360 = 1325.1 mm².
  ASSERT_GE(part.size(), 2u);
  EXPECT_EQ(part[part.size() - 2], "γ0 M ＝ 1.0×190.0 ＝ 190.0 kN·m ＞ Mu ＝ " + Mu + " kN·m，不满足要求");
  EXPECT_EQ(part.back(), "按承载力所需 As ＝ 1326 mm²（混凝土标准式 6.2.10－1、6.2.10－2）");
  EXPECT_EQ(ConclusionText(fails.conclusion), "结论：裂缝宽度满足要求；正截面承载力不满足要求");
  EXPECT_TRUE(Fails(fails.conclusion.overall));
  EXPECT_EQ(fails.sheet.back().kind, SheetBlockKind::Note);  // the scope line after the verdict
}

// The lines of the branches: over-reinforced, x < 2as′, the flange's case.
TEST(Capacity, BranchLines) {
  const auto has = [](const MemberResult& r, const std::string& start) {
    for (const std::string& line : r.Lines()) {
      if (line.rfind(start, 0) == 0) return true;
    }
    return false;
  };
  const MemberResult over = Computed(Beam({{"bars1", "6Φ28"}}));
  EXPECT_TRUE(has(over, "ξb ＝ ")) << "ξb";
  EXPECT_TRUE(has(over, "ξ ＞ ξb，超筋截面：受拉钢筋不能屈服，取 x ＝ ξb h0 ＝ 0.518×465 ＝ 240.7 mm 计算 Mu"));
  const MemberResult below = Computed(Beam({{"as-comp-area", "1256"}}));
  EXPECT_TRUE(has(below, "x ＜ 2as′，受压钢筋不能屈服，按混凝土标准式 6.2.14 计算："));
  EXPECT_TRUE(has(below, "Mu ＝ fy As (h0 - as′) ＝ 360×"));
  const MemberResult web = Computed(Beam({{"section", "t"}, {"bf-top", "400"}, {"hf-top", "60"}}));
  EXPECT_TRUE(has(web, "中和轴在腹板内，按T形截面计算"));
  EXPECT_TRUE(has(web, "受压区高度，按混凝土标准式 6.2.11－3："));
  const MemberResult flange = Computed(Beam({{"section", "t"}, {"bf-top", "600"}, {"hf-top", "100"}}));
  EXPECT_TRUE(has(flange, "中和轴在翼缘内，按宽度为 bf′ 的矩形截面计算"));
  const MemberResult inverted = Computed(Beam({{"section", "inverted-t"}, {"bf-bottom", "600"}, {"hf-bottom", "100"}}));
  EXPECT_TRUE(has(inverted, "翼缘位于受拉区，按宽度为 b 的矩形截面计算"));
  // GB 50010-2002 numbers its clauses 7.2.
  const MemberResult strict = Computed(Beam({{"code", "2002-strict"}, {"steel", "HRB335"}}));
  EXPECT_TRUE(has(strict, "受压区高度，按混凝土规范式 7.2.1－2："));
}

// The refused inputs: Md missing or not above 0, the established report, a
// load case other than bending.
TEST(Capacity, Refusals) {
  const auto error = [](const Inputs& in) {
    const MemberResult r = ComputeMemberResult(Given(in));
    return r.error ? std::string(r.error->what()) : std::string();
  };
  Inputs noMd = Beam();
  noMd.erase(noMd.begin() + 8);
  EXPECT_EQ(error(noMd), "承载力验算需要弯矩设计值 Md，请输入");
  EXPECT_EQ(error(Beam({{"md", "0"}})), "弯矩设计值 Md 必须大于 0 kN·m");
  EXPECT_EQ(error(Beam({{"md", "-5"}})), "弯矩设计值 Md 必须大于 0 kN·m");
  EXPECT_EQ(error(Beam({{"as-comp-area", "-1"}})), "受压钢筋面积 As′ 不能为负");
  // Without the tick the member has no capacity result.
  EXPECT_FALSE(Computed(Beam({{"capacity", "no"}})).data.capacity);
}

}  // namespace
}  // namespace crackcheck

namespace crackcheck {
namespace {

struct PublishedExample {
  const char* source;
  Inputs inputs;
  double bookMu;     // kN·m
  double tolerance;  // relative; the reason beside it
};

// Published examples: the book's Mu against the program's.
TEST(Capacity, PublishedExamples) {
  const PublishedExample rows[] = {
      // m.777doc.com/doc-7438796.html: 250×600, h0 560, C30, HRB400: Mu,max =
      // 430.33 kN·m with ξb rounded to 0.518; unrounded 0.51765 gives 430.14.
      {"single rectangle, Mu,max",
       {{"code", "2010"}, {"b", "250"}, {"h", "600"}, {"as", "40"}, {"concrete", "C30"}, {"steel", "HRB400"},
        {"bars1", "6Φ28"}, {"capacity", "yes"}, {"md", "400"}},
       430.33, 0.0005},
      // download.cucdc.com, a 双筋 design: 200 wide, h0 440, C25, HRB335, ξb
      // 0.55: Mu,max = 183.73 kN·m before the compression bars are added.
      {"rectangle before compression bars, Mu,max",
       {{"code", "2010"}, {"b", "200"}, {"h", "500"}, {"as", "60"}, {"concrete", "C25"}, {"steel", "HRB335"},
        {"bars1", "6Φ25"}, {"capacity", "yes"}, {"md", "180"}},
       183.73, 0.00003},
  };
  for (const PublishedExample& row : rows) {
    SCOPED_TRACE(row.source);
    const MemberResult r = ComputeMemberResult(Given(row.inputs));
    ASSERT_TRUE(r.data.capacity);
    EXPECT_TRUE(r.data.capacity->overReinforced);
    EXPECT_LE(std::fabs(r.data.capacity->Mu / 1e6 - row.bookMu), row.tolerance * row.bookMu)
        << r.data.capacity->Mu / 1e6;
  }
  // chaoshi.m.zjtcn.com/classifydetails/1587135.html: T 250/600 × 800/100,
  // h0 740, C25, HRB335: α1 fc bf′ hf′ (h0 − hf′/2) = 492.66 kN·m ≥ M 486 kN·m,
  // the book's first case, decided from M. The check decides from the As
  // provided: 9Φ20 gives fy As ≈ 848 kN > α1 fc bf′ hf′ = 714 kN, the axis in
  // the web.
  const MemberResult t = ComputeMemberResult(
      Given({{"code", "2010"}, {"section", "t"}, {"b", "250"}, {"h", "800"}, {"bf-top", "600"}, {"hf-top", "100"},
             {"as", "60"}, {"concrete", "C25"}, {"steel", "HRB335"}, {"bars1", "5Φ20"}, {"bars2", "4Φ20"},
             {"capacity", "yes"}, {"md", "486"}}));
  ASSERT_TRUE(t.data.capacity);
  EXPECT_EQ(t.data.capacity->zone, CapacityCase::FlangeInWeb);
  bool flangeLine = false;
  for (const std::string& line : t.Lines()) {
    flangeLine = flangeLine || line.find("＞ α1 fc bf′ hf′ + fy′ As′ ＝ 1.00×11.9×600×100+300×0 ＝ 714.0 kN") !=
                                   std::string::npos;
  }
  EXPECT_TRUE(flangeLine);
  EXPECT_NEAR(11.9 * 600 * 100 * (740 - 50) / 1e6, 492.66, 0.005);
  EXPECT_EQ(t.data.capacity->verdict, Verdict::Ok);
}

}  // namespace
}  // namespace crackcheck

namespace crackcheck {
namespace {

// Md from the basic combination of the actions when none is typed: 1.3 × 60 +
// 1.5 × 1.0 × 50 = 153 kN·m (GB 55001-2021 3.1.13, office use leading); a
// typed Md is the check's.
TEST(Capacity, DesignMomentFromTheBasicCombination) {
  Inputs actions = Beam({{"mgk", "60"}, {"mqk", "50"}, {"use", "office"}});
  actions.erase(actions.begin() + 8);  // no --md
  const MemberResult combined = Computed(actions);
  ASSERT_TRUE(combined.data.capacity);
  EXPECT_EQ(combined.data.capacity->Md, 153e6);
  const MemberResult typed = Computed(Beam({{"mgk", "60"}, {"mqk", "50"}, {"use", "office"}}));
  ASSERT_TRUE(typed.data.capacity);
  EXPECT_EQ(typed.data.capacity->Md, 180e6);
}

}  // namespace
}  // namespace crackcheck

namespace crackcheck {
namespace {

// --bars-comp: the compression bars as a group, Σ n π d²/4 (2Φ16: 128π =
// 402.12 mm²; Φ10@200 on a 1000 mm strip: 5 × 25π = 392.70 mm²), in place of
// --as-comp-area, printed with the group; both given is refused.
TEST(Capacity, CompressionBarsAsAGroup) {
  using LD = long double;
  const LD pi = 3.14159265358979323846L;
  const MemberResult bars = Computed(Beam({{"bars-comp", "2x16"}}));
  ASSERT_TRUE(bars.data.capacity);
  const MemberResult area = Computed(Beam({{"as-comp-area", std::to_string(static_cast<double>(128 * pi))}}));
  ASSERT_TRUE(area.data.capacity);
  EXPECT_NEAR(bars.data.capacity->Mu, area.data.capacity->Mu, 1e-9 * area.data.capacity->Mu);  // As′ typed to 6 decimals
  bool line = false;
  for (const std::string& l : bars.Lines()) line = line || l == "h0 ＝ 465 mm，As ＝ 1257 mm²，As′ ＝ 402 mm²（2Φ16），as′ ＝ 35 mm";
  EXPECT_TRUE(line);
  // With As′ 402.12: x = 465 − √(465² − 2 (180×10⁶ − 360×402.12×430)/3575) =
  // 77.3 mm ≥ 2as′; As = (3575 x + 360 As′)/360.
  const LD AsPrime = 128 * pi;
  const LD x = 465 - std::sqrt(465.0L * 465 - 2 * (180e6L - 360 * AsPrime * 430) / 3575);
  ASSERT_TRUE(bars.data.capacity->AsRequired);
  EXPECT_LE(std::fabs(*bars.data.capacity->AsRequired - static_cast<double>((3575 * x + 360 * AsPrime) / 360)), 1e-9);
  const MemberResult slab = Computed({{"code", "2024"}, {"kind", "slab"}, {"h", "200"}, {"as", "30"},
                                      {"concrete", "C30"}, {"steel", "HRB400"}, {"bars1", "Φ12@150"},
                                      {"capacity", "yes"}, {"md", "30"}, {"bars-comp", "Φ10@200"}});
  ASSERT_TRUE(slab.data.capacity);
  const MemberResult typed = Computed({{"code", "2024"}, {"kind", "slab"}, {"h", "200"}, {"as", "30"},
                                       {"concrete", "C30"}, {"steel", "HRB400"}, {"bars1", "Φ12@150"},
                                       {"capacity", "yes"}, {"md", "30"},
                                       {"as-comp-area", std::to_string(static_cast<double>(125 * pi))}});
  ASSERT_TRUE(typed.data.capacity);
  EXPECT_NEAR(slab.data.capacity->Mu, typed.data.capacity->Mu, 1e-9 * typed.data.capacity->Mu);
  const MemberResult both = ComputeMemberResult(Given(Beam({{"bars-comp", "2Φ16"}, {"as-comp-area", "402"}})));
  ASSERT_TRUE(both.error);
  EXPECT_STREQ(both.error->what(), "受压钢筋请按钢筋组或按面积 As′ 输入其中之一");
}

}  // namespace
}  // namespace crackcheck
