/*
 * Checks how a number becomes fixed-point text: rounding, sign, padding and the limit on
 * significant digits. A single test compares the whole string for each row of a table, so leading
 * blanks count as part of the result.
 */
#include "dataentry/fields/fixed_point.h"

#include <gtest/gtest.h>

#include "case_table.h"

namespace dataentry {
namespace {

using test::PrintTo;

// width is a minimum: shorter results are padded on the left, and longer ones are written in full.
struct FormCase {
  const char* name;
  double value;
  std::uint8_t width;
  std::uint8_t decimals;
  const char* form;
};

class FixedPointForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(FixedPointForms, RoundHalvesAwayFromZeroOnTheTypedDigits) {
  EXPECT_EQ(FixedPoint(GetParam().value, GetParam().width, GetParam().decimals), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FixedPointForms,
    ::testing::Values(FormCase{"RightAligned", 2.5, 12, 3, "       2.500"},
                      FormCase{"RoundsTheTypedHalfUp", 2.0006, 12, 3, "       2.001"},
                      FormCase{"RoundsANegativeHalfAwayFromZero", -1.25, 5, 1, " -1.3"},
                      FormCase{"HidesBinaryNoise", 0.1 + 0.2, 12, 3, "       0.300"},
                      FormCase{"ShowsATotalExactly", 1.5 + 2.25 + 0.125, 12, 3, "       3.875"},
                      FormCase{"Zero", 0.0, 11, 3, "      0.000"},
                      FormCase{"NegativeZero", -0.0, 6, 3, " 0.000"},
                      FormCase{"NegativeRoundingToZeroHasNoSign", -0.0004, 6, 3, " 0.000"},
                      FormCase{"NegativeRoundingAwayFromZero", -0.0005, 6, 3, "-0.001"},
                      FormCase{"SmallValueRoundsUpToOneUnit", 0.0005, 5, 3, "0.001"},
                      FormCase{"TinyValueIsZero", 1e-300, 5, 3, "0.000"},
                      FormCase{"CarryAddsADigit", 9.9996, 6, 3, "10.000"},
                      FormCase{"CarryThroughTheInteger", 999.95, 7, 1, " 1000.0"},
                      FormCase{"NoDecimalsNoPoint", 100.0, 5, 0, "  100"},
                      FormCase{"NoDecimalsRoundsAHalf", -2.5, 3, 0, " -3"},
                      FormCase{"BelowOneHasAZeroInFront", 0.25, 6, 3, " 0.250"},
                      FormCase{"LongerThanWidthWrittenWhole", 23456789.5, 11, 3, "23456789.500"},
                      FormCase{"TenSignificantDigits", 1234567.125, 11, 3, "1234567.125"},
                      FormCase{"DigitsPastElevenShowAsZero", 123456789012345.0, 1, 1,
                               "123456789010000.0"},
                      FormCase{"ElevenDecimals", 0.5, 1, 11, "0.50000000000"}),
    test::CaseName());

}  // namespace
}  // namespace dataentry
