// SPDX-License-Identifier: MIT
#include <string>

#include "checks/report.h"
#include "design/section.h"
#include "runtime/arith.h"

namespace crackcheck {
namespace {

// The axial force is printed with the unit text "kN·m" as the report has it.
void AxialLoadLines(Report& r) {
  r.Append("按荷载效应的标准组合计算的轴向力值 Nk ＝ %10.2fkN·m", {r.data.Nk});
}

// Ate is the gross area of the section, summed in 32-bit integers; no line: it
// shows in the ρte line.
void AxialAteLines(Report& r) {
  DesignData& d = r.data;
  switch (d.sectionType) {
    case Rectangular:
      d.Ate = Mul32(d.b, d.h);
      break;
    case TBeam:
      d.Ate = Add32(Mul32(d.b, d.h), TopOverhang(d));
      break;
    case InvertedTBeam:
      d.Ate = Add32(Mul32(d.b, d.h), BottomOverhang(d));
      break;
    case IBeam:
      d.Ate = Add32(Add32(Mul32(d.b, d.h), TopOverhang(d)), BottomOverhang(d));
      break;
    default:
      break;
  }
}

// σsk = Nk / As, GB 50010 eq. 8.1.3-1.
void AxialStressLines(Report& r) {
  DesignData& d = r.data;
  r.Append("轴心受拉：σsk ＝ Nk / As  ");
  const long double n = d.Nk * 1000.0L;
  d.sigmaSk = StoreDouble(Div(n, d.As));
  r.Append(std::string("σsk ＝ %10.0f/%d ＝ %4.0fN/mm") + UserCharAAB1, {n, d.As, d.sigmaSk});
}

}  // namespace

const CaseItems kAxialTensionItems = {
    AxialLoadLines,
    AxialAteLines,
    NoLines,
    AxialStressLines,
};

}  // namespace crackcheck
