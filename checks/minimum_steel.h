// SPDX-License-Identifier: MIT
// The minimum reinforcement ratio of the tension steel: GB 50010-2010 8.5.1
// and its table 8.5.1 (GB 50010-2002 9.5.1, table 9.5.1, the same rule for
// beams). One arithmetic for the clause sheets' line and the bar search.
#pragma once

#include <cstdint>

#include "design/design_data.h"

namespace crackcheck {

// The area A the ratio is taken on (table 8.5.1 notes 4 and 5; 2002 note 3).
enum class MinimumSteelArea : int32_t {
  // Bending and large eccentric tension: the whole section less the
  // compression flange's overhangs (bf′ − b)·hf′.
  LessCompressionFlange,
  // Axial tension, small eccentric tension and eccentric compression: the
  // whole section.
  Whole,
};

// Which row or note of the table gives ρmin: MinimumSteelRule (design/design_data.h).

struct MinimumSteel {
  MinimumSteelRule rule = MinimumSteelRule::OneSide;
  long double floor = 0.002L;  // the rule's fixed value, a fraction
  MinimumSteelArea areaRule = MinimumSteelArea::Whole;
  // Axial tension: the bars stand round the section and "one side" (note 6;
  // 2002 note 4) is one of two opposite faces, which holds half of As.
  bool halfOfAs = false;
  // ρmin of the table's row: 0.20 % for one side of a compressed member,
  // max(0.20 %, 45 ft/fy %) for the tension side of the other members.
  bool fromStrengths = false;
  long double area = 0;      // A, mm²
  long double steel = 0;     // As, or As/2 for axial tension, mm²
  long double rho = 0;       // steel / A, a fraction
  long double rhoMin = 0;    // a fraction
  long double strengthRatio = 0;  // 45 ft/fy / 100, when fromStrengths
  bool Met() const { return rho >= rhoMin; }
};

// The check for the member of `data` (section, load case, As, Mk, Nk, ft, fy)
// under `loadCase`. Eccentric tension is large when e0 = Mk/Nk lies beyond
// the tension steel's resultant, yc − as from the centroid (2010 6.2.23, 2002
// 7.4.2). Note 1 of the table does not apply to one side: it raises the whole
// steel of compressed members for C60 and above. The slabs' rule lowers the
// ratio of slabs in bending, cantilevers excepted, to max(0.15 %, 45 ft/fy %):
// with 400 and 500 MPa steel in GB 50010-2010 (table 8.5.1 note 2), with
// 500 MPa steel in the 2024 edition after GB 55008-2021 4.4.6; a slab
// resting on the ground takes 0.15 % (8.5.2); GB 50010-2002 keeps its table
// for both. A division by zero raises the run-time error of Div.
MinimumSteel MinimumSteelOf(const DesignData& data, int32_t loadCase);

}  // namespace crackcheck
