// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace crackcheck {

// Integer conversion of an edit text: optional leading blanks, an optional sign
// and decimal digits, nothing after them, within the 32-bit range. Anything else
// raises "'<text>' is not a valid integer value" with the text as typed.
int32_t StrToInt(const std::string& text);

// Floating conversion: optional blanks around an optional sign, digits with an
// optional fraction after '.', and an optional exponent. The decimal value is
// rounded correctly to the extended type; a text that is not such a number, or
// whose magnitude is beyond even the extended range, raises
// "'<text>' is not a valid floating point value". Storing the result into a
// double field is the caller's step (StoreDouble), which may overflow.
long double StrToFloat(const std::string& text);

// Decimal digits of an integer, with a leading minus sign when negative.
std::string IntToStr(int32_t value);

}  // namespace crackcheck
