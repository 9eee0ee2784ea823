// SPDX-License-Identifier: MIT
#include "design/section.h"

#include "runtime/arith.h"

namespace crackcheck {

std::optional<SectionFlanges> FlangesOf(int32_t sectionType) {
  switch (sectionType) {
    case Rectangular: return SectionFlanges{false, false};
    case TBeam: return SectionFlanges{true, false};
    case InvertedTBeam: return SectionFlanges{false, true};
    case IBeam: return SectionFlanges{true, true};
    default: return std::nullopt;
  }
}

int32_t TopOverhang(const DesignData& d) { return Mul32(Sub32(d.bfTop, d.b), d.hfTop); }
int32_t BottomOverhang(const DesignData& d) { return Mul32(Sub32(d.bfBottom, d.b), d.hfBottom); }

}  // namespace crackcheck
