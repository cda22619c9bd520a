#include "dataentry/fields/real_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "case_table.h"
#include "support/console_fixture.h"
#include "support/keys.h"

namespace dataentry {
namespace {

using test::PrintTo;
using namespace test;

constexpr std::uint8_t kCol = 30;
constexpr std::uint8_t kRow = 8;
constexpr std::uint8_t kWidth = 11;
constexpr std::uint8_t kDecimals = 3;

class RealFieldTest : public ConsoleTest {
 protected:
  RealFieldTest() { FieldNo = 3; }

  void EditUntilKeysRunOut(const std::string& keys, std::uint8_t width = kWidth,
                           std::uint8_t decimals = kDecimals) {
    console.Type(keys);
    EXPECT_THROW(EditReal(value, width, decimals, kCol, kRow), KeysExhausted);
  }
  void Edit(const std::string& keys) {
    console.Type(keys);
    EditReal(value, kWidth, kDecimals, kCol, kRow);
  }
  std::string Field(std::uint8_t width = kWidth) const { return console.Text({kCol, kRow}, width); }
  int CursorCol() const { return console.Screen().Cursor().col; }

  double value = 0;
};

struct StartCase {
  const char* name;
  double value;
  std::uint8_t width;
  std::uint8_t decimals;
  const char* image;
  int cursor;  // columns from the field's first
};

class RealFieldStarts : public RealFieldTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(RealFieldStarts, WithoutSpacesAndNeedlessZeros) {
  const StartCase& c = GetParam();
  value = c.value;
  EditUntilKeysRunOut("", c.width, c.decimals);
  EXPECT_EQ(Field(c.width), c.image);
  EXPECT_EQ(CursorCol(), kCol + c.cursor);
  EXPECT_TRUE(console.Tones().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Values, RealFieldStarts,
    ::testing::Values(StartCase{"Zero", 0, 11, 3, "___________", 0},
                      StartCase{"OneAndAHalf", 1.5, 11, 3, "1.5________", 3},
                      StartCase{"BelowOne", 0.25, 11, 3, ".25________", 3},
                      StartCase{"NegativeBelowOne", -0.25, 11, 3, "-0.25______", 5},
                      StartCase{"Hundred", 100, 11, 3, "100________", 3},
                      StartCase{"HundredWithoutDecimals", 100, 5, 0, "100__", 3},
                      StartCase{"RoundedToTheField", 2.0006, 11, 3, "2.001______", 5}),
    test::CaseName());

TEST_F(RealFieldTest, StartingValueTooLongForTheFieldIsErasedWithABeep) {
  value = 23456789.5;
  EditUntilKeysRunOut("");
  EXPECT_EQ(Field(), "___________");
  EXPECT_EQ(CursorCol(), kCol);
  EXPECT_EQ(console.BeepCount(), 1);
}

TEST_F(RealFieldTest, StartingValueDrawnPastTheFieldIsErasedWithEveryColumnItTook) {
  value = 1e15;  // "1000000000000000": 16 columns in a field of 11
  EditUntilKeysRunOut("");
  EXPECT_EQ(Field(18), "___________       ");
  EXPECT_EQ(CursorCol(), kCol);
  EXPECT_EQ(console.BeepCount(), 1);
}

// A value that is not a finite number, in a field of 11 with 3 decimals.
struct NotFiniteCase {
  const char* name;
  double value;
};

constexpr NotFiniteCase kNotFinite[] = {
    {"NaN", std::numeric_limits<double>::quiet_NaN()},
    {"Infinity", std::numeric_limits<double>::infinity()},
    {"MinusInfinity", -std::numeric_limits<double>::infinity()}};

// The same value, NaN included.
bool SameReal(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

struct KeptExit {
  const char* name;
  std::string keys;
  std::int16_t field_no;  // from 3
};

class RealFieldKeepsNotFinite
    : public RealFieldTest,
      public ::testing::WithParamInterface<std::tuple<NotFiniteCase, KeptExit>> {};

TEST_P(RealFieldKeepsNotFinite, UnlessEdited) {
  const auto& [c, exit] = GetParam();
  value = c.value;
  EditUntilKeysRunOut("");
  EXPECT_EQ(Field(kWidth + 2), "###########  ");
  EXPECT_EQ(CursorCol(), kCol + kWidth);
  EXPECT_TRUE(console.Tones().empty());

  Edit(exit.keys);
  EXPECT_TRUE(SameReal(value, c.value)) << value;
  EXPECT_EQ(FieldNo, exit.field_no);
  EXPECT_EQ(Field(kWidth + 2), "###########  ");
  EXPECT_EQ(console.Row(23), std::string(80, ' '));
  EXPECT_TRUE(console.Tones().empty());
}

std::string NotFiniteExitName(
    const ::testing::TestParamInfo<std::tuple<NotFiniteCase, KeptExit>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RealFieldKeepsNotFinite,
    ::testing::Combine(::testing::ValuesIn(kNotFinite),
                       ::testing::Values(KeptExit{"Enter", kEnter, 4},
                                         KeptExit{"Esc", kEsc, CancelMark}, KeptExit{"Up", kUp, 2},
                                         KeptExit{"CursorKeysThenEnter",
                                                  kHome + kLeft + kRight + Ext(pc::kEnd) + kEnter,
                                                  4})),
    NotFiniteExitName);

// The first editing key on NaN starts from the empty entry.
struct FirstEditCase {
  const char* name;
  std::string keys;
  const char* open;  // the field while still open
  int cursor;        // columns from the field's first
  double stored;     // after Enter
  const char* shown;
};

class RealFieldFirstEdit : public RealFieldTest,
                           public ::testing::WithParamInterface<FirstEditCase> {};

TEST_P(RealFieldFirstEdit, StartsFromTheEmptyEntry) {
  const FirstEditCase& c = GetParam();
  value = std::numeric_limits<double>::quiet_NaN();
  EditUntilKeysRunOut(c.keys);
  EXPECT_EQ(Field(kWidth + 2), std::string(c.open) + "  ");
  EXPECT_EQ(CursorCol(), kCol + c.cursor);
  EXPECT_TRUE(console.Tones().empty());

  value = std::numeric_limits<double>::quiet_NaN();
  Edit(c.keys + kEnter);
  EXPECT_EQ(value, c.stored);
  EXPECT_EQ(Field(), c.shown);
  EXPECT_EQ(FieldNo, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RealFieldFirstEdit,
    ::testing::Values(FirstEditCase{"Digit", "5", "5__________", 1, 5, "      5.000"},
                      FirstEditCase{"Minus", "-", "-__________", 1, 0, "      0.000"},
                      FirstEditCase{"Point", ".5", ".5_________", 2, 0.5, "      0.500"},
                      FirstEditCase{"Backspace", kBackspace, "___________", 0, 0, "      0.000"},
                      FirstEditCase{"Delete", kDel, "___________", 0, 0, "      0.000"},
                      FirstEditCase{"Erase", kErase, "___________", 0, 0, "      0.000"}),
    test::CaseName());

struct TypingCase {
  const char* name;
  std::string keys;  // typed into an empty field, then Enter
  double stored;
  const char* shown;  // the field as left
  int buzzes;         // and no other tone
};

class RealFieldTyping : public RealFieldTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(RealFieldTyping, StoresTheCompletedNumber) {
  Edit(GetParam().keys + kEnter);
  EXPECT_EQ(value, GetParam().stored);
  EXPECT_EQ(Field(), GetParam().shown);
  EXPECT_EQ(console.BuzzCount(), GetParam().buzzes);
  EXPECT_EQ(console.Tones().size(), static_cast<std::size_t>(GetParam().buzzes));
  EXPECT_EQ(FieldNo, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RealFieldTyping,
    ::testing::Values(TypingCase{"EighthIntegerDigitBuzzes", "12345678", 1234567, "1234567.000", 1},
                      TypingCase{"FourthDecimalBuzzes", ".1234", 0.123, "      0.123", 1},
                      TypingCase{"DigitInFrontOfAFullIntegerPartBuzzes", "1234567.5" + kHome + "9",
                                 1234567.5, "1234567.500", 1},
                      TypingCase{"DigitBehindThePointWithRoomTaken", "12.5" + kLeft + "3", 12.35,
                                 "     12.350", 0},
                      TypingCase{"PointTakenWhereTheFractionFits", "1234" + kHome + kRight + ".",
                                 1.234, "      1.234", 0},
                      TypingCase{"PointIgnoredSilentlyWhereTheFractionWouldNotFit",
                                 "1234" + kHome + ".", 1234, "   1234.000", 0},
                      TypingCase{"SecondPointIgnoredSilently", "1.2.3", 1.23, "      1.230", 0},
                      TypingCase{"MinusNotAtTheStartBuzzes", "5-", 5, "      5.000", 1},
                      TypingCase{"SecondMinusBuzzes", "-" + kHome + "-" + Ext(pc::kEnd) + "5", -5,
                                 "     -5.000", 1},
                      TypingCase{"MinusInFrontOfSevenIntegerCharactersBuzzes",
                                 "1234567" + kHome + "-", 1234567, "1234567.000", 1},
                      TypingCase{"MinusInFrontOfAPointTaken", ".5" + kHome + "-", -0.5,
                                 "     -0.500", 0},
                      TypingCase{"OtherCharactersBuzz", "1a +E2", 12, "     12.000", 4},
                      TypingCase{"PointFirstCompleted", ".5", 0.5, "      0.500", 0},
                      TypingCase{"MinusPointCompleted", "-.5", -0.5, "     -0.500", 0},
                      TypingCase{"PointLastRemoved", "12.", 12, "     12.000", 0},
                      TypingCase{"PointLastWithSevenDigits", "7.", 7, "      7.000", 0},
                      TypingCase{"PointAloneIsZero", ".", 0, "      0.000", 0},
                      TypingCase{"MinusAloneIsZero", "-", 0, "      0.000", 0},
                      TypingCase{"MinusPointIsZero", "-.", 0, "      0.000", 0},
                      TypingCase{"NothingIsZero", "", 0, "      0.000", 0}),
    test::CaseName());

struct JoinCase {
  const char* name;
  std::string keys;  // removes the point of the typed entry
  const char* image;
  int cursor;
  int beeps;
};

class RealFieldJoins : public RealFieldTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(RealFieldJoins, EraseWithABeepOnlyWhatNoLongerFits) {
  EditUntilKeysRunOut(GetParam().keys);
  EXPECT_EQ(Field(), GetParam().image);
  EXPECT_EQ(CursorCol(), kCol + GetParam().cursor);
  EXPECT_EQ(console.BeepCount(), GetParam().beeps);
  EXPECT_EQ(console.BuzzCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RealFieldJoins,
    ::testing::Values(JoinCase{"DeleteTooLong", "23456.789" + kHome + Repeated(kRight, 5) + kDel,
                               "___________", 0, 1},
                      JoinCase{"BackspaceTooLong",
                               "23456.789" + kHome + Repeated(kRight, 6) + kBackspace,
                               "___________", 0, 1},
                      JoinCase{"DeleteThatFits", "2345.678" + kHome + Repeated(kRight, 4) + kDel,
                               "2345678____", 4, 0}),
    test::CaseName());

TEST_F(RealFieldTest, EscConvertsAndStoresTheEntryAndGivesCancelMark) {
  Edit("2.5" + kEsc);
  EXPECT_EQ(value, 2.5);
  EXPECT_EQ(Field(), "      2.500");
  EXPECT_EQ(FieldNo, CancelMark);
}

TEST_F(RealFieldTest, ReportsAMinusBehindTheCompletedPointAtPositionThree) {
  value = -5;
  EXPECT_THROW(Edit(kHome + "." + kEnter), KeysExhausted);
  EXPECT_EQ(console.Text({29, 23}, 21), "** CONVERSION ERROR 3");
  EXPECT_EQ(value, -5);
}

TEST_F(RealFieldTest, GoesOnWithTheSameFieldAfterTheReport) {
  value = -12;
  EditUntilKeysRunOut(kHome + "5" + kEsc + " ");
  EXPECT_EQ(Field(), "5-12_______");
  EXPECT_EQ(CursorCol(), kCol + 1);
  EXPECT_EQ(FieldNo, 3);
  EXPECT_EQ(value, -12);
  EXPECT_EQ(console.Row(23), std::string(80, ' '));
}

TEST_F(RealFieldTest, MendedEntryLeavesNormally) {
  value = -12;
  Edit(kHome + "5" + kEnter + " " + kDel + kEnter);
  EXPECT_EQ(value, 512);
  EXPECT_EQ(Field(), "    512.000");
  EXPECT_EQ(FieldNo, 4);
}

class RealFieldLeaves : public RealFieldTest, public ::testing::WithParamInterface<double> {};

TEST_P(RealFieldLeaves, AsWriteRealAtShowsTheValue) {
  value = GetParam();
  Edit(kEnter);
  WriteRealAt(GetParam(), kWidth, kDecimals, kCol, kRow + 1);
  EXPECT_EQ(console.Row(kRow), console.Row(kRow + 1));
}

INSTANTIATE_TEST_SUITE_P(Values, RealFieldLeaves,
                         ::testing::Values(0.0, 2.5, -0.25, 2.0006, 0.1 + 0.2, 1234567.125));

TEST_F(RealFieldTest, WriteRealAtWritesTheFormAtItsPlace) {
  WriteRealAt(2.5, 12, 3, 5, 3);
  EXPECT_EQ(console.Text({5, 3}, 12), "       2.500");
  EXPECT_EQ(CursorCol(), 17);
}

}  // namespace
}  // namespace dataentry
