// SPDX-License-Identifier: MIT
#include "runtime/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace crackcheck {
namespace {

constexpr int kSignificantDigits = 18;

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(0, 1, '1');
}

// Parses "%d" or "%w.pf" starting at format[pos] == '%'; returns the placeholder and
// advances pos past it.
FormatSpec ParseSpec(std::string_view format, size_t& pos) {
  FormatSpec placeholder;
  size_t i = pos + 1;
  auto readNumber = [&](int& out) {
    size_t start = i;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      out = out * 10 + (format[i] - '0');
      ++i;
    }
    return i > start;
  };
  const bool hasWidth = readNumber(placeholder.width);
  bool hasPrecision = false;
  if (i < format.size() && format[i] == '.') {
    ++i;
    hasPrecision = readNumber(placeholder.precision);
    if (!hasPrecision) throw std::logic_error("format: precision without digits");
  }
  if (i >= format.size()) throw std::logic_error("format: unterminated placeholder");
  if (format[i] == 'd' && !hasWidth && !hasPrecision) {
    placeholder.type = FormatSpec::Type::Decimal;
  } else if (format[i] == 'f' && hasPrecision) {
    placeholder.type = FormatSpec::Type::Fixed;
  } else {
    throw std::logic_error("format: unsupported placeholder");
  }
  pos = i + 1;
  return placeholder;
}

}  // namespace

std::string FormatFixed(long double value, int width, int precision) {
  if (std::isnan(value)) return PadLeft("NAN", width);
  if (std::isinf(value)) return PadLeft(value < 0 ? "-INF" : "INF", width);

  const bool negative = std::signbit(value);
  // All digits of the 18-digit decimal, and how many of them stand before the
  // decimal point (may be zero or negative for small magnitudes).
  std::string digits = "0";
  int integerDigits = 1;
  if (value != 0.0L) {
    char buffer[64];
    // glibc rounds the exact binary value to nearest, ties to even.
    std::snprintf(buffer, sizeof buffer, "%.*Le", kSignificantDigits - 1, std::fabs(value));
    digits.assign(1, buffer[0]);
    digits.append(buffer + 2, kSignificantDigits - 1);
    integerDigits = std::atoi(buffer + kSignificantDigits + 2) + 1;
  }
  if (integerDigits <= 0) {
    digits.insert(0, -integerDigits, '0');
    integerDigits = 0;
  } else if (integerDigits > static_cast<int>(digits.size())) {
    digits.append(integerDigits - digits.size(), '0');
  }

  std::string kept = integerDigits == 0 ? std::string("0") : digits.substr(0, integerDigits);
  std::string fraction = digits.substr(integerDigits);
  if (static_cast<int>(fraction.size()) < precision + 1) fraction.append(precision + 1 - fraction.size(), '0');
  kept += fraction.substr(0, precision);
  if (fraction[precision] >= '5') IncrementDigits(kept);

  std::string text = kept.substr(0, kept.size() - precision);
  if (precision > 0) text += "." + kept.substr(kept.size() - precision);
  const bool allZero = kept.find_first_not_of('0') == std::string::npos;
  if (negative && !allZero) text.insert(0, 1, '-');
  return PadLeft(text, width);
}

std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  const FormatArg* next = args.begin();
  size_t pos = 0;
  while (pos < format.size()) {
    const size_t percent = format.find('%', pos);
    if (percent == std::string_view::npos) {
      out.append(format.substr(pos));
      break;
    }
    out.append(format.substr(pos, percent - pos));
    pos = percent;
    const FormatSpec placeholder = ParseSpec(format, pos);
    if (next == args.end()) throw std::logic_error("format: too few values");
    const FormatArg& arg = *next++;
    if (placeholder.type == FormatSpec::Type::Decimal) {
      if (arg.kind != FormatArg::Kind::Integer) throw std::logic_error("format: %d needs an integer");
      out += std::to_string(arg.integer);
    } else {
      if (arg.kind != FormatArg::Kind::Floating) throw std::logic_error("format: %f needs a floating value");
      out += FormatFixed(arg.floating, placeholder.width, placeholder.precision);
    }
  }
  if (next != args.end()) throw std::logic_error("format: too many values");
  return out;
}

}  // namespace crackcheck
