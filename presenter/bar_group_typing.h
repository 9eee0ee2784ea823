// SPDX-License-Identifier: MIT
// Typing into a bar-group list (ComboBox6, 7, 8, items such as "3Φ20") picks
// a group by its digits: the count then the diameter, with or without a
// separator in between, so "320", "3x20", "3*20" and "3Φ20" all pick 3Φ20 and
// "3x2" the first 3Φ2…. Each window feeds it the keys of its list.
#pragma once

#include <string>
#include <vector>

namespace crackcheck {

// The row whose digits are `digits` exactly, else the first row whose digits
// begin with them, else -1 (also for no digits).
int FindBarGroup(const std::vector<std::string>& items, const std::string& digits);

// Whether a key takes part in the search: a digit, or a separator that may
// stand between the count and the diameter (x X * × Φ φ).
bool IsBarGroupKey(char32_t key);

// The keys typed so far into one list.
class BarGroupSearch {
 public:
  // One key of the search (IsBarGroupKey); `continues` when it follows the
  // previous one within the keyboard input interval, else the search starts
  // anew. A search that matches nothing starts again from its last key.
  // Returns the row to pick, or -1 when nothing matches (a separator alone,
  // digits no item has); the key belongs to the search either way.
  int Type(const std::vector<std::string>& items, char32_t key, bool continues);
  // Another key (not IsBarGroupKey) ends the search.
  void Reset() { typed_.clear(); }

 private:
  std::u32string typed_;
};

}  // namespace crackcheck
