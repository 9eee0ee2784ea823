// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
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

// One character in code page 936, or nothing when the code page does not hold
// it. Each program passes its system's converter (os::Cp936Of, or the window
// toolkit's).
using Cp936Encoder = std::function<std::optional<std::string>(char32_t)>;

// Text in code page 936 (GBK). Both superscript twos, the established report's
// U+E010 and the clause editions' U+00B2, are written as AA B1, the bytes the
// report's "N/mm²" has always had in GBK: U+00B2 itself is not in code page
// 936, and the user-defined area is not mapped by every converter. Every LF
// becomes `lineEnd`.
struct GbkText {
  std::string bytes;       // the text in code page 936, when nothing is missing
  size_t line = 0;         // else the line (from 1) of the first character it lacks
  char32_t character = 0;  // that character; 0 when the line is not UTF-8
  bool ok() const { return line == 0; }
};
GbkText GbkOf(std::string_view text, const Cp936Encoder& encode, std::string_view lineEnd = "\n");

// The report as a GBK text file, as both windows save it and the command line
// writes it with --encoding gbk: each line through GbkOf and ended with CR LF,
// which Windows editors of GBK text expect. A failure names the report line.
GbkText ReportGbkFileBytes(const std::vector<std::string>& lines, const Cp936Encoder& encode);

}  // namespace crackcheck
