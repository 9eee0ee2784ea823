// SPDX-License-Identifier: MIT
#include "checks/centroid.h"

#include "design/section.h"
#include "runtime/arith.h"

namespace crackcheck {
namespace {

constexpr const char* kTitle = "截面重心到受压区或受拉较小边纵向钢筋合力点的距离 ys＇";

// ys = h - 0.5 N / D - as', with N the doubled first moment of the area about
// the lower edge and D the area, both 32-bit integer sums.
int32_t CentroidDistance(const DesignData& d, int32_t N, int32_t D) {
  return RoundInt((d.h - Div(0.5L * N, D)) - d.asComp);
}

long double HalfWebArea(const DesignData& d) { return (d.b * 0.5L) * d.h; }

void Rectangle(Report& r) {
  DesignData& d = r.data;
  d.Ate = StoreDouble(HalfWebArea(d));
  r.Append("      Ate ＝0.5* b * h ＝ 0.5*%d*%d ＝ %10.0fmm", {d.b, d.h, d.Ate});
  // The half is applied to b first: (0.5 b)(h h) / (b h).
  d.ys = RoundInt((d.h - Div((0.5L * d.b) * Mul32(d.h, d.h), Mul32(d.b, d.h))) - d.asComp);
  r.Append(kTitle);
  r.Append(" ys ＝ h - 0.5 * b * h ^ 2 / (b * h) - as＇ =　");
  r.Append("    ＝ %d - 0.5 * %d * %d ^ 2 / (%d * %d) - %d = %d mm",
           {d.h, d.b, d.h, d.b, d.h, d.asComp, d.ys});
}

void T(Report& r) {
  DesignData& d = r.data;
  const int32_t N = Add32(Mul32(Mul32(d.b, d.h), d.h),
                          Mul32(Mul32(Sub32(d.bfTop, d.b), Sub32(Mul32(2, d.h), d.hfTop)), d.hfTop));
  const int32_t D = Add32(Mul32(d.bfTop, d.hfTop), Mul32(d.b, Sub32(d.h, d.hfTop)));
  d.ys = CentroidDistance(d, N, D);
  d.Ate = StoreDouble(HalfWebArea(d) + TopOverhang(d));
  r.Append("      Ate ＝0.5* b * h + (bf\" - b) * hf\" ＝ 0.5*%d*%d+(%d-%d)*%d ＝ %10.0f",
           {d.b, d.h, d.bfTop, d.b, d.hfTop, d.Ate});
  r.Append(kTitle);
  r.Append(" ys ＝h - 0.5 * [b * h ^ 2 + (bf＇ - b) * (2 * h - hf＇) * hf＇] ");
  r.Append("       / [bf＇ * hf＇ + b * (h - hf＇)] - as＇　");
  r.Append("    ＝%d - 0.5 * [%d * %d ^ 2 + (%d - %d) * (2 * %d - %d) * %d] ",
           {d.h, d.b, d.h, d.bfTop, d.b, d.h, d.hfTop, d.hfTop});
  r.Append("       / [%d＇ * %d＇ + %d * (%d - %d＇)] - %d＇= %d　mm",
           {d.bfTop, d.hfTop, d.b, d.h, d.hfTop, d.asComp, d.ys});
}

void InvertedT(Report& r) {
  DesignData& d = r.data;
  d.Ate = StoreDouble(HalfWebArea(d) + BottomOverhang(d));
  const int32_t N = Add32(Mul32(Mul32(d.b, d.h), d.h),
                          Mul32(BottomOverhang(d), d.hfBottom));
  const int32_t D = Add32(Mul32(d.b, Sub32(d.h, d.hfBottom)), Mul32(d.bfBottom, d.hfBottom));
  d.ys = CentroidDistance(d, N, D);
  r.Append(kTitle);
  r.Append("ys ＝ h - 0.5*[b * h^2 + (bf - b) * hf^2] / [b*(h - hf) + bf * hf] - as＇");
  r.Append("　 ＝ %d - 0.5*[%d * %d^2 + (%d - %d) * %d^2] / [%d*(%d - %d) + %d * %d] - %d = %d mm",
           {d.h, d.b, d.h, d.bfBottom, d.b, d.hfBottom, d.b, d.h, d.hfBottom, d.bfBottom,
            d.hfBottom, d.asComp, d.ys});
  // For this type the area line comes last.
  r.Append("      Ate ＝ 0.5* b * h + (bf - b) * hf ＝ 0.5*%d*%d+(%d-%d)*%d ＝ %10.0f",
           {d.b, d.h, d.bfBottom, d.b, d.hfBottom, d.Ate});
}

void I(Report& r) {
  DesignData& d = r.data;
  const int32_t N = Add32(
      Add32(Mul32(Mul32(d.b, d.h), d.h), Mul32(BottomOverhang(d), d.hfBottom)),
      Mul32(Mul32(Sub32(d.bfTop, d.b), Sub32(Mul32(2, d.h), d.hfTop)), d.hfTop));
  const int32_t D = Add32(Add32(Mul32(d.bfTop, d.hfTop), Mul32(d.b, Sub32(Sub32(d.h, d.hfBottom), d.hfTop))),
                          Mul32(d.bfBottom, d.hfBottom));
  d.ys = CentroidDistance(d, N, D);
  d.Ate = StoreDouble((HalfWebArea(d) + BottomOverhang(d)) + TopOverhang(d));
  r.Append("      Ate ＝0.5* b * h + (bf - b) * hf + (bf\" - b) * hf\" ＝ 0.5*%d*%d+(%d-%d)*%d +(%d-%d)*%d＝ %10.0f",
           {d.b, d.h, d.bfBottom, d.b, d.hfBottom, d.bfTop, d.b, d.hfTop, d.Ate});
  r.Append(kTitle);
  r.Append("ys = h - 0.5 * [b * h ^ 2 + (bf - b) * hf ^ 2 + (bf＇ - b) * (2 * h- hf＇) * hf＇]");
  r.Append("   = [bf＇ * hf＇ + b * (h - hf - Hf＇) + bf * hf] - as＇");
  r.Append("   =%d - 0.5 * [%d * %d ^ 2 + (%d - %d) * %d ^ 2 + (%d - %d) * (2 * %d- %d) * %d]",
           {d.h, d.b, d.h, d.bfBottom, d.b, d.hfBottom, d.bfTop, d.b, d.h, d.hfTop, d.hfTop});
  r.Append("   =[%d * %d + %d * (%d- %d- %d) + %d * %d] - %d = %d mm＇",
           {d.bfTop, d.hfTop, d.b, d.h, d.hfBottom, d.hfTop, d.bfBottom, d.hfBottom, d.asComp, d.ys});
}

}  // namespace

void CentroidAteLines(Report& r) {
  switch (r.data.sectionType) {
    case Rectangular: Rectangle(r); break;
    case TBeam: T(r); break;
    case InvertedTBeam: InvertedT(r); break;
    case IBeam: I(r); break;
    default: break;
  }
}

void EccentricLoadLines(Report& r) {
  DesignData& d = r.data;
  r.Append("按荷载效应的标准组合计算的轴向力值 Nk ＝ %10.2fkN·m", {d.Nk});
  r.Append("按荷载效应的标准组合计算的弯矩值 Mk ＝ %10.2fkN·m", {d.Mk});
  d.e0 = RoundInt(Div(d.Mk * 1000.0L, d.Nk));
  r.Append("轴向力对截面重心的偏心距为 eo = %d ", {d.e0});
}

void EccentricityLine(Report& r) {
  DesignData& d = r.data;
  d.ePrime = Add32(d.e0, d.ys);
  r.Append("轴向拉力作用点至受压区或受拉较小边纵向钢筋合力点的距离 e＇= ys + eo = %d", {d.ePrime});
}

}  // namespace crackcheck
