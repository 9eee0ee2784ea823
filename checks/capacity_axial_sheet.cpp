// SPDX-License-Identifier: MIT
// Part (4) of a member under an axial force in the clause editions: the
// eccentric compression of a rectangular section with the member's
// second-order effect (GB 50010-2010 6.2.3 to 6.2.5, 6.2.8, 6.2.17) and the
// axial capacity of 6.2.15; axial tension (6.2.22) and eccentric tension
// (6.2.23). The values are clause::CapacityDetail's, printed rounded.
#include <string>

#include "checks/capacity.h"
#include "checks/capacity_sheet.h"
#include "runtime/arith.h"

namespace crackcheck::clause_sheet {
namespace {

using Capacity = clause::CapacityDetail;
constexpr LD kN = 1000.0L;

// N, M2 and M1/M2 as the check takes them, and the combination they come from.
void DesignValueLines(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const bool compression = v.loadCase == EccentricCompression;
  const std::string force = compression ? "轴向压力设计值 N ＝ %1.2f kN" : "轴向拉力设计值 N ＝ %1.2f kN";
  if (v.loadCase == AxialTension) {
    r.Append(force, {v.Nd / kN});
  } else if (compression) {
    r.Append(force + "，弯矩设计值 M2 ＝ %1.2f kN·m，M1/M2 ＝ %1.2f", {v.Nd / kN, v.Md / 1.0e6L, v.c.m1Ratio});
  } else {
    r.Append(force + "，弯矩设计值 M ＝ %1.2f kN·m", {v.Nd / kN, v.Md / 1.0e6L});
  }
  r.Mark(SheetBlockKind::InputLine);
  if (v.gammaG > 0 && compression) {
    r.Append("按荷载基本组合，γG ＝ %1.1f 的组合起控制作用（GB 55001-2021 第 3.1.13 条）", {v.gammaG});
    r.Mark(SheetBlockKind::Note);
  }
}

// Whether 6.2.3 lets the second-order effect be ignored, and Cm ηns by 6.2.4.
void SecondOrderLines(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const CapacityClauses& c = s.edition.capacityClauses;
  const clause::Compression& k = v.c;
  r.Append("N / (fc A) ＝ %1.0f/(%1.1f×%1.0f) ＝ %1.3f，i ＝ h / √12 ＝ %1.1f mm，lc / i ＝ %1.0f/%1.1f ＝ %1.1f",
           {k.N, v.in.fc, k.A, k.axialRatio, k.i, k.l0, k.i, k.slenderness});
  if (!k.secondOrder) {
    r.Append([&] {
      return Format("M1/M2 ＝ %1.2f ≤ 0.9，N / (fc A) ≤ 0.9，lc / i ≤ 34 - 12 M1/M2 ＝ %1.1f，可不考虑轴向压力在挠曲杆件中产生的附加弯矩",
                    {k.m1Ratio, k.limit}) + Eq(c.secondOrder);
    });
    return;
  }
  const std::string why = k.m1Ratio > 0.9L    ? Format("M1/M2 ＝ %1.2f ＞ 0.9", {k.m1Ratio})
                          : k.axialRatio > 0.9L ? Format("N / (fc A) ＝ %1.3f ＞ 0.9", {k.axialRatio})
                                                : Format("lc / i ＞ 34 - 12 M1/M2 ＝ %1.1f", {k.limit});
  r.Append([&] { return why + "，应考虑轴向压力在挠曲杆件中产生的附加弯矩（混凝土规范第 " + c.secondOrder + " 条）"; });
  if (k.wall) {
    r.Append([&] { return std::string("剪力墙取 Cm ηns ＝ 1.0（混凝土规范第 ") + c.momentClause + " 条）"; });
    r.Mark(SheetBlockKind::Note);
    return;
  }
  r.Append([&] { return Format("Cm ＝ 0.7 + 0.3 M1/M2 ＝ 0.7+0.3×%1.2f ＝ %1.3f", {k.m1Ratio, k.Cm}) + Eq(c.cm); });
  const LD raw = Div(0.5L * v.in.fc * k.A, k.N);
  r.Append([&] {
    return Format("ζc ＝ 0.5 fc A / N ＝ 0.5×%1.1f×%1.0f/%1.0f ＝ %1.3f", {v.in.fc, k.A, k.N, raw}) +
           (raw > 1 ? "，取 ζc ＝ 1.0" : "") + Eq(c.zetaC);
  });
  r.Append([&] {
    return Format("ηns ＝ 1 + (lc/h)² ζc / [1300 (M2/N + ea) / h0] ＝ 1+(%1.0f/%d)²×%1.3f/[1300×(%1.1f+%1.1f)/%d] ＝ %1.3f",
                  {k.l0, v.in.section.h, k.zetaC, Div(k.M2, k.N), k.ea, s.d.h0, k.etaNs}) +
           Eq(c.etaNs);
  });
  const LD product = k.Cm * k.etaNs;
  r.Append([&] {
    return Format("Cm ηns ＝ %1.3f×%1.3f ＝ %1.3f", {k.Cm, k.etaNs, product}) + (product < 1 ? " ＜ 1.0，取 1.0" : "") +
           Format("，M ＝ Cm ηns M2 ＝ %1.3f×%1.2f ＝ %1.2f kN·m", {k.CmEtaNs, k.M2 / 1.0e6L, k.M / 1.0e6L}) +
           Eq(c.moment2);
  });
}

// e0, ea, ei and e.
void EccentricityLines(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const CapacityClauses& c = s.edition.capacityClauses;
  const clause::Compression& k = v.c;
  r.Append("e0 ＝ M / N ＝ %1.2f×10⁶/%1.0f ＝ %1.1f mm", {k.M / 1.0e6L, k.N, k.e0});
  r.Append([&] {
    return Format("ea ＝ max(20, h/30) ＝ max(20, %d/30) ＝ %1.1f mm（混凝土规范第 ", {v.in.section.h, k.ea}) + c.ea + " 条）";
  });
  r.Append([&] { return Format("ei ＝ e0 + ea ＝ %1.1f+%1.1f ＝ %1.1f mm", {k.e0, k.ea, k.ei}) + Eq(c.eiEq); });
  r.Append([&] {
    return Format("e ＝ ei + h/2 - as ＝ %1.1f+%d/2-%d ＝ %1.1f mm", {k.ei, v.in.section.h, s.d.asTens, k.e}) + Eq(c.eEq);
  });
}

// Small eccentricity: σs by eq. 6.2.8-3, at least −fy′; x at most h.
void SmallEccentricityLines(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const CapacityClauses& c = s.edition.capacityClauses;
  const clause::Compression& k = v.c;
  const clause::FlexureInputs& in = v.in;
  r.Append([&] {
    return "σs ＝ fy (ξ - β1) / (ξb - β1)" + Eq(c.sigmaS) + "，代入后对 N 的作用点取矩重解 x：";
  });
  if (k.atCompressionYield) {
    r.Append("σs ＜ -fy′，取 σs ＝ -fy′ ＝ -%1.0f N/mm²，重解得 x ＝ %1.1f mm", {in.fyPrime, k.beyondH ? k.x : k.x});
  }
  if (k.beyondH) {
    r.Append("x ＞ h ＝ %d mm，取 x ＝ h，σs ＝ %1.1f N/mm²", {in.section.h, k.sigmaS});
    r.Append([&] {
      return Format("Nu ＝ α1 fc b h + fy′ As′ - σs As ＝ %1.2f×%1.1f×%d×%d+%1.0f×%1.0f-(%1.1f)×%1.0f ＝ %1.1f kN",
                    {in.alpha1, in.fc, in.section.b, in.section.h, in.fyPrime, in.AsPrime, k.sigmaS, in.As,
                     k.NuForce / kN}) +
             Eq(c.compForce);
    });
    r.Append([&] {
      return Format("Nu ＝ [α1 fc b h (h0 - h/2) + fy′ As′ (h0 - as′)] / e ＝ %1.1f kN", {k.NuMoment / kN}) +
             Eq(c.compMoment) + Format("，取较小值 Nu ＝ %1.1f kN", {k.Nu / kN});
    });
    return;
  }
  r.Append("   x ＝ %1.1f mm，ξ ＝ %1.3f，σs ＝ %1.1f N/mm²", {k.x, k.xi, k.sigmaS});
  r.Append([&] {
    return Format("Nu ＝ α1 fc b x + fy′ As′ - σs As ＝ %1.2f×%1.1f×%d×%1.1f+%1.0f×%1.0f-(%1.1f)×%1.0f ＝ %1.1f kN",
                  {in.alpha1, in.fc, in.section.b, k.x, in.fyPrime, in.AsPrime, k.sigmaS, in.As, k.Nu / kN}) +
           Eq(c.compForce);
  });
}

// x, the eccentricity's case, σs and Nu of 6.2.17.
void CompressionDepthLines(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const CapacityClauses& c = s.edition.capacityClauses;
  const clause::Compression& k = v.c;
  const clause::FlexureInputs& in = v.in;
  r.Append([&] {
    return std::string("由混凝土规范式 ") + c.compForce + "、" + c.compMoment +
           " 对 N 的作用点取矩（σs ＝ fy），e′ ＝ e - h0 + as′ ＝ " + Format("%1.1f mm：", {k.ePrime});
  });
  r.Append(" α1 fc b x (e - h0 + x/2) ＝ fy As e - fy′ As′ e′");
  r.Append("   x ＝ %1.1f mm", {k.xLarge});
  const LD xiLarge = Div(k.xLarge, in.h0);
  r.Append([&] {
    return Format("ξ ＝ x / h0 ＝ %1.1f/%d ＝ %1.3f", {k.xLarge, s.d.h0, xiLarge}) + (k.large ? " ≤ " : " ＞ ") +
           Format("ξb ＝ %1.3f，", {in.xiB}) + (k.large ? "大偏心受压" : "小偏心受压") + "（混凝土规范第 " +
           c.compClause + " 条）";
  });
  if (k.large) {
    if (in.AsPrime > 0) {
      r.Append([&] {
        return Format("x ＝ %1.1f mm", {k.x}) + (k.belowTwoAs ? " ＜ " : " ≥ ") +
               Format("2as′ ＝ 2×%d ＝ %d mm", {s.d.asComp, 2 * s.d.asComp}) + Eq(c.twoAs);
      });
    }
    if (k.belowTwoAs) {
      r.Append([&] {
        return "x ＜ 2as′，按混凝土规范第 " + std::string(c.belowTwoAs) + " 条，以 N e′ 代替 M：" +
               Format("Nu ＝ fy As (h0 - as′) / e′ ＝ %1.0f×%1.0f×(%d-%d)/%1.1f ＝ %1.1f kN",
                      {in.fy, in.As, s.d.h0, s.d.asComp, k.ePrime, k.Nu / kN});
      });
      return;
    }
    r.Append([&] {
      return Format("Nu ＝ α1 fc b x + fy′ As′ - fy As ＝ %1.2f×%1.1f×%d×%1.1f+%1.0f×%1.0f-%1.0f×%1.0f ＝ %1.1f kN",
                    {in.alpha1, in.fc, in.section.b, k.x, in.fyPrime, in.AsPrime, in.fy, in.As, k.Nu / kN}) +
             Eq(c.compForce);
    });
    return;
  }
  SmallEccentricityLines(s, v);
}

// The far side when N > fc b h (eq. 6.2.17-5), and the axial capacity of
// 6.2.15 with every longitudinal bar.
void FarSideAndAxialLines(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const CapacityClauses& c = s.edition.capacityClauses;
  const clause::Compression& k = v.c;
  const clause::FlexureInputs& in = v.in;
  if (k.far) {
    r.Append([&] {
      return Format("γ0 N ＞ fc b h ＝ %1.1f×%d×%d ＝ %1.1f kN，e′ ＝ h/2 - as′ - (e0 - ea) ＝ %1.1f mm",
                    {in.fc, in.section.b, in.section.h, in.fc * in.section.b * in.section.h / kN, k.eFar}) +
             Eq(c.farE);
    });
    r.Append([&] {
      return Format("Nu′ ＝ [fc b h (h0′ - h/2) + fy′ As (h0′ - as)] / e′ ＝ [%1.1f×%d×%d×(%1.0f-%d/2)+%1.0f×%1.0f×(%1.0f-%d)]/%1.1f ＝ %1.1f kN",
                    {in.fc, in.section.b, in.section.h, k.h0Far, in.section.h, in.fyPrime, in.As, k.h0Far,
                     s.d.asTens, k.eFar, k.NuFar / kN}) +
             Eq(c.farSide);
    });
  }
  r.Append([&] {
    return Format("垂直于弯矩作用平面：l0 / b ＝ %1.0f/%d ＝ %1.2f，φ ＝ %1.3f", {k.l0, in.section.b, k.l0OverB, k.phi}) +
           Table(c.axial);
  });
  r.Append([&] {
    return std::string(k.netArea ? "ρ′ ＞ 3%，A 取 A - As′；" : "") +
           Format("Nu,φ ＝ 0.9 φ (fc A + fy′ As′) ＝ 0.9×%1.3f×(%1.1f×%1.0f+%1.0f×%1.0f) ＝ %1.1f kN",
                  {k.phi, in.fc, k.Aaxial, in.fyPrime, k.AsTotal, k.NuAxial / kN}) +
           Eq(c.axial) + "，As′ 取全部纵向钢筋";
  });
}

// Axial tension, or eccentric tension of small or large eccentricity.
void TensionLines(Sheet& s, const Capacity& v) {
  Report& r = s.r;
  const CapacityClauses& c = s.edition.capacityClauses;
  const clause::Tension& t = v.t;
  const clause::FlexureInputs& in = v.in;
  const int32_t h = in.section.h;
  if (t.axial) {
    r.Append([&] {
      return Format("Nu ＝ fy (As + As′) ＝ %1.0f×(%1.0f+%1.0f) ＝ %1.1f kN", {in.fy, in.As, in.AsPrime, t.Nu / kN}) +
             Eq(c.axialTension) + "，As 取全部纵向钢筋";
    });
    return;
  }
  r.Append([&] {
    return Format("e0 ＝ M / N ＝ %1.1f mm", {t.e0}) + (t.large ? " ＞ " : " ≤ ") +
           Format("h/2 - as ＝ %d/2-%d ＝ %1.1f mm，", {h, s.d.asTens, h / 2.0L - in.as}) +
           (t.large ? "大偏心受拉" : "小偏心受拉") + "（混凝土规范第 " + c.tensionClause + " 条）";
  });
  if (!t.large) {
    r.Append("e ＝ h/2 - e0 - as ＝ %1.1f mm，e′ ＝ e0 + h/2 - as′ ＝ %1.1f mm", {t.e, t.ePrime});
    if (t.nearCounts) {
      r.Append([&] {
        return Format("Nu ＝ fy As′ (h0 - as′) / e ＝ %1.0f×%1.0f×(%d-%d)/%1.1f ＝ %1.1f kN",
                      {in.fy, in.AsPrime, s.d.h0, s.d.asComp, t.e, t.NuNear / kN}) + Eq(c.tensionNear);
      });
    }
    r.Append([&] {
      return Format("Nu ＝ fy As (h0′ - as) / e′ ＝ %1.0f×%1.0f×(%1.0f-%d)/%1.1f ＝ %1.1f kN",
                    {in.fy, in.As, t.h0Prime, s.d.asTens, t.ePrime, t.NuFar / kN}) + Eq(c.tensionFar);
    });
    return;
  }
  r.Append("e ＝ e0 - h/2 + as ＝ %1.1f mm，e′ ＝ e0 + h/2 - as′ ＝ %1.1f mm", {t.e, t.ePrime});
  r.Append([&] {
    return std::string("由混凝土规范式 ") + c.tensionForce + "、" + c.tensionMoment +
           Format("：α1 fc b x (h0 + e - x/2) ＝ fy As e - fy′ As′ (e + h0 - as′)，x ＝ %1.1f mm", {t.x});
  });
  r.Append([&] {
    return Format("ξ ＝ x / h0 ＝ %1.3f", {t.xi}) + (t.over ? " ＞ " : " ≤ ") + Format("ξb ＝ %1.3f", {in.xiB}) +
           Eq(c.xLimit);
  });
  if (in.AsPrime > 0 && !t.over) {
    r.Append([&] {
      return Format("x ＝ %1.1f mm", {t.x}) + (t.belowTwoAs ? " ＜ " : " ≥ ") +
             Format("2as′ ＝ 2×%d ＝ %d mm", {s.d.asComp, 2 * s.d.asComp}) + Eq(c.twoAs);
    });
  }
  if (t.belowTwoAs) {
    r.Append([&] {
      return "x ＜ 2as′，按混凝土规范式 " + std::string(c.tensionFar) + "：" +
             Format("Nu ＝ fy As (h0′ - as) / e′ ＝ %1.0f×%1.0f×(%1.0f-%d)/%1.1f ＝ %1.1f kN",
                    {in.fy, in.As, t.h0Prime, s.d.asTens, t.ePrime, t.Nu / kN});
    });
  } else if (t.over) {
    r.Append([&] {
      return Format("取 x ＝ ξb h0 ＝ %1.1f mm：Nu ＝ [α1 fc b x (h0 - x/2) + fy′ As′ (h0 - as′)] / e ＝ %1.1f kN",
                    {in.xiB * in.h0, t.Nu / kN}) + Eq(c.tensionMoment);
    });
  } else {
    r.Append([&] {
      return Format("Nu ＝ fy As - fy′ As′ - α1 fc b x ＝ %1.0f×%1.0f-%1.0f×%1.0f-%1.2f×%1.1f×%d×%1.1f ＝ %1.1f kN",
                    {in.fy, in.As, in.fyPrime, in.AsPrime, in.alpha1, in.fc, in.section.b, t.x, t.Nu / kN}) +
             Eq(c.tensionForce);
    });
  }
}

}  // namespace

void AxialCapacityStep(Sheet& s, const Capacity& v) {
  CapacityHeading(s, v);
  DesignValueLines(s, v);
  CapacityMaterials(s, v);
  if (v.loadCase != AxialTension) BlockFactors(s, v);
  SectionAndBars(s, v);
  if (v.loadCase == EccentricCompression) {
    SecondOrderLines(s, v);
    EccentricityLines(s, v);
    CompressionDepthLines(s, v);
    FarSideAndAxialLines(s, v);
  } else {
    TensionLines(s, v);
  }
  const CapacityResult res = clause::CapacityResultOf(v);
  s.r.Append([&] {
    const bool ok = res.verdict == Verdict::Ok;
    const int digits = VerdictValueDigits(res.gammaN, res.Nu, 1.0e3);
    return Format("γ0 N ＝ %1.1f×", {res.gamma0}) + FormatFixed(res.Nd / 1.0e3, 1, digits) + " ＝ " +
           FormatFixed(res.gammaN / 1.0e3, 1, digits) + " kN" + (ok ? " ≤ " : " ＞ ") + "Nu ＝ " +
           FormatFixed(res.Nu / 1.0e3, 1, digits) + " kN" + (ok ? "，满足要求" : "，不满足要求");
  });
  s.r.MarkVerdict(res.verdict == Verdict::Ok);
  RequiredSteel(s, v);
  s.d.capacity = res;
}

}  // namespace crackcheck::clause_sheet
