// SPDX-License-Identifier: MIT
// Typing into a bar-group list, as both windows do it: the digits pick the
// group, separators are free, a key that continues no match starts a new
// search, a pause starts one too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/form_items.h"
#include "presenter/bar_group_typing.h"

namespace crackcheck {
namespace {

int RowOf(const std::string& item) {
  const auto& items = BarGroupItems();
  for (int row = 0; row < static_cast<int>(items.size()); ++row) {
    if (items[row] == item) return row;
  }
  return -1;
}

// The row picked last after typing `keys` without a pause, -1 for none.
int Typed(const std::u32string& keys) {
  BarGroupSearch search;
  int row = -1;
  bool continues = false;
  for (char32_t key : keys) {
    if (!IsBarGroupKey(key)) {
      search.Reset();
      continues = false;
      continue;
    }
    const int picked = search.Type(BarGroupItems(), key, continues);
    if (picked >= 0) row = picked;
    continues = true;
  }
  return row;
}

TEST(BarGroupSearch, TypedGroupsOfTheBarList) {
  const struct {
    std::u32string keys;
    const char* item;  // nullptr: nothing picked
  } rows[] = {
      {U"320", "3Φ20"}, {U"3x20", "3Φ20"}, {U"3X20", "3Φ20"}, {U"3*20", "3Φ20"}, {U"3×20", "3Φ20"},
      {U"3Φ20", "3Φ20"}, {U"3φ20", "3Φ20"}, {U"216", "2Φ16"}, {U"6x40", "6Φ40"},
      // 9 begins no group: the search starts again from the next key.
      {U"9320", "3Φ20"},
      // After a key that is not part of a search, a new one.
      {U"5 320", "3Φ20"},
      {U"x", nullptr}, {U"9", nullptr},
  };
  for (const auto& row : rows) {
    const int expected = row.item ? RowOf(row.item) : -1;
    ASSERT_TRUE(!row.item || expected >= 0) << row.item;
    EXPECT_EQ(Typed(row.keys), expected) << (row.item ? row.item : "(none)");
  }
}

TEST(BarGroupSearch, ExactDigitsBeforeAPrefix) {
  const std::vector<std::string> items = {"", "1Φ16", "1Φ6", "3Φ20", "3Φ22"};
  EXPECT_EQ(FindBarGroup(items, "16"), 2);  // 1Φ6 exactly, though 1Φ16 begins with 16
  EXPECT_EQ(FindBarGroup(items, "1"), 1);   // the first that begins with 1
  EXPECT_EQ(FindBarGroup(items, "32"), 3);  // "3x2": the first 3Φ2…
  EXPECT_EQ(FindBarGroup(items, "7"), -1);
  EXPECT_EQ(FindBarGroup(items, ""), -1);   // a separator alone picks nothing
}

TEST(BarGroupSearch, APauseStartsANewSearch) {
  const std::vector<std::string> items = {"", "2Φ6", "3Φ20"};
  BarGroupSearch search;
  EXPECT_EQ(search.Type(items, U'3', false), 2);
  EXPECT_EQ(search.Type(items, U'2', false), 1);  // "2", not "32"
  EXPECT_EQ(search.Type(items, U'6', true), 1);   // "26"
}

}  // namespace
}  // namespace crackcheck
