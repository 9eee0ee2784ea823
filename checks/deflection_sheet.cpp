// SPDX-License-Identifier: MIT
// The deflection check of a flexural member in the clause editions, part (3)
// of the sheet: the short-term stiffness Bs, θ, the long-term stiffness B and
// f = S M l0² / B against the limit of table 3.4.3 (GB 50010-2010 7.2.2 to
// 7.2.5; GB 50010-2002 8.2.2 to 8.2.5 and table 3.3.2). Its formulas are in
// clause_formulas.h; every quantity is extended precision, printed rounded.
#include <cstdlib>
#include <string>

#include "checks/clause_report.h"
#include "checks/clause_sheet.h"
#include "runtime/arith.h"

namespace crackcheck::clause_sheet {
namespace {

// The values of the check as the next step takes them, unrounded.
struct Deflection {
  LD S = 0, Ec = 0, alphaE = 0, rho = 0, rhoPrime = 0, gammaF = 0, psi = 0;
  LD Bs = 0, theta = 0, B = 0, f = 0, limitSpan = 0, fLim = 0;
  int divisor = 0;
};

// "5/48", or the typed coefficient.
std::string CoefficientText(const DeflectionInputs& in, long double S) {
  if (in.typedS) return FormatFixed(S, 1, 4);
  return std::to_string(in.support->numerator) + "/" + std::to_string(in.support->denominator);
}

// The heading, the span and S, Ec and αE, ρ and ρ′.
void SpanAndRatios(Sheet& s, Deflection& v) {
  Report& r = s.r;
  const DesignData& d = s.d;
  const DeflectionInputs& in = d.deflectionInputs;
  const SupportCase& support = *in.support;
  r.Append("");
  r.Append("(3).挠度验算");
  r.Mark(SheetBlockKind::PartHeading);
  v.S = in.typedS ? static_cast<LD>(*in.typedS) : Div(support.numerator, support.denominator);
  r.Append([&] {
    return Format(std::string(support.cantilever ? "悬臂长度" : "计算跨度") + " l0 ＝ %1.0f mm，", {s.l0}) +
           support.item + "，挠度系数 S ＝ " + CoefficientText(in, v.S) + (in.typedS ? "（用户指定）" : "");
  });
  r.Mark(SheetBlockKind::InputLine);
  v.Ec = *in.Ec;
  r.Append([&] {
    return Format(std::string("混凝土 ") + d.concreteGrade + "，弹性模量 Ec ＝ %1.0f N/mm²", {v.Ec}) +
           Table(s.edition.sources.ec);
  });
  r.Mark(SheetBlockKind::InputLine);
  v.alphaE = clause::AlphaE(d.Es, *in.Ec);
  r.Append("αE ＝ Es / Ec ＝ %1.0f/%1.0f ＝ %1.3f", {d.Es, v.Ec, v.alphaE});
  v.rho = clause::SteelRatio(d.steelArea, d.b, d.h0);
  r.Append("纵向受拉钢筋配筋率 ρ ＝ As / (b × h0) ＝ %1.0f/(%d×%d) ＝ %1.5f", {d.steelArea, d.b, d.h0, v.rho});
  v.rhoPrime = clause::SteelRatio(in.asCompArea, d.b, d.h0);
  r.Append("纵向受压钢筋配筋率 ρ′ ＝ As′ / (b × h0) ＝ %1.0f/(%d×%d) ＝ %1.5f", {in.asCompArea, d.b, d.h0, v.rhoPrime});
}

// γf′ of the compression flange, ψ of the crack check, then Bs (2010 eq.
// 7.2.3-1, 2002 eq. 8.2.3-1).
void ShortTermStiffness(Sheet& s, Deflection& v) {
  Report& r = s.r;
  const DesignData& d = s.d;
  const EquationNumbers& eq = s.eq;
  v.gammaF = clause::CompressionFlangeRatio(s.section, d.h0);
  if (s.section.flanges.top) {
    const LD hf = clause::FlangeHeightUsed(d.hfTop, d.h0);
    if (hf < d.hfTop) {
      r.Append("当 hf′ ＞ 0.2 h0 时，取 hf′ ＝ 0.2×%d ＝ %1.1f mm", {d.h0, hf});
      r.Mark(SheetBlockKind::Note);
    }
    r.Append([&] {
      return Format("受压翼缘 γf′ ＝ (bf′ - b) × hf′ / (b × h0) ＝ (%d-%d)×%1.1f/(%d×%d) ＝ %1.3f",
                    {d.bfTop, d.b, hf, d.b, d.h0, v.gammaF}) +
             Source(eq.gammaF, eq.stressClause);
    });
  } else {
    r.Append("截面无受压翼缘，γf′ ＝ 0");
    r.Mark(SheetBlockKind::Note);
  }
  r.Append([&] {
    return Format("ψ ＝ %1.3f（取第(2)部分的 ψ，混凝土规范第 ", {v.psi}) + eq.crackClause + " 条）";
  });
  r.Mark(SheetBlockKind::Note);
  r.Append([&] { return "短期刚度 Bs，按混凝土规范式 " + std::string(eq.shortStiffness) + " 计算："; });
  r.MarkFormula(s.eq.shortStiffness, s.eq.stiffnessClause);
  r.Append(" Bs ＝ Es × As × h0² / [1.15ψ + 0.2 + 6αEρ / (1 + 3.5γf′)]");
  r.MarkFormula(s.eq.shortStiffness, s.eq.stiffnessClause);
  v.Bs = clause::ShortTermStiffness(d.Es, d.steelArea, d.h0, v.psi, v.alphaE, v.rho, v.gammaF);
  // Substituted in N and mm, Bs comes out in N·mm²; 10⁹ N·mm² is 1 kN·m².
  r.Append("      ＝ %1.0f×%1.0f×%d²/[1.15×%1.3f+0.2+6×%1.3f×%1.5f/(1+3.5×%1.3f)] ＝ %1.1f×10⁹ N·mm² ＝ %1.1f kN·m²",
           {d.Es, d.steelArea, d.h0, v.psi, v.alphaE, v.rho, v.gammaF, v.Bs / 1.0e9L, v.Bs / 1.0e9L});
}

// θ by ρ′ (2010 7.2.5, 2002 8.2.5), × 1.2 for a flange in the tension zone.
void Theta(Sheet& s, Deflection& v) {
  Report& r = s.r;
  const EquationNumbers& eq = s.eq;
  const bool tensionFlange = s.section.flanges.bottom && !s.section.flanges.top;
  const LD thetaBase = clause::ThetaBeforeFlange(v.rho, v.rhoPrime);
  v.theta = clause::Theta(v.rho, v.rhoPrime, tensionFlange);
  r.Append([&] {
    const std::string source = std::string("（混凝土规范第 ") + eq.thetaClause + " 条）";
    if (!(v.rhoPrime > 0)) return "ρ′ ＝ 0，θ ＝ 2.0" + source;
    if (v.rhoPrime >= v.rho) return "ρ′ ≥ ρ，θ ＝ 1.6" + source;
    return Format("θ ＝ 2.0 - 0.4 × ρ′ / ρ ＝ 2.0-0.4×%1.5f/%1.5f ＝ %1.3f（按 ρ′ 线性内插）",
                  {v.rhoPrime, v.rho, thetaBase}) +
           source;
  });
  if (tensionFlange) {
    r.Append([&] {
      return Format("翼缘位于受拉区的倒T形截面，θ ＝ 1.2×%1.3f ＝ %1.3f", {thetaBase, v.theta}) + "（混凝土规范第 " +
             eq.thetaClause + " 条）";
    });
  }
}

// B: Bs / θ under the quasi-permanent combination (2010 eq. 7.2.2-2), or
// Mk / [Mq (θ − 1) + Mk] × Bs (2002 eq. 8.2.2), Mq taken as Mk when not typed.
void LongTermStiffness(Sheet& s, Deflection& v) {
  Report& r = s.r;
  const DesignData& d = s.d;
  const DeflectionInputs& in = d.deflectionInputs;
  const bool characteristic = s.edition.longTermStiffness == LongTermStiffness::CharacteristicWithMq;
  LD Mq = s.M;
  if (characteristic) {
    if (in.mq) {
      Mq = clause::OnStrip(static_cast<LD>(*in.mq) * 1000000.0L, d.kind, d.b);
      r.Append("按荷载准永久组合计算的弯矩值 Mq ＝ %1.2f kN·m", {*in.mq});
      r.Mark(SheetBlockKind::InputLine);
    } else {
      r.Append("未输入 Mq，偏于安全取 Mq ＝ Mk ＝ %1.2f kN·m", {d.Mk});
      r.Mark(SheetBlockKind::Note);
    }
  }
  v.B = clause::LongTermStiffnessOf(s.edition.longTermStiffness, v.Bs, v.theta, s.M, Mq);
  r.Append([&] {
    const std::string source = Source(s.eq.longStiffness, s.eq.stiffnessClause);
    if (characteristic) {
      return Format("长期刚度 B ＝ Mk / [Mq × (θ - 1) + Mk] × Bs ＝ %1.2f/[%1.2f×(%1.3f-1)+%1.2f]×%1.1f ＝ %1.1f kN·m²",
                    {s.M / 1000000.0L, Mq / 1000000.0L, v.theta, s.M / 1000000.0L, v.Bs / 1.0e9L, v.B / 1.0e9L}) +
             source;
    }
    return Format("长期刚度 B ＝ Bs / θ ＝ %1.1f/%1.3f ＝ %1.1f kN·m²", {v.Bs / 1.0e9L, v.theta, v.B / 1.0e9L}) + source;
  });
}

// f = S M l0² / B less a camber, and the limit of its row: flim = l0/n, twice
// the overhang of a cantilever (table 3.4.3 note 1).
void DeflectionAndLimit(Sheet& s, Deflection& v) {
  Report& r = s.r;
  const DeflectionInputs& in = s.d.deflectionInputs;
  const SupportCase& support = *in.support;
  const SourceTables& t = s.edition.sources;
  const LD fBefore = clause::Deflection(v.S, s.M, s.l0, v.B, 0);
  v.f = clause::Deflection(v.S, s.M, s.l0, v.B, in.camber);
  r.Append([&] {
    return "f ＝ S × " + s.Moment() + " × l0² / B ＝ " + CoefficientText(in, v.S) +
           Format("×%1.2f×%1.3f²/%1.1f×1000 ＝ %1.2f mm（" + s.Moment() + " 以 kN·m、l0 以 m、B 以 kN·m² 计）",
                  {s.M / 1000000.0L, s.l0 / 1000.0L, v.B / 1.0e9L, fBefore});
  });
  if (in.camber > 0) {
    r.Append([&] {
      return Format("扣除起拱值：f ＝ %1.2f - %1.1f ＝ %1.2f mm", {fBefore, static_cast<LD>(in.camber), v.f}) +
             "（混凝土规范" + t.camberNote + "）";
    });
    // A camber above the deflection leaves the member rising under its load:
    // f below 0 is no deflection met but a camber to review.
    if (v.f < 0) {
      r.Append([&] {
        return Format("注：起拱值 %1.1f mm 大于挠度 %1.2f mm，构件在荷载作用下仍上拱 %1.2f mm，应复核起拱值",
                      {static_cast<LD>(in.camber), fBefore, -v.f});
      });
      r.Mark(SheetBlockKind::Note);
    }
  }
  v.limitSpan = clause::LimitSpan(s.l0, support.cantilever);
  v.divisor = clause::LimitDivisor(*in.limit, v.limitSpan);
  v.fLim = clause::DeflectionLimit(v.limitSpan, v.divisor);
  if (support.cantilever) {
    r.Append([&] {
      return Format("悬臂构件的挠度限值按实际悬臂长度的 2 倍取 l0：2l0 ＝ 2×%1.0f ＝ %1.0f mm", {s.l0, v.limitSpan}) +
             "（混凝土规范" + t.cantileverNote + "）";
    });
    r.Mark(SheetBlockKind::Note);
  }
  r.Append([&] {
    return std::string("挠度限值：") + in.limit->item +
           Format("，flim ＝ " + std::string(support.cantilever ? "2l0" : "l0") + "/%d", {v.divisor}) +
           Table(t.deflectionLimit);
  });
  r.Mark(SheetBlockKind::InputLine);
}

// Every value as the result keeps it, each stored once.
DeflectionResult ResultOf(const Sheet& s, const Deflection& v) {
  DeflectionResult res;
  res.Ec = StoreDouble(v.Ec);
  res.alphaE = StoreDouble(v.alphaE);
  res.rho = StoreDouble(v.rho);
  res.rhoPrime = StoreDouble(v.rhoPrime);
  res.gammaF = StoreDouble(v.gammaF);
  res.psi = StoreDouble(v.psi);
  res.Bs = StoreDouble(v.Bs);
  res.theta = StoreDouble(v.theta);
  res.B = StoreDouble(v.B);
  res.S = StoreDouble(v.S);
  res.M = StoreDouble(s.M);
  res.l0 = StoreDouble(s.l0);
  res.limitSpan = StoreDouble(v.limitSpan);
  res.divisor = v.divisor;
  res.camber = StoreDouble(static_cast<LD>(s.d.deflectionInputs.camber));
  res.f = StoreDouble(v.f);
  res.fLim = StoreDouble(v.fLim);
  res.verdict = VerdictOf(res.f, res.fLim);
  return res;
}

}  // namespace

void DeflectionStep(Sheet& s, LD psi) {
  Deflection v;
  v.psi = psi;
  SpanAndRatios(s, v);
  ShortTermStiffness(s, v);
  Theta(s, v);
  LongTermStiffness(s, v);
  DeflectionAndLimit(s, v);
  const DeflectionResult res = ResultOf(s, v);
  const std::string spanSymbol = s.d.deflectionInputs.support->cantilever ? "2l0" : "l0";
  s.r.Append([&] {
    const bool ok = res.verdict == Verdict::Ok;
    const int digits = DeflectionDigits(res.f, res.fLim);
    return "f ＝ " + FormatFixed(res.f, 1, digits) + " mm" + (ok ? " ≤ " : " ＞ ") + "flim ＝ " + spanSymbol + "/" +
           std::to_string(res.divisor) + " ＝ " + FormatFixed(res.fLim, 1, digits) + " mm" +
           (ok ? "，满足要求" : "，不满足要求");
  });
  s.r.MarkVerdict(res.verdict == Verdict::Ok);
  s.d.deflection = res;
}

}  // namespace crackcheck::clause_sheet

namespace crackcheck {

int DeflectionDigits(double f, double fLim) {
  int digits = 1;
  while (digits < clause_sheet::kMostVerdictDigits && f != fLim &&
         std::strtod(FormatFixed(f, 1, digits).c_str(), nullptr) ==
             std::strtod(FormatFixed(fLim, 1, digits).c_str(), nullptr)) {
    ++digits;
  }
  return digits;
}

}  // namespace crackcheck
