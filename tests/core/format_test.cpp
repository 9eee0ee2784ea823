// SPDX-License-Identifier: MIT
#include "runtime/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace crackcheck {
namespace {

TEST(FormatTest, DecimalHasSignAndNoWidth) {
  EXPECT_EQ(Format("%d", {942}), "942");
  EXPECT_EQ(Format("%d", {0}), "0");
  EXPECT_EQ(Format("%d", {-35}), "-35");
  EXPECT_EQ(Format("%d", {INT32_MIN}), "-2147483648");
  EXPECT_EQ(Format("[%d]", {INT32_MAX}), "[2147483647]");
}

struct FixedCase {
  const char* name;
  long double value;
  int width;
  int precision;
  const char* expected;
};

TEST(FormatTest, FixedPaddingSignAndRounding) {
  const FixedCase cases[] = {
      // Width pads on the left and never cuts.
      {"pads to width", 200000.0, 10, 0, "    200000"},
      {"longer than width", 123456.789, 2, 1, "123456.8"},
      {"width 0", 0.8, 0, 3, "0.800"},
      {"below one has a single 0", 0.5, 1, 4, "0.5000"},
      {"zero", 0.0, 1, 2, "0.00"},
      {"negative zero", -0.0, 1, 2, "0.00"},
      {"negative", -12.345678, 3, 2, "-12.35"},
      {"negative padded", -2.5, 4, 0, "  -3"},
      // Exact halves go away from zero.
      {"half to three", 2.5, 4, 0, "   3"},
      {"half at two decimals", 0.125, 1, 2, "0.13"},
      {"rounding carries into the integer", 0.996, 1, 2, "1.00"},
      {"carry adds a digit", 9.9996, 1, 3, "10.000"},
      // All printed digits zero: no minus sign.
      {"tiny negative", -0.0001, 0, 3, "0.000"},
      {"negative rounds away from zero", -0.0005, 0, 3, "-0.001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatFixed(c.value, c.width, c.precision), c.expected);
  }
}

TEST(FormatTest, FixedRoundsTo18SignificantDigitsFirst) {
  const FixedCase cases[] = {
      // The double nearest 1000.005 is 1000.00499999999999545...; at 18 digits
      // it is 1000.00500000000000, a half, which goes up.
      {"double 1000.005", 1000.005, 1, 2, "1000.01"},
      // 0.1245 is 0.124499999999999999556 as a double: 18 digits give 0.1245.
      {"double 0.1245", 0.1245, 1, 3, "0.125"},
      // 0.285 is 0.284999999999999976 at 18 digits: no half, so down.
      {"double 0.285", 0.285, 0, 2, "0.28"},
      // An extended value one unit below 2.5 is 2.5 at 18 digits.
      {"extended below a half", std::nextafter(2.5L, 0.0L), 4, 0, "   3"},
      {"extended below 0.125", std::nextafter(0.125L, 0.0L), 1, 2, "0.13"},
      // Digits beyond the 18th are zeros: the double 12345678901234567890 is
      // 12345678901234567168 exactly.
      {"large double", 12345678901234567890.0, 1, 0, "12345678901234567200"},
      {"1e20", 1e20, 1, 2, "100000000000000000000.00"},
      // A tie at the 18th digit goes to the even neighbour.
      {"tie to even, down", 1000000000000000005.0L, 1, 0, "1000000000000000000"},
      {"tie to even, up", 1000000000000000015.0L, 1, 0, "1000000000000000020"},
      {"tie to even, down from 25", 1000000000000000025.0L, 1, 0, "1000000000000000020"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatFixed(c.value, c.width, c.precision), c.expected);
  }
}

TEST(FormatTest, CopiesTextAndFillsPlaceholdersInOrder) {
  EXPECT_EQ(Format("截面尺寸为 b×h =%d×%d mm", {200, 400}), "截面尺寸为 b×h =200×400 mm");
  EXPECT_EQ(Format("no placeholders　", {}), "no placeholders　");
  // The ωmax value line of bending, with every kind of field in it.
  EXPECT_EQ(Format("      ＝ 2.1*%1.3f*%4.0f*(1.9*%d+0.08*%3.1f/%1.4f)/%10.0f ＝ %0.3fmm",
                   {0.5, 200.5, 25, 28.571428571428573, 0.01, 200000.0, 0.1234}),
            "      ＝ 2.1*0.500* 201*(1.9*25+0.08*28.6/0.0100)/    200000 ＝ 0.123mm");
  // The user character U+E010 right after N/mm stays as it is.
  EXPECT_EQ(Format("ftk＝%1.2fN/mm\xEE\x80\x90", {1.54}), "ftk＝1.54N/mm\xEE\x80\x90");
}

// A format that does not match its values is a programming error, named.
TEST(FormatTest, MisuseIsALogicErrorWithItsMessage) {
  struct Case {
    const char* format;
    std::initializer_list<FormatArg> values;
    const char* message;
  };
  const Case cases[] = {
      {"%d and %d", {1}, "format: too few values"},
      {"%d", {1, 2}, "format: too many values"},
      {"no placeholder", {1.5}, "format: too many values"},
      {"%d", {1.5}, "format: %d needs an integer"},
      {"%1.2f", {7}, "format: %f needs a floating value"},
      {"%5d", {7}, "format: unsupported placeholder"},
      {"%s", {7}, "format: unsupported placeholder"},
      {"%3f", {1.5}, "format: unsupported placeholder"},
      {"%1.f", {1.5}, "format: precision without digits"},
      {"ends with %1.2", {1.5}, "format: unterminated placeholder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    try {
      Format(c.format, c.values);
      ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace crackcheck
