// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crackcheck {

// The user-defined character with the code page 936 bytes AA B1 (U+E010), which
// the report writes right after "N/mm" as its superscript two: the code point,
// and its UTF-8 bytes as the report lines hold them.
inline constexpr char32_t UserCharAAB1CodePoint = 0xE010;
inline constexpr char kUserCharAAB1Bytes[] = {static_cast<char>(0xE0 | (UserCharAAB1CodePoint >> 12)),
                                              static_cast<char>(0x80 | ((UserCharAAB1CodePoint >> 6) & 0x3F)),
                                              static_cast<char>(0x80 | (UserCharAAB1CodePoint & 0x3F)), '\0'};
inline constexpr const char* UserCharAAB1 = kUserCharAAB1Bytes;

// A report line for a file that any editor shows: U+E010 written as the real
// superscript two "²".
std::string WithSuperscriptTwo(std::string_view line);

// The report as a UTF-8 text file: every line with its superscript two and
// ended with LF.
std::string ReportFileBytes(const std::vector<std::string>& lines);

}  // namespace crackcheck
