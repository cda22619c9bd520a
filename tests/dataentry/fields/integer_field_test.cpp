/*
 * Feeds key scripts to EditInteger at a fixed place on a test console. Edit expects the script to
 * end the field, and shows what is stored and how the closed field looks; EditUntilKeysRunOut
 * breaks off with the field open, so the entry, the cursor and the unchanged value can be seen. An
 * open entry is left-aligned and padded with underscores, a closed one right-aligned with spaces.
 * Values too long to show appear as hashes until the first edit.
 */
#include "dataentry/fields/integer_field.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "case_table.h"
#include "dataentry/console/screen_writer.h"
#include "support/console_fixture.h"
#include "support/keys.h"

namespace dataentry {
namespace {

using test::PrintTo;
using namespace test;

constexpr std::uint8_t kCol = 20;
constexpr std::uint8_t kRow = 6;

class IntegerFieldTest : public ConsoleTest {
 protected:
  // From 3, Enter shows as 4 and Up as 2.
  IntegerFieldTest() { FieldNo = 3; }

  void EditUntilKeysRunOut(const std::string& keys, std::uint8_t width) {
    console.Type(keys);
    // The exception leaves EditInteger in the middle of the edit, so nothing is stored and the
    // field stays as last drawn.
    EXPECT_THROW(EditInteger(value, width, kCol, kRow), KeysExhausted);
  }
  void Edit(const std::string& keys, std::uint8_t width) {
    console.Type(keys);
    EditInteger(value, width, kCol, kRow);
  }
  std::string Field(std::uint8_t width) const { return console.Text({kCol, kRow}, width); }
  int CursorCol() const { return console.Screen().Cursor().col; }

  std::int16_t value = 0;
};

struct StartCase {
  const char* name;
  std::int16_t value;
  std::uint8_t width;
  const char* image;
  int cursor;  // columns from the field's first
};

class IntegerFieldStarts : public IntegerFieldTest,
                           public ::testing::WithParamInterface<StartCase> {};

TEST_P(IntegerFieldStarts, WithTheValueLeftAlignedAndTheCursorBehindIt) {
  value = GetParam().value;
  EditUntilKeysRunOut("", GetParam().width);
  EXPECT_EQ(Field(GetParam().width), GetParam().image);
  EXPECT_EQ(CursorCol(), kCol + GetParam().cursor);
}

// Zero opens as an empty entry, so a number can be typed without removing a 0 first.
INSTANTIATE_TEST_SUITE_P(Values, IntegerFieldStarts,
                         ::testing::Values(StartCase{"Zero", 0, 4, "____", 0},
                                           StartCase{"MinusFive", -5, 4, "-5__", 2},
                                           StartCase{"Ten", 10, 4, "10__", 2},
                                           StartCase{"Largest", 32767, 5, "32767", 5},
                                           StartCase{"MinusLargest", -9999, 5, "-9999", 5}),
                         test::CaseName());

struct TypingCase {
  const char* name;
  std::uint8_t width;
  std::string keys;  // typed into an empty field, then Enter
  std::int16_t stored;
  const char* shown;  // the field as left
  int buzzes;
};

class IntegerFieldTyping : public IntegerFieldTest,
                           public ::testing::WithParamInterface<TypingCase> {};

TEST_P(IntegerFieldTyping, StoresTheNumberAndBuzzesAtRefusedKeys) {
  Edit(GetParam().keys + kEnter, GetParam().width);
  EXPECT_EQ(value, GetParam().stored);
  EXPECT_EQ(Field(GetParam().width), GetParam().shown);
  EXPECT_EQ(console.BuzzCount(), GetParam().buzzes);
  EXPECT_EQ(FieldNo, 4);
}

// Each refused key buzzes once and the script goes on. 32768 stops at 3276 because the 8 would
// pass 32767; -99999 stops at -9999 because the entry holds five characters. In the last row Left
// and Backspace turn 123 into 13 with the cursor behind the 1, and the 9 makes 193.
INSTANTIATE_TEST_SUITE_P(
    Table, IntegerFieldTyping,
    ::testing::Values(
        TypingCase{"LeadingZerosDropped", 4, "007", 7, "   7", 0},
        TypingCase{"AboveLargestRefusedAtTheLastDigit", 5, "32768", 3276, " 3276", 1},
        TypingCase{"LargestTaken", 5, "32767", 32767, "32767", 0},
        TypingCase{"SixthDigitRefused", 5, "99999", 9999, " 9999", 1},
        TypingCase{"FiveCharacterNegativeTaken", 5, "-9999", -9999, "-9999", 0},
        TypingCase{"BelowMinusNineThousandCannotBeTyped", 5, "-99999", -9999, "-9999", 1},
        TypingCase{"DigitInFrontOfAFiveCharacterNegativeRefused", 5, "-123" + kHome + "4", -123,
                   " -123", 1},
        TypingCase{"MinusAloneStoresZero", 4, "-", 0, "   0", 0},
        TypingCase{"NothingTypedStoresZero", 4, "", 0, "   0", 0},
        TypingCase{"MinusNotAtTheStartRefused", 4, "5-", 5, "   5", 1},
        TypingCase{"SecondMinusRefused", 4, "-" + kHome + "-" + Ext(pc::kEnd) + "5", -5, "  -5", 1},
        TypingCase{"MinusInAFullFieldRefused", 2, "12" + kHome + "-", 12, "12", 1},
        TypingCase{"OtherCharactersRefused", 4, "1a. +E2", 12, "  12", 5},
        TypingCase{"EditCommandsWork", 4, "123" + kLeft + kBackspace + "9", 193, " 193", 0}),
    test::CaseName());

TEST_F(IntegerFieldTest, DigitAboveTheLimitShowsNoMoreAfterItsBuzz) {
  EditUntilKeysRunOut("32768", 5);
  EXPECT_EQ(Field(5), "3276_");
  EXPECT_EQ(CursorCol(), kCol + 4);
  EXPECT_EQ(console.BuzzCount(), 1);
}

TEST_F(IntegerFieldTest, DigitTakenOutInsideTheEntryRedrawsTheRest) {
  EditUntilKeysRunOut("-123" + kHome + "4", 5);
  // The entry is as it was before the 4, and the cursor is still in front of the minus.
  EXPECT_EQ(Field(5), "-123_");
  EXPECT_EQ(CursorCol(), kCol);
}

TEST_F(IntegerFieldTest, EscConvertsAndStoresTheEntryAndGivesCancelMark) {
  // Esc does not undo: the 12 is stored as with Enter, and only FieldNo differs.
  Edit("12" + kEsc, 4);
  EXPECT_EQ(value, 12);
  EXPECT_EQ(FieldNo, CancelMark);
  EXPECT_EQ(Field(4), "  12");
}

TEST_F(IntegerFieldTest, ReportsAnEntryThatDoesNotConvertWithItsPosition) {
  value = -12;
  // Unlike 4-123 in the typing table, 5-12 is taken while typing and fails only on leaving. The
  // report then waits for a key, so the script runs out.
  EXPECT_THROW(Edit(kHome + "5" + kEsc, 4), KeysExhausted);
  // The 2 is the place of the minus in 5-12, counted from 1.
  EXPECT_EQ(console.Text({29, 23}, 21), "** CONVERSION ERROR 2");
  EXPECT_EQ(console.BeepCount(), 1);
  EXPECT_EQ(value, -12);
}

TEST_F(IntegerFieldTest, GoesOnWithTheSameFieldAfterTheReport) {
  value = -12;
  // The space answers the report. The failed Esc must leave no trace: same FieldNo, old value,
  // cursor still behind the 5.
  EditUntilKeysRunOut(kHome + "5" + kEsc + " ", 4);
  EXPECT_EQ(Field(4), "5-12");
  EXPECT_EQ(CursorCol(), kCol + 1);
  EXPECT_EQ(FieldNo, 3);
  EXPECT_EQ(value, -12);
  EXPECT_EQ(console.Row(23), std::string(80, ' '));
  EXPECT_EQ(console.Row(24), std::string(80, ' '));
}

TEST_F(IntegerFieldTest, MendedEntryLeavesNormally) {
  value = -12;
  // After the report the cursor stands between the 5 and the minus, so Del removes the minus and
  // 512 converts.
  Edit(kHome + "5" + kEnter + " " + kDel + kEnter, 4);
  EXPECT_EQ(value, 512);
  EXPECT_EQ(FieldNo, 4);
  EXPECT_EQ(PrevFieldNo, 3);
  EXPECT_EQ(Field(4), " 512");
}

TEST_F(IntegerFieldTest, ReportsAnEntryOnTheErrorRowAndDrawsItAgain) {
  value = -12;
  console.Type(kHome + "5" + kEnter + " ");
  // The field lies on row 23, where the report is written, so the entry is lost from view unless
  // it is drawn again.
  EXPECT_THROW(EditInteger(value, 4, 1, 23), KeysExhausted);
  EXPECT_EQ(console.Text({1, 23}, 4), "5-12");
}

struct LeavingCase {
  const char* name;
  std::int16_t value;
  std::uint8_t width;
};

class IntegerFieldLeaves : public IntegerFieldTest,
                           public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(IntegerFieldLeaves, AsWriteIntAtShowsTheValue) {
  value = GetParam().value;
  Edit(kEnter, GetParam().width);
  // The same value one row lower lets whole rows be compared, including the columns outside the
  // field.
  WriteIntAt(GetParam().value, GetParam().width, kCol, kRow + 1);
  EXPECT_EQ(console.Row(kRow), console.Row(kRow + 1));
  EXPECT_EQ(value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, IntegerFieldLeaves,
                         ::testing::Values(LeavingCase{"Zero", 0, 4},
                                           LeavingCase{"MinusFive", -5, 4},
                                           LeavingCase{"Largest", 32767, 5},
                                           LeavingCase{"OneColumn", 7, 1}),
                         test::CaseName());

// A value whose decimal form is longer than the entry (five characters) or the field.
struct TooLongCase {
  const char* name;
  std::int16_t value;
  std::uint8_t width;
};

// -10000 and -32768 need six characters, one more than the entry holds; 12345 and 123 fit the
// entry but not their fields of 4 and 2.
constexpr TooLongCase kTooLong[] = {{"MinusTenThousandInFive", -10000, 5},
                                    {"SmallestInFive", -32768, 5},
                                    {"FiveDigitsInFour", 12345, 4},
                                    {"ThreeDigitsInTwo", 123, 2}};

// The field and the two columns behind it: nothing is drawn past the field's end.
std::string FieldAndBehind(const MemoryConsole& console, std::uint8_t width) {
  return console.Text({kCol, kRow}, width + 2);
}

class IntegerFieldKeepsTooLong : public IntegerFieldTest,
                                 public ::testing::WithParamInterface<TooLongCase> {};

TEST_P(IntegerFieldKeepsTooLong, ShowingHashesUntilEdited) {
  const TooLongCase& c = GetParam();
  value = c.value;
  // Neither cursor keys nor a refused letter count as an edit, so the hashes stay and the cursor
  // remains behind the last of them.
  EditUntilKeysRunOut(kHome + kLeft + kRight + Ext(pc::kEnd) + "a", c.width);
  EXPECT_EQ(FieldAndBehind(console, c.width), std::string(c.width, '#') + "  ");
  EXPECT_EQ(CursorCol(), kCol + c.width);
  EXPECT_EQ(console.BuzzCount(), 1);  // the letter only
  EXPECT_EQ(value, c.value);
}

struct UntouchedExit {
  const char* name;
  std::string key;
  std::int16_t field_no;  // from 3
};

class IntegerFieldLeavesTooLongUntouched
    : public IntegerFieldTest,
      public ::testing::WithParamInterface<std::tuple<TooLongCase, UntouchedExit>> {};

TEST_P(IntegerFieldLeavesTooLongUntouched, WithTheValueAsItWas) {
  const auto& [c, exit] = GetParam();
  value = c.value;
  Edit(kLeft + exit.key, c.width);
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(FieldNo, exit.field_no);
  EXPECT_EQ(FieldAndBehind(console, c.width), std::string(c.width, '#') + "  ");
  // A blank row shows that the hashes were not taken for an entry that fails to convert.
  EXPECT_EQ(console.Row(23), std::string(80, ' '));
}

// Joins the names of both halves, as in FiveDigitsInFour_Up, because gtest needs a unique name for
// each of the sixteen combinations.
std::string TooLongExitName(
    const ::testing::TestParamInfo<std::tuple<TooLongCase, UntouchedExit>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Values, IntegerFieldKeepsTooLong, ::testing::ValuesIn(kTooLong),
                         test::CaseName());
INSTANTIATE_TEST_SUITE_P(
    Keys, IntegerFieldLeavesTooLongUntouched,
    ::testing::Combine(::testing::ValuesIn(kTooLong),
                       ::testing::Values(UntouchedExit{"Enter", kEnter, 4},
                                         UntouchedExit{"Esc", kEsc, CancelMark},
                                         UntouchedExit{"Up", kUp, 2},
                                         UntouchedExit{"PgDn", kPgDn, PageForwardMark})),
    TooLongExitName);

// The first editing key on -32768 in a field of 5 starts from the empty entry.
struct FirstEditCase {
  const char* name;
  std::string keys;
  const char* open;     // the field while still open
  int cursor;           // columns from the field's first
  std::int16_t stored;  // after Enter
  const char* shown;
};

class IntegerFieldFirstEdit : public IntegerFieldTest,
                              public ::testing::WithParamInterface<FirstEditCase> {};

TEST_P(IntegerFieldFirstEdit, StartsFromTheEmptyEntry) {
  const FirstEditCase& c = GetParam();
  value = -32768;
  EditUntilKeysRunOut(c.keys, 5);
  EXPECT_EQ(FieldAndBehind(console, 5), std::string(c.open) + "  ");
  EXPECT_EQ(CursorCol(), kCol + c.cursor);
  EXPECT_EQ(console.BuzzCount(), 0);
  EXPECT_EQ(value, -32768);

  // The second pass plays the same keys and then Enter; it counts on the broken-off first pass
  // having left FieldNo at 3.
  value = -32768;
  Edit(c.keys + kEnter, 5);
  EXPECT_EQ(value, c.stored);
  EXPECT_EQ(Field(5), c.shown);
  EXPECT_EQ(FieldNo, 4);
}

// The hashes are not text to edit: one Backspace or Del clears all five, and a digit replaces
// them. A minus alone stores 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, IntegerFieldFirstEdit,
    ::testing::Values(
        FirstEditCase{"Digit", "7", "7____", 1, 7, "    7"},
        FirstEditCase{"Minus", "-", "-____", 1, 0, "    0"},
        FirstEditCase{"MinusAndDigits", "-42", "-42__", 3, -42, "  -42"},
        FirstEditCase{"AfterTheCursorKeys", kHome + kRight + "9", "9____", 1, 9, "    9"},
        FirstEditCase{"Backspace", kBackspace, "_____", 0, 0, "    0"},
        FirstEditCase{"Delete", kDel, "_____", 0, 0, "    0"},
        FirstEditCase{"Erase", kErase, "_____", 0, 0, "    0"},
        FirstEditCase{"BackspaceThenDigits", kBackspace + "123", "123__", 3, 123, "  123"}),
    test::CaseName());

}  // namespace
}  // namespace dataentry
