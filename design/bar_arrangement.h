// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace crackcheck {

struct FormState;

// One bar arrangement: up to three groups n × Φd from the bar list, the largest
// diameter first (the order of the running sum that gives As). A group with
// count 0 and spacing 0 is empty. A slab's or a wall's arrangement is by
// spacing: one group Φd@s, or two diameters alternating at s, each group
// then at 2s (Φ12/Φ14@150 is Φ14@300 + Φ12@300).
struct BarArrangement {
  std::array<int32_t, 3> count{0, 0, 0};
  std::array<int32_t, 3> diameter{0, 0, 0};
  std::array<int32_t, 3> spacing{0, 0, 0};  // of a group by spacing, else 0

  int32_t Bars() const { return count[0] + count[1] + count[2]; }
  // The spacing between neighbouring bars of an arrangement by spacing (150
  // for Φ12/Φ14@150); 0 for one by count.
  int32_t BarSpacing() const;
  // The item texts of the three bar lists, "" for an empty group.
  std::array<std::string, 3> Items() const;
  // "4Φ20 + 2Φ16", "Φ12@150", "Φ12/Φ14@150".
  std::string Text() const;
};

// Sets the three bar lists of `state` to the arrangement.
void ApplyArrangement(FormState& state, const BarArrangement& bars);

}  // namespace crackcheck
