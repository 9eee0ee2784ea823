// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace crackcheck {

// Length of the well-formed UTF-8 sequence that starts at `at` (1 to 4), or 0
// when it is not one: a stray continuation byte, an overlong form, a
// surrogate, a value above U+10FFFF or a sequence cut by the end of the text.
size_t Utf8SequenceLength(const std::string& text, size_t at);

// Well-formed UTF-8 from end to end.
bool IsValidUtf8(const std::string& text);

// The code points of well-formed UTF-8, or nothing for text that is not.
std::optional<std::u32string> CodePointsOf(const std::string& text);

// A code point (U+0000 to U+10FFFF) as UTF-8; a surrogate comes out as its
// own three bytes, as CESU-8 would write it.
std::string Utf8Of(char32_t codePoint);

// A code point as Unicode names it: "U+00B2", "U+1F600".
std::string CodePointName(char32_t codePoint);

}  // namespace crackcheck
