// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace crackcheck {

struct FormState;

// One bar arrangement: up to three groups n × Φd from the bar list, the largest
// diameter first (the order of the running sum that gives As). A group with
// count 0 is empty.
struct BarArrangement {
  std::array<int32_t, 3> count{0, 0, 0};
  std::array<int32_t, 3> diameter{0, 0, 0};

  int32_t Bars() const { return count[0] + count[1] + count[2]; }
  // The item texts of the three bar lists, "" for an empty group.
  std::array<std::string, 3> Items() const;
  // "4Φ20 + 2Φ16".
  std::string Text() const;
};

// Sets the three bar lists of `state` to the arrangement.
void ApplyArrangement(FormState& state, const BarArrangement& bars);

}  // namespace crackcheck
