// SPDX-License-Identifier: MIT
// Prints the number conversions and the extended arithmetic the report rests on
// for many pseudo-random inputs: decimal texts read by StrToFloat, extended
// values written by FormatFixed, +, -, ×, ÷ in long double, doubles stored and
// written by std::to_chars, RoundInt. Built for Linux and for Windows, the two
// outputs must be the same bytes (tests/windows/compare_windows_cli.py): the
// same 80-bit results from glibc and from MinGW-w64's runtime, and the x87
// unit at its full 64-bit precision on both.
//
//     numbers_probe [COUNT [SEED]]
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "runtime/arith.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"

namespace {

std::mt19937_64 g_random;

uint64_t Bits() { return g_random(); }
uint64_t Below(uint64_t n) { return Bits() % n; }

// The 80 bits of an extended value as hex, sign and exponent first.
std::string Hex(long double value) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &value, sizeof value);
  char out[24];
  for (int i = 9, k = 0; i >= 0; --i, k += 2) std::snprintf(out + k, 3, "%02x", bytes[i]);
  return out;
}

std::string Digits(size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += static_cast<char>('0' + Below(10));
  return text;
}

// A decimal text of the kinds the fields hold, from "90" to "-0.000123e+45".
std::string DecimalText() {
  std::string text;
  if (Below(4) == 0) text += Below(2) ? "-" : "+";
  const size_t whole = Below(8);
  text += Digits(whole);
  if (whole == 0 || Below(2)) text += "." + Digits(whole == 0 ? 1 + Below(30) : Below(30));
  if (Below(5) == 0) text += (Below(2) ? "e" : "E") + std::string(Below(2) ? "-" : "") + std::to_string(Below(60));
  return text;
}

// An extended value with a random 64-bit significand and a moderate exponent.
long double ExtendedValue() {
  const uint64_t significand = Bits() | (uint64_t{1} << 63);
  const int exponent = static_cast<int>(Below(160)) - 100;
  long double value = std::ldexp(static_cast<long double>(significand), exponent - 63);
  if (Below(2)) value = -value;
  return value;
}

double DoubleValue() {
  for (;;) {
    const uint64_t bits = Bits();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) return value;
  }
}

std::string Decimal(unsigned __int128 value) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return text;
}

void Line(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

template <class F>
std::string Guarded(F f) {
  try {
    return f();
  } catch (const crackcheck::RunTimeError& e) {
    return std::string("error ") + e.what();
  }
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  const long count = argc > 1 ? std::atol(argv[1]) : 20000;
  g_random.seed(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20260101);

  // The x87 precision control: 1 + 2^-63 is exact only with a 64-bit significand.
  Line("precision " + Hex(1.0L + std::ldexp(1.0L, -63)));

  for (long i = 0; i < count; ++i) {
    const std::string text = DecimalText();
    Line("read " + text + " " + Guarded([&] {
           const long double v = crackcheck::StrToFloat(text);
           return Hex(v) + " " + crackcheck::FormatFixed(v, 0, static_cast<int>(Below(7)));
         }));

    const long double a = ExtendedValue();
    const long double b = ExtendedValue();
    Line("write " + Hex(a) + " " + crackcheck::FormatFixed(a, 12, static_cast<int>(Below(8))) + " " +
         crackcheck::FormatFixed(a, 0, 18));
    Line("arith " + Hex(a + b) + " " + Hex(a - b) + " " + Hex(a * b) + " " + Hex(a / b) + " " +
         Guarded([&] { return std::to_string(crackcheck::RoundInt(a * 1e-6L)); }) + " " +
         Guarded([&] { return std::to_string(crackcheck::StoreDouble(a)); }));

    // Ties: an odd integer between 2^64 and 2^65 lies halfway between two
    // extended values (read to the even one); a 19-digit integer ending in 5 is
    // halfway between two 18-digit decimals (written to the even one).
    const unsigned __int128 odd = (static_cast<unsigned __int128>(1) << 64) | (Bits() | 1);
    const std::string tie = Decimal(odd);
    Line("tie " + tie + " " + Hex(crackcheck::StrToFloat(tie)));
    const uint64_t nineteen = 1000000000000000000ULL + Below(8000000000000000000ULL) / 10 * 10 + 5;
    Line("half " + std::to_string(nineteen) + " " + crackcheck::FormatFixed(static_cast<long double>(nineteen), 0, 0));

    const double d = DoubleValue();
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, d).ptr;
    Line("double " + std::string(buffer, end));
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
