// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace crackcheck {

// The item lists of the window's drop-down lists, in order, as UTF-8.
const std::vector<std::string>& ConcreteItems();   // ComboBox2
const std::vector<std::string>& SteelItems();      // ComboBox3, the 2002 grades
const std::vector<std::string>& SectionItems();    // ComboBox4
const std::vector<std::string>& SurfaceItems();    // ComboBox5
const std::vector<std::string>& BarGroupItems();   // ComboBox6, 7, 8: "", "1Φ6" … "6Φ40"
const std::vector<std::string>& PsiItems();        // ComboBox9
const std::vector<std::string>& EditionItems();    // ComboBoxCode
const std::vector<std::string>& EnvironmentItems();  // ComboBoxEnvironment

// The load-case list (ComboBox1): each item's text and command-line word, in
// list order (item i is LoadCase i + 1). The checks' load-case table
// (LoadCases() and LoadCaseItems() in checks/load_cases.h) names its cases by
// these.
struct LoadCaseName {
  const char* item;
  const char* word;
};
const std::vector<LoadCaseName>& LoadCaseNames();

}  // namespace crackcheck
