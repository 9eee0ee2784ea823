// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "design/design_data.h"

namespace crackcheck {

// Which flanges a section type has: the upper flange bf′ × hf′ (T and I) and
// the lower flange bf × hf (inverted T and I).
struct SectionFlanges {
  bool top;
  bool bottom;
};

// The flanges of a SectionType value, nothing outside 1 to 4.
std::optional<SectionFlanges> FlangesOf(int32_t sectionType);

// The overhangs of the flanges, (bf′ − b)·hf′ and (bf − b)·hf, in 32-bit
// integers that raise "Integer overflow" rather than wrap.
int32_t TopOverhang(const DesignData& d);
int32_t BottomOverhang(const DesignData& d);

}  // namespace crackcheck
