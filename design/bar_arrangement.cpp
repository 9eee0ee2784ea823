// SPDX-License-Identifier: MIT
#include "design/bar_arrangement.h"

#include <algorithm>

#include "design/form_items.h"
#include "design/form_state.h"

namespace crackcheck {

std::array<std::string, 3> BarArrangement::Items() const {
  std::array<std::string, 3> items;
  for (int g = 0; g < 3; ++g) {
    if (count[g] > 0) items[g] = BarGroupText(count[g], diameter[g]);
  }
  return items;
}

std::string BarArrangement::Text() const { return BarGroupsText(count.data(), diameter.data()); }

void ApplyArrangement(FormState& state, const BarArrangement& bars) {
  const auto& items = BarGroupItems();
  const auto texts = bars.Items();
  for (int g = 0; g < 3; ++g) {
    const auto at = std::find(items.begin(), items.end(), texts[g]);
    SelectBarItem(state, g, at == items.end() ? 0 : static_cast<int>(at - items.begin()));
  }
}

}  // namespace crackcheck
