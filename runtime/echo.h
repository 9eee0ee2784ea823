// SPDX-License-Identifier: MIT
// A value repeated in a message ("unknown key '…'"), kept short: a file or an
// argument may hold a megabyte where a word was expected.
#pragma once

#include <cstddef>
#include <string>

namespace crackcheck {

inline constexpr size_t kMaxEchoedCharacters = 80;

// The first 80 characters of UTF-8 text followed by "…" when there are more;
// the text as it is otherwise. Counts characters by their lead bytes, so a cut
// never splits one (bytes that are not UTF-8 count one each).
inline std::string Echoed(const std::string& text) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters++ == kMaxEchoedCharacters) return text.substr(0, i) + "…";
  }
  return text;
}

}  // namespace crackcheck
