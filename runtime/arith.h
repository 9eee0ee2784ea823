// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace crackcheck {

// Extended-precision division that stops like the x87 with unmasked zero-divide
// and invalid-operation exceptions: x/0 raises "Floating point division by
// zero", 0/0 "Invalid floating point operation".
long double Div(long double dividend, long double divisor);

// Stores an extended value into a double field. A finite value whose rounded
// magnitude exceeds the double range raises "Floating point overflow".
double StoreDouble(long double value);

// Rounds to the nearest integer, halves to the even neighbour, into a 32-bit
// field. A result outside the 32-bit range raises "Integer overflow".
int32_t RoundInt(long double value);

// 32-bit signed arithmetic that raises "Integer overflow" instead of wrapping.
int32_t Mul32(int32_t a, int32_t b);
int32_t Add32(int32_t a, int32_t b);
int32_t Sub32(int32_t a, int32_t b);

}  // namespace crackcheck
