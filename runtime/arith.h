// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>

namespace crackcheck {

// Extended-precision division that stops like the x87 with unmasked zero-divide
// and invalid-operation exceptions: x/0 raises "Floating point division by
// zero", 0/0 "Invalid floating point operation".
inline long double Div(long double dividend, long double divisor);

// Stores an extended value into a double field. A finite value whose rounded
// magnitude exceeds the double range raises "Floating point overflow".
inline double StoreDouble(long double value);

// Rounds to the nearest integer, halves to the even neighbour, into a 32-bit
// field. A result outside the 32-bit range raises "Integer overflow".
int32_t RoundInt(long double value);

// 32-bit signed arithmetic that raises "Integer overflow" instead of wrapping.
inline int32_t Mul32(int32_t a, int32_t b);
inline int32_t Add32(int32_t a, int32_t b);
inline int32_t Sub32(int32_t a, int32_t b);

// The checks run on every step of a compute, so they are inline; the errors
// they raise are not.
[[noreturn]] void RaiseDivision(long double dividend);
[[noreturn]] void RaiseFloatOverflow();
[[noreturn]] void RaiseIntOverflow();

inline long double Div(long double dividend, long double divisor) {
  if (divisor == 0.0L) RaiseDivision(dividend);
  return dividend / divisor;
}

inline double StoreDouble(long double value) {
  const double stored = static_cast<double>(value);
  if (std::isinf(stored) && !std::isinf(value)) RaiseFloatOverflow();
  return stored;
}

inline int32_t Mul32(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) RaiseIntOverflow();
  return r;
}

inline int32_t Add32(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_add_overflow(a, b, &r)) RaiseIntOverflow();
  return r;
}

inline int32_t Sub32(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) RaiseIntOverflow();
  return r;
}

}  // namespace crackcheck
