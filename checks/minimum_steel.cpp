// SPDX-License-Identifier: MIT
#include "checks/minimum_steel.h"

#include <algorithm>

#include "checks/clause_formulas.h"
#include "runtime/arith.h"

namespace crackcheck {

MinimumSteel MinimumSteelOf(const DesignData& d, int32_t loadCase) {
  const clause::Section section = clause::SectionOf(d);

  MinimumSteel m;
  bool large = loadCase == Bending;
  if (loadCase == EccentricTension) {
    const long double e0 = clause::E0(d.Mk, d.Nk);
    large = e0 > clause::CentroidHeight(section) - d.asTens;
  }
  m.areaRule = large ? MinimumSteelArea::LessCompressionFlange : MinimumSteelArea::Whole;
  m.area = clause::GrossArea(section) - (large ? clause::TopOverhang(section) : 0);
  m.halfOfAs = loadCase == AxialTension;
  m.steel = m.halfOfAs ? d.As / 2.0L : static_cast<long double>(d.As);
  m.rho = Div(m.steel, m.area);
  m.fromStrengths = loadCase != EccentricCompression;
  m.rhoMin = 0.002L;
  if (m.fromStrengths) {
    m.strengthRatio = Div(0.45L * d.ft, static_cast<long double>(d.fy));
    m.rhoMin = std::max(m.rhoMin, m.strengthRatio);
  }
  return m;
}

}  // namespace crackcheck
