// SPDX-License-Identifier: MIT
// The fixed-point formatter against a slow exact reference: the 80-bit value is
// expanded to its exact decimal with big-integer arithmetic, taken to 18
// significant digits (ties to even), then cut after p decimals (half up).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/format.h"

namespace {

// Unsigned big integer, base 1e9, least significant limb first.
struct Big {
  std::vector<uint32_t> limbs{0};

  void MulSmall(uint32_t factor) {
    uint64_t carry = 0;
    for (auto& limb : limbs) {
      const uint64_t v = uint64_t{limb} * factor + carry;
      limb = static_cast<uint32_t>(v % 1000000000u);
      carry = v / 1000000000u;
    }
    while (carry) {
      limbs.push_back(static_cast<uint32_t>(carry % 1000000000u));
      carry /= 1000000000u;
    }
  }
  void AddSmall(uint32_t addend) {
    uint64_t carry = addend;
    for (size_t i = 0; carry && i < limbs.size(); ++i) {
      const uint64_t v = uint64_t{limbs[i]} + carry;
      limbs[i] = static_cast<uint32_t>(v % 1000000000u);
      carry = v / 1000000000u;
    }
    if (carry) limbs.push_back(static_cast<uint32_t>(carry));
  }
  std::string Decimal() const {
    std::string s = std::to_string(limbs.back());
    char buffer[16];
    for (size_t i = limbs.size() - 1; i-- > 0;) {
      std::snprintf(buffer, sizeof buffer, "%09u", limbs[i]);
      s += buffer;
    }
    return s;
  }
};

// The exact decimal of mantissa × 2^exponent as its digits and the position of
// the decimal point counted from the left.
void ExactDecimal(uint64_t mantissa, int exponent, std::string& digits, long& point) {
  Big big;
  big.AddSmall(static_cast<uint32_t>(mantissa >> 32));
  big.MulSmall(1u << 16);
  big.MulSmall(1u << 16);
  big.AddSmall(static_cast<uint32_t>(mantissa & 0xFFFFFFFFu));
  int fractionDigits = 0;
  if (exponent >= 0) {
    for (int e = exponent; e > 0;) {
      const int step = e > 29 ? 29 : e;
      big.MulSmall(1u << step);
      e -= step;
    }
  } else {
    // m / 2^k = m · 5^k / 10^k
    for (int k = -exponent; k > 0;) {
      const int step = k > 13 ? 13 : k;
      uint32_t power = 1;
      for (int i = 0; i < step; ++i) power *= 5;
      big.MulSmall(power);
      k -= step;
    }
    fractionDigits = -exponent;
  }
  digits = big.Decimal();
  point = static_cast<long>(digits.size()) - fractionDigits;
}

void Increment(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(0, 1, '1');
}

std::string Reference(long double value, int width, int precision) {
  const bool negative = std::signbit(value);
  std::string digits = "0";
  long point = 1;
  if (value != 0) {
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    const uint64_t mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
    ExactDecimal(mantissa, exponent - 64, digits, point);
    // Strip leading zeros (the point moves with them).
    const size_t nz = digits.find_first_not_of('0');
    point -= static_cast<long>(nz);
    digits.erase(0, nz);
    // 18 significant digits, nearest, ties to even.
    if (digits.size() > 18) {
      const std::string rest = digits.substr(18);
      digits.resize(18);
      const bool above = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
      const bool tie = rest[0] == '5' && !above;
      if (above || (tie && (digits.back() - '0') % 2 == 1)) {
        Increment(digits);
        if (digits.size() > 18) {
          digits.resize(18);
          ++point;
        }
      }
    }
  }
  // Lay the digits out around the point.
  std::string integer, fraction;
  if (point <= 0) {
    integer = "0";
    fraction = std::string(-point, '0') + digits;
  } else if (point >= static_cast<long>(digits.size())) {
    integer = digits + std::string(point - digits.size(), '0');
  } else {
    integer = digits.substr(0, point);
    fraction = digits.substr(point);
  }
  fraction.append(precision + 1, '0');
  std::string kept = integer + fraction.substr(0, precision);
  if (fraction[precision] >= '5') Increment(kept);
  const size_t nz = kept.find_first_not_of('0');
  const bool allZero = nz == std::string::npos;
  std::string whole = kept.substr(0, kept.size() - precision);
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  std::string text = whole + (precision ? "." + kept.substr(kept.size() - precision) : "");
  if (negative && !allZero) text = "-" + text;
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 12) return 0;
  uint64_t mantissa;
  uint16_t signExponent;
  std::memcpy(&mantissa, data, 8);
  std::memcpy(&signExponent, data + 8, 2);
  const int width = data[10] % 24;
  const int precision = data[11] % 12;
  const int biased = signExponent & 0x7FFF;
  if (biased == 0x7FFF) return 0;  // infinities and NaNs print as words
  // A canonical 80-bit value: the explicit integer bit is set exactly for
  // normal numbers.
  if (biased == 0) {
    mantissa &= ~(uint64_t{1} << 63);
  } else {
    mantissa |= uint64_t{1} << 63;
  }
  long double value = std::ldexp(static_cast<long double>(mantissa), (biased == 0 ? 1 : biased) - 16383 - 63);
  if (signExponent & 0x8000) value = -value;

  const std::string got = crackcheck::FormatFixed(value, width, precision);
  const std::string want = Reference(value, width, precision);
  if (got != want) {
    std::fprintf(stderr, "value %.25Lg width %d precision %d: got [%s] want [%s]\n", value, width, precision,
                 got.c_str(), want.c_str());
    std::abort();
  }
  return 0;
}
