// SPDX-License-Identifier: MIT
// What the two halves of part (4) share, internal to checks/: bending
// (capacity_sheet.cpp) and the members under an axial force
// (capacity_axial_sheet.cpp) print one record, clause::CapacityDetail.
#pragma once

#include <cstdlib>
#include <string>

#include "checks/capacity.h"
#include "checks/clause_sheet.h"

namespace crackcheck::clause_sheet {

// "（混凝土规范式 6.2.10－1）".
inline std::string Eq(const char* number) { return std::string("（混凝土规范式 ") + number + "）"; }

// The digits after the point a value needs on the verdict line (in units of
// `unit`: 1e6 for kN·m, 1e3 for kN): one, more only while the demand rounds
// to the capacity as printed and differs from it.
inline int VerdictValueDigits(double demand, double capacity, double unit) {
  int digits = 1;
  while (digits < kMostVerdictDigits && demand != capacity &&
         std::strtod(FormatFixed(demand / unit, 1, digits).c_str(), nullptr) ==
             std::strtod(FormatFixed(capacity / unit, 1, digits).c_str(), nullptr)) {
    ++digits;
  }
  return digits;
}

// The heading and γ0; fc, fy and fy′; α1, β1, εcu and ξb; h0 and the bars.
void CapacityHeading(Sheet& s, const clause::CapacityDetail& v);
void CapacityMaterials(Sheet& s, const clause::CapacityDetail& v);
void BlockFactors(Sheet& s, const clause::CapacityDetail& v);
void SectionAndBars(Sheet& s, const clause::CapacityDetail& v);

// The steel the design values need, after the verdict line.
void RequiredSteel(Sheet& s, const clause::CapacityDetail& v);

// Part (4) of a member under an axial force.
void AxialCapacityStep(Sheet& s, const clause::CapacityDetail& v);

}  // namespace crackcheck::clause_sheet
