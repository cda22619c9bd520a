/*
 * Drives the four data entry screens and the end screen with scripted keystrokes and checks what
 * they leave on the console. A fixture test queues a key string, runs DataEntryDemo() either to a
 * wait for a key the script no longer has or back to the menu, and then reads texts, cursor, beeps
 * and buzzes. FieldNo and ScreenNo, which the demo shares with the tests, tell where the sequence
 * stands. The parameterised suites repeat one check over a table of keys, and FoldScreenNo is
 * tested directly, without a console.
 */
#include "demo/data_entry_demo.h"

#include <gtest/gtest.h>

#include <string>

#include "case_table.h"
#include "console_fixture.h"
#include "expected_screen.h"
#include "golden_screen.h"
#include "keys.h"

namespace demo {

using namespace dataentry;
namespace {

using namespace test;
using test::PrintTo;

// Offers the two ways of running the demo and readers for the parts of the screen that many tests
// look at. Places are given as column, then row, both counted from 1.
class DataEntryDemoTest : public ConsoleTest {
 protected:
  // Runs the sequence until the script runs out, inside whatever waits for a key.
  void RunUntilKeysRunOut(const std::string& keys) {
    console.Type(keys);
    // The exception leaves the demo at the first wait that finds no key, so screen, cursor and
    // FieldNo stay as the user would see them at that moment. To look at a message or prompt, end
    // the script before the key that clears it.
    EXPECT_THROW(DataEntryDemo(), KeysExhausted);
  }
  // Runs the sequence to its end back to the menu.
  void RunToMenu(const std::string& keys) {
    console.Type(keys);
    DataEntryDemo();
    // A key left over would mean that the demo returned earlier than the script intended.
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_EQ(FieldNo, 1);
    // After the return ScreenNo rests on 6, a value that FoldScreenNo passes through unchanged.
    EXPECT_EQ(ScreenNo, 6);
  }
  // The width covers the longest heading, 20 columns, and two more. The trailing blanks in the
  // expected texts thus also show that nothing of a longer heading is left behind.
  std::string Header() const { return console.Text({1, 1}, 22); }
  bool OnEndScreen() const {
    return console.Text({20, 10}, 21) == "End of demonstration." &&
           console.Text({20, 12}, 12) == "Do it again?";
  }
  static void ExpectCursor(Place at) {
    EXPECT_EQ(CursorCol(), at.col);
    EXPECT_EQ(CursorRow(), at.row);
  }
};

TEST_F(DataEntryDemoTest, FirstEntryShowsTheStringsScreenWithEmptyFields) {
  RunUntilKeysRunOut("");
  EXPECT_EQ(Header(), "SCREEN 1 -- STRINGS   ");
  // The heading has 19 characters, so column 19 is the last one in reverse and column 20 must be
  // back on background 0.
  for (int col = 1; col <= 19; ++col) {
    EXPECT_EQ(console.Screen().At({col, 1}).fore, 0) << col;  // reverse: 0 on 7
    EXPECT_EQ(console.Screen().At({col, 1}).back, 7) << col;
  }
  EXPECT_EQ(console.Screen().At({20, 1}).back, 0);
  // Seven labels, the first field under editing.
  EXPECT_TRUE(test::MatchesGoldenScreen(console, "strings_screen"));
  ExpectCursor({21, 8});
}

TEST_F(DataEntryDemoTest, FirstEntryShowsTheIntegersScreenWithZeros) {
  RunUntilKeysRunOut(kPgDn);
  EXPECT_EQ(Header(), "SCREEN 2 -- INTEGERS  ");
  // The field takes columns 14 to 17. A zero under editing appears as four open places, while the
  // fields not being edited show it right-aligned.
  EXPECT_EQ(console.Text({9, 8}, 9), "==>  ____");  // the first field under editing
  EXPECT_EQ(console.Text({9, 9}, 9), "==>     0");
  EXPECT_EQ(console.Text({9, 10}, 9), "==>     0");
  EXPECT_EQ(console.Text({7, 12}, 11), "TOTAL     0");
}

TEST_F(DataEntryDemoTest, LeavingTheIntegerFieldsShowsZeroFourTimes) {
  // One Enter leaves each of the three fields, so the first field loses its underscores too and
  // the script runs out at the prompt on row 24.
  RunUntilKeysRunOut(kPgDn + Repeated(kEnter, 3));
  for (int row : {8, 9, 10}) EXPECT_EQ(console.Text({14, row}, 4), "   0") << row;
  EXPECT_EQ(console.Text({13, 12}, 5), "    0");
  EXPECT_EQ(console.Text({14, 24}, 50), "PRESS SPACE BAR TO CONTINUE OR UP-ARROW TO GO BACK");
}

TEST_F(DataEntryDemoTest, FirstEntryShowsTheRealsScreenWithZeros) {
  RunUntilKeysRunOut(Repeated(kPgDn, 2));
  EXPECT_EQ(Header(), "SCREEN 3 -- REALS     ");
  EXPECT_EQ(console.Text({9, 8}, 16), "==>  ___________");
  EXPECT_EQ(console.Text({9, 9}, 16), "==>        0.000");
  EXPECT_EQ(console.Text({9, 10}, 16), "==>        0.000");
  EXPECT_EQ(console.Text({7, 12}, 18), "TOTAL        0.000");
}

TEST_F(DataEntryDemoTest, FirstEntryShowsTheBooleansScreenWithNoFourTimes) {
  RunUntilKeysRunOut(Repeated(kPgDn, 3));
  EXPECT_EQ(Header(), "SCREEN 4 -- BOOLEANS  ");
  EXPECT_TRUE(test::MatchesGoldenScreen(console, "booleans_screen"));
  for (int row : {10, 11, 12, 14}) EXPECT_EQ(console.Text({71, row}, 3), "NO ") << row;
  ExpectCursor({71, 10});
}

TEST_F(DataEntryDemoTest, PgDnOnEveryScreenReachesTheEndScreenAndNReturns) {
  // PgDn in a field skips the fields below it and the prompt, so one per screen is enough. N needs
  // no Enter after it.
  RunToMenu(Repeated(kPgDn, 4) + "N");
  EXPECT_TRUE(OnEndScreen());
  EXPECT_EQ(console.Text({34, 12}, 3), "NO ");
}

TEST_F(DataEntryDemoTest, PgUpOnScreenOneDrawsItAgainAtTheFirstField) {
  // PgUp leaves the second field, yet "Lee" is stored and shown. The first field is edited again
  // with its text kept, so the cursor stands behind "Ann" at 21 + 3 = 24.
  RunUntilKeysRunOut("Ann" + kEnter + "Lee" + kPgUp);
  EXPECT_EQ(Header(), "SCREEN 1 -- STRINGS   ");
  EXPECT_EQ(FieldNo, 1);
  EXPECT_EQ(ScreenNo, 1);
  EXPECT_EQ(console.Text({21, 8}, 15), "Ann____________");
  EXPECT_EQ(console.Text({21, 9}, 10), "Lee       ");
  ExpectCursor({24, 8});
}

TEST_F(DataEntryDemoTest, UpInTheFirstNameDrawsScreenOneAgain) {
  RunUntilKeysRunOut("Ann" + kUp);
  EXPECT_EQ(Header(), "SCREEN 1 -- STRINGS   ");
  EXPECT_EQ(FieldNo, 1);
  EXPECT_EQ(ScreenNo, 1);
  ExpectCursor({24, 8});
}

TEST_F(DataEntryDemoTest, UpInTheFirstFieldOfScreenTwoGoesToScreenOne) {
  // Going back lands on the first field of screen 1, not on its last one, the zip field.
  RunUntilKeysRunOut(kPgDn + kUp);
  EXPECT_EQ(Header(), "SCREEN 1 -- STRINGS   ");
  ExpectCursor({21, 8});
}

TEST_F(DataEntryDemoTest, UpOnThePromptOfScreenTwoGoesBackToTheThirdField) {
  // The third Enter brings up the prompt and Up takes it away again, which is why row 24 must be
  // blank. The field under editing shows its value left-aligned, with the cursor behind the one
  // digit at 14 + 1 = 15.
  RunUntilKeysRunOut(kPgDn + "1" + kEnter + "2" + kEnter + "3" + kEnter + kUp);
  EXPECT_EQ(Header(), "SCREEN 2 -- INTEGERS  ");
  EXPECT_EQ(FieldNo, 3);
  EXPECT_EQ(console.Text({14, 10}, 4), "3___");
  ExpectCursor({15, 10});
  EXPECT_EQ(console.Row(24), std::string(80, ' '));
}

TEST_F(DataEntryDemoTest, ThePromptRefusesEnterAndPgDnAndTheSpaceBarGoesOn) {
  // The first three Enters leave the fields. The prompt then refuses Enter, PgDn and Down with one
  // buzz each, which makes 3, before the space bar is accepted.
  RunUntilKeysRunOut(kPgDn + Repeated(kEnter, 3) + kEnter + kPgDn + kDown + " ");
  EXPECT_EQ(console.BuzzCount(), 3);
  EXPECT_EQ(Header(), "SCREEN 3 -- REALS     ");
}

// A place in the sequence at which Esc is pressed, given by the keys that lead there.
struct EscCase {
  const char* name;
  std::string keys;  // up to the Esc
};

class DataEntryEscTest : public DataEntryDemoTest, public ::testing::WithParamInterface<EscCase> {};

TEST_P(DataEntryEscTest, LeadsToTheEndScreenAndNoThereBackToTheMenu) {
  // The test adds the Esc itself, and N then answers the question on the end screen. RunToMenu
  // fails if the Esc was swallowed on the way, because the demo would still be waiting for keys.
  RunToMenu(GetParam().keys + kEsc + "N");
  EXPECT_TRUE(OnEndScreen());
}

// A field and the prompt are tried separately because they read their keys in different states.
// The prompt comes after three Enters on the number screens and after four on the booleans screen.
// The zip case types five digits, since a wrong zip would hold the user in the field.
INSTANTIATE_TEST_SUITE_P(
    Places, DataEntryEscTest,
    ::testing::Values(EscCase{"StringsFirstField", ""},
                      EscCase{"StringsZipField", Repeated(kEnter, 6) + "12345"},
                      EscCase{"IntegersField", kPgDn + kEnter},
                      EscCase{"IntegersPrompt", kPgDn + Repeated(kEnter, 3)},
                      EscCase{"RealsField", Repeated(kPgDn, 2)},
                      EscCase{"RealsPrompt", Repeated(kPgDn, 2) + Repeated(kEnter, 3)},
                      EscCase{"BooleansField", Repeated(kPgDn, 3) + kEnter},
                      EscCase{"BooleansPrompt", Repeated(kPgDn, 3) + Repeated(kEnter, 4)}),
    test::CaseName());

// Serves both the accepted and the refused zips. The exit key is part of the case because the
// check must run whichever key leaves the field.
struct ZipCase {
  const char* name;
  std::string zip;
  std::string exit_key;
};

class ZipAcceptedTest : public DataEntryDemoTest, public ::testing::WithParamInterface<ZipCase> {};

TEST_P(ZipAcceptedTest, FiveDigitsOrNothingGoOnToScreenTwo) {
  // Six Enters pass the fields before the zip, which is field 7. Leaving the zip leads straight to
  // screen 2, with no prompt between, so no space is typed.
  RunUntilKeysRunOut(Repeated(kEnter, 6) + GetParam().zip + GetParam().exit_key);
  EXPECT_EQ(Header(), "SCREEN 2 -- INTEGERS  ");
  EXPECT_EQ(console.BeepCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Zips, ZipAcceptedTest,
                         ::testing::Values(ZipCase{"FiveDigits", "12345", kEnter},
                                           ZipCase{"Empty", "", kEnter},
                                           ZipCase{"FiveDigitsPgDn", "01234", kPgDn}),
                         test::CaseName());

TEST_F(DataEntryDemoTest, FiveZipDigitsLeftWithEscGoToTheEndScreen) {
  RunUntilKeysRunOut(Repeated(kEnter, 6) + "12345" + kEsc);
  EXPECT_TRUE(OnEndScreen());
  EXPECT_EQ(console.BeepCount(), 0);
}

class ZipRefusedTest : public DataEntryDemoTest, public ::testing::WithParamInterface<ZipCase> {};

TEST_P(ZipRefusedTest, AnyOtherZipIsEmptiedAndEditedAgainWhateverKeyLeftIt) {
  // The last space answers the message. The demo then waits in the emptied zip field, where the
  // script runs out, so the exit key, even Esc or PgUp, has had no effect on the position.
  RunUntilKeysRunOut(Repeated(kEnter, 6) + GetParam().zip + GetParam().exit_key + " ");
  EXPECT_EQ(Header(), "SCREEN 1 -- STRINGS   ");
  EXPECT_EQ(FieldNo, 7);
  EXPECT_EQ(console.Text({21, 14}, 5), "_____");
  ExpectCursor({21, 14});
  EXPECT_EQ(console.Row(23), std::string(80, ' '));
  EXPECT_EQ(console.BeepCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Zips, ZipRefusedTest,
                         ::testing::Values(ZipCase{"FourDigits", "1234", kEnter},
                                           ZipCase{"ALetter", "12a45", kEnter},
                                           ZipCase{"ASpace", "12 45", kEnter},
                                           ZipCase{"FourDigitsEsc", "1234", kEsc},
                                           ZipCase{"FourDigitsUp", "1234", kUp},
                                           ZipCase{"FourDigitsPgUp", "1234", kPgUp},
                                           ZipCase{"ALetterPgDn", "A2345", kPgDn}),
                         test::CaseName());

TEST_F(DataEntryDemoTest, AWrongZipShowsTheMessageOnRow23) {
  // No space follows, so the message is still standing when the keys run out.
  RunUntilKeysRunOut(Repeated(kEnter, 6) + "123" + kEsc);
  EXPECT_EQ(console.Text({25, 23}, 30), "MUST BE NUMERIC OR NOT ENTERED");
  EXPECT_EQ(console.Text({26, 24}, 27), "PRESS SPACE BAR TO CONTINUE");
}

struct TotalCase {
  const char* name;
  std::string a, b, c;
  std::string total;
};

class IntegerTotalTest : public DataEntryDemoTest,
                         public ::testing::WithParamInterface<TotalCase> {};

TEST_P(IntegerTotalTest, ShowsTheSumRightAlignedInFiveColumns) {
  const TotalCase& t = GetParam();
  // The Enter after the third value brings up the prompt, and the total is read while it waits. An
  // empty entry counts as zero: 12 + -5 + 0 gives 7, shown as four blanks and the digit. 9999
  // three times gives 29997, which fills all five columns.
  RunUntilKeysRunOut(kPgDn + t.a + kEnter + t.b + kEnter + t.c + kEnter);
  EXPECT_EQ(console.Text({13, 12}, 5), t.total);
}

INSTANTIATE_TEST_SUITE_P(Sums, IntegerTotalTest,
                         ::testing::Values(TotalCase{"Largest", "9999", "9999", "9999", "29997"},
                                           TotalCase{"Smallest", "-999", "-999", "-999", "-2997"},
                                           TotalCase{"Mixed", "12", "-5", "", "    7"}),
                         test::CaseName());

TEST_F(DataEntryDemoTest, TheRealTotalIsShownInTwelveColumnsWithThreeDecimals) {
  // The values have one, two and three decimals to show that none is rounded away: 1.5 + 2.25 +
  // 0.125 = 3.875. The field itself is 11 columns wide, one less than the total.
  RunUntilKeysRunOut(Repeated(kPgDn, 2) + "1.5" + kEnter + "2.25" + kEnter + ".125" + kEnter);
  EXPECT_EQ(console.Text({13, 12}, 12), "       3.875");
  EXPECT_EQ(console.Text({14, 10}, 11), "      0.125");
}

TEST_F(DataEntryDemoTest, TotalsAreRecomputedWhenAFieldIsLeftWithEsc) {
  // Esc goes to the end screen from a field that has just been changed, and Y starts again at
  // screen 1. The first round enters 5 on screen 2. The second passes screen 2, enters 2.5 on
  // screen 3, and the last PgDn of the third round stops on screen 2.
  const std::string typed = kPgDn + "5" + kEsc + "Y" + kPgDn + kPgDn + "2.5" + kEsc + "Y" + kPgDn;
  RunUntilKeysRunOut(typed);
  EXPECT_EQ(Header(), "SCREEN 2 -- INTEGERS  ");
  EXPECT_EQ(console.Text({13, 12}, 5), "    5");
  // A new run has to type everything again, because the demo starts from its initial values. The
  // extra PgDn moves on from screen 2 to screen 3.
  RunUntilKeysRunOut(typed + kPgDn);
  EXPECT_EQ(Header(), "SCREEN 3 -- REALS     ");
  EXPECT_EQ(console.Text({13, 12}, 12), "       2.500");
}

TEST_F(DataEntryDemoTest, OnTheBooleansScreenEnterKeepsNoAndYAnswersAndMovesOn) {
  // Enter keeps the first answer, Y answers the second and moves on by itself, Enter keeps the
  // third, and a small y answers the fourth.
  RunUntilKeysRunOut(Repeated(kPgDn, 3) + kEnter + "Y" + kEnter + "y");
  EXPECT_EQ(console.Text({71, 10}, 3), "NO ");
  EXPECT_EQ(console.Text({71, 11}, 3), "YES");
  EXPECT_EQ(console.Text({71, 12}, 3), "NO ");
  EXPECT_EQ(console.Text({71, 14}, 3), "YES");
  // The screen has four fields, so 5 means that the last answer has moved on past them.
  EXPECT_EQ(FieldNo, 5);
  EXPECT_EQ(console.BuzzCount(), 0);
}

// Values typed on every screen, then "Do it again?" answered Y and each screen looked at
// in turn: the row's screen after its number of PgDn.
struct AgainCase {
  const char* name;
  int page_downs;
  ExpectedScreen shown;
};

class DoItAgainTest : public DataEntryDemoTest, public ::testing::WithParamInterface<AgainCase> {};

TEST_P(DoItAgainTest, KeepsTheValuesOfEveryScreen) {
  // Screens 2 to 4 each skip their first field with Enter and fill the second. The PgDn that
  // follows is pressed in the third field and so leads to the next screen, the last one to the end
  // screen.
  const std::string typed = "Ann" + kEnter + "Lee" + kPgDn + kEnter + "42" + kEnter + kPgDn +
                            kEnter + "1.5" + kEnter + kPgDn + kEnter + "Y" + kPgDn;
  RunUntilKeysRunOut(typed + "Y" + Repeated(kPgDn, GetParam().page_downs));
  ExpectPlacedTexts(console, GetParam().shown);
}

// Only the second number field is filled, so each total equals that one value. The name is shown
// with underscores because screen 1 starts with its first field under editing.
INSTANTIATE_TEST_SUITE_P(
    Screens, DoItAgainTest,
    ::testing::Values(
        AgainCase{"Strings", 0,
                  ExpectedScreen()
                      .At({1, 1}, "SCREEN 1 -- STRINGS   ")
                      .At({21, 8}, "Ann____________")
                      .At({21, 9}, "Lee       ")},
        AgainCase{"Integers", 1, ExpectedScreen().At({14, 9}, "  42").At({13, 12}, "   42")},
        AgainCase{"Reals", 2,
                  ExpectedScreen().At({14, 9}, "      1.500").At({13, 12}, "       1.500")},
        AgainCase{"Booleans", 3, ExpectedScreen().At({71, 10}, "NO ").At({71, 11}, "YES")}),
    test::CaseName());

TEST_F(DataEntryDemoTest, ChoosingItAgainStartsFromTheInitialValues) {
  // Both runs share one console and the same global state, so a value surviving the return to the
  // menu would show up in the second run.
  RunToMenu("Ann" + kEsc + "N");
  RunUntilKeysRunOut("");
  EXPECT_EQ(console.Text({21, 8}, 15), std::string(15, '_'));
}

// Numbers below 1 fold to 1 and numbers above 6 fold to 5, while 1 to 6 stay as they are. So 7
// becomes 5 although 6 is kept. The large values check that far jumps in either direction land
// inside the sequence, up to the limit of the 16-bit type.
TEST(FoldScreenNo, KeepsTheSequenceBetweenScreenOneAndTheEndScreen) {
  const struct {
    std::int16_t in, out;
  } cases[] = {{-999, 1}, {0, 1}, {1, 1}, {2, 2}, {5, 5}, {6, 6}, {7, 5}, {999, 5}, {32767, 5}};
  for (const auto& c : cases) EXPECT_EQ(FoldScreenNo(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace demo
