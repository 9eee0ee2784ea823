// SPDX-License-Identifier: MIT
// The members the benchmarks of many members share: every load case and
// section type, three editions, five heights, 3Φ20.
#pragma once

#include <string>
#include <vector>

#include "design/form_items.h"
#include "design/form_state.h"

namespace crackcheck::bench {

inline std::vector<FormState> Members(int count) {
  std::vector<FormState> members;
  for (int i = 0; i < count; ++i) {
    FormState state;
    state.Edit10 = "L" + std::to_string(i + 1);
    state.ComboBox1 = i % 4;
    state.ComboBox4 = (i / 4) % 4;
    state.ComboBoxCode = i % 3;
    state.Edit3 = std::to_string(400 + 50 * (i % 5));
    SelectBarItem(state, 0, 1 + 14 * 2 + 7);  // 3Φ20
    members.push_back(state);
  }
  return members;
}

}  // namespace crackcheck::bench
