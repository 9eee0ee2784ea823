// SPDX-License-Identifier: MIT
#include "runtime/arith.h"

#include <cfenv>
#include <cmath>

#include "runtime/runtime_error.h"

namespace crackcheck {

long double Div(long double dividend, long double divisor) {
  if (divisor == 0.0L) {
    if (dividend == 0.0L || std::isnan(dividend)) throw RunTimeError(messages::kInvalidOp);
    throw RunTimeError(messages::kDivByZero);
  }
  return dividend / divisor;
}

double StoreDouble(long double value) {
  const double stored = static_cast<double>(value);
  if (std::isinf(stored) && !std::isinf(value)) throw RunTimeError(messages::kFloatOverflow);
  return stored;
}

int32_t RoundInt(long double value) {
  if (std::isnan(value)) throw RunTimeError(messages::kInvalidOp);
  // nearbyintl follows the current rounding mode, which is round-to-nearest,
  // ties to even, for the whole program.
  const long double rounded = std::nearbyintl(value);
  if (rounded < -2147483648.0L || rounded > 2147483647.0L) {
    throw RunTimeError(messages::kIntOverflow);
  }
  return static_cast<int32_t>(rounded);
}

int32_t Mul32(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) throw RunTimeError(messages::kIntOverflow);
  return r;
}

int32_t Add32(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_add_overflow(a, b, &r)) throw RunTimeError(messages::kIntOverflow);
  return r;
}

int32_t Sub32(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) throw RunTimeError(messages::kIntOverflow);
  return r;
}

}  // namespace crackcheck
