// SPDX-License-Identifier: MIT
// The normal-section capacity of the clause editions as a record, without a
// sheet: bending (GB 50010-2010 6.2.10, 6.2.11, 6.2.14), eccentric
// compression (6.2.3 to 6.2.5, 6.2.8, 6.2.15, 6.2.17), axial tension
// (6.2.22), eccentric tension (6.2.23), and the steel the design values need.
#include <algorithm>
#include <cmath>

#include "checks/capacity.h"
#include "runtime/arith.h"

namespace crackcheck {
namespace clause {
namespace {

using LD = long double;

// fc, fy, fy′, α1, β1, εcu, ξb, the section and its bars.
CapacityDetail MaterialsOf(const DesignData& d) {
  CapacityDetail v;
  const CapacityInputs& ci = d.capacityInputs;
  v.loadCase = static_cast<LoadCase>(d.loadCase);
  v.gamma0 = ImportanceFactor(ci.safetyClass);
  v.in.fc = ci.fc.value_or(0);
  v.in.fy = d.fy;
  v.in.fyPrime = ci.fyPrime.value_or(0);
  v.fcuk = CubeStrength(d.concreteGrade);
  v.in.alpha1 = Alpha1(v.fcuk);
  v.beta1 = Beta1(v.fcuk);
  v.in.beta1 = v.beta1;
  v.epsilonCu = UltimateStrain(v.fcuk);
  v.in.xiB = RelativeBalancedDepth(v.beta1, v.in.fy, d.Es, v.epsilonCu);
  v.in.section = SectionOf(d);
  v.in.h0 = d.h0;
  v.in.as = d.asTens;
  v.in.asPrime = d.asComp;
  v.in.As = d.steelArea;
  v.in.AsPrime = ci.barsCompArea ? *ci.barsCompArea : static_cast<LD>(ci.asCompArea);
  return v;
}

// x of M = α1 fc bw x (h0 − x/2) + rest: nothing when the concrete cannot
// give M (the root of h0² − 2 M / (α1 fc bw) is imaginary).
bool DepthFor(const FlexureInputs& in, LD bw, LD M, LD& x) {
  const LD radicand = in.h0 * in.h0 - Div(2.0L * M, in.alpha1 * in.fc * bw);
  if (!(radicand >= 0)) return false;
  x = in.h0 - std::sqrt(radicand);
  return true;
}

// As for γ0 M of a member in bending with As′ given (0 for none), the
// compression flange counted (6.2.10, 6.2.11, 6.2.14).
std::optional<LD> BendingAs(const FlexureInputs& in, LD M, LD AsPrime) {
  const Section& s = in.section;
  LD bw = s.b, overhang = 0, overhangMoment = 0;
  const LD barsMoment = in.fyPrime * AsPrime * (in.h0 - in.asPrime);
  if (CompressionFlange(s)) {
    const LD flangeMoment = in.alpha1 * in.fc * s.bfTop * s.hfTop * (in.h0 - s.hfTop / 2.0L);
    if (M <= flangeMoment + barsMoment) {
      bw = s.bfTop;
    } else {
      overhang = in.alpha1 * in.fc * static_cast<LD>(s.bfTop - s.b) * s.hfTop;
      overhangMoment = overhang * (in.h0 - s.hfTop / 2.0L);
    }
  }
  LD x = 0;
  if (!DepthFor(in, bw, M - barsMoment - overhangMoment, x) || x > in.xiB * in.h0) return std::nullopt;
  if (AsPrime > 0 && x < 2.0L * in.asPrime) return Div(M, in.fy * (in.h0 - in.asPrime));
  return Div(in.alpha1 * in.fc * bw * x + overhang + in.fyPrime * AsPrime, in.fy);
}

// The compression bars a member in bending needs whose concrete alone cannot
// give γ0 M: x = ξb h0 (the textbooks' 双筋截面设计).
LD BendingAsPrime(const FlexureInputs& in, LD M) {
  const Section& s = in.section;
  const LD x = in.xiB * in.h0;
  LD concrete = in.alpha1 * in.fc * s.b * x * (in.h0 - x / 2.0L);
  if (CompressionFlange(s)) {
    concrete += in.alpha1 * in.fc * static_cast<LD>(s.bfTop - s.b) * s.hfTop * (in.h0 - s.hfTop / 2.0L);
  }
  return std::max(0.0L, Div(M - concrete, in.fyPrime * (in.h0 - in.asPrime)));
}

Requirement BendingRequirement(const FlexureInputs& in, LD M) {
  Requirement q;
  q.As = BendingAs(in, M, in.AsPrime);
  q.AsNoComp = BendingAs(in, M, 0);
  // Compression bars count only above the tension bars (h0 − as′ > 0).
  if (!q.AsNoComp && in.h0 > in.asPrime) q.AsComp = BendingAsPrime(in, M);
  return q;
}

// e0 = M/N with M = Cm ηns M2 when 6.2.3 asks for it (6.2.4), ea, ei, e.
void Eccentricity(const DesignData& d, const FlexureInputs& in, Compression& c) {
  const Section& s = in.section;
  c.A = static_cast<LD>(s.b) * s.h;
  c.axialRatio = Div(c.N, in.fc * c.A);
  c.i = RadiusOfGyration(s.h);
  c.l0 = d.l0;
  c.slenderness = Div(c.l0, c.i);
  c.limit = SlendernessLimit(c.m1Ratio);
  c.ea = AccidentalEccentricity(s.h);
  c.secondOrder = !SecondOrderIgnored(d.capacityInputs.m1Ratio, c.axialRatio, c.slenderness);
  c.wall = d.kind == MemberKind::Wall;
  if (c.secondOrder && !c.wall) {
    c.Cm = Cm(c.m1Ratio);
    c.zetaC = ZetaC(in.fc, c.A, c.N);
    c.etaNs = EtaNs(c.M2, c.N, c.ea, d.h0, c.l0, s.h, c.zetaC);
    c.CmEtaNs = std::max(1.0L, c.Cm * c.etaNs);
  }
  c.M = c.CmEtaNs * c.M2;
  c.e0 = Div(c.M, c.N);
  c.ei = c.e0 + c.ea;
  c.e = c.ei + s.h / 2.0L - in.as;
  c.ePrime = c.e - in.h0 + in.asPrime;
}

// σs at x: fy in large eccentricity, 6.2.8 in small, at least −fy′.
void SmallEccentricity(const FlexureInputs& in, Compression& c) {
  const LD k = in.alpha1 * in.fc * in.section.b;
  const LD slope = Div(in.fy, (in.xiB - in.beta1) * in.h0);
  LD x = c.xLarge;
  LargerRoot(k / 2.0L, k * (c.e - in.h0) - slope * in.As * c.e,
             in.fyPrime * in.AsPrime * c.ePrime + in.fy * in.As * c.e * Div(in.beta1, in.xiB - in.beta1), x);
  c.sigmaS = SigmaSLinear(in, x);
  if (c.sigmaS < -in.fyPrime) {
    c.atCompressionYield = true;
    c.sigmaS = -in.fyPrime;
    LargerRoot(k / 2.0L, k * (c.e - in.h0), in.fyPrime * in.AsPrime * c.ePrime + in.fyPrime * in.As * c.e, x);
  }
  c.x = x;
  const LD h = in.section.h;
  if (x > h) {
    c.beyondH = true;
    c.x = h;
    c.sigmaS = std::max(-in.fyPrime, SigmaSLinear(in, h));
    c.NuForce = k * h + in.fyPrime * in.AsPrime - c.sigmaS * in.As;
    c.NuMoment = Div(k * h * (in.h0 - h / 2.0L) + in.fyPrime * in.AsPrime * (in.h0 - in.asPrime), c.e);
    c.Nu = std::min(c.NuForce, c.NuMoment);
  } else {
    c.Nu = k * c.x + in.fyPrime * in.AsPrime - c.sigmaS * in.As;
  }
}

// Nu at the eccentricity e (eq. 6.2.17-1, 6.2.17-2): x from the moments
// about N's line of action, large or small eccentricity by ξb.
void CompressionCapacity(const FlexureInputs& in, Compression& c) {
  const LD k = in.alpha1 * in.fc * in.section.b;
  LD x = 0;
  if (!LargerRoot(k / 2.0L, k * (c.e - in.h0), in.fyPrime * in.AsPrime * c.ePrime - in.fy * in.As * c.e, x)) x = 0;
  c.xLarge = x;
  c.large = x <= in.xiB * in.h0;
  if (c.large) {
    c.x = x;
    c.sigmaS = in.fy;
    c.belowTwoAs = in.AsPrime > 0 && x < 2.0L * in.asPrime && c.ePrime > 0;
    c.Nu = c.belowTwoAs ? Div(in.fy * in.As * (in.h0 - in.asPrime), c.ePrime)
                        : k * x + in.fyPrime * in.AsPrime - in.fy * in.As;
  } else {
    SmallEccentricity(in, c);
  }
  c.xi = Div(c.x, in.h0);
}

// The far side of a small eccentricity when N > fc b h (eq. 6.2.17-5).
void FarSide(const FlexureInputs& in, long double gammaN, Compression& c) {
  const Section& s = in.section;
  c.far = !c.large && gammaN > in.fc * s.b * s.h;
  if (!c.far) return;
  c.eFar = s.h / 2.0L - in.asPrime - (c.e0 - c.ea);
  c.h0Far = s.h - in.asPrime;
  c.far = c.eFar > 0;
  if (!c.far) return;
  c.NuFar = Div(in.fc * s.b * s.h * (c.h0Far - s.h / 2.0L) + in.fyPrime * in.As * (c.h0Far - in.as), c.eFar);
}

// 0.9 φ (fc A + fy′ As′) with every longitudinal bar, φ by l0/b (6.2.15).
void AxialCapacity(const FlexureInputs& in, Compression& c) {
  const Section& s = in.section;
  c.l0OverB = Div(c.l0, static_cast<LD>(s.b));
  c.phi = StabilityFactor(c.l0OverB);
  c.AsTotal = in.As + in.AsPrime;
  c.Aaxial = c.A;
  c.netArea = Div(c.AsTotal, c.A) > 0.03L;
  if (c.netArea) c.Aaxial = c.A - c.AsTotal;
  c.NuAxial = 0.9L * c.phi * (in.fc * c.Aaxial + in.fyPrime * c.AsTotal);
}

Compression CompressionAt(const DesignData& d, const FlexureInputs& in, LD gamma0, LD N, LD M2) {
  Compression c;
  c.N = N;
  c.M2 = M2;
  c.m1Ratio = d.capacityInputs.m1Ratio;
  Eccentricity(d, in, c);
  CompressionCapacity(in, c);
  FarSide(in, gamma0 * N, c);
  AxialCapacity(in, c);
  return c;
}

// The least capacity of eccentric compression: 6.2.17, 6.2.17-5, 6.2.15.
LD LeastCompression(const Compression& c) {
  LD nu = std::min(c.Nu, c.NuAxial);
  if (c.far) nu = std::min(nu, c.NuFar);
  return nu;
}

// As for γ0 N at e with As′ given: x from the moments about As (eq.
// 6.2.17-2), then eq. 6.2.17-1 with σs of x.
std::optional<LD> CompressionAs(const FlexureInputs& in, const Compression& c, LD N, LD AsPrime) {
  const LD k = in.alpha1 * in.fc * in.section.b;
  LD x = 0;
  if (!DepthFor(in, in.section.b, N * c.e - in.fyPrime * AsPrime * (in.h0 - in.asPrime), x)) return std::nullopt;
  if (x <= in.xiB * in.h0) {
    if (AsPrime > 0 && x < 2.0L * in.asPrime) {
      return c.ePrime > 0 ? Div(N * c.ePrime, in.fy * (in.h0 - in.asPrime)) : 0.0L;
    }
    return std::max(0.0L, Div(k * x + in.fyPrime * AsPrime - N, in.fy));
  }
  if (x > in.section.h) return std::nullopt;
  const LD sigma = std::max(-in.fyPrime, SigmaSLinear(in, x));
  const LD rest = k * x + in.fyPrime * AsPrime - N;
  if (sigma > 0) return rest >= 0 ? std::optional<LD>(Div(rest, sigma)) : std::nullopt;
  if (sigma < 0) return rest <= 0 ? Div(rest, sigma) : 0.0L;
  return rest >= 0 ? std::optional<LD>(0.0L) : std::nullopt;
}

Requirement CompressionRequirement(const FlexureInputs& in, const Compression& c, LD N) {
  Requirement q;
  q.As = CompressionAs(in, c, N, in.AsPrime);
  q.AsNoComp = CompressionAs(in, c, N, 0);
  return q;
}

// Axial tension N ≤ fy As with every bar (6.2.22); eccentric tension, small
// (e0 ≤ h/2 − as) or large eccentricity (6.2.23).
Tension TensionAt(const FlexureInputs& in, bool axial, LD N, LD M) {
  Tension t;
  t.N = N;
  t.axial = axial;
  if (axial) {
    t.Nu = in.fy * (in.As + in.AsPrime);
    return t;
  }
  const Section& s = in.section;
  t.M = M;
  t.e0 = Div(M, N);
  t.large = t.e0 > s.h / 2.0L - in.as;
  t.h0Prime = s.h - in.asPrime;
  if (!t.large) {
    t.e = s.h / 2.0L - t.e0 - in.as;
    t.ePrime = t.e0 + s.h / 2.0L - in.asPrime;
    t.nearCounts = t.e > 0;
    t.NuFar = Div(in.fy * in.As * (t.h0Prime - in.as), t.ePrime);
    t.NuNear = t.nearCounts ? Div(in.fy * in.AsPrime * (in.h0 - in.asPrime), t.e) : 0;
    t.Nu = t.nearCounts ? std::min(t.NuNear, t.NuFar) : t.NuFar;
    return t;
  }
  t.e = t.e0 - s.h / 2.0L + in.as;
  t.ePrime = t.e0 + s.h / 2.0L - in.asPrime;
  const LD k = in.alpha1 * in.fc * s.b;
  // α1 fc b x (h0 + e − x/2) = fy As e − fy′ As′ (e + h0 − as′): the smaller root.
  const LD rhs = in.fy * in.As * t.e - in.fyPrime * in.AsPrime * (t.e + in.h0 - in.asPrime);
  const LD radicand = (in.h0 + t.e) * (in.h0 + t.e) - Div(2.0L * rhs, k);
  t.x = radicand >= 0 ? in.h0 + t.e - std::sqrt(radicand) : in.h0 + t.e;
  t.xi = Div(t.x, in.h0);
  t.over = t.xi > in.xiB;
  t.belowTwoAs = !t.over && in.AsPrime > 0 && t.x < 2.0L * in.asPrime;
  if (t.belowTwoAs) {
    t.Nu = Div(in.fy * in.As * (t.h0Prime - in.as), t.ePrime);
  } else {
    const LD x = t.over ? in.xiB * in.h0 : t.x;
    t.Nu = t.over ? Div(k * x * (in.h0 - x / 2.0L) + in.fyPrime * in.AsPrime * (in.h0 - in.asPrime), t.e)
                  : in.fy * in.As - in.fyPrime * in.AsPrime - k * x;
  }
  return t;
}

// As for γ0 N in tension with As′ given (0 for none).
std::optional<LD> TensionAs(const FlexureInputs& in, const Tension& t, LD N, LD AsPrime) {
  if (t.axial) return std::max(0.0L, Div(N, in.fy) - AsPrime);
  if (!t.large) return Div(N * t.ePrime, in.fy * (t.h0Prime - in.as));
  LD x = 0;
  if (!DepthFor(in, in.section.b, N * t.e - in.fyPrime * AsPrime * (in.h0 - in.asPrime), x) ||
      x > in.xiB * in.h0) {
    return std::nullopt;
  }
  if (AsPrime > 0 && x < 2.0L * in.asPrime) return Div(N * t.ePrime, in.fy * (t.h0Prime - in.as));
  return Div(N + in.alpha1 * in.fc * in.section.b * x + in.fyPrime * AsPrime, in.fy);
}

Requirement TensionRequirement(const FlexureInputs& in, const Tension& t, LD N) {
  Requirement q;
  q.As = TensionAs(in, t, N, in.AsPrime);
  q.AsNoComp = TensionAs(in, t, N, 0);
  // Small eccentricity: the far bars As′ by eq. 6.2.23-1.
  if (!t.axial && !t.large && t.e > 0) q.AsComp = Div(N * t.e, in.fy * (in.h0 - in.asPrime));
  return q;
}

// The design values on the strip: typed, or the basic combination's.
void DesignValues(const DesignData& d, CapacityDetail& v, bool favourable) {
  const CapacityInputs& ci = d.capacityInputs;
  const double md = favourable ? *ci.mdFavourable : ci.md.value_or(0);
  const double nd = favourable ? *ci.ndFavourable : ci.nd.value_or(0);
  v.Md = OnStrip(static_cast<LD>(md) * 1000000.0L, d.kind, d.b);
  v.Nd = OnStrip(static_cast<LD>(nd) * 1000.0L, d.kind, d.b);
  v.gammaG = ci.mdFavourable ? (favourable ? 1.0 : 1.3) : 0.0;
}

// Eccentric compression at one pair of design values.
void CompressionOf(const DesignData& d, CapacityDetail& v) {
  v.c = CompressionAt(d, v.in, v.gamma0, v.Nd, v.Md);
  v.Nu = LeastCompression(v.c);
  v.req = CompressionRequirement(v.in, v.c, v.gamma0 * v.Nd);
}

}  // namespace

CapacityDetail CapacityDetailOf(const DesignData& d, const CodeEdition& edition) {
  (void)edition;
  CapacityDetail v = MaterialsOf(d);
  DesignValues(d, v, false);
  switch (v.loadCase) {
    case Bending:
      v.f = FlexuralCapacity(v.in);
      v.req = BendingRequirement(v.in, v.gamma0 * v.Md);
      break;
    case EccentricCompression: {
      CompressionOf(d, v);
      // The basic combination with the permanent action favourable (γG =
      // 1.0, GB 55001-2021 3.1.13) governs when it uses more of Nu.
      if (d.capacityInputs.mdFavourable && d.capacityInputs.ndFavourable) {
        CapacityDetail w = v;
        DesignValues(d, w, true);
        if (w.Nd > 0) {
          CompressionOf(d, w);
          if (Div(w.gamma0 * w.Nd, w.Nu) > Div(v.gamma0 * v.Nd, v.Nu)) v = w;
        }
      }
      break;
    }
    case AxialTension:
    case EccentricTension:
      v.t = TensionAt(v.in, v.loadCase == AxialTension, v.Nd, v.Md);
      v.Nu = v.t.Nu;
      v.req = TensionRequirement(v.in, v.t, v.gamma0 * v.Nd);
      break;
  }
  return v;
}

namespace {
std::optional<double> Stored(const std::optional<long double>& value) {
  if (!value) return std::nullopt;
  return StoreDouble(*value);
}
}  // namespace

CapacityResult CapacityResultOf(const CapacityDetail& v) {
  CapacityResult res;
  res.loadCase = v.loadCase;
  res.fc = StoreDouble(v.in.fc);
  res.fy = StoreDouble(v.in.fy);
  res.fyPrime = StoreDouble(v.in.fyPrime);
  res.alpha1 = StoreDouble(v.in.alpha1);
  res.beta1 = StoreDouble(v.beta1);
  res.epsilonCu = StoreDouble(v.epsilonCu);
  res.xiB = StoreDouble(v.in.xiB);
  res.gamma0 = StoreDouble(v.gamma0);
  res.Md = StoreDouble(v.Md);
  res.flanged = CompressionFlange(v.in.section);
  res.AsRequired = Stored(v.req.As);
  res.AsRequiredNoComp = Stored(v.req.AsNoComp);
  res.AsCompRequired = Stored(v.req.AsComp);
  res.gammaG = v.gammaG;
  if (v.loadCase == Bending) {
    res.b = StoreDouble(v.f.bw);
    res.x = StoreDouble(v.f.x);
    res.xi = StoreDouble(v.f.xi);
    res.zone = v.f.zone;
    res.overReinforced = v.f.overReinforced;
    res.belowTwoAs = v.f.belowTwoAs;
    res.Mu = StoreDouble(v.f.Mu);
    res.gammaM = StoreDouble(v.gamma0 * v.Md);
    res.verdict = VerdictOf(res.gammaM, res.Mu);
    return res;
  }
  res.b = v.in.section.b;
  res.Nd = StoreDouble(v.Nd);
  res.gammaN = StoreDouble(v.gamma0 * v.Nd);
  res.Nu = StoreDouble(v.Nu);
  res.NuSection = StoreDouble(v.loadCase == EccentricCompression ? v.c.Nu : v.t.Nu);
  if (v.loadCase == EccentricCompression) {
    const Compression& c = v.c;
    res.M2 = StoreDouble(c.M2);
    res.m1Ratio = StoreDouble(c.m1Ratio);
    res.secondOrder = c.secondOrder;
    res.slenderness = StoreDouble(c.slenderness);
    res.slendernessLimit = StoreDouble(c.limit);
    res.axialRatio = StoreDouble(c.axialRatio);
    res.Cm = StoreDouble(c.Cm);
    res.zetaC = StoreDouble(c.zetaC);
    res.etaNs = StoreDouble(c.etaNs);
    res.CmEtaNs = StoreDouble(c.CmEtaNs);
    res.M = StoreDouble(c.M);
    res.e0 = StoreDouble(c.e0);
    res.ea = StoreDouble(c.ea);
    res.ei = StoreDouble(c.ei);
    res.e = StoreDouble(c.e);
    res.largeEccentricity = c.large;
    res.x = StoreDouble(c.x);
    res.xi = StoreDouble(c.xi);
    res.belowTwoAs = c.belowTwoAs;
    res.sigmaS = StoreDouble(c.sigmaS);
    res.phi = StoreDouble(c.phi);
    res.NuAxial = StoreDouble(c.NuAxial);
    res.NuFar = c.far ? StoreDouble(c.NuFar) : 0.0;
  } else {
    const Tension& t = v.t;
    res.M = StoreDouble(t.M);
    res.e0 = StoreDouble(t.e0);
    res.e = StoreDouble(t.e);
    res.largeEccentricity = t.large;
    res.x = StoreDouble(t.x);
    res.xi = StoreDouble(t.xi);
    res.overReinforced = t.over;
    res.belowTwoAs = t.belowTwoAs;
  }
  res.verdict = VerdictOf(res.gammaN, res.Nu);
  return res;
}

}  // namespace clause

CapacityResult ComputeCapacity(const DesignData& d, const CodeEdition& edition) {
  return clause::CapacityResultOf(clause::CapacityDetailOf(d, edition));
}

}  // namespace crackcheck
