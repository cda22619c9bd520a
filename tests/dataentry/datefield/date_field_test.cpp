/*
 * Runs the date field editor against an in-memory console and checks what a user would see and
 * what the program would keep. Each test queues its whole script of keys first and then starts the
 * editor, which reads them in order. If an exit key is accepted the editor returns, and the stored
 * date, the shown text and FieldNo can be checked. If the script ends while the field or an error
 * message still waits for a key, KeysExhausted is thrown, which lets a test look at the screen in
 * the middle of editing.
 */
#include "dataentry/datefield/date_field.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "support/console_fixture.h"
#include "support/keys.h"
#include "support/mdy.h"

namespace dataentry {

using namespace dates;
namespace {

using namespace test;

// These are run beside kUp and kLeft in the tables below and must give the same results as those
// keys.
const std::string kCtrlE = CtrlKey('E');
const std::string kCtrlS = CtrlKey('S');

constexpr std::uint8_t kCol = 30;
constexpr std::uint8_t kRow = 8;

// The field is run in field 1 of a screen, at column 30 of row 8.
class DateFieldTest : public ConsoleTest {
 protected:
  // FieldNo is shared program state by which the editor reports where to go next. Starting from 1
  // makes each move visible: 2 after going forward, 0 after going back, still 1 if the user was
  // kept in the field.
  DateFieldTest() { FieldNo = 1; }

  // Only queues the keys; nothing is read until Edit runs, so all presses must come before it.
  void Press(const std::string& key, int times = 1) { console.Type(Repeated(key, times)); }
  void Edit() { EditDate(date, kCol, kRow); }
  // Runs the field until the script runs out, to look at it while it is edited.
  void EditUntilKeysRunOut() { EXPECT_THROW(Edit(), KeysExhausted); }

  // The picture is 10 columns wide: 8 digits and 2 slashes.
  std::string Field() const { return console.Text({kCol, kRow}, 10); }
  // Runs from 0 on the first column to 10, just past the last one, where the cursor rests when the
  // entry is full.
  int CursorInField() const { return console.Screen().Cursor().col - kCol; }
  int Row() const { return console.Screen().Cursor().row; }
  bool Blank(int row) const { return console.Row(row) == std::string(80, ' '); }

  // With no date on entry the field opens empty, as "__/__/____". A test that needs a date sets
  // this before it runs the editor.
  DateRec date = NullDate;
};

struct TypingRow {
  std::string typed;
  std::string screen;
  int cursor;  // columns right of the field's first
  int buzzes;
  friend void PrintTo(const TypingRow& r, std::ostream* os) { *os << KeyNames(r.typed); }
};

class DateFieldTyping : public DateFieldTest, public ::testing::WithParamInterface<TypingRow> {};

// No exit key is queued, so the editor is still open when the script ends and the screen shows the
// entry half way.
TEST_P(DateFieldTyping, DigitsFillThePictureAndTheSlashesComeByThemselves) {
  console.Type(GetParam().typed);
  EditUntilKeysRunOut();
  EXPECT_EQ(Field(), GetParam().screen);
  EXPECT_EQ(CursorInField(), GetParam().cursor);
  EXPECT_EQ(Row(), kRow);
  EXPECT_EQ(console.BuzzCount(), GetParam().buzzes);
}

// The cursor counts the slashes too: "1225" is 4 digits, and the slash after the second and the
// fourth brings it to 6. A slash typed by hand is refused like a letter, so "12/" stays at column
// 3 with one buzz. In "1a2 \t" the letter, the space and the tab buzz once each, and the digits
// around them still join to 12.
INSTANTIATE_TEST_SUITE_P(
    Entries, DateFieldTyping,
    ::testing::Values(TypingRow{"", "__/__/____", 0, 0}, TypingRow{"1", "1_/__/____", 1, 0},
                      TypingRow{"12", "12/__/____", 3, 0}, TypingRow{"122", "12/2_/____", 4, 0},
                      TypingRow{"1225", "12/25/____", 6, 0},
                      TypingRow{"12251999", "12/25/1999", 10, 0},
                      TypingRow{"122519999", "12/25/1999", 10, 1},  // full: the ninth digit buzzes
                      TypingRow{"/", "__/__/____", 0, 1}, TypingRow{"12/", "12/__/____", 3, 1},
                      TypingRow{"1a2 \t", "12/__/____", 3, 3}));

// Each of the three keys must buzz once and leave the typed digits alone, unlike the editing keys
// that have no effect here, which stay silent.
TEST_F(DateFieldTest, FunctionKeysOutsideBothSetsBuzz) {
  console.Type("12").Extended(pc::kF1).Extended(pc::kIns).Extended(pc::kShiftTab);
  EditUntilKeysRunOut();
  EXPECT_EQ(console.BuzzCount(), 3);
  EXPECT_EQ(Field(), "12/__/____");
}

struct AcceptedRow {
  std::string typed;
  DateRec date;
  std::string shown;
  friend void PrintTo(const AcceptedRow& r, std::ostream* os) { *os << KeyNames(r.typed); }
};

class DateFieldAccepts : public DateFieldTest, public ::testing::WithParamInterface<AcceptedRow> {};

// Typed zeros in front of the month and day turn into spaces once the date is stored, so the text
// after leaving differs from the text while editing: "02/29/2000" becomes " 2/29/2000".
TEST_P(DateFieldAccepts, EnterStoresTheDateAndShowsItsShortForm) {
  console.Type(GetParam().typed);
  Press(kEnter);
  Edit();
  EXPECT_EQ(date, GetParam().date);
  EXPECT_EQ(Field(), GetParam().shown);
  EXPECT_EQ(CursorInField(), 10);
  EXPECT_EQ(FieldNo, 2);
  EXPECT_EQ(console.BeepCount(), 0);
}

// The rule goes by the value of the year, not by how many digits were typed: "79" and "0079" both
// give 2079, "80" gives 1980, and "0100" is taken as the year 100. A missing year counts as 0 and
// so gives 2000, which also makes "022900" a real leap day. An empty entry is accepted as
// NullDate.
INSTANTIATE_TEST_SUITE_P(CenturyRuleAndLeapDays, DateFieldAccepts,
                         ::testing::Values(AcceptedRow{"12251999", Mdy(12, 25, 1999), "12/25/1999"},
                                           AcceptedRow{"1225", Mdy(12, 25, 2000), "12/25/2000"},
                                           AcceptedRow{"122500", Mdy(12, 25, 2000), "12/25/2000"},
                                           AcceptedRow{"122579", Mdy(12, 25, 2079), "12/25/2079"},
                                           AcceptedRow{"12250079", Mdy(12, 25, 2079), "12/25/2079"},
                                           AcceptedRow{"122580", Mdy(12, 25, 1980), "12/25/1980"},
                                           AcceptedRow{"12250100", Mdy(12, 25, 100), "12/25/ 100"},
                                           AcceptedRow{"022900", Mdy(2, 29, 2000), " 2/29/2000"},
                                           AcceptedRow{"02292024", Mdy(2, 29, 2024), " 2/29/2024"},
                                           AcceptedRow{"04302024", Mdy(4, 30, 2024), " 4/30/2024"},
                                           AcceptedRow{"", NullDate, "MM/DD/YYYY"}));

struct RefusedRow {
  std::string typed;
  std::string exit;
  std::string message;
  std::string screen;  // the field as typed
  int cursor;
  friend void PrintTo(const RefusedRow& r, std::ostream* os) {
    *os << KeyNames(r.typed) << "_" << KeyNames(r.exit);
  }
};

class DateFieldRefuses : public DateFieldTest, public ::testing::WithParamInterface<RefusedRow> {
 protected:
  // Queues the entry and its exit key without running the editor, so a test can add further keys,
  // such as the one that closes the message.
  void TypeAndLeave() {
    console.Type(GetParam().typed);
    Press(GetParam().exit);
  }
};

// The script ends with the exit key, so the editor is stopped while the message still waits and
// rows 23 and 24 can be read before they are cleared.
TEST_P(DateFieldRefuses, MovingForwardShowsTheMessageOnRow23) {
  TypeAndLeave();
  EditUntilKeysRunOut();  // waiting at the message
  const std::string& message = GetParam().message;
  // The message is centred in 80 columns, with an odd remainder rounded down: "INVALID MONTH" has
  // 13 characters, so it starts at 67 / 2 = 33.
  EXPECT_EQ(console.Text({static_cast<int>(80 - message.size()) / 2, 23},
                         static_cast<int>(message.size())),
            message);
  EXPECT_NE(console.Row(24).find("PRESS SPACE BAR TO CONTINUE"), std::string::npos);
  EXPECT_EQ(console.BeepCount(), 1);
}

// The space closes the message. That the keys then run out again shows the editor went on reading
// instead of returning.
TEST_P(DateFieldRefuses, AfterTheMessageTheUserStaysInTheFieldAsTyped) {
  TypeAndLeave();
  Press(kSpace);
  EditUntilKeysRunOut();
  EXPECT_TRUE(Blank(23));
  EXPECT_TRUE(Blank(24));
  EXPECT_EQ(FieldNo, 1);
  EXPECT_EQ(Field(), GetParam().screen);
  EXPECT_EQ(CursorInField(), GetParam().cursor);
  EXPECT_EQ(Row(), kRow);
}

// The year is completed before the day is checked: "99" becomes 1999, which has no February 29,
// yet the screen keeps the two digits as typed. A lone "1" passes as a month and fails on the
// missing day. Enter, PgDn and Down all count as moving forward and are refused alike.
INSTANTIATE_TEST_SUITE_P(
    BadMonthsAndDays, DateFieldRefuses,
    ::testing::Values(RefusedRow{"13012024", kEnter, "INVALID MONTH", "13/01/2024", 10},
                      RefusedRow{"00152024", kEnter, "INVALID MONTH", "00/15/2024", 10},
                      RefusedRow{"13012024", kPgDn, "INVALID MONTH", "13/01/2024", 10},
                      RefusedRow{"04312024", kEnter, "INVALID DAY", "04/31/2024", 10},
                      RefusedRow{"04312024", kDown, "INVALID DAY", "04/31/2024", 10},
                      RefusedRow{"12002024", kEnter, "INVALID DAY", "12/00/2024", 10},
                      RefusedRow{"01322024", kEnter, "INVALID DAY", "01/32/2024", 10},
                      RefusedRow{"02302000", kEnter, "INVALID DAY", "02/30/2000", 10},
                      RefusedRow{"02291900", kEnter, "INVALID DAY", "02/29/1900", 10},
                      RefusedRow{"022999", kEnter, "INVALID DAY", "02/29/99__", 8},
                      RefusedRow{"1", kEnter, "INVALID DAY", "1_/__/____", 1}));

// Five backspaces take away the four digits of the year and the "1" of the day. The new "0"
// completes the day and "2024" follows. The single beep comes from the first, refused Enter.
TEST_F(DateFieldTest, BackspaceAfterTheMessageMendsTheEntry) {
  console.Type("04312024");
  Press(kEnter);
  Press(kSpace);
  Press(kBackspace, 5);  // back to '04/3'
  console.Type("02024");
  Press(kEnter);
  Edit();
  EXPECT_EQ(date, Mdy(4, 30, 2024));
  EXPECT_EQ(FieldNo, 2);
  EXPECT_EQ(console.BeepCount(), 1);
}

struct BackwardRow {
  std::string exit;
  std::int16_t field_no;
  friend void PrintTo(const BackwardRow& r, std::ostream* os) { *os << KeyNames(r.exit); }
};

class DateFieldLeavesBackward : public DateFieldTest,
                                public ::testing::WithParamInterface<BackwardRow> {};

// The same entry is refused with a message when leaving forward. Going back or cancelling must not
// trap the user, so the entry is thrown away and the field shows the empty picture again.
TEST_P(DateFieldLeavesBackward, ABadDateIsDroppedWithoutAMessage) {
  console.Type("13012024");
  Press(GetParam().exit);
  Edit();
  EXPECT_EQ(date, NullDate);
  EXPECT_EQ(Field(), "MM/DD/YYYY");
  EXPECT_EQ(FieldNo, GetParam().field_no);
  EXPECT_EQ(console.BeepCount(), 0);
  EXPECT_TRUE(Blank(23));
}

// Leaving backward drops only what is no date; a valid entry is stored just as it is with Enter,
// even on Esc.
TEST_P(DateFieldLeavesBackward, AGoodDateIsKept) {
  console.Type("12251999");
  Press(GetParam().exit);
  Edit();
  EXPECT_EQ(date, Mdy(12, 25, 1999));
  EXPECT_EQ(Field(), "12/25/1999");
  EXPECT_EQ(FieldNo, GetParam().field_no);
}

// Up and Ctrl-E step from field 1 to field 0, while PgUp and Esc put a mark in FieldNo in place of
// a field number.
INSTANTIATE_TEST_SUITE_P(UpPgUpAndEsc, DateFieldLeavesBackward,
                         ::testing::Values(BackwardRow{kUp, 0}, BackwardRow{kCtrlE, 0},
                                           BackwardRow{kPgUp, PageBackMark},
                                           BackwardRow{kEsc, CancelMark}));

// A stored date is opened with its zeros filled in, so all 8 digits are there and one more has no
// room and buzzes. Backspace depends on this form too, as it removes digit by digit.
TEST_F(DateFieldTest, ADateOnEntryShowsZerosAndAFullEntry) {
  date = Mdy(3, 5, 2024);
  console.Type("5");
  EditUntilKeysRunOut();
  EXPECT_EQ(Field(), "03/05/2024");
  EXPECT_EQ(CursorInField(), 10);
  EXPECT_EQ(console.BuzzCount(), 1);
}

TEST_F(DateFieldTest, EnterOnAnUnchangedDateShowsItsShortForm) {
  date = Mdy(3, 5, 2024);
  Press(kEnter);
  Edit();
  EXPECT_EQ(date, Mdy(3, 5, 2024));
  EXPECT_EQ(Field(), " 3/ 5/2024");
  EXPECT_EQ(FieldNo, 2);
}

struct BackspaceRow {
  std::string key;
  int times;
  std::string screen;
  int cursor;
  int buzzes;
  friend void PrintTo(const BackspaceRow& r, std::ostream* os) {
    *os << r.times << "_" << KeyNames(r.key);
  }
};

class DateFieldBackspace : public DateFieldTest,
                           public ::testing::WithParamInterface<BackspaceRow> {};

// The entry starts with 8 digits, so the ninth press is the first that finds nothing to remove.
TEST_P(DateFieldBackspace, RemovesTheLastDigitWithItsSlashLeavingTheSlashOnScreen) {
  date = Mdy(3, 5, 2024);
  Press(GetParam().key, GetParam().times);
  EditUntilKeysRunOut();
  EXPECT_EQ(Field(), GetParam().screen);
  EXPECT_EQ(CursorInField(), GetParam().cursor);
  EXPECT_EQ(console.BuzzCount(), GetParam().buzzes);
}

// After 4 presses the year is gone and the cursor waits at 6, behind the second slash. The fifth
// removes the "5" and steps over that slash in one go, so the cursor lands on 4, not 5. Left and
// Ctrl-S remove digits exactly as Backspace does.
INSTANTIATE_TEST_SUITE_P(From03052024, DateFieldBackspace,
                         ::testing::Values(BackspaceRow{kBackspace, 1, "03/05/202_", 9, 0},
                                           BackspaceRow{kBackspace, 4, "03/05/____", 6, 0},
                                           BackspaceRow{kBackspace, 5, "03/0_/____", 4, 0},
                                           BackspaceRow{kBackspace, 6, "03/__/____", 3, 0},
                                           BackspaceRow{kBackspace, 7, "0_/__/____", 1, 0},
                                           BackspaceRow{kBackspace, 8, "__/__/____", 0, 0},
                                           BackspaceRow{kBackspace, 9, "__/__/____", 0,
                                                        1},  // empty: buzz
                                           BackspaceRow{kLeft, 5, "03/0_/____", 4, 0},
                                           BackspaceRow{kCtrlS, 9, "__/__/____", 0, 1}));

// These keys are known to the editor but have nothing to do in a field that is only edited at its
// end, so they must neither move the cursor nor buzz.
TEST_F(DateFieldTest, HomeEndRightAndDeleteDoNothingSilently) {
  console.Type("1225");
  for (pc::Scan scan : {pc::kHome, pc::kEnd, pc::kRight, pc::kDel}) console.Extended(scan);
  for (char letter : {'A', 'F', 'D', 'G'}) console.Key(pc::Ctrl(letter));
  EditUntilKeysRunOut();
  EXPECT_EQ(Field(), "12/25/____");
  EXPECT_EQ(CursorInField(), 6);
  EXPECT_EQ(console.BuzzCount(), 0);
}

struct EraseRow {
  std::string key;
  friend void PrintTo(const EraseRow& r, std::ostream* os) { *os << KeyNames(r.key); }
};

class DateFieldErase : public DateFieldTest, public ::testing::WithParamInterface<EraseRow> {};

TEST_P(DateFieldErase, BringsBackTheEmptyPictureWithTheCursorAtItsStart) {
  console.Type("1225");
  Press(GetParam().key);
  EditUntilKeysRunOut();
  EXPECT_EQ(Field(), "__/__/____");
  EXPECT_EQ(CursorInField(), 0);
  EXPECT_EQ(console.BuzzCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(CtrlYAndF2, DateFieldErase,
                         ::testing::Values(EraseRow{kErase}, EraseRow{kF2}));

// The erase has to come first: the old date fills the field, so digits typed without it would buzz
// and change nothing.
TEST_F(DateFieldTest, ADateTypedAfterEraseReplacesTheOldOne) {
  date = Mdy(3, 5, 2024);
  Press(kErase);
  console.Type("07042024");
  Press(kEnter);
  Edit();
  EXPECT_EQ(date, Mdy(7, 4, 2024));
  EXPECT_EQ(Field(), " 7/ 4/2024");
}

// A date on entry whose short form does not fit the picture: a negative year shows as
// '00-5', which does not read as a number.
struct UnreadableRow {
  DateRec on_entry;
  // The text left in the field once the backspaces are done, without the placeholders behind it;
  // checks compare only this many columns.
  std::string entry;
  int backspaces;
  std::string message;
  // Position 6 is where the year begins, behind "MM/DD/", so the case is named by the part that
  // does not read as a number.
  friend void PrintTo(const UnreadableRow& r, std::ostream* os) {
    *os << "year_" << r.entry.substr(6);
  }
};

class DateFieldUnreadable : public DateFieldTest,
                            public ::testing::WithParamInterface<UnreadableRow> {
 protected:
  // Sets the date before any key is read, since the editor takes its opening text from it. The
  // keys are only queued.
  void EnterAndLeave(const std::string& exit) {
    date = GetParam().on_entry;
    Press(kBackspace, GetParam().backspaces);
    Press(exit);
  }
  // Like a number field's: any exit key reports the entry, and the user stays in the field.
  void ExpectReportedAndKept(const std::string& exit) {
    EnterAndLeave(exit);
    Press(kSpace);
    EditUntilKeysRunOut();
    EXPECT_EQ(console.BeepCount(), 1);
    EXPECT_EQ(FieldNo, 1);
    EXPECT_EQ(Field().substr(0, GetParam().entry.size()), GetParam().entry);
  }
};

TEST_P(DateFieldUnreadable, MovingForwardShowsTheConversionError) {
  EnterAndLeave(kEnter);
  EditUntilKeysRunOut();  // waiting at the message
  const std::string& message = GetParam().message;
  EXPECT_EQ(console.Text({static_cast<int>(80 - message.size()) / 2, 23},
                         static_cast<int>(message.size())),
            message);
  EXPECT_EQ(console.BeepCount(), 1);
}

TEST_P(DateFieldUnreadable, AfterTheConversionErrorTheUserStaysInTheField) {
  EnterAndLeave(kEnter);
  Press(kSpace);
  EditUntilKeysRunOut();
  EXPECT_EQ(FieldNo, 1);
  EXPECT_TRUE(Blank(23));
  EXPECT_EQ(Field().substr(0, GetParam().entry.size()), GetParam().entry);
  // The cursor stands right behind the entry, slashes included: at 10 for "01/01/00-5", at 9 for
  // "01/01/00-".
  EXPECT_EQ(CursorInField(), static_cast<int>(GetParam().entry.size()));
}

// Unlike an impossible month or day, which is dropped when leaving backward, an entry that cannot
// be read as numbers holds the user in the field whichever way they leave.
TEST_P(DateFieldUnreadable, MovingBackwardAlsoReportsAndStaysInTheField) {
  ExpectReportedAndKept(kUp);
}

TEST_P(DateFieldUnreadable, EscAlsoReportsAndStaysInTheField) { ExpectReportedAndKept(kEsc); }

// The number in the message is the position within the year at which reading fails: in "00-5" the
// sign is the third character, in "0-50" the second. The year -999 fills all four places, and 3
// backspaces leave just its sign.
INSTANTIATE_TEST_SUITE_P(
    NegativeYears, DateFieldUnreadable,
    ::testing::Values(UnreadableRow{Mdy(1, 1, -5), "01/01/00-5", 0, "** CONVERSION ERROR 3"},
                      UnreadableRow{Mdy(1, 1, -50), "01/01/0-50", 0, "** CONVERSION ERROR 2"},
                      UnreadableRow{Mdy(1, 1, -5), "01/01/00-", 1, "** CONVERSION ERROR 3"},
                      // a sign with no digit behind it fails just after the sign
                      UnreadableRow{Mdy(1, 1, -999), "01/01/-", 3, "** CONVERSION ERROR 2"}));

// The two backspaces remove the "5" and the sign. The "00" that remains reads as year 0, which the
// century rule turns into 2000.
TEST_F(DateFieldTest, AnUnreadableEntryMendedByBackspaceIsAccepted) {
  date = Mdy(1, 1, -5);
  Press(kEnter);
  Press(kSpace);
  Press(kBackspace, 2);  // '01/01/00'
  Press(kEnter);
  Edit();
  EXPECT_EQ(date, Mdy(1, 1, 2000));
  EXPECT_EQ(FieldNo, 2);
}

}  // namespace
}  // namespace dataentry
