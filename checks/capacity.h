// SPDX-License-Identifier: MIT
// The normal-section capacity of the clause editions without a sheet: the
// member in bending (6.2.10, 6.2.11, 6.2.14), in eccentric compression
// (6.2.3 to 6.2.5, 6.2.8, 6.2.15, 6.2.17), in axial tension (6.2.22) or in
// eccentric tension (6.2.23), and the steel its design values need. Every
// value is extended precision, unrounded; part (4) of the sheet
// (capacity_sheet.cpp, capacity_axial_sheet.cpp) prints this record, the
// suggestion search takes its result.
#pragma once

#include <optional>

#include "checks/capacity_formulas.h"
#include "design/code_edition.h"
#include "design/design_data.h"

namespace crackcheck {
namespace clause {

// Eccentric compression at the design N and M2.
struct Compression {
  long double N = 0, M2 = 0, m1Ratio = 1;
  long double A = 0, axialRatio = 0, i = 0, slenderness = 0, limit = 0;
  bool secondOrder = false;  // 6.2.3 did not let it be ignored
  bool wall = false;         // a wall: Cm ηns taken as 1.0 (6.2.4)
  long double Cm = 1, zetaC = 1, etaNs = 1, CmEtaNs = 1, M = 0;
  long double e0 = 0, ea = 0, ei = 0, e = 0, ePrime = 0;  // e′: N to the compression bars' resultant
  long double xLarge = 0;      // x with σs = fy
  bool large = false;          // ξ ≤ ξb
  bool belowTwoAs = false;     // large, As′ > 0, x < 2as′, e′ > 0: Nu by 6.2.14 with N e′
  bool atCompressionYield = false;  // small: σs reached −fy′
  bool beyondH = false;        // small: x > h, taken as h
  long double x = 0, xi = 0, sigmaS = 0;
  long double NuForce = 0, NuMoment = 0;  // x = h: eq. 6.2.17-1 and 6.2.17-2
  long double Nu = 0;
  bool far = false;            // small eccentricity with N > fc b h: eq. 6.2.17-5
  long double eFar = 0, h0Far = 0, NuFar = 0;
  long double l0 = 0, l0OverB = 0, phi = 1, AsTotal = 0, Aaxial = 0, NuAxial = 0;
  bool netArea = false;        // ρ′ > 3 %: A − As′ in 6.2.15
};

// Axial or eccentric tension.
struct Tension {
  long double N = 0, M = 0, e0 = 0;
  bool axial = false, large = false;
  long double e = 0, ePrime = 0, h0Prime = 0;
  long double NuNear = 0, NuFar = 0;  // small: eq. 6.2.23-1 (As′), 6.2.23-2 (As)
  bool nearCounts = false;            // e > 0: eq. 6.2.23-1 bounds N
  long double x = 0, xi = 0;
  bool over = false, belowTwoAs = false;
  long double Nu = 0;
};

// The steel the design values need; nothing where no As suffices.
struct Requirement {
  std::optional<long double> As, AsNoComp, AsComp;
};

struct CapacityDetail {
  LoadCase loadCase = Bending;
  FlexureInputs in;
  long double beta1 = 0, epsilonCu = 0, gamma0 = 0;
  int32_t fcuk = 0;
  long double Md = 0, Nd = 0;  // on the strip
  double gammaG = 0;           // the basic combination's γG that governed; 0 when typed
  Flexure f;
  Compression c;
  Tension t;
  Requirement req;
  long double Nu = 0;          // the capacity N is checked against (the least of eccentric compression's)
};

// The capacity of a member that passed the clause editions' input checks
// with ChecksCapacity true.
CapacityDetail CapacityDetailOf(const DesignData& d, const CodeEdition& edition);

// The record the sheet, --json, the batch and the suggestions read.
CapacityResult CapacityResultOf(const CapacityDetail& v);

}  // namespace clause

// The capacity of the member without a sheet (the suggestion search).
CapacityResult ComputeCapacity(const DesignData& d, const CodeEdition& edition);

}  // namespace crackcheck
