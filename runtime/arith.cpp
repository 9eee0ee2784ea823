// SPDX-License-Identifier: MIT
#include "runtime/arith.h"

#include <cfenv>
#include <cmath>

#include "runtime/runtime_error.h"

namespace crackcheck {

void RaiseDivision(long double dividend) {
  if (dividend == 0.0L || std::isnan(dividend)) throw RunTimeError(messages::kInvalidOp);
  throw RunTimeError(messages::kDivByZero);
}

void RaiseFloatOverflow() { throw RunTimeError(messages::kFloatOverflow); }

void RaiseIntOverflow() { throw RunTimeError(messages::kIntOverflow); }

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

}  // namespace crackcheck
