// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "checks/report.h"
#include "design/design_data.h"

namespace crackcheck {

// One load case: its item in the window's list (which also names the member
// kind in the report, 此构件为<item>构件), its command-line word and the
// established report's hooks.
struct LoadCaseEntry {
  LoadCase id;
  const char* item;
  const char* word;
  const CaseItems& established;
};

// The load cases in the order of the window's list (item i is LoadCase i + 1).
const std::vector<LoadCaseEntry>& LoadCases();

// The entry of a LoadCase value, or nullptr outside 1 to 4.
const LoadCaseEntry* FindLoadCase(int32_t loadCase);

// The load-case list's item texts (ComboBox1).
const std::vector<std::string>& LoadCaseItems();

}  // namespace crackcheck
