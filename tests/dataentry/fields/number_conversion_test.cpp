/*
 * Checks the conversions of entry text to 16-bit and 64-bit integers and to reals. They share one
 * contract: the result is 0 when the text converts, and otherwise the position, counted from 1, of
 * the first character that makes it fail. Each test sets the target to 99 beforehand, so one call
 * shows both the position and that a failed conversion leaves the target as it was.
 */
#include "dataentry/fields/number_conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "case_table.h"

namespace dataentry {
namespace {

using test::PrintTo;

struct ConversionCase {
  const char* name;
  const char* text;
  // A text that ends too early is bad one place past its end: "-" gives 2 and the empty text 1.
  std::size_t bad;  // 0: converts
  // A double holds the 16-bit integers exactly, so the integer and real tests can share this type.
  // Rows that fail do not use it.
  double number;    // the result when it converts
};

class IntegerConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(IntegerConversion, GivesTheNumberOrTheFirstBadPosition) {
  std::int16_t value = 99;
  EXPECT_EQ(ConvertInteger(GetParam().text, value), GetParam().bad);
  EXPECT_EQ(value, GetParam().bad == 0 ? GetParam().number : 99);
}

// An overflow is reported at the digit that causes it. In "32768" the first four digits fit and
// the fifth does not, giving 5; in "-32769" the minus counts as a place, giving 6.
INSTANTIATE_TEST_SUITE_P(Table, IntegerConversion,
                         ::testing::Values(ConversionCase{"Digits", "007", 0, 7},
                                           ConversionCase{"Negative", "-123", 0, -123},
                                           ConversionCase{"Largest", "32767", 0, 32767},
                                           ConversionCase{"Smallest", "-32768", 0, -32768},
                                           ConversionCase{"MinusInside", "5-12", 2, 0},
                                           ConversionCase{"MinusAlone", "-", 2, 0},
                                           ConversionCase{"Empty", "", 1, 0},
                                           ConversionCase{"PastLargest", "32768", 5, 0},
                                           ConversionCase{"PastSmallest", "-32769", 6, 0},
                                           ConversionCase{"Point", "1.5", 2, 0}),
                         test::CaseName());

// A type of its own because a double cannot hold the 64-bit limits exactly.
struct WideConversionCase {
  const char* name;
  const char* text;
  std::size_t bad;      // 0: converts
  std::int64_t number;  // the result when it converts
};

class WideIntegerConversion : public ::testing::TestWithParam<WideConversionCase> {};

TEST_P(WideIntegerConversion, GivesTheNumberOrTheDigitThatLeavesTheRange) {
  std::int64_t value = 99;
  EXPECT_EQ(ConvertInteger(GetParam().text, value, std::numeric_limits<std::int64_t>::min(),
                           std::numeric_limits<std::int64_t>::max()),
            GetParam().bad);
  EXPECT_EQ(value, GetParam().bad == 0 ? GetParam().number : 99);
  // Tells a number that is too large from a text that is no number, though both have a bad
  // position: "5-12" fails at 2 but is not out of range.
  EXPECT_EQ(IntegerOutOfRange(GetParam().text, std::numeric_limits<std::int64_t>::min(),
                              std::numeric_limits<std::int64_t>::max()),
            GetParam().bad != 0 && GetParam().number == 1);
}

// number 1 marks a text that is a number outside the range.
INSTANTIATE_TEST_SUITE_P(
    Table, WideIntegerConversion,
    ::testing::Values(WideConversionCase{"Largest", "9223372036854775807", 0,
                                         std::numeric_limits<std::int64_t>::max()},
                      WideConversionCase{"Smallest", "-9223372036854775808", 0,
                                         std::numeric_limits<std::int64_t>::min()},
                      WideConversionCase{"PastLargest", "9223372036854775808", 19, 1},
                      WideConversionCase{"PastSmallest", "-9223372036854775809", 20, 1},
                      WideConversionCase{"TwentyNines", "99999999999999999999", 19, 1},
                      WideConversionCase{"MinusInside", "5-12", 2, 0},
                      WideConversionCase{"MinusAlone", "-", 2, 0}),
    test::CaseName());

class RealConversion : public ::testing::TestWithParam<ConversionCase> {};

// The fractions in the table, such as 0.25 and 1234567.125, are exact in binary, so comparing with
// == is sound. A point needs a digit on both sides: "1." fails at 3 and ".5" at 1.
TEST_P(RealConversion, GivesTheNumberOrTheFirstBadPosition) {
  double value = 99;
  EXPECT_EQ(ConvertReal(GetParam().text, value), GetParam().bad);
  EXPECT_EQ(value, GetParam().bad == 0 ? GetParam().number : 99);
}

INSTANTIATE_TEST_SUITE_P(Table, RealConversion,
                         ::testing::Values(ConversionCase{"Integer", "12", 0, 12},
                                           ConversionCase{"Fraction", "0.5", 0, 0.5},
                                           ConversionCase{"NegativeFraction", "-0.25", 0, -0.25},
                                           ConversionCase{"LongEntry", "1234567.125", 0,
                                                          1234567.125},
                                           ConversionCase{"MinusBehindThePoint", "0.-5", 3, 0},
                                           ConversionCase{"MinusInside", "5-12", 2, 0},
                                           ConversionCase{"SecondPoint", "1.2.3", 4, 0},
                                           ConversionCase{"PointWithoutDigitsBehind", "1.", 3, 0},
                                           ConversionCase{"PointFirst", ".5", 1, 0}),
                         test::CaseName());

}  // namespace
}  // namespace dataentry
