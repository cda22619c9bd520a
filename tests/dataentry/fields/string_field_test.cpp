/*
 * Checks EditString, the field editor that takes its text, width and position directly and reports
 * how it was left through the global FieldNo. Keys are queued on the test console first, then the
 * edit consumes them. A test that wants to see the field in the middle of an edit lets the keys
 * run out, which ends the call with KeysExhausted; a test of the finished field ends its keys with
 * one that leaves. The difference shows on screen: underscores fill the unused columns during the
 * edit, and blanks replace them afterwards.
 */
#include "dataentry/fields/string_field.h"

#include <gtest/gtest.h>

#include "case_table.h"
#include "support/console_fixture.h"
#include "support/keys.h"

namespace dataentry {
namespace {

using test::PrintTo;

using namespace test;

constexpr std::uint8_t kCol = 10;
constexpr std::uint8_t kRow = 5;
constexpr std::uint8_t kWidth = 5;

class StringFieldTest : public ConsoleTest {
 protected:
  // Starting from 3 keeps a step forward (4), a step back (2) and an unchanged number apart.
  StringFieldTest() { FieldNo = 3; }

  // Runs the field on the keys until they run out, leaving it mid-edit.
  void EditUntilKeysRunOut(const std::string& keys) {
    console.Type(keys);
    // The exception comes when the editor waits for a key that is not there. Text and screen keep
    // what the earlier keys did, so a test can inspect them or start another edit on the same
    // text.
    EXPECT_THROW(EditString(text, kWidth, kCol, kRow), KeysExhausted);
  }
  std::string Field() const { return console.Text({kCol, kRow}, kWidth); }
  // A screen column, not an offset into the field, so expectations add kCol.
  int CursorCol() const { return console.Screen().Cursor().col; }

  LineText text;
};

TEST_F(StringFieldTest, EmptyTextShowsUnderscoresWithTheCursorOnTheFirst) {
  EditUntilKeysRunOut("");
  EXPECT_EQ(Field(), "_____");
  EXPECT_EQ(CursorCol(), kCol);
  EXPECT_EQ(console.Screen().Cursor().row, kRow);
}

TEST_F(StringFieldTest, CursorStartsBehindTheTextAndHomeMovesItUnderTheFirst) {
  text = "AB";
  EditUntilKeysRunOut("");
  EXPECT_EQ(Field(), "AB___");
  EXPECT_EQ(CursorCol(), kCol + 2);
  // This is a fresh edit, which again puts the cursor behind "AB"; Home then has to bring it back
  // by two.
  EditUntilKeysRunOut(kHome);
  EXPECT_EQ(CursorCol(), kCol);
}

TEST_F(StringFieldTest, TypingIntoAFullFieldBuzzesWhereverTheCursorStands) {
  text = "ABCDE";
  // X is refused behind the text, Y on the first column and Z on the third. Three buzzes in all
  // means that the moves between them are silent.
  EditUntilKeysRunOut("X" + kHome + "Y" + kRight + kRight + "Z");
  EXPECT_EQ(text, "ABCDE");
  EXPECT_EQ(Field(), "ABCDE");
  EXPECT_EQ(console.BuzzCount(), 3);
}

// A text given with bytes beyond ASCII still holds at most width bytes: "\xc3\xa9" counts two.
TEST_F(StringFieldTest, HoldsAtMostWidthBytesOfATextGivenBeyondAscii) {
  // These two characters take four of the five bytes, so a still fits while b and c are refused,
  // one buzz each.
  text = "\xc3\xa9\xc3\xa9";
  EditUntilKeysRunOut("abc");
  EXPECT_EQ(text,
            "\xc3\xa9\xc3\xa9"
            "a");
  EXPECT_EQ(console.BuzzCount(), 2);
}

struct EditCase {
  const char* name;
  LineText text;
  std::string keys;
  LineText text_after;
  const char* image;
  int cursor;  // columns from the field's first
};

class StringFieldEdits : public StringFieldTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(StringFieldEdits, ShowTheTextWithUnderscoresAndPlaceTheCursor) {
  text = GetParam().text;
  EditUntilKeysRunOut(GetParam().keys);
  EXPECT_EQ(text, GetParam().text_after);
  EXPECT_EQ(Field(), GetParam().image);
  EXPECT_EQ(CursorCol(), kCol + GetParam().cursor);
  // No tone at all may sound, so a row with a refused key does not belong in this table.
  EXPECT_TRUE(console.Tones().empty());
}

// In the Delete row the cursor starts at 3, two Lefts bring it to 1, and Del removes the B under
// it without moving it. Backspace starts from 2, removes the B before it and ends at 1. Both erase
// keys clear the whole text, even with the cursor in the middle.
INSTANTIATE_TEST_SUITE_P(
    Table, StringFieldEdits,
    ::testing::Values(EditCase{"InsertBetweenTwo", "AB", kLeft + "X", "AXB", "AXB__", 2},
                      EditCase{"InsertAtTheStart", "AB", kHome + "X", "XAB", "XAB__", 1},
                      EditCase{"Delete", "ABC", kLeft + kLeft + kDel, "AC", "AC___", 1},
                      EditCase{"Backspace", "ABC", kLeft + kBackspace, "AC", "AC___", 1},
                      EditCase{"EraseWithF2", "ABC", kLeft + Ext(pc::kF2), "", "_____", 0},
                      EditCase{"EraseWithCtrlY", "ABC", "\x19", "", "_____", 0}),
    test::CaseName());

TEST_F(StringFieldTest, LeavesTheTextAsTypedWithSpacesInPlaceOfUnderscores) {
  text = "AB";
  console.Type(kEnter);
  EditString(text, kWidth, kCol, kRow);
  EXPECT_EQ(text, "AB");
  // One column more than the width is read, to show that nothing is left behind the field either.
  EXPECT_EQ(console.Text({kCol, kRow}, kWidth + 1), "AB    ");
  EXPECT_EQ(FieldNo, 4);
}

TEST_F(StringFieldTest, KeepsTypedSpacesAtEitherEnd) {
  console.Type(" X " + kEnter);
  EditString(text, kWidth, kCol, kRow);
  EXPECT_EQ(text, " X ");
}

TEST_F(StringFieldTest, EscKeepsWhatWasTypedAndGivesCancelMark) {
  text = "AB";
  // Esc does not undo: the C typed before it stays in the text, and only FieldNo tells the caller
  // of the cancel.
  console.Type("C" + kEsc);
  EditString(text, kWidth, kCol, kRow);
  EXPECT_EQ(text, "ABC");
  EXPECT_EQ(FieldNo, CancelMark);
}

struct RefusedKey {
  const char* name;
  std::string key;
};

class StringFieldRefuses : public StringFieldTest,
                           public ::testing::WithParamInterface<RefusedKey> {};

TEST_P(StringFieldRefuses, KeyWithABuzzAndChangesNothing) {
  text = "AB";
  // Enter follows because a refused key does not leave the field. It adds no buzz of its own, so
  // the single one counted belongs to the key under test.
  console.Type(GetParam().key + kEnter);
  EditString(text, kWidth, kCol, kRow);
  EXPECT_EQ(console.BuzzCount(), 1);
  EXPECT_EQ(text, "AB");
  EXPECT_EQ(console.Text({kCol, kRow}, kWidth), "AB   ");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StringFieldRefuses,
    ::testing::Values(RefusedKey{"Tab", "\t"}, RefusedKey{"CtrlB", "\x02"},
                      RefusedKey{"F1", Ext(pc::kF1)}, RefusedKey{"Ins", Ext(pc::kIns)},
                      RefusedKey{"ShiftTab", Ext(pc::kShiftTab)}, RefusedKey{"Code127", "\x7f"},
                      RefusedKey{"Code128", "\x80"}, RefusedKey{"Code255", "\xff"}),
    test::CaseName());

struct ExitKey {
  const char* name;
  std::string key;
  std::int16_t field_no;  // from field 3
};

class StringFieldExits : public StringFieldTest, public ::testing::WithParamInterface<ExitKey> {};

TEST_P(StringFieldExits, StepFieldNoByTheKey) {
  console.Type(GetParam().key);
  EditString(text, kWidth, kCol, kRow);
  EXPECT_EQ(FieldNo, GetParam().field_no);
  // PrevFieldNo takes the number of the field being left, whether the key steps to a neighbour or
  // sets one of the marks.
  EXPECT_EQ(PrevFieldNo, 3);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, StringFieldExits,
                         ::testing::Values(ExitKey{"Enter", kEnter, 4},
                                           ExitKey{"Down", Ext(pc::kDown), 4},
                                           ExitKey{"Up", Ext(pc::kUp), 2},
                                           ExitKey{"PgDn", Ext(pc::kPgDn), PageForwardMark},
                                           ExitKey{"PgUp", Ext(pc::kPgUp), PageBackMark},
                                           ExitKey{"Esc", kEsc, CancelMark}),
                         test::CaseName());

}  // namespace
}  // namespace dataentry
