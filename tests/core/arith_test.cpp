// SPDX-License-Identifier: MIT
#include "runtime/arith.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>

#include "runtime/runtime_error.h"
#include "error_of.h"

namespace crackcheck {
namespace {

TEST(DivTest, DividesAndStopsOnZeroDivisor) {
  EXPECT_EQ(Div(6.0L, 3.0L), 2.0L);
  EXPECT_EQ(Div(1.0L, 3.0L), 1.0L / 3.0L);
  EXPECT_EQ(ErrorOf([] { Div(1.0L, 0.0L); }), "Floating point division by zero");
  EXPECT_EQ(ErrorOf([] { Div(-128.8L, 0.0L); }), "Floating point division by zero");
  EXPECT_EQ(ErrorOf([] { Div(0.0L, 0.0L); }), "Invalid floating point operation");
  EXPECT_EQ(ErrorOf([] { Div(0.0L, -0.0L); }), "Invalid floating point operation");
}

TEST(StoreDoubleTest, RoundsToDoubleAndOverflowsBeyondItsRange) {
  EXPECT_EQ(StoreDouble(0.1L), 0.1);
  EXPECT_EQ(StoreDouble(-1e308L), -1e308);
  // DBL_MAX has an odd last significand bit. A quarter unit above it still
  // rounds back to it; half a unit above it is a tie that rounds to the even
  // neighbour, 2^1024, which is out of range.
  const long double ulp = std::ldexp(1.0L, 971);
  EXPECT_EQ(StoreDouble(static_cast<long double>(DBL_MAX) + ulp / 4), DBL_MAX);
  EXPECT_EQ(ErrorOf([&] { StoreDouble(static_cast<long double>(DBL_MAX) + ulp / 2); }),
            "Floating point overflow");
  EXPECT_EQ(ErrorOf([] { StoreDouble(1e309L); }), "Floating point overflow");
  EXPECT_EQ(ErrorOf([] { StoreDouble(-1e309L); }), "Floating point overflow");
}

TEST(RoundIntTest, HalvesGoToTheEvenNeighbour) {
  const struct {
    long double value;
    int32_t expected;
  } cases[] = {
      {0.5L, 0},       {1.5L, 2},        {2.5L, 2},       {-2.5L, -2},
      {165.5L, 166},   {166.5L, 166},    {942.0L, 942},   {78.4999L, 78},
      {-0.4L, 0},      {2147483647.4L, 2147483647},       {-2147483648.5L, INT32_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value));
    EXPECT_EQ(RoundInt(c.value), c.expected);
  }
}

TEST(RoundIntTest, OutsideThe32BitRangeIsIntegerOverflow) {
  for (const long double value : {2147483647.5L, 2147483648.0L, -2147483648.6L, 1e10L}) {
    SCOPED_TRACE(static_cast<double>(value));
    EXPECT_EQ(ErrorOf([&] { RoundInt(value); }), "Integer overflow");
  }
}

// 32-bit products and sums never wrap: they stop with "Integer overflow".
TEST(Int32Test, OverflowRaisesInsteadOfWrapping) {
  const struct {
    const char* name;
    std::function<int32_t()> op;
    int32_t expected;  // ignored when overflow is set
    bool overflow;
  } cases[] = {
      {"mul", [] { return Mul32(40, 40); }, 1600, false},
      {"mul to min", [] { return Mul32(-65536, 32768); }, INT32_MIN, false},
      {"mul over", [] { return Mul32(65536, 32768); }, 0, true},
      {"mul min by -1", [] { return Mul32(INT32_MIN, -1); }, 0, true},
      {"add", [] { return Add32(2147483646, 1); }, INT32_MAX, false},
      {"add over", [] { return Add32(INT32_MAX, 1); }, 0, true},
      {"add under", [] { return Add32(INT32_MIN, -1); }, 0, true},
      {"sub", [] { return Sub32(400, 35); }, 365, false},
      {"sub to min", [] { return Sub32(-1, INT32_MAX); }, INT32_MIN, false},
      {"sub under", [] { return Sub32(INT32_MIN, 1); }, 0, true},
      {"sub over", [] { return Sub32(0, INT32_MIN); }, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.overflow) {
      EXPECT_EQ(ErrorOf(c.op), "Integer overflow");
    } else {
      EXPECT_EQ(c.op(), c.expected);
    }
  }
}

}  // namespace
}  // namespace crackcheck
