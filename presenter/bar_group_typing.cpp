// SPDX-License-Identifier: MIT
#include "presenter/bar_group_typing.h"

namespace crackcheck {

namespace {

std::string DigitsOf(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

std::string DigitsOf(const std::u32string& keys) {
  std::string digits;
  for (char32_t c : keys) {
    if (c >= U'0' && c <= U'9') digits += static_cast<char>(c);
  }
  return digits;
}

}  // namespace

int FindBarGroup(const std::vector<std::string>& items, const std::string& digits) {
  if (digits.empty()) return -1;
  int prefix = -1;
  for (int row = 0; row < static_cast<int>(items.size()); ++row) {
    const std::string item = DigitsOf(items[row]);
    if (item == digits) return row;
    if (prefix < 0 && item.compare(0, digits.size(), digits) == 0) prefix = row;
  }
  return prefix;
}

bool IsBarGroupKey(char32_t key) {
  return (key >= U'0' && key <= U'9') || key == U'x' || key == U'X' || key == U'*' || key == U'×' ||
         key == U'Φ' || key == U'φ';
}

int BarGroupSearch::Type(const std::vector<std::string>& items, char32_t key, bool continues) {
  if (!continues) typed_.clear();
  typed_ += key;
  int row = FindBarGroup(items, DigitsOf(typed_));
  if (row < 0 && typed_.size() > 1) {
    typed_ = std::u32string(1, key);
    row = FindBarGroup(items, DigitsOf(typed_));
  }
  return row;
}

}  // namespace crackcheck
