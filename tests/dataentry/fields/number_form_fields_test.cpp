// The integer fields of 32 and 64 bits and the number fields bound to an optional, alone and
// on a declared screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "case_table.h"
#include "dataentry/console/screen_model.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/fields/form_screen.h"
#include "dataentry/text/line_text.h"
#include "support/console_fixture.h"
#include "support/keys.h"

namespace dataentry {
namespace {

using test::PrintTo;
using namespace test;

// The single field tests place their editor here and read the screen from here.
constexpr Place kAt{20, 5};

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// The values the editors of a test are bound to.
struct Values {
  // The editors write to these members, so the values live in the fixture and outlast an editor
  // made inside a test.
  std::int16_t short_int = 0;
  std::int32_t int32 = 0;
  std::int64_t int64 = 0;
  std::optional<std::int32_t> maybe32;
  std::optional<std::int64_t> maybe64;
  double real = 0;
  std::optional<double> maybe_real;
};

class NumberFieldTest : public ConsoleTest {
 protected:
  // Every test starts from field 1, so a change of the number shows how the field was left: Enter
  // makes it 2, and a field still being edited leaves it at 1.
  NumberFieldTest() { FieldNo = 1; }

  // Callers ask for more columns than the field has when they also want to see what stands behind
  // it.
  std::string Field(int columns) const { return console.Text(kAt, columns); }

  Values values;
};

// Typing into an empty wide field, then Enter.
struct WideTypingCase {
  const char* name;
  // Chooses which bound value and which overload of IntegerField the case uses.
  bool bits64;
  std::uint8_t width;
  std::string keys;
  // 64 bits wide for both kinds of field; the 32-bit value is widened for the comparison.
  std::int64_t stored;
  const char* shown;  // the field as left
  int buzzes;
};

class WideIntegerTyping : public NumberFieldTest,
                          public ::testing::WithParamInterface<WideTypingCase> {};

// An overflow is stopped while typing: the digit that would leave the range is refused with a buzz
// and the number typed so far is what Enter stores.
TEST_P(WideIntegerTyping, StoresTheNumberAndRefusesADigitThatOverflows) {
  const WideTypingCase& c = GetParam();
  const FieldEditor editor =
      c.bits64 ? IntegerField(values.int64, c.width) : IntegerField(values.int32, c.width);
  // The keys are queued before edit is called, since edit reads them until the field is left.
  console.Type(c.keys + kEnter);
  EXPECT_EQ(editor.edit(kAt), FieldExit::kNext);
  EXPECT_EQ(c.bits64 ? values.int64 : values.int32, c.stored);
  // One column more than the width, to see that the number is right-aligned in the field and
  // nothing is written behind it.
  EXPECT_EQ(Field(c.width + 1), std::string(c.shown) + " ");
  EXPECT_EQ(console.BuzzCount(), c.buzzes);
  // Leaving puts the cursor in the column behind the field, so at width 11 it stands in column 31.
  EXPECT_EQ(console.Screen().Cursor(), (Place{kAt.col + c.width, kAt.row}));
  EXPECT_EQ(FieldNo, 2);
}

// For "2147483648" the last 8 would pass the 32-bit maximum, so it buzzes and 214748364 is stored.
// Of twenty nines, eighteen fit into 64 bits and the other two buzz once each. A digit past the
// width and a minus behind a digit are refused in the same way. A minus alone is accepted and
// stored as 0.
INSTANTIATE_TEST_SUITE_P(
    Table, WideIntegerTyping,
    ::testing::Values(
        WideTypingCase{"Largest32", false, 11, "2147483647", kMax32, " 2147483647", 0},
        WideTypingCase{"Smallest32", false, 11, "-2147483648", kMin32, "-2147483648", 0},
        WideTypingCase{"PastLargest32", false, 11, "2147483648", 214748364, "  214748364", 1},
        WideTypingCase{"PastSmallest32", false, 11, "-2147483649", -214748364, " -214748364", 1},
        WideTypingCase{"Largest64", true, 20, "9223372036854775807", kMax64, " 9223372036854775807",
                       0},
        WideTypingCase{"Smallest64", true, 20, "-9223372036854775808", kMin64,
                       "-9223372036854775808", 0},
        WideTypingCase{"PastLargest64", true, 20, "9223372036854775808", 922337203685477580,
                       "  922337203685477580", 1},
        WideTypingCase{"TwentyNines64", true, 20, "99999999999999999999", 999999999999999999,
                       "  999999999999999999", 2},
        WideTypingCase{"DigitPastTheWidth", false, 3, "1234", 123, "123", 1},
        WideTypingCase{"MinusNotAtTheStart", true, 6, "5-", 5, "     5", 1},
        WideTypingCase{"MinusAloneIsZero", false, 6, "-", 0, "     0", 0}),
    test::CaseName());

// Typing checks cannot catch everything: Home puts the 5 in front of a minus that was valid when
// typed. The entry "5-12" therefore fails only at Enter, at its second character.
TEST_F(NumberFieldTest, WideEntryThatDoesNotConvertIsReported) {
  const FieldEditor editor = IntegerField(values.int64, 8);
  console.Type("-12" + kHome + "5" + kEnter);
  // The failed Enter keeps the field in edit, which then waits for a key that is not there.
  EXPECT_THROW(editor.edit(kAt), KeysExhausted);
  // The message ends with the position of the bad character; its 21 columns include that digit.
  EXPECT_EQ(console.Text({29, kErrorRow}, 21), "** CONVERSION ERROR 2");
  // The entry stays open as typed, underscores included, so it can be corrected, and the bound
  // value and field number below are unchanged.
  EXPECT_EQ(Field(8), "5-12____");
  EXPECT_EQ(values.int64, 0);
  EXPECT_EQ(FieldNo, 1);
}

// A wide value longer than its field, kept unless edited.
struct WideKeptCase {
  const char* name;
  bool bits64;
  // Holds the start value for both kinds of field; the 32-bit cases use numbers that fit.
  std::int64_t value;
  std::uint8_t width;
  std::string keys;  // then Enter
  std::int64_t stored;
  const char* shown;
};

class WideIntegerKept : public NumberFieldTest,
                        public ::testing::WithParamInterface<WideKeptCase> {};

// A value that is too long shows as # signs, which cannot be read back as a number. Leaving
// without an edit must therefore keep the stored value and not convert what is shown.
TEST_P(WideIntegerKept, UnlessEdited) {
  const WideKeptCase& c = GetParam();
  // Both members are set, but only the one chosen by the case is bound and compared, so the
  // narrowing of a 64-bit value here has no effect on the result.
  values.int32 = static_cast<std::int32_t>(c.value);
  values.int64 = c.value;
  const FieldEditor editor =
      c.bits64 ? IntegerField(values.int64, c.width) : IntegerField(values.int32, c.width);
  console.Type(c.keys + kEnter);
  editor.edit(kAt);
  EXPECT_EQ(c.bits64 ? values.int64 : values.int32, c.stored);
  EXPECT_EQ(Field(c.width + 2), std::string(c.shown) + "  ");
  EXPECT_EQ(console.BuzzCount(), 0);
}

// Moving the cursor is no edit: Left and then Enter keep 123456. The first digit typed starts a
// new entry, so "7" stores 7 and does not add to the old number. Erasing counts as an edit and
// stores 0. The smallest 64-bit number needs 20 characters, one more than the 19 columns of its
// case.
INSTANTIATE_TEST_SUITE_P(
    Table, WideIntegerKept,
    ::testing::Values(WideKeptCase{"Untouched32", false, 123456, 4, kLeft, 123456, "####"},
                      WideKeptCase{"Untouched64", true, kMin64, 19, "", kMin64,
                                   "###################"},
                      WideKeptCase{"Edited32", false, 123456, 4, "7", 7, "   7"},
                      WideKeptCase{"Erased64", true, kMin64, 10, kErase, 0, "         0"}),
    test::CaseName());

// What each number field shows before it is edited, over a row that held other text, and
// the columns it tells.
struct ShowCase {
  const char* name;
  // A plain function pointer, which lambdas without captures convert to. The fixture does not
  // exist yet when the table is built, so each function gets the values as an argument and both
  // sets and binds one.
  FieldEditor (*make)(Values& values);
  // The last character is the x that was there before, which proves that showing stops at the
  // field's width.
  const char* shown;  // the field and the column behind it
};

class NumberFieldShows : public NumberFieldTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(NumberFieldShows, ItsValueInItsColumns) {
  const std::string shown = GetParam().shown;
  const FieldEditor editor = GetParam().make(values);
  // Covers the field and one column behind it, so blanks in the result must have been written by
  // the field.
  WriteAt(std::string(shown.size(), 'x'), kAt);
  editor.show(kAt);
  EXPECT_EQ(Field(static_cast<int>(shown.size())), shown);
  // The expected text has one column more than the field, so "#####x" belongs to an editor that
  // tells 5 columns.
  EXPECT_EQ(editor.columns, shown.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(Table, NumberFieldShows,
                         ::testing::Values(ShowCase{"ShortTooLong",
                                                    [](Values& v) {
                                                      // With its minus this takes six characters and the
                                                      // field has five, so the field is filled with #
                                                      // signs and not with a cut number that would read as
                                                      // a wrong one.
                                                      v.short_int = -20000;
                                                      return IntegerField(v.short_int, 5);
                                                    },
                                                    "#####x"},
                                           ShowCase{"ShortFits",
                                                    [](Values& v) {
                                                      // Fits with room to spare and is padded on the left.
                                                      v.short_int = -5;
                                                      return IntegerField(v.short_int, 4);
                                                    },
                                                    "  -5x"},
                                           ShowCase{"Int32Fits",
                                                    [](Values& v) {
                                                      // Ten digits in ten columns: a number that exactly
                                                      // fills the field still counts as fitting.
                                                      v.int32 = kMax32;
                                                      return IntegerField(v.int32, 10);
                                                    },
                                                    "2147483647x"},
                                           ShowCase{"Int32TooLong",
                                                    [](Values& v) {
                                                      // The same number with one column less, which is the
                                                      // other side of that limit.
                                                      v.int32 = kMax32;
                                                      return IntegerField(v.int32, 9);
                                                    },
                                                    "#########x"},
                                           ShowCase{"Int64Zero",
                                                    [](Values& v) {
                                                      v.int64 = 0;
                                                      return IntegerField(v.int64, 3);
                                                    },
                                                    "  0x"},
                                           ShowCase{"OptionalIntegerNone",
                                                    [](Values& v) {
                                                      // No value is shown as blanks.
                                                      v.maybe64.reset();
                                                      return IntegerField(v.maybe64, 5);
                                                    },
                                                    "     x"},
                                           ShowCase{"OptionalIntegerZero",
                                                    [](Values& v) {
                                                      // Zero is a value and shows its digit, unlike the
                                                      // empty optional.
                                                      v.maybe32 = 0;
                                                      return IntegerField(v.maybe32, 5);
                                                    },
                                                    "    0x"},
                                           ShowCase{"RealNaN",
                                                    [](Values& v) {
                                                      // Not a number has no digits to show, so it is
                                                      // marked like a number that is too long.
                                                      v.real =
                                                          std::numeric_limits<double>::quiet_NaN();
                                                      return RealField(v.real, 8, 2);
                                                    },
                                                    "########x"},
                                           ShowCase{"RealInfinity",
                                                    [](Values& v) {
                                                      // Infinity is marked in the same way, and its sign
                                                      // is not shown.
                                                      v.real =
                                                          -std::numeric_limits<double>::infinity();
                                                      return RealField(v.real, 8, 2);
                                                    },
                                                    "########x"},
                                           ShowCase{"RealFinite",
                                                    [](Values& v) {
                                                      // The last argument sets the decimals shown, so 2.5
                                                      // appears as 2.50.
                                                      v.real = 2.5;
                                                      return RealField(v.real, 8, 2);
                                                    },
                                                    "    2.50x"},
                                           ShowCase{"OptionalRealNone",
                                                    [](Values& v) {
                                                      v.maybe_real.reset();
                                                      return RealField(v.maybe_real, 8, 2);
                                                    },
                                                    "        x"},
                                           ShowCase{"OptionalRealZero",
                                                    [](Values& v) {
                                                      v.maybe_real = 0.0;
                                                      return RealField(v.maybe_real, 8, 2);
                                                    },
                                                    "    0.00x"}),
                         test::CaseName());

// An optional number's entry starts as its value, 0 as "0", and no value as the empty entry.
struct OptionalStartCase {
  const char* name;
  FieldEditor (*make)(Values& values);
  // Six columns in every case, since the test reads a fixed six.
  const char* open;
  int cursor;  // columns from the field's first
};

class OptionalNumberStarts : public NumberFieldTest,
                             public ::testing::WithParamInterface<OptionalStartCase> {};

// No key is queued, so edit opens the entry, finds nothing to read and throws. The screen then
// holds the entry just as it starts.
TEST_P(OptionalNumberStarts, WithZeroAsAnEntry) {
  const FieldEditor editor = GetParam().make(values);
  EXPECT_THROW(editor.edit(kAt), KeysExhausted);
  EXPECT_EQ(Field(6), GetParam().open);
  EXPECT_EQ(console.Screen().Cursor(), (Place{kAt.col + GetParam().cursor, kAt.row}));
}

INSTANTIATE_TEST_SUITE_P(Table, OptionalNumberStarts,
                         ::testing::Values(OptionalStartCase{"IntegerZero",
                                                             [](Values& v) {
                                                               v.maybe32 = 0;
                                                               return IntegerField(v.maybe32, 6);
                                                             },
                                                             "0_____", 1},
                                           OptionalStartCase{"IntegerNone",
                                                             [](Values& v) {
                                                               v.maybe64.reset();
                                                               return IntegerField(v.maybe64, 6);
                                                             },
                                                             "______", 0},
                                           OptionalStartCase{"RealZero",
                                                             [](Values& v) {
                                                               v.maybe_real = 0.0;
                                                               return RealField(v.maybe_real, 6, 2);
                                                             },
                                                             "0_____", 1},
                                           OptionalStartCase{"RealNone",
                                                             [](Values& v) {
                                                               v.maybe_real.reset();
                                                               return RealField(v.maybe_real, 6, 2);
                                                             },
                                                             "______", 0},
                                           OptionalStartCase{"RealHalf",
                                                             [](Values& v) {
                                                               // Opens without the zero before the point and
                                                               // without padding decimals: ".5" is two characters,
                                                               // so the cursor stands at column 2.
                                                               v.maybe_real = 0.5;
                                                               return RealField(v.maybe_real, 6, 2);
                                                             },
                                                             ".5____", 2}),
                         test::CaseName());

// Two of the values are zero, which must not count as empty. Clearing has to reset the optional;
// storing 0 would leave the field filled.
TEST_F(NumberFieldTest, OptionalFieldsAreEmptyWithoutAValueAndClearToNone) {
  values.maybe32 = 0;
  values.maybe64 = 7;
  values.maybe_real = 0.0;
  // The editors are copied into the vector, and the copies still work on the fixture's values, as
  // the checks after the loop show.
  const std::vector<FieldEditor> editors = {IntegerField(values.maybe32, 5),
                                            IntegerField(values.maybe64, 5),
                                            RealField(values.maybe_real, 5, 1)};
  for (const FieldEditor& editor : editors) {
    EXPECT_FALSE(editor.is_empty());
    editor.clear();
    EXPECT_TRUE(editor.is_empty());
  }
  EXPECT_FALSE(values.maybe32.has_value());
  EXPECT_FALSE(values.maybe64.has_value());
  EXPECT_FALSE(values.maybe_real.has_value());
}

// A declared screen run on a script, the texts seen on the error line kept.
class NumberScreenTest : public NumberFieldTest {
 protected:
  // The hook runs at every wait for a key and keeps the error row if it is not blank. A message
  // that stays up over two waits would therefore be recorded twice.
  NumberScreenTest() {
    console.OnKeyWait([this] {
      const std::string row = StripTrailing(console.Row(kErrorRow), ' ');
      if (!row.empty()) error_line.push_back(StripLeading(row, ' '));
    });
  }
  // The hook uses this object and its list of messages, which are destroyed before the base
  // fixture, so it is removed first.
  ~NumberScreenTest() override { console.OnKeyWait({}); }

  // Runs the screen on the keys; true when it ended before they ran out.
  bool Run(const FormScreen& screen, const std::string& keys) {
    console.Type(keys);
    // Only running out of keys means that the screen went on; other exceptions pass through and
    // fail the test. The way the screen ended is dropped, so true covers both leaving forward and
    // Esc.
    try {
      RunFormScreen(screen);
      return true;
    } catch (const KeysExhausted&) {
      return false;
    }
  }

  std::vector<std::string> error_line;
};

constexpr Place kNameAt{20, 4};
constexpr Place kCountAt{20, 5};
// The field builds this message from its bounds, so the text must change together with the min and
// max given in the test below.
constexpr const char* kCountRange = "ENTER A NUMBER FROM 1 TO 500";
constexpr const char* kCountCheck = "AT MOST 100 IN ONE ORDER";

// A name, then a count of 1 to 500 of which the caller's check takes at most 100.
struct RangeCase {
  const char* name;
  std::int32_t count;  // before the screen
  std::string keys;
  bool ended;
  std::vector<std::string> errors;
  // What the variable holds afterwards, even when it was refused: a refusal keeps the cursor on
  // the field but does not undo the store.
  std::int32_t stored;
  // Rows in which the screen ends put 0 here, which is not compared.
  std::int16_t field_no;  // the field that has the cursor, when the screen goes on
};

class RangeOnAScreen : public NumberScreenTest, public ::testing::WithParamInterface<RangeCase> {};

// 1000 breaks both the range and the caller's limit, yet only the range message appears. 200 is
// inside the range and so reaches the caller's check.
TEST_P(RangeOnAScreen, IsCheckedBeforeTheCallersCheck) {
  const RangeCase& c = GetParam();
  LineText name = "Ann";
  std::int32_t count = c.count;
  const Check<std::int32_t> at_most_100 = [](const std::int32_t& n) -> Refusal {
    // A returned text refuses the value and is shown; 100 itself still passes.
    if (n > 100) return kCountCheck;
    return {};
  };
  const FormScreen screen{
      .fields = {
          {.at = kNameAt, .editor = TextField(name, 10)},
          {.at = kCountAt, .editor = IntegerField(count, 6, {.min = 1, .max = 500}, at_most_100)}}};
  // Run comes first because the checks below read what it leaves behind: messages, variable and
  // cursor.
  EXPECT_EQ(Run(screen, c.keys), c.ended);
  EXPECT_EQ(error_line, c.errors);
  EXPECT_EQ(count, c.stored);
  if (!c.ended) {
    EXPECT_EQ(FieldNo, c.field_no);
    // Field 1 is the name in row 4 and field 2 the count in row 5, so number and cursor have to
    // agree.
    EXPECT_EQ(console.Screen().Cursor().row, c.field_no == 1 ? kNameAt.row : kCountAt.row);
  }
}

// Space follows a refused key so that there is one more wait: the message is recorded at the
// first, and the row is blank again by the next. Page Down from the name also checks the count
// ahead, so a start value of 1000 is refused though its field was not entered. Up and Esc run no
// check and leave 1000 in the variable.
INSTANTIATE_TEST_SUITE_P(
    Table, RangeOnAScreen,
    ::testing::Values(
        RangeCase{"AboveTheRange",
                  1,
                  kEnter + kErase + "1000" + kEnter + kSpace,
                  false,
                  {kCountRange},
                  1000,
                  2},
        RangeCase{"Zero", 1, kEnter + kErase + "0" + kEnter + kSpace, false, {kCountRange}, 0, 2},
        RangeCase{"BelowTheRange",
                  1,
                  kEnter + kErase + "-3" + kEnter + kSpace,
                  false,
                  {kCountRange},
                  -3,
                  2},
        RangeCase{"InTheRangeButRefusedByTheCheck",
                  1,
                  kEnter + kErase + "200" + kEnter + kSpace,
                  false,
                  {kCountCheck},
                  200,
                  2},
        RangeCase{"InTheRange", 1, kEnter + kErase + "50" + kEnter, true, {}, 50, 0},
        RangeCase{"PageForwardFromTheName", 1000, kPgDn + kSpace, false, {kCountRange}, 1000, 2},
        RangeCase{"UpRunsNoCheck", 1, kEnter + kErase + "1000" + kUp + kSpace, false, {}, 1000, 1},
        RangeCase{"EscRunsNoCheck", 1, kEnter + kErase + "1000" + kEsc, true, {}, 1000, 0}),
    test::CaseName());

// Both the bound and the entry are beyond 32 bits, so a message or comparison cut to that size
// would show here. The entry is one above the maximum and is stored although it is refused.
TEST_F(NumberScreenTest, RangeOfSixtyFourBitsIsNamedInFull) {
  std::int64_t bytes = 0;
  const FormScreen screen{
      .fields = {
          {.at = kCountAt, .editor = IntegerField(bytes, 12, {.min = -5, .max = 9000000000})}}};
  EXPECT_FALSE(Run(screen, "9000000001" + kEnter + kSpace));
  EXPECT_EQ(error_line, std::vector<std::string>{"ENTER A NUMBER FROM -5 TO 9000000000"});
  EXPECT_EQ(bytes, 9000000001);
}

constexpr Place kPriceAt{20, 6};
constexpr Place kDiscountAt{20, 7};
constexpr const char* kNoNegative = "NO NEGATIVE DISCOUNT";

// A count and a price that must be given (0 is an answer) and a discount that need not be,
// of which a negative one is refused and emptied.
struct OptionalCase {
  const char* name;
  std::string keys;
  bool ended;
  std::vector<std::string> errors;
  // An empty optional here means that the variable must hold no value, which differs from
  // expecting 0.
  std::optional<std::int32_t> count;
  std::optional<double> price;
  std::optional<std::int64_t> discount;
  // Compared by column as well as row, so it also tells whether the refused entry was kept or
  // emptied.
  Place cursor = {};  // when the screen goes on
};

class OptionalOnAScreen : public NumberScreenTest,
                          public ::testing::WithParamInterface<OptionalCase> {};

// Count and price are required and start without a value; the discount may stay empty. The script
// decides at which field the screen stops.
TEST_P(OptionalOnAScreen, TellsEmptyFromZero) {
  const OptionalCase& c = GetParam();
  std::optional<std::int32_t> count;
  std::optional<double> price;
  std::optional<std::int64_t> discount;
  // Takes a plain number, not an optional. A discount left empty raises no message and the screen
  // can end.
  const Check<std::int64_t> not_negative = [](const std::int64_t& d) -> Refusal {
    if (d < 0) return kNoNegative;
    return {};
  };
  // The discount's range is left at its defaults, so -5 is refused by the check's own message and
  // not by a range message.
  const FormScreen screen{
      .fields = {{.at = kCountAt,
                  .editor = IntegerField(count, 5, {.min = 0, .max = 99}),
                  .required = true},
                 {.at = kPriceAt, .editor = RealField(price, 8, 2), .required = true},
                 {.at = kDiscountAt,
                  .editor = IntegerField(discount, 4, {}, not_negative),
                  .clear_when_refused = true}}};
  EXPECT_EQ(Run(screen, c.keys), c.ended);
  EXPECT_EQ(error_line, c.errors);
  EXPECT_EQ(count, c.count);
  EXPECT_EQ(price, c.price);
  EXPECT_EQ(discount, c.discount);
  if (!c.ended) {
    EXPECT_EQ(console.Screen().Cursor(), c.cursor);
  }
}

constexpr const char* kRequired = "THIS FIELD IS REQUIRED";

// In an optional field "-", "." and "-." are entries without a number and store no value, where
// the plain integer field makes 0 of a minus alone. Erasing a stored 0 takes the value away again,
// so the required message returns. A refused 100 stays in its field with the cursor behind its
// three digits, while the refused discount is emptied and the cursor is back at its first column.
// Esc ends the screen with the required fields still empty.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionalOnAScreen,
    ::testing::Values(
        OptionalCase{
            "NothingIsRequired", kEnter + kSpace, false, {kRequired}, {}, {}, {}, kCountAt},
        OptionalCase{
            "MinusAloneIsNothing", "-" + kEnter + kSpace, false, {kRequired}, {}, {}, {}, kCountAt},
        OptionalCase{"ZerosAreAnswers", "0" + kEnter + "0" + kEnter + kEnter, true, {}, 0, 0.0, {}},
        OptionalCase{"PointAloneIsNothing",
                     "0" + kEnter + "." + kEnter + kSpace,
                     false,
                     {kRequired},
                     0,
                     {},
                     {},
                     kPriceAt},
        OptionalCase{"MinusPointIsNothing",
                     "0" + kEnter + "-." + kEnter + kSpace,
                     false,
                     {kRequired},
                     0,
                     {},
                     {},
                     kPriceAt},
        OptionalCase{
            "NumbersStored", "12" + kEnter + "2.5" + kEnter + "3" + kEnter, true, {}, 12, 2.5, 3},
        OptionalCase{"ErasedZeroIsNothingAgain",
                     "0" + kEnter + kUp + kErase + kEnter + kSpace,
                     false,
                     {kRequired},
                     {},
                     {},
                     {},
                     kCountAt},
        OptionalCase{"RangeSeesAPresentValue",
                     "100" + kEnter + kSpace,
                     false,
                     {"ENTER A NUMBER FROM 0 TO 99"},
                     100,
                     {},
                     {},
                     Place{kCountAt.col + 3, kCountAt.row}},
        OptionalCase{"RefusedDiscountIsEmptied",
                     "1" + kEnter + "1" + kEnter + "-5" + kEnter + kSpace,
                     false,
                     {kNoNegative},
                     1,
                     1.0,
                     {},
                     kDiscountAt},
        OptionalCase{"EscLeavesEmptyRequiredFields", kEsc, true, {}, {}, {}, {}}),
    test::CaseName());

}  // namespace
}  // namespace dataentry
