// SPDX-License-Identifier: MIT
// The normal-section flexural capacity of a member in bending in the clause
// editions, part (4) of the sheet: γ0, fc, fy, fy′, α1, β1 and ξb, the depth
// x of the compression zone with the checks of ξb and 2as′, Mu and γ0 M ≤ Mu
// (GB 50010-2010 6.2.10, 6.2.11, 6.2.14; GB 50010-2002 7.2.1, 7.2.2, 7.2.5).
// Its formulas are in capacity_formulas.h; every quantity is extended
// precision, printed rounded.
#include <cmath>
#include <cstdlib>
#include <string>

#include "checks/capacity.h"
#include "checks/capacity_sheet.h"
#include "checks/clause_sheet.h"
#include "runtime/arith.h"

namespace crackcheck::clause_sheet {
namespace {

using Capacity = clause::CapacityDetail;

const char* const kSafetyClass[] = {"一级", "二级", "三级"};

int MomentDigits(double m, double mu) { return VerdictValueDigits(m, mu, 1.0e6); }

}  // namespace

// The heading and γ0.
void CapacityHeading(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const CapacityInputs& ci = s.d.capacityInputs;
  const CapacityClauses& c = s.edition.capacityClauses;
  r.Append("");
  r.Append("(4).正截面承载力验算");
  r.Mark(SheetBlockKind::PartHeading);
  r.Append([&] {
    return std::string("结构安全等级") + kSafetyClass[ci.safetyClass - 1] +
           Format("，结构重要性系数 γ0 ＝ %1.1f（混凝土规范第 ", {v.gamma0}) + c.gamma0 + " 条）";
  });
  r.Mark(SheetBlockKind::InputLine);
}

// The materials' design values.
void CapacityMaterials(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const DesignData& d = s.d;
  const CapacityClauses& c = s.edition.capacityClauses;
  r.Append([&] {
    return Format(std::string("混凝土 ") + d.concreteGrade + "，轴心抗压强度设计值 fc ＝ %1.1f N/mm²", {v.in.fc}) +
           Table(c.fcTable);
  });
  r.Mark(SheetBlockKind::InputLine);
  r.Append([&] {
    return Format(std::string("钢筋 ") + d.steel->name + "，fy ＝ %1.0f N/mm²，fy′ ＝ %1.0f N/mm²", {v.in.fy, v.in.fyPrime}) +
           Table(c.fyTable);
  });
  r.Mark(SheetBlockKind::InputLine);
}

// α1, β1 (6.2.6), εcu (eq. 6.2.1-5) and ξb (eq. 6.2.7-1).
void BlockFactors(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const DesignData& d = s.d;
  const CapacityClauses& c = s.edition.capacityClauses;
  r.Append([&] {
    return Format("α1 ＝ %1.2f，β1 ＝ %1.2f（混凝土规范第 ", {v.in.alpha1, v.beta1}) + c.alphaBeta + " 条）";
  });
  if (v.fcuk > 50) {
    r.Append([&] {
      return Format("εcu ＝ 0.0033 - (fcu,k - 50)×10⁻⁵ ＝ 0.0033-(%d-50)×10⁻⁵ ＝ %1.5f", {v.fcuk, v.epsilonCu}) +
             Eq(c.epsilonCu);
    });
  } else {
    r.Append([&] { return "εcu ＝ 0.0033" + Eq(c.epsilonCu); });
  }
  r.Append([&] {
    return Format("ξb ＝ β1 / [1 + fy / (Es εcu)] ＝ %1.2f/[1+%1.0f/(%1.0f×%1.5f)] ＝ %1.3f",
                  {v.beta1, v.in.fy, d.Es, v.epsilonCu, v.in.xiB}) +
           Eq(c.xiB);
  });
}

// The section and its bars; the compression flange, if any.
void SectionAndBars(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const DesignData& d = s.d;
  const std::string bars = d.capacityInputs.barsCompArea ? "（" + d.capacityInputs.barsCompText + "）" : "";
  r.Append([&] {
    return Format("h0 ＝ %d mm，As ＝ %1.0f mm²，As′ ＝ %1.0f mm²", {d.h0, d.steelArea, v.in.AsPrime}) + bars +
           Format("，as′ ＝ %d mm", {d.asComp});
  });
  r.Mark(SheetBlockKind::InputLine);
  if (s.section.flanges.bottom && !s.section.flanges.top) {
    r.Append("翼缘位于受拉区，按宽度为 b 的矩形截面计算");
    r.Mark(SheetBlockKind::Note);
  }
}

namespace {

// Which case the flanged section is in (eq. 6.2.11-1).
void FlangeCase(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const clause::Section& sec = s.section;
  const CapacityClauses& c = s.edition.capacityClauses;
  const LD left = v.in.fy * v.in.As;
  const LD right = v.in.alpha1 * v.in.fc * sec.bfTop * sec.hfTop + v.in.fyPrime * v.in.AsPrime;
  const bool inFlange = v.f.zone == CapacityCase::Rectangular;
  r.Append([&] {
    return Format("fy As ＝ %1.0f×%1.0f ＝ %1.1f kN " + std::string(inFlange ? "≤" : "＞") +
                      " α1 fc bf′ hf′ + fy′ As′ ＝ %1.2f×%1.1f×%d×%d+%1.0f×%1.0f ＝ %1.1f kN",
                  {v.in.fy, s.d.steelArea, left / 1000.0L, v.in.alpha1, v.in.fc, sec.bfTop, sec.hfTop, v.in.fyPrime,
                   v.in.AsPrime, right / 1000.0L}) +
           Eq(c.flangeCondition);
  });
  r.Append(inFlange ? "中和轴在翼缘内，按宽度为 bf′ 的矩形截面计算"
                    : "中和轴在腹板内，按T形截面计算");
  r.Mark(SheetBlockKind::Note);
}

// x from the equilibrium, ξ against ξb, x against 2as′.
void Depth(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const CapacityClauses& c = s.edition.capacityClauses;
  const clause::Flexure& f = v.f;
  if (f.zone == CapacityCase::FlangeInWeb) {
    r.Append([&] { return "受压区高度，按混凝土规范式 " + std::string(c.flangeForce) + "："; });
    r.MarkFormula(c.flangeForce, c.flangeClause);
    r.Append(" x ＝ [fy As - fy′ As′ - α1 fc (bf′ - b) hf′] / (α1 fc b)");
    r.MarkFormula(c.flangeForce, c.flangeClause);
    r.Append("   ＝ (%1.0f×%1.0f-%1.0f×%1.0f-%1.2f×%1.1f×(%d-%d)×%d)/(%1.2f×%1.1f×%d) ＝ %1.1f mm",
             {v.in.fy, s.d.steelArea, v.in.fyPrime, v.in.AsPrime, v.in.alpha1, v.in.fc, s.section.bfTop, s.section.b,
              s.section.hfTop, v.in.alpha1, v.in.fc, s.section.b, f.x});
  } else {
    const std::string width = f.bw == s.section.b ? "b" : "bf′";
    r.Append([&] { return "受压区高度，按混凝土规范式 " + std::string(c.rectForce) + "："; });
    r.MarkFormula(c.rectForce, c.rectClause);
    r.Append([&] { return " x ＝ (fy As - fy′ As′) / (α1 fc " + width + ")"; });
    r.MarkFormula(c.rectForce, c.rectClause);
    r.Append("   ＝ (%1.0f×%1.0f-%1.0f×%1.0f)/(%1.2f×%1.1f×%1.0f) ＝ %1.1f mm",
             {v.in.fy, s.d.steelArea, v.in.fyPrime, v.in.AsPrime, v.in.alpha1, v.in.fc, f.bw, f.x});
  }
  r.Append([&] {
    return Format("ξ ＝ x / h0 ＝ %1.1f/%d ＝ %1.3f", {f.x, s.d.h0, f.xi}) + (f.overReinforced ? " ＞ " : " ≤ ") +
           Format("ξb ＝ %1.3f", {v.in.xiB}) + Eq(c.xLimit);
  });
  if (f.overReinforced) {
    r.Append("ξ ＞ ξb，超筋截面：受拉钢筋不能屈服，取 x ＝ ξb h0 ＝ %1.3f×%d ＝ %1.1f mm 计算 Mu",
             {v.in.xiB, s.d.h0, v.in.xiB * v.in.h0});
    r.Mark(SheetBlockKind::Warning);
  }
  if (v.in.AsPrime > 0 && !f.overReinforced) {
    r.Append([&] {
      return Format("x ＝ %1.1f mm", {f.x}) + (f.belowTwoAs ? " ＜ " : " ≥ ") +
             Format("2as′ ＝ 2×%d ＝ %d mm", {s.d.asComp, 2 * s.d.asComp}) + Eq(c.twoAs);
    });
  }
}

// Mu by the branch the depth took.
void Moment(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const DesignData& d = s.d;
  const CapacityClauses& c = s.edition.capacityClauses;
  const clause::Flexure& f = v.f;
  const LD kNm = 1000000.0L;
  if (f.belowTwoAs) {
    r.Append([&] { return "x ＜ 2as′，受压钢筋不能屈服，按混凝土规范式 " + std::string(c.belowTwoAs) + " 计算："; });
    r.MarkFormula(c.belowTwoAs, c.belowTwoAs);
    r.Append("Mu ＝ fy As (h0 - as′) ＝ %1.0f×%1.0f×(%d-%d) ＝ %1.1f kN·m", {v.in.fy, d.steelArea, d.h0, d.asComp, f.Mu / kNm});
    return;
  }
  const LD x = f.overReinforced ? v.in.xiB * v.in.h0 : f.x;
  if (f.zone == CapacityCase::FlangeInWeb) {
    r.Append([&] { return "按混凝土规范式 " + std::string(c.flangeMoment) + "："; });
    r.MarkFormula(c.flangeMoment, c.flangeClause);
    r.Append(" Mu ＝ α1 fc b x (h0 - x/2) + α1 fc (bf′ - b) hf′ (h0 - hf′/2) + fy′ As′ (h0 - as′)");
    r.MarkFormula(c.flangeMoment, c.flangeClause);
    r.Append("    ＝ %1.2f×%1.1f×%d×%1.1f×(%d-%1.1f/2)+%1.2f×%1.1f×(%d-%d)×%d×(%d-%d/2)+%1.0f×%1.0f×(%d-%d) ＝ %1.1f kN·m",
             {v.in.alpha1, v.in.fc, s.section.b, x, d.h0, x, v.in.alpha1, v.in.fc, s.section.bfTop, s.section.b,
              s.section.hfTop, d.h0, s.section.hfTop, v.in.fyPrime, v.in.AsPrime, d.h0, d.asComp, f.Mu / kNm});
    return;
  }
  const std::string width = f.bw == s.section.b ? "b" : "bf′";
  r.Append([&] { return "按混凝土规范式 " + std::string(c.rectMoment) + "："; });
  r.MarkFormula(c.rectMoment, c.rectClause);
  r.Append([&] { return " Mu ＝ α1 fc " + width + " x (h0 - x/2) + fy′ As′ (h0 - as′)"; });
  r.MarkFormula(c.rectMoment, c.rectClause);
  r.Append("    ＝ %1.2f×%1.1f×%1.0f×%1.1f×(%d-%1.1f/2)+%1.0f×%1.0f×(%d-%d) ＝ %1.1f kN·m",
           {v.in.alpha1, v.in.fc, f.bw, x, d.h0, x, v.in.fyPrime, v.in.AsPrime, d.h0, d.asComp, f.Mu / kNm});
}

}  // namespace

void CapacityStep(Sheet& s) {
  const Capacity v = clause::CapacityDetailOf(s.d, s.edition);
  if (v.loadCase != Bending) {
    AxialCapacityStep(s, v);
    return;
  }
  CapacityHeading(s, v);
  s.r.Append("弯矩设计值 Md ＝ %1.2f kN·m", {v.Md / 1000000.0L});
  s.r.Mark(SheetBlockKind::InputLine);
  CapacityMaterials(s, v);
  BlockFactors(s, v);
  SectionAndBars(s, v);
  if (clause::CompressionFlange(s.section)) FlangeCase(s, v);
  Depth(s, v);
  Moment(s, v);
  const CapacityResult res = clause::CapacityResultOf(v);
  s.r.Append([&] {
    const bool ok = res.verdict == Verdict::Ok;
    const int digits = MomentDigits(res.gammaM, res.Mu);
    return Format("γ0 M ＝ %1.1f×", {res.gamma0}) + FormatFixed(res.Md / 1.0e6, 1, digits) + " ＝ " +
           FormatFixed(res.gammaM / 1.0e6, 1, digits) + " kN·m" + (ok ? " ≤ " : " ＞ ") + "Mu ＝ " +
           FormatFixed(res.Mu / 1.0e6, 1, digits) + " kN·m" + (ok ? "，满足要求" : "，不满足要求");
  });
  s.r.MarkVerdict(res.verdict == Verdict::Ok);
  RequiredSteel(s, v);
  s.d.capacity = res;
}

}  // namespace crackcheck::clause_sheet

namespace crackcheck::clause_sheet {
namespace {

// A required area as the sheet prints it: up to the next whole mm².
LD Up(LD area) { return std::ceil(area); }

// The equations the required steel comes from.
std::string RequirementSource(const Sheet& s, LoadCase loadCase, const clause::Tension& t) {
  const CapacityClauses& c = s.edition.capacityClauses;
  switch (loadCase) {
    case Bending: return std::string("（混凝土规范式 ") + c.rectMoment + "、" + c.rectForce + "）";
    case EccentricCompression: return std::string("（混凝土规范式 ") + c.compForce + "、" + c.compMoment + "）";
    case AxialTension: return Eq(c.axialTension);
    case EccentricTension:
      if (!t.large) return Eq(c.tensionFar);
      return std::string("（混凝土规范式 ") + c.tensionForce + "、" + c.tensionMoment + "）";
  }
  return "";
}

}  // namespace

void RequiredSteel(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const clause::Requirement& q = v.req;
  const std::string source = RequirementSource(s, v.loadCase, v.t);
  const LD AsPrime = v.in.AsPrime;
  if (AsPrime > 0) {
    if (q.As) {
      r.Append([&] { return Format("按承载力所需 As ＝ %1.0f mm²（计入 As′ ＝ %1.0f mm²）", {Up(*q.As), AsPrime}) + source; });
    } else {
      r.Append([&] { return Format("计入 As′ ＝ %1.0f mm² 时，仅增加 As 不能满足承载力要求", {AsPrime}) + source; });
    }
    r.Mark(SheetBlockKind::Note);
  }
  const std::string prefix = AsPrime > 0 ? "不计受压钢筋时所需 As ＝ " : "按承载力所需 As ＝ ";
  if (q.AsNoComp) {
    r.Append([&] { return prefix + Format("%1.0f mm²", {Up(*q.AsNoComp)}) + source; });
  } else if (v.loadCase == Bending && q.AsComp) {
    r.Append([&] {
      return std::string(AsPrime > 0 ? "不计受压钢筋时" : "按承载力计算") +
             Format(" x ＞ ξb h0，单筋截面不能满足，需配受压钢筋 As′ ≥ %1.0f mm²", {Up(*q.AsComp)}) + source;
    });
  } else {
    r.Append([&] { return std::string(AsPrime > 0 ? "不计受压钢筋时" : "不配受压钢筋时") + "，仅增加 As 不能满足承载力要求" + source; });
  }
  r.Mark(SheetBlockKind::Note);
  if (v.loadCase == EccentricTension && q.AsComp) {
    r.Append([&] {
      return Format("另一侧钢筋所需 As′ ＝ %1.0f mm²", {Up(*q.AsComp)}) + Eq(s.edition.capacityClauses.tensionNear);
    });
    r.Mark(SheetBlockKind::Note);
  }
}

}  // namespace crackcheck::clause_sheet
