// SPDX-License-Identifier: MIT
#include <string>

#include "checks/report.h"
#include "design/section.h"
#include "runtime/arith.h"

namespace crackcheck {
namespace {

void BendingLoadLines(Report& r) {
  r.Append("按荷载效应的标准组合计算的弯距值 Mk ＝ %10.2fkN·m", {r.data.Mk});
}

// Ate = 0.5 b h, plus the lower flange overhang for the inverted T and the I
// section; the upper flange of a T never enters it.
void BendingAteLines(Report& r) {
  DesignData& d = r.data;
  switch (d.sectionType) {
    case Rectangular:
    case TBeam:
      d.Ate = StoreDouble((d.b * 0.5L) * d.h);
      r.Append("      Ate ＝ 0.5 * b * h ＝ 0.5*%d*%d ＝ %10.0fmm", {d.b, d.h, d.Ate});
      break;
    case InvertedTBeam:
    case IBeam:
      d.Ate = StoreDouble((d.b * 0.5L) * d.h + BottomOverhang(d));
      r.Append("      Ate ＝ 0.5 * b * h + (bf - b) * hf ＝ 0.5*%d*%d+(%d-%d)*%d ＝ %10.0f",
               {d.b, d.h, d.bfBottom, d.b, d.hfBottom, d.Ate});
      break;
    default:
      break;
  }
}

// σsk = Mk / (0.87 h0 As), GB 50010 eq. 8.1.3-3.
void BendingStressLines(Report& r) {
  DesignData& d = r.data;
  r.Append("受弯：σsk ＝ Mk / (0.87 * ho * As) ");
  const long double m = d.Mk * 1000000.0L;
  d.sigmaSk = StoreDouble(Div(m, (d.h0 * 0.87L) * d.As));
  r.Append(std::string("σsk ＝ %10.0f/(0.87*%d*%d) ＝ %4.0fN/mm") + UserCharAAB1,
           {m, d.h0, d.As, d.sigmaSk});
}

}  // namespace

const CaseItems kBendingItems = {
    BendingLoadLines,
    BendingAteLines,
    NoLines,
    BendingStressLines,
};

}  // namespace crackcheck
