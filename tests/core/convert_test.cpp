// SPDX-License-Identifier: MIT
#include "runtime/convert.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/arith.h"
#include "runtime/runtime_error.h"
#include "error_of.h"

namespace crackcheck {
namespace {

TEST(StrToIntTest, AcceptsBlanksSignAndTheWholeRange) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {
      {"35", 35},
      {"  35", 35},
      {"+7", 7},
      {"-7", -7},
      {"   -12", -12},
      {"007", 7},
      {"0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToInt(c.text), c.value);
  }
}

TEST(StrToIntTest, RejectsWithTheTextInTheMessage) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "'' is not a valid integer value"},
      {" ", "' ' is not a valid integer value"},
      {"+", "'+' is not a valid integer value"},
      {"35 ", "'35 ' is not a valid integer value"},
      {"20a", "'20a' is not a valid integer value"},
      {"200mm", "'200mm' is not a valid integer value"},
      {"1.5", "'1.5' is not a valid integer value"},
      {"0x10", "'0x10' is not a valid integer value"},
      {"- 5", "'- 5' is not a valid integer value"},
      {"2147483648", "'2147483648' is not a valid integer value"},
      {"-2147483649", "'-2147483649' is not a valid integer value"},
      {"99999999999999999999", "'99999999999999999999' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ErrorOf([&] { StrToInt(c.text); }), c.message);
  }
}

TEST(StrToFloatTest, AcceptsDecimalForms) {
  const struct {
    const char* text;
    long double value;
  } cases[] = {
      {"90", 90.0L},
      {"  90  ", 90.0L},
      {"-1.5", -1.5L},
      {"+2", 2.0L},
      {".5", 0.5L},
      {"5.", 5.0L},
      {"1e3", 1000.0L},
      {"1E+3", 1000.0L},
      {"2.5e-1", 0.25L},
      {" -0.75e2 ", -75.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToFloat(c.text), c.value);
  }
}

TEST(StrToFloatTest, RoundsCorrectlyToExtended) {
  // The decimal is rounded once, to the extended type, not through a double.
  EXPECT_EQ(StrToFloat("0.1"), 0.1L);
  EXPECT_NE(StrToFloat("0.1"), static_cast<long double>(0.1));
  EXPECT_EQ(StrToFloat("1.54"), 1.54L);
  EXPECT_EQ(StrToFloat("123456.789e-3"), 123.456789L);
}

TEST(StrToFloatTest, RejectsWithTheTextInTheMessage) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "'' is not a valid floating point value"},
      {" ", "' ' is not a valid floating point value"},
      {".", "'.' is not a valid floating point value"},
      {"-", "'-' is not a valid floating point value"},
      {"inf", "'inf' is not a valid floating point value"},
      {"nan", "'nan' is not a valid floating point value"},
      {"0x1p3", "'0x1p3' is not a valid floating point value"},
      {"1,5", "'1,5' is not a valid floating point value"},
      {"1e", "'1e' is not a valid floating point value"},
      {"e5", "'e5' is not a valid floating point value"},
      {"1 5", "'1 5' is not a valid floating point value"},
      {"90kN", "'90kN' is not a valid floating point value"},
      {"1e4933", "'1e4933' is not a valid floating point value"},
      {"1e99999", "'1e99999' is not a valid floating point value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ErrorOf([&] { StrToFloat(c.text); }), c.message);
  }
}

TEST(StrToFloatTest, BeyondDoubleConvertsButOverflowsWhenStored) {
  // Above the double range but inside the extended one: the text converts, and
  // only storing it into a double field fails.
  const long double big = StrToFloat("1e309");
  EXPECT_EQ(big, 1e309L);
  EXPECT_EQ(ErrorOf([&] { StoreDouble(big); }), "Floating point overflow");
  EXPECT_EQ(ErrorOf([&] { StoreDouble(StrToFloat("-1e309")); }), "Floating point overflow");
}

TEST(IntToStrTest, WritesDecimalDigits) {
  EXPECT_EQ(IntToStr(942), "942");
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-35), "-35");
  EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
}

}  // namespace
}  // namespace crackcheck
