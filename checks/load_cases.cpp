// SPDX-License-Identifier: MIT
#include "checks/load_cases.h"

#include "design/form_items.h"

namespace crackcheck {

const std::vector<LoadCaseEntry>& LoadCases() {
  // The list order is not the order of the checks' discussion: item 1 is
  // eccentric compression, item 2 axial tension. The texts and words are the
  // list's (design/form_items.h).
  static const std::vector<LoadCaseEntry> cases = [] {
    const auto& names = LoadCaseNames();
    return std::vector<LoadCaseEntry>{
        {Bending, names[0].item, names[0].word, kBendingItems},
        {EccentricCompression, names[1].item, names[1].word, kEccentricCompressionItems},
        {AxialTension, names[2].item, names[2].word, kAxialTensionItems},
        {EccentricTension, names[3].item, names[3].word, kEccentricTensionItems},
    };
  }();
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
