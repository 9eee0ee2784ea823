// SPDX-License-Identifier: MIT
#include <string>

#include "checks/centroid.h"
#include "checks/report.h"
#include "runtime/arith.h"

namespace crackcheck {
namespace {

// σsk = Nk e' / (As (h0 - as')), GB 50010 eq. 8.1.3-2; no distinction between
// small and large eccentricity.
void TensionStressLines(Report& r) {
  DesignData& d = r.data;
  r.Append("偏心受拉：σsk ＝ Nk * e＇ / [As * (ho - as＇)]");
  const long double n = d.Nk * 1000.0L;
  d.sigmaSk = StoreDouble(Div(n * d.ePrime, Mul32(Sub32(d.h0, d.asComp), d.As)));
  r.Append(std::string("σsk ＝ %10.0f * %d / [ %d * ( %d - %d )] ＝ %4.0fN/mm") + UserCharAAB1,
           {n, d.ePrime, d.As, d.h0, d.asComp, d.sigmaSk});
}

}  // namespace

const CaseItems kEccentricTensionItems = {
    EccentricLoadLines,
    CentroidAteLines,
    EccentricityLine,
    TensionStressLines,
};

}  // namespace crackcheck
