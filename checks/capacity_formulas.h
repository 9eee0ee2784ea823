// SPDX-License-Identifier: MIT
// The normal-section flexural capacity of the clause editions, one function
// each, in extended precision with nothing rounded: GB 50010-2010 (2015 and
// 2024 revisions) 6.2.1, 6.2.6, 6.2.7, 6.2.10, 6.2.11 and 6.2.14; GB
// 50010-2002 7.1.2 to 7.1.4, 7.2.1, 7.2.2 and 7.2.5, which give the same
// formulas. Lengths in mm, areas in mm², stresses in N/mm², moments in N·mm.
// The sheet (capacity_sheet.cpp) strings them together.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "checks/clause_formulas.h"
#include "design/design_data.h"
#include "runtime/arith.h"

namespace crackcheck::clause {

// The cube strength fcu,k of a grade "C30" (30), 0 for a text that is none.
inline int32_t CubeStrength(const char* grade) {
  if (grade == nullptr || grade[0] != 'C') return 0;
  int32_t v = 0;
  for (const char* p = grade + 1; *p >= '0' && *p <= '9'; ++p) v = v * 10 + (*p - '0');
  return v;
}

// εcu = 0.0033 − (fcu,k − 50) × 10⁻⁵, at most 0.0033 (2010 eq. 6.2.1-5).
inline long double UltimateStrain(int32_t fcuk) {
  return std::min(0.0033L, 0.0033L - static_cast<long double>(fcuk - 50) * 1.0e-5L);
}

// α1: 1.0 up to C50, 0.94 at C80, linear between (2010 6.2.6).
inline long double Alpha1(int32_t fcuk) {
  if (fcuk <= 50) return 1.0L;
  return 1.0L - Div(0.06L * static_cast<long double>(std::min(fcuk, 80) - 50), 30.0L);
}

// β1: 0.8 up to C50, 0.74 at C80, linear between (2010 6.2.6).
inline long double Beta1(int32_t fcuk) {
  if (fcuk <= 50) return 0.8L;
  return 0.8L - Div(0.06L * static_cast<long double>(std::min(fcuk, 80) - 50), 30.0L);
}

// ξb = β1 / (1 + fy / (Es εcu)) (2010 eq. 6.2.7-1).
inline long double RelativeBalancedDepth(long double beta1, long double fy, long double Es, long double epsilonCu) {
  return Div(beta1, 1.0L + Div(fy, Es * epsilonCu));
}

// What the flexural capacity is computed from: the section and its bars.
struct FlexureInputs {
  Section section;
  long double h0 = 0, asPrime = 0;       // as′: the compression bars' resultant to the compression edge
  long double As = 0, AsPrime = 0;       // tension and compression steel areas
  long double fc = 0, fy = 0, fyPrime = 0, alpha1 = 0, xiB = 0;
  long double beta1 = 0;                 // σs of 6.2.8 and members under an axial force
  long double as = 0;                    // the tension steel's resultant to its edge
};

// The compression flange counts when the section has one at the top (T, I);
// an inverted T's or an I section's bottom flange lies in tension and the
// section counts as b × h.
inline bool CompressionFlange(const Section& s) { return s.flanges.top; }

// fy As ≤ α1 fc bf′ hf′ + fy′ As′: the neutral axis within the flange, the
// section computed as the rectangle bf′ × h (2010 eq. 6.2.11-1).
inline bool AxisInFlange(const FlexureInputs& in) {
  const Section& s = in.section;
  return in.fy * in.As <= in.alpha1 * in.fc * s.bfTop * s.hfTop + in.fyPrime * in.AsPrime;
}

// The flange overhang's force α1 fc (bf′ − b) hf′.
inline long double OverhangForce(const FlexureInputs& in) {
  const Section& s = in.section;
  return in.alpha1 * in.fc * static_cast<long double>(s.bfTop - s.b) * s.hfTop;
}

// x from α1 fc bw x = fy As − fy′ As′ (2010 eq. 6.2.10-2), bw being b or bf′.
inline long double DepthRectangular(const FlexureInputs& in, long double bw) {
  return Div(in.fy * in.As - in.fyPrime * in.AsPrime, in.alpha1 * in.fc * bw);
}

// x from α1 fc [b x + (bf′ − b) hf′] = fy As − fy′ As′ (2010 eq. 6.2.11-3).
inline long double DepthInWeb(const FlexureInputs& in) {
  return Div(in.fy * in.As - in.fyPrime * in.AsPrime - OverhangForce(in), in.alpha1 * in.fc * in.section.b);
}

// α1 fc bw x (h0 − x/2) + fy′ As′ (h0 − as′) (2010 eq. 6.2.10-1).
inline long double MomentRectangular(const FlexureInputs& in, long double bw, long double x) {
  return in.alpha1 * in.fc * bw * x * (in.h0 - x / 2.0L) + in.fyPrime * in.AsPrime * (in.h0 - in.asPrime);
}

// The same with the overhang's α1 fc (bf′ − b) hf′ (h0 − hf′/2) (2010 eq. 6.2.11-2).
inline long double MomentInWeb(const FlexureInputs& in, long double x) {
  const long double hf = in.section.hfTop;
  return MomentRectangular(in, in.section.b, x) + OverhangForce(in) * (in.h0 - hf / 2.0L);
}

// fy As (h0 − as′) when x < 2as′ (2010 eq. 6.2.14).
inline long double MomentBelowTwoAs(const FlexureInputs& in) { return in.fy * in.As * (in.h0 - in.asPrime); }

// The capacity as the clauses give it, every branch.
struct Flexure {
  CapacityCase zone = CapacityCase::Rectangular;
  long double bw = 0;   // the compression zone's width
  long double x = 0;    // from the equilibrium
  long double xi = 0;   // x / h0
  bool overReinforced = false;  // ξ > ξb: Mu at x = ξb h0, the most the section gives
  bool belowTwoAs = false;      // As′ > 0 and x < 2as′: Mu by 6.2.14
  long double Mu = 0;
};

inline Flexure FlexuralCapacity(const FlexureInputs& in) {
  Flexure f;
  const bool inWeb = CompressionFlange(in.section) && !AxisInFlange(in);
  f.zone = inWeb ? CapacityCase::FlangeInWeb : CapacityCase::Rectangular;
  f.bw = CompressionFlange(in.section) && !inWeb ? in.section.bfTop : in.section.b;
  f.x = inWeb ? DepthInWeb(in) : DepthRectangular(in, f.bw);
  f.xi = Div(f.x, in.h0);
  f.overReinforced = f.xi > in.xiB;
  f.belowTwoAs = !f.overReinforced && in.AsPrime > 0 && f.x < 2.0L * in.asPrime;
  if (f.belowTwoAs) {
    f.Mu = MomentBelowTwoAs(in);
    return f;
  }
  const long double x = f.overReinforced ? in.xiB * in.h0 : f.x;
  f.Mu = inWeb ? MomentInWeb(in, x) : MomentRectangular(in, f.bw, x);
  return f;
}

// γ0 of the structural safety class: 1.1, 1.0, 0.9 for 一级, 二级, 三级
// (GB 50010-2010 3.3.2, GB 55001-2021 and GB 50068-2018).
inline long double ImportanceFactor(int32_t safetyClass) {
  return safetyClass == 1 ? 1.1L : safetyClass == 3 ? 0.9L : 1.0L;
}


// ---------------------------------------------------------------------------
// Members under an axial force, rectangular sections (GB 50010-2010 6.2.3 to
// 6.2.5, 6.2.8, 6.2.15, 6.2.17, 6.2.22, 6.2.23). N in N, M in N·mm.

// The larger root of a x² + b x + c = 0 (a > 0); nothing when there is none.
inline bool LargerRoot(long double a, long double b, long double c, long double& x) {
  const long double disc = b * b - 4.0L * a * c;
  if (!(disc >= 0)) return false;
  x = Div(-b + std::sqrt(disc), 2.0L * a);
  return true;
}

// ea = max(20 mm, h/30) (2010 6.2.5).
inline long double AccidentalEccentricity(int32_t h) { return std::max(20.0L, Div(static_cast<long double>(h), 30.0L)); }

// i = h / √12 of a rectangle in the plane of bending.
inline long double RadiusOfGyration(int32_t h) { return Div(static_cast<long double>(h), std::sqrt(12.0L)); }

// 34 − 12 M1/M2 (2010 eq. 6.2.3).
inline long double SlendernessLimit(long double m1Ratio) { return 34.0L - 12.0L * m1Ratio; }

// The second-order effect may be ignored when M1/M2 ≤ 0.9, N/(fc A) ≤ 0.9
// and lc/i ≤ 34 − 12 M1/M2 (2010 6.2.3). M1/M2 is the ratio as typed, a
// double: "0.9" is at the limit.
inline bool SecondOrderIgnored(double m1Ratio, long double axialRatio, long double slenderness) {
  return m1Ratio <= 0.9 && axialRatio <= 0.9L && slenderness <= SlendernessLimit(m1Ratio);
}

// Cm = 0.7 + 0.3 M1/M2, at least 0.7 (2010 eq. 6.2.4-2).
inline long double Cm(long double m1Ratio) { return std::max(0.7L, 0.7L + 0.3L * m1Ratio); }

// ζc = 0.5 fc A / N, at most 1.0 (2010 eq. 6.2.4-4).
inline long double ZetaC(long double fc, long double A, long double N) { return std::min(1.0L, Div(0.5L * fc * A, N)); }

// ηns = 1 + (lc/h)² ζc / [1300 (M2/N + ea) / h0] (2010 eq. 6.2.4-3).
inline long double EtaNs(long double M2, long double N, long double ea, int32_t h0, long double lc, int32_t h,
                         long double zetaC) {
  const long double ratio = Div(lc, static_cast<long double>(h));
  return 1.0L + Div(ratio * ratio * zetaC, Div(1300.0L * (Div(M2, N) + ea), static_cast<long double>(h0)));
}

// σs = fy (ξ − β1) / (ξb − β1), within −fy′ and fy (2010 eq. 6.2.8-3).
inline long double SigmaSLinear(const FlexureInputs& in, long double x) {
  return Div(in.fy * (Div(x, in.h0) - in.beta1), in.xiB - in.beta1);
}

// φ of table 6.2.15 by l0/b, linear between its rows; the rows end at 50.
inline long double StabilityFactor(long double l0OverB) {
  static const long double kRatio[] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50};
  static const long double kPhi[] = {1.0L,  0.98L, 0.95L, 0.92L, 0.87L, 0.81L, 0.75L, 0.70L, 0.65L, 0.60L, 0.56L,
                                     0.52L, 0.48L, 0.44L, 0.40L, 0.36L, 0.32L, 0.29L, 0.26L, 0.23L, 0.21L, 0.19L};
  if (l0OverB <= 8) return 1.0L;
  for (int i = 1; i < 22; ++i) {
    if (l0OverB <= kRatio[i]) {
      return kPhi[i - 1] + (kPhi[i] - kPhi[i - 1]) * Div(l0OverB - kRatio[i - 1], kRatio[i] - kRatio[i - 1]);
    }
  }
  return kPhi[21];
}

}  // namespace crackcheck::clause
