// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace crackcheck {

// One value for a placeholder: %d takes a 32-bit integer, %w.pf a floating value.
// Doubles widen exactly, so every floating value is held as extended.
struct FormatArg {
  enum class Kind { Integer, Floating };
  FormatArg(int32_t value) : kind(Kind::Integer), integer(value) {}
  FormatArg(double value) : kind(Kind::Floating), floating(value) {}
  FormatArg(long double value) : kind(Kind::Floating), floating(value) {}

  Kind kind;
  int32_t integer = 0;
  long double floating = 0.0L;
};

// A parsed placeholder: %d, or %w.pf with its width and precision.
struct FormatSpec {
  enum class Type {
    Decimal,  // 'd': a 32-bit integer, no field width
    Fixed,    // 'f': fixed notation with w and p
  };
  Type type = Type::Decimal;
  int width = 0;
  int precision = 0;
};

// Writes a floating value the way %w.pf does: the magnitude is first taken to 18
// significant digits (nearest, ties to even), then cut after p decimals with the
// first cut digit 5 or more rounding up; no minus sign when every printed digit
// is 0; blanks on the left up to w, never cut.
std::string FormatFixed(long double value, int width, int precision);

// The printf-like routine of the report: text outside the placeholders is copied
// unchanged, and the placeholders take the values one to one. A format that does
// not match its values is a programming error (std::logic_error).
std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

}  // namespace crackcheck
