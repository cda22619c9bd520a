/*
 * Drives the two-date screen with scripted keystrokes and checks the items shown for each date,
 * the comparison of both, and the moves between the fields and the prompt. A test queues its keys,
 * runs DatesDemo() until Esc ends it or until the script runs out at a wait, and then reads the
 * console and FieldNo. Where a later key would clear what is to be checked, a LastKeyWaitScreen
 * set up before the run keeps the earlier picture. Parameterised suites cover date pairs, prompt
 * keys, field moves and years before 1563.
 */
#include "demo/dates_demo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "case_table.h"
#include "console_fixture.h"
#include "golden_screen.h"
#include "key_wait_screen.h"
#include "keys.h"

namespace demo {

using namespace dataentry;
using namespace dates;
namespace {

using namespace test;
using test::PrintTo;

// As wide as a date field, for places where a date or one of its items must be gone.
const std::string kBlank10(10, ' ');

// Dates are typed as digits only, and the fields put in the slashes. The first date field starts
// at column 30 and the second at column 51, both on row 6.
class DatesDemoTest : public ConsoleTest {
 protected:
  // Runs the screen to its end; the script ends with the Esc that ends it.
  void Run(const std::string& keys) {
    console.Type(keys);
    DatesDemo();
    // Esc must be the key that ends the screen. An early return would leave keys over, and a late
    // one would throw KeysExhausted.
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_EQ(FieldNo, 1);
  }
  void RunUntilKeysRunOut(const std::string& keys) {
    console.Type(keys);
    EXPECT_THROW(DatesDemo(), KeysExhausted);
  }
  // Row 21 from column 16 and the part of it that ran on into row 22.
  std::string MonthsLine() const { return console.Row(21).substr(15) + console.Row(22); }
  static void ExpectCursor(Place at) {
    EXPECT_EQ(CursorCol(), at.col);
    EXPECT_EQ(CursorRow(), at.row);
  }
};

TEST_F(DatesDemoTest, ShowsTheExampleRowForRowAndColumnForColumn) {
  // Has to exist before the run: it keeps the screen of the last wait that a scripted key
  // answered, here the prompt waiting for Esc. After the return the prompt is already gone.
  test::LastKeyWaitScreen at_esc(console);
  Run("07042024" + kEnter + "03151987" + kEnter + kEsc);
  EXPECT_TRUE(test::MatchesGoldenScreen(at_esc.Screen(), "dates_two_dates"));
  // Esc on the prompt clears row 24 and leaves the rest standing.
  test::ScreenRows golden;
  // The assertion stops the test if the golden rows cannot be read, before they are indexed. They
  // count from 0, so console row 25 is golden[24].
  ASSERT_TRUE(test::ReadGoldenScreen("dates_two_dates", golden));
  for (int row = 1; row <= 23; ++row) EXPECT_EQ(console.Row(row), golden[row - 1]) << row;
  EXPECT_EQ(console.Row(24), std::string(80, ' '));
  EXPECT_EQ(console.Row(25), golden[24]);
}

// A pair of dates with the two lines expected for it. Empty lines mean that no comparison is
// shown, as when one date is missing.
struct ComparisonCase {
  const char* name;
  std::string date1, date2;
  std::string row20, row21;  // from column 16
};

class ComparisonTest : public DatesDemoTest,
                       public ::testing::WithParamInterface<ComparisonCase> {};

TEST_P(ComparisonTest, ShowsOrderDaysAndMonthsOnRows20And21) {
  const ComparisonCase& c = GetParam();
  Run(c.date1 + kEnter + c.date2 + kEnter + kEsc);
  std::string row20 = c.row20;
  // Padding to 65 characters, the rest of an 80-column row from column 16 on, makes the check
  // cover everything behind the text as well.
  row20.resize(65, ' ');
  EXPECT_EQ(console.Row(20).substr(15), row20);
  std::string row21 = c.row21;
  row21.resize(65, ' ');
  EXPECT_EQ(console.Row(21).substr(15), row21);
  EXPECT_EQ(console.Row(22), std::string(80, ' '));
}

// The months are the days plus one, divided by 30.4167 and rounded. For the 7 days across the
// century that is 8 / 30.4167 = 0.26, shown as 0. The later date comes first in one case, and the
// day count stays positive.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ComparisonTest,
    ::testing::Values(ComparisonCase{"Equal", "12251999", "12251999", "The dates are equal", ""},
                      ComparisonCase{"AcrossTheCentury", "12251999", "01012000",
                                     "12/25/1999 is earlier than  1/ 1/2000",
                                     "There are 7 days (about 0 months) between the two dates."},
                      ComparisonCase{"OneDayLater", "01022024", "01012024",
                                     " 1/ 2/2024 is later than  1/ 1/2024",
                                     "There are 1 days (about 0 months) between the two dates."},
                      ComparisonCase{"OnlyTheFirst", "07042024", "", "", ""},
                      ComparisonCase{"OnlyTheSecond", "", "07042024", "", ""}),
    test::CaseName());

TEST_F(DatesDemoTest, DatesFarApartShowTheTrueMonthCount) {
  Run("01011563" + kEnter + "12319999" + kEnter + kEsc);
  using namespace std::chrono;
  // The calendar of std::chrono gives the expected count independently of the demo's own date
  // arithmetic. The span is 3081550 days, and 3081551 / 30.4167 rounds to 101311 months.
  const long days = (sys_days{year{9999} / 12 / 31} - sys_days{year{1563} / 1 / 1}).count();
  const long months = std::lround((days + 1.0) / 30.4167);
  // Makes sure that the pair really exceeds the 16-bit range, without which the test would show
  // nothing about large counts.
  ASSERT_GT(months, 32767);
  const std::string line = "There are " + std::to_string(days) + " days (about " +
                           std::to_string(months) + " months) between the two dates.";
  // The line has 67 characters, so its last two run on into row 22. The ten blanks behind it show
  // that nothing else follows there.
  EXPECT_EQ(MonthsLine().substr(0, line.size() + 10), line + kBlank10);
  EXPECT_EQ(console.Text({16, 20}, 37), " 1/ 1/1563 is earlier than 12/31/9999");
}

TEST_F(DatesDemoTest, AShorterLineAfterALongOneLeavesNothingOnRow22) {
  // Up on the prompt returns to the second date, which is erased and replaced by the day after the
  // first. The new line fits on row 21, so the two characters the long line left on row 22 must be
  // cleared.
  Run("01011563" + kEnter + "12319999" + kEnter + kUp + kErase + "01021563" + kEnter + kEsc);
  EXPECT_EQ(console.Text({16, 21}, 56), "There are 1 days (about 0 months) between the two dates.");
  EXPECT_EQ(console.Row(22), std::string(80, ' '));
}

TEST_F(DatesDemoTest, AYearBefore1563IsRefusedWithAMessage) {
  // The last day before the accepted range. The script ends here so that the message is still on
  // the screen.
  RunUntilKeysRunOut("12311562" + kEnter);
  EXPECT_EQ(console.Text({24, 23}, 32), "CAN'T HANDLE YEAR LESS THAN 1563");
  EXPECT_EQ(console.Text({26, 24}, 27), "PRESS SPACE BAR TO CONTINUE");
}

TEST_F(DatesDemoTest, AfterTheMessageTheFieldIsEmptyAgain) {
  // The space answers the message, and the run stops in the same field, emptied and under editing
  // again. The items below it must be blank, since a refused date is not shown.
  RunUntilKeysRunOut("12311562" + kEnter + " ");
  EXPECT_EQ(FieldNo, 1);
  EXPECT_EQ(console.Text({30, 6}, 10), "__/__/____");
  ExpectCursor({30, 6});
  EXPECT_EQ(console.Text({16, 8}, 29), std::string(29, ' '));
  EXPECT_EQ(console.Text({30, 12}, 10), kBlank10);
  EXPECT_EQ(console.Row(23), std::string(80, ' '));
  EXPECT_EQ(console.BeepCount(), 1);
}

TEST_F(DatesDemoTest, TheFirstDayOf1563IsAccepted) {
  // The limit applies to what is typed, not to what is worked out from it: the day before falls in
  // 1562 and is still displayed. The cursor at column 51 shows that the second field has taken
  // over.
  RunUntilKeysRunOut("01011563" + kEnter);
  EXPECT_EQ(console.Text({30, 6}, 10), " 1/ 1/1563");
  EXPECT_EQ(console.Text({32, 10}, 8), "1563/  1");
  EXPECT_EQ(console.Text({30, 14}, 10), "12/31/1562");  // the day before is only shown
  EXPECT_EQ(console.BeepCount(), 0);
  ExpectCursor({51, 6});
}

TEST_F(DatesDemoTest, ATwoDigitYear62Is2062) {
  // Six digits are enough when the year has two. Read as 62 it would lie before 1563 and be
  // refused, so the century must be added before the limit is checked.
  RunUntilKeysRunOut("010162" + kEnter);
  EXPECT_EQ(console.Text({30, 6}, 10), " 1/ 1/2062");
  EXPECT_EQ(console.Text({32, 10}, 8), "2062/  1");
  EXPECT_EQ(console.BeepCount(), 0);
}

TEST_F(DatesDemoTest, EscWithAnEarlyYearKeepsTheUserInTheField) {
  // Esc normally ends the screen, but the year check comes first, so the demo waits in the field
  // again.
  RunUntilKeysRunOut("01011500" + kEsc + " ");
  EXPECT_EQ(console.BeepCount(), 1);
  EXPECT_EQ(FieldNo, 1);
  EXPECT_EQ(console.Text({30, 6}, 10), "__/__/____");
}

TEST_F(DatesDemoTest, EscWithAValidDateShowsItsItemsBeforeTheScreenEnds) {
  // Esc leaves the field directly, without the prompt, and the items still have to be worked out
  // before the return.
  Run("07042024" + kEsc);
  EXPECT_EQ(console.Text({16, 8}, 29), "Thursday, July 4, 2024       ");
  EXPECT_EQ(console.Text({32, 16}, 3), "YES");
}

TEST_F(DatesDemoTest, ClearingADateBlanksItsItemsAndTheComparison) {
  // PgUp on the prompt goes to the first date, where the erased entry is left with Enter. The
  // cleared field then shows its pattern, the labels stay, and both comparison rows are blanked
  // because only one date remains.
  RunUntilKeysRunOut("07042024" + kEnter + "03151987" + kEnter + kPgUp + kErase + kEnter);
  EXPECT_EQ(console.Text({30, 6}, 10), "MM/DD/YYYY");
  EXPECT_EQ(console.Text({16, 8}, 29), std::string(29, ' '));
  for (int row = 10; row <= 16; ++row) EXPECT_EQ(console.Text({30, row}, 10), kBlank10) << row;
  EXPECT_EQ(console.Text({17, 10}, 12), "Julian date:");
  EXPECT_EQ(console.Text({47, 8}, 22), "Sunday, March 15, 1987");  // the other date stays
  EXPECT_EQ(console.Row(20).substr(15), std::string(65, ' '));
  EXPECT_EQ(console.Row(21).substr(15), std::string(65, ' '));
}

// Keys pressed on the prompt after two valid dates, with the field they lead to.
struct PromptCase {
  const char* name;
  std::string keys;
  int cursor_col;  // behind the full entry of the field that runs next
  int buzzes;
};

class DatesPromptTest : public DatesDemoTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(DatesPromptTest, GoesToTheFieldItNamesOrBuzzes) {
  RunUntilKeysRunOut("07042024" + kEnter + "03151987" + kEnter + GetParam().keys);
  // A full date takes ten columns, so the cursor stands at 30 + 10 = 40 in the first field and at
  // 51 + 10 = 61 in the second.
  ExpectCursor({GetParam().cursor_col, 6});
  EXPECT_EQ(console.BuzzCount(), GetParam().buzzes);
  EXPECT_EQ(console.Row(24), std::string(80, ' '));
}

INSTANTIATE_TEST_SUITE_P(Keys, DatesPromptTest,
                         ::testing::Values(PromptCase{"SpaceToTheFirstDate", " ", 40, 0},
                                           PromptCase{"UpToTheSecondDate", kUp, 61, 0},
                                           PromptCase{"PgUpToTheFirstDate", kPgUp, 40, 0},
                                           PromptCase{"EnterPgDnAndDownBuzz",
                                                      kEnter + kPgDn + kDown + " ", 40, 3}),
                         test::CaseName());

// Keys pressed in the date fields themselves, with the place where the demo then waits.
struct FieldMoveCase {
  const char* name;
  std::string keys;
  int cursor_col;  // 0: the prompt waits
};

class DatesFieldMoveTest : public DatesDemoTest,
                           public ::testing::WithParamInterface<FieldMoveCase> {};

TEST_P(DatesFieldMoveTest, MovesByTheKeyThatLeftTheField) {
  RunUntilKeysRunOut(GetParam().keys);
  // Column 0 is no place on the screen, so it can mark the cases that end at the prompt. FieldNo
  // is then 3, one past the two date fields.
  if (GetParam().cursor_col == 0) {
    EXPECT_EQ(console.Text({14, 24}, 50), "PRESS SPACE BAR TO CONTINUE OR UP-ARROW TO GO BACK");
    EXPECT_EQ(FieldNo, 3);
  } else {
    EXPECT_EQ(console.Row(24), std::string(80, ' '));
    ExpectCursor({GetParam().cursor_col, 6});
  }
}

// PgDn goes to the prompt from the first date, even an empty one, without visiting the second,
// while Down stops there. An empty second field puts the cursor at 51, and a filled first field at
// 40.
INSTANTIATE_TEST_SUITE_P(
    Keys, DatesFieldMoveTest,
    ::testing::Values(
        FieldMoveCase{"PgDnInTheFirstDateGoesToThePrompt", "07042024" + kPgDn, 0},
        FieldMoveCase{"PgDnInAnEmptyFirstDate", kPgDn, 0},
        FieldMoveCase{"DownGoesToTheSecondDate", kDown, 51},
        FieldMoveCase{"UpInTheFirstDateStaysThere", "07042024" + kUp, 40},
        FieldMoveCase{"PgUpInTheSecondDateGoesToTheFirst", "07042024" + kEnter + kPgUp, 40},
        FieldMoveCase{"UpInTheSecondDateGoesToTheFirst", "07042024" + kEnter + kUp, 40}),
    test::CaseName());

TEST_F(DatesDemoTest, AFreshVisitStartsWithBothDatesEmpty) {
  Run("07042024" + kEnter + "03151987" + kEnter + kEsc);
  // The second run on the same console must show neither the dates nor the items of the first.
  RunUntilKeysRunOut("");
  EXPECT_TRUE(test::MatchesGoldenScreen(console, "dates_screen"));
  ExpectCursor({30, 6});
}

struct EarlyYearCase {
  const char* name;
  std::string before;  // the keys that bring the cursor to the field
  std::string leave;   // the key that leaves the field with the early year
  Place field;
  int field_no;
};

class DatesEarlyYearTest : public DatesDemoTest,
                           public ::testing::WithParamInterface<EarlyYearCase> {};

// Whichever key leaves either date field, an early year gets the message and the field
// runs again, empty, with nothing of the date shown.
TEST_P(DatesEarlyYearTest, KeepsTheUserInTheFieldWhicheverKeyLeftIt) {
  const EarlyYearCase& c = GetParam();
  // Keeps the screen on which the last space was pressed, where the message was still standing.
  // The wait that then finds no key does not replace it.
  test::LastKeyWaitScreen at_space(console);
  RunUntilKeysRunOut(c.before + "01011500" + c.leave + " ");
  // RowText is indexed from 0, so 23 means column 24, where the message begins.
  EXPECT_EQ(at_space.Screen().RowText(23).substr(23, 32), "CAN'T HANDLE YEAR LESS THAN 1563");
  EXPECT_EQ(FieldNo, c.field_no);
  EXPECT_EQ(console.Text(c.field, 10), "__/__/____");
  ExpectCursor(c.field);
  EXPECT_EQ(console.BeepCount(), 1);
  // The items stand below their own date, so the field's column selects the right ones. The
  // comparison must stay blank in the second field too, although the first date is valid.
  EXPECT_EQ(console.Text({c.field.col, 10}, 10), kBlank10);
  EXPECT_EQ(console.Row(20).substr(15), std::string(65, ' '));
  EXPECT_EQ(console.Row(23), std::string(80, ' '));
}

// Fills the first field with a valid date so that the early year is typed in the second.
const std::string kToTheSecondDate = "07042024" + kEnter;

INSTANTIATE_TEST_SUITE_P(
    Keys, DatesEarlyYearTest,
    ::testing::Values(EarlyYearCase{"EnterInTheFirst", "", kEnter, {30, 6}, 1},
                      EarlyYearCase{"DownInTheFirst", "", kDown, {30, 6}, 1},
                      EarlyYearCase{"UpInTheFirst", "", kUp, {30, 6}, 1},
                      EarlyYearCase{"PgUpInTheFirst", "", kPgUp, {30, 6}, 1},
                      EarlyYearCase{"PgDnInTheFirst", "", kPgDn, {30, 6}, 1},
                      EarlyYearCase{"EnterInTheSecond", kToTheSecondDate, kEnter, {51, 6}, 2},
                      EarlyYearCase{"UpInTheSecond", kToTheSecondDate, kUp, {51, 6}, 2},
                      EarlyYearCase{"PgUpInTheSecond", kToTheSecondDate, kPgUp, {51, 6}, 2},
                      EarlyYearCase{"PgDnInTheSecond", kToTheSecondDate, kPgDn, {51, 6}, 2},
                      EarlyYearCase{"EscInTheSecond", kToTheSecondDate, kEsc, {51, 6}, 2}),
    test::CaseName());

// The screen is no screen of a sequence: it leaves the screen numbers as they were.
TEST_F(DatesDemoTest, LeavesTheScreenNumbersAlone) {
  // Two different values that do not match a fresh start, so that a reset or a swap of the numbers
  // would be noticed. Esc is pressed in the empty second field and ends the screen from there.
  ScreenNo = 4;
  PrevScreenNo = 2;
  Run("07042024" + kEnter + kEsc);
  EXPECT_EQ(ScreenNo, 4);
  EXPECT_EQ(PrevScreenNo, 2);
}

}  // namespace
}  // namespace demo
