// SPDX-License-Identifier: MIT
#include "design/bar_arrangement.h"

#include <algorithm>

#include "design/form_items.h"
#include "design/form_state.h"

namespace crackcheck {

int32_t BarArrangement::BarSpacing() const {
  int groups = 0;
  int32_t s = 0;
  for (int g = 0; g < 3; ++g) {
    if (spacing[g] > 0) {
      ++groups;
      s = spacing[g];
    }
  }
  return groups > 1 ? s / groups : s;
}

std::array<std::string, 3> BarArrangement::Items() const {
  std::array<std::string, 3> items;
  for (int g = 0; g < 3; ++g) {
    if (spacing[g] > 0) {
      items[g] = BarSpacingText(diameter[g], spacing[g]);
    } else if (count[g] > 0) {
      items[g] = BarGroupText(count[g], diameter[g]);
    }
  }
  return items;
}

std::string BarArrangement::Text() const {
  if (BarSpacing() == 0) return BarGroupsText(count.data(), diameter.data());
  // The diameters by spacing, smallest first as drawings write them.
  std::string text;
  for (int g = 2; g >= 0; --g) {
    if (spacing[g] > 0) text += (text.empty() ? "Φ" : "/Φ") + std::to_string(diameter[g]);
  }
  return text + "@" + std::to_string(BarSpacing());
}

void ApplyArrangement(FormState& state, const BarArrangement& bars) {
  // A group by spacing, or of more bars than the list holds ("10Φ10"),
  // stands as its text.
  const auto texts = bars.Items();
  for (int g = 0; g < 3; ++g) {
    if (texts[g].empty()) {
      SelectBarItem(state, g, 0);
    } else {
      SelectBarText(state, g, texts[g]);
    }
  }
}

}  // namespace crackcheck
