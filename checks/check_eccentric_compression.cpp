// SPDX-License-Identifier: MIT
#include <string>

#include "checks/centroid.h"
#include "checks/report.h"
#include "design/section.h"
#include "runtime/arith.h"

namespace crackcheck {
namespace {

// e', the compression flange ratio γf' with its flange height limit, and the
// lever arm z = [0.87 - 0.12 (1 - γf') (h0 / e)²] (h - as') (GB 50010 eq.
// 8.1.3-5), used with no cap and no floor.
void CompressionPreamble(Report& r) {
  DesignData& d = r.data;
  EccentricityLine(r);
  r.Append("受压翼缘面积与腹板有效面积的比值 γf");
  if (d.sectionType == TBeam || d.sectionType == IBeam) {
    // The limit lowers the field itself; the next sketch redraw reads the
    // entered height again.
    if (d.hfTop > 0.2L * d.h0) {
      d.hfTop = RoundInt(0.2L * d.h0);
      r.Append("当 hf’ ＞ 0.2 * ho 时，取 hf’ ＝ 0.2 * %d ＝ %dmm", {d.h0, d.hfTop});
    }
    d.gammaF = StoreDouble(Div(TopOverhang(d), Mul32(d.b, d.h0)));
    r.Append("γf’ ＝ (bf’ - b) * hf’ / (b * ho) ＝ (%d-%d)*%d/(%d*%d) ＝ %1.2f　",
             {d.bfTop, d.b, d.hfTop, d.b, d.h0, d.gammaF});
  } else {
    d.gammaF = 0;
  }
  r.Append(std::string("纵向受拉钢筋合力点至截面受压区合力点的距离 z，按混凝土规范式 ") + r.edition.equations.z +
           "计算：　");
  r.Append("z ＝ [0.87 - 0.12 * (1 - γf’) * (ho / e) ^ 2] * ho’");
  const int32_t lever = Sub32(d.h, d.asComp);
  const long double q = Div(d.h0, d.ePrime);
  const long double s = q * q;
  const long double t = (1 - static_cast<long double>(d.gammaF)) * 0.12L;
  d.z = RoundInt((0.87L - s * t) * lever);
  r.Append("  ＝ [0.87-0.12*(1-%1.2f)*(%d/%d)^2]*%d ＝ %dmm　", {d.gammaF, d.h0, d.ePrime, lever, d.z});
}

// σsk = Nk (e - z) / (As z), GB 50010 eq. 8.1.3-4, in one line.
void CompressionStressLines(Report& r) {
  DesignData& d = r.data;
  const long double n = d.Nk * 1000.0L;
  d.sigmaSk = StoreDouble(Div(n * Sub32(d.ePrime, d.z), Mul32(d.As, d.z)));
  r.Append(std::string("偏心受压：σsk ＝ Nk * (e - z) / (As * z) ＝ %10.0f*(%d-%d)/%d/%d ＝ %6.0fN/mm") +
               UserCharAAB1,
           {n, d.ePrime, d.z, d.As, d.z, d.sigmaSk});
}

}  // namespace

const CaseItems kEccentricCompressionItems = {
    EccentricLoadLines,
    CentroidAteLines,
    CompressionPreamble,
    CompressionStressLines,
};

}  // namespace crackcheck
