// SPDX-License-Identifier: MIT
#pragma once

#include "checks/report.h"

namespace crackcheck {

// The area-and-centroid step of both eccentric checks: sets Ate (half the web
// area plus the overhangs of the flanges the section has) and ys (centroid to
// the resultant of the upper steel, rounded half to even), and appends their
// lines in the order of the section type.
void CentroidAteLines(Report& r);

// The load lines of both eccentric checks: Nk, Mk and e0 = Mk·1000 / Nk.
void EccentricLoadLines(Report& r);

// e' = e0 + ys, the preamble both eccentric checks start with.
void EccentricityLine(Report& r);

}  // namespace crackcheck
