// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace crackcheck {

// The user-defined character with the code page 936 bytes AA B1 (U+E010), which
// the report writes right after "N/mm" as its superscript two.
inline constexpr const char* UserCharAAB1 = "\xEE\x80\x90";

// A report line for a file that any editor shows: U+E010 written as the real
// superscript two "²".
std::string WithSuperscriptTwo(std::string_view line);

}  // namespace crackcheck
