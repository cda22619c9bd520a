/*
 * Runs a table of calls that repeat, pad, remove and strip characters, and compares each whole
 * result with the text written beside it. A row keeps its call as a closure, so one parameterized
 * test serves functions that take different arguments. Several rows pin a limit of 80 characters,
 * on the result or on how much of the input is used.
 */
#include "dataentry/text/line_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "case_table.h"

namespace dataentry {
namespace {

using test::PrintTo;

struct TextCase {
  const char* name;
  // Holds the call, not its result, so the function runs inside the test body of its own case.
  std::function<LineText()> operation;
  LineText expected;
};

class LineTextOperations : public ::testing::TestWithParam<TextCase> {};

TEST_P(LineTextOperations, GiveTheExpectedText) {
  EXPECT_EQ(GetParam().operation(), GetParam().expected);
}

// Twenty characters past the limit of 80, so a text that isn't cut shows up as too long.
const std::string k100(100, 'x');

// Row names become parts of test names, so they must be unique within the suite. In
// RemoveWorksOnFirst80 the y is character 101 and is lost although only z is removed.
INSTANTIATE_TEST_SUITE_P(
    Examples, LineTextOperations,
    ::testing::Values(
        TextCase{"RepeatThreeTimes", [] { return RepeatChar('_', 3); }, "___"},
        TextCase{"RepeatZeroTimes", [] { return RepeatChar('_', 0); }, ""},
        TextCase{"RepeatNegativeCount", [] { return RepeatChar('_', -3); }, ""},
        TextCase{"RepeatCappedAt80", [] { return RepeatChar('x', 200); }, std::string(80, 'x')},
        TextCase{"PadShortText", [] { return PadRight("ab", '.', 5); }, "ab..."},
        TextCase{"PadLongerTextUnchanged", [] { return PadRight("abc", ' ', 2); }, "abc"},
        TextCase{"PadCappedAt80", [] { return PadRight("ab", ' ', 300); },
                 "ab" + std::string(78, ' ')},
        TextCase{"PadTakesFirst80", [] { return PadRight(k100, ' ', 10); }, std::string(80, 'x')},
        TextCase{"RemoveSpaces", [] { return RemoveChar(" 1 2", ' '); }, "12"},
        TextCase{"RemoveAbsentChar", [] { return RemoveChar("abc", 'z'); }, "abc"},
        TextCase{"RemoveWorksOnFirst80", [] { return RemoveChar(k100 + "y", 'z'); },
                 std::string(80, 'x')},
        TextCase{"StripLeadingZeros", [] { return StripLeading("00120", '0'); }, "120"},
        TextCase{"StripLeadingAll", [] { return StripLeading("000", '0'); }, ""},
        TextCase{"StripLeadingNone", [] { return StripLeading("120", '0'); }, "120"},
        TextCase{"StripTrailingZeros", [] { return StripTrailing("1.500", '0'); }, "1.5"},
        TextCase{"StripTrailingAll", [] { return StripTrailing("000", '0'); }, ""},
        TextCase{"StripTrailingEmpty", [] { return StripTrailing("", '0'); }, ""}),
    test::CaseName());

}  // namespace
}  // namespace dataentry
