// SPDX-License-Identifier: MIT
#include "checks/load_cases.h"

namespace crackcheck {

const std::vector<LoadCaseEntry>& LoadCases() {
  // The list order is not the order of the checks' discussion: item 1 is
  // eccentric compression, item 2 axial tension.
  static const std::vector<LoadCaseEntry> cases = {
      {Bending, "受弯", "bending", kBendingItems},
      {EccentricCompression, "偏心受压", "eccentric-compression", kEccentricCompressionItems},
      {AxialTension, "轴心受拉", "axial-tension", kAxialTensionItems},
      {EccentricTension, "偏心受拉", "eccentric-tension", kEccentricTensionItems},
  };
  return cases;
}

const LoadCaseEntry* FindLoadCase(int32_t loadCase) {
  for (const LoadCaseEntry& entry : LoadCases()) {
    if (entry.id == loadCase) return &entry;
  }
  return nullptr;
}

const std::vector<std::string>& LoadCaseItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> list;
    for (const LoadCaseEntry& entry : LoadCases()) list.push_back(entry.item);
    return list;
  }();
  return items;
}

}  // namespace crackcheck
