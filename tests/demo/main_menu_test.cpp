/*
 * Feeds key scripts to the main loop and checks which screen they lead to and what the menu looks
 * like afterwards. The loop does not return for these scripts: it ends in KeysExhausted when a key
 * is wanted past the script's end, or in ProgramHalt after a yes to the quit question. The screen
 * stays as it was at that moment, so the checks read it after the exception. The fixture fixes the
 * date first, which makes the menu's top row the same on each run.
 */
#include "demo/main_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "case_table.h"
#include "console_fixture.h"
#include "demo/config_file.h"
#include "demo/today_text.h"
#include "golden_screen.h"
#include "keys.h"
#include "temp_dir.h"

namespace demo {

using namespace dataentry;
namespace {

using namespace test;
using test::PrintTo;

class MainMenuTest : public ConsoleTest {
 protected:
  MainMenuTest() {
    // The date has to be set before SetTodayText, which makes the text that the menu shows from
    // it.
    console.SetDate({1999, 12, 25});
    SetTodayText();
  }

  // Runs the main loop until the script runs out, inside whatever waits for a key.
  void RunMenu(const std::string& keys) {
    console.Type(keys);
    EXPECT_THROW(MainLoop(), KeysExhausted);
  }

  // The menu stands on the screen with the choice field waiting, empty.
  void ExpectChoiceFieldWaiting() {
    EXPECT_EQ(console.Text({36, 4}, 9), "MAIN MENU");
    EXPECT_EQ(console.Text({31, 19}, 1), "_");
    EXPECT_EQ(CursorCol(), 31);
    EXPECT_EQ(CursorRow(), 19);
    EXPECT_EQ(FieldNo, 1);
  }
};

TEST_F(MainMenuTest, DrawsTheMenuWithTodaysDateAtTheTop) {
  RunMenu("");
  EXPECT_TRUE(test::MatchesGoldenScreen(console, "main_menu"));  // today is 12/25/1999
  ExpectChoiceFieldWaiting();
}

struct ChoiceCase {
  const char* name;
  std::string keys;
  Place at;  // where the chosen screen shows the text
  std::string text;
};

class MenuChoiceTest : public MainMenuTest, public ::testing::WithParamInterface<ChoiceCase> {};

// The script ends with the choice, so the chosen screen is the one that runs out of keys, and its
// own text is still there to be read.
TEST_P(MenuChoiceTest, RunsTheChosenItem) {
  RunMenu(GetParam().keys);
  const std::string& text = GetParam().text;
  EXPECT_EQ(console.Text(GetParam().at, static_cast<int>(text.size())), text);
}

// Enter, PgDn and Down each accept the typed 2; the other items are tried with Enter.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuChoiceTest,
    ::testing::Values(
        ChoiceCase{"TwoEnter", "2" + kEnter, {1, 1}, "SCREEN 1 -- STRINGS"},
        ChoiceCase{"TwoPgDn", "2" + kPgDn, {1, 1}, "SCREEN 1 -- STRINGS"},
        ChoiceCase{"TwoDown", "2" + kDown, {1, 1}, "SCREEN 1 -- STRINGS"},
        ChoiceCase{"OneEnter", "1" + kEnter, {6, 2}, "COMMAND"},
        ChoiceCase{"ThreeEnter", "3" + kEnter, {16, 1}, "Enter two dates, press ESC to quit."},
        ChoiceCase{"FourEnter", "4" + kEnter, {34, 1}, "CHANGE COLORS"}),
    test::CaseName());

struct RestartCase {
  const char* name;
  std::string keys;
};

class MenuRestartTest : public MainMenuTest, public ::testing::WithParamInterface<RestartCase> {};

// Covers entries that match no item (7, 0, a lone minus, nothing), Up and PgUp, which drop a valid
// 2 instead of running it, and a no to the quit question in either case of the letter.
TEST_P(MenuRestartTest, StartsTheChoiceFieldOverWithoutATone) {
  RunMenu(GetParam().keys);
  ExpectChoiceFieldWaiting();
  EXPECT_EQ(console.Text({35, 1}, 10), "12/25/1999");
  EXPECT_EQ(console.BuzzCount(), 0);
  EXPECT_EQ(console.BeepCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuRestartTest,
    ::testing::Values(RestartCase{"SevenEnter", "7" + kEnter}, RestartCase{"EmptyEnter", kEnter},
                      RestartCase{"ZeroEnter", "0" + kEnter},
                      RestartCase{"MinusEnter", "-" + kEnter}, RestartCase{"TwoUp", "2" + kUp},
                      RestartCase{"TwoPgUp", "2" + kPgUp}, RestartCase{"EscThenN", kEsc + "N"},
                      RestartCase{"ThreeEscThenLowerN", "3" + kEsc + "n"}),
    test::CaseName());

TEST_F(MainMenuTest, EscThenNClearsTheQuestionFromColumn26) {
  RunMenu(kEsc + "N");
  // 55 cells from column 26 reach column 80, the end of the row.
  EXPECT_EQ(console.Text({26, 21}, 55), std::string(55, ' '));
  EXPECT_FALSE(QuitAnswer);
}

TEST_F(MainMenuTest, TheQuitQuestionWaitsForYOrNAndBuzzesAtEsc) {
  RunMenu("4" + kEsc + kEsc + kEnter);
  // The first Esc opens the question; the second Esc and the Enter are refused there, one buzz
  // each.
  EXPECT_EQ(console.BuzzCount(), 2);
  EXPECT_EQ(console.Text({26, 21}, 15), "QUIT NOW? (Y/N)");
  EXPECT_EQ(console.Text({31, 19}, 1), " ");  // the typed 4 is blanked
  // The question's 15 characters fill columns 26 to 40; column 41 stays free and the answer is
  // awaited at 42.
  EXPECT_EQ(CursorCol(), 42);
  EXPECT_EQ(CursorRow(), 21);
}

TEST_F(MainMenuTest, YesToTheQuestionShowsTheFarewellInsteadOfTheTypedChoice) {
  // The 3 is typed but not entered when Esc asks the question, so the Y must end the program
  // without opening the dates screen.
  console.Type("3" + kEsc + "Y");
  try {
    MainLoop();
  } catch (const ProgramHalt& halt) {
    EXPECT_EQ(halt.exit_code, 0);
  }
  EXPECT_EQ(console.Text({24, 11}, 26), "Corvanta Software Services");
  EXPECT_EQ(CursorCol(), 1);
  EXPECT_EQ(CursorRow(), 15);
}

TEST_F(MainMenuTest, TheInstructionsReturnToAFreshMenuOnSpaceAndOnEsc) {
  // Both passes use the same console, so the second enters MainLoop again after the KeysExhausted
  // of the first.
  for (const std::string& key : {std::string(" "), kEsc}) {
    RunMenu("1" + kEnter + key);
    ExpectChoiceFieldWaiting();
    EXPECT_EQ(console.Row(2), std::string(80, ' '));  // the instructions' heading is gone
  }
}

TEST_F(MainMenuTest, IsDrawnInTheColoursChosenOnTheColourScreen) {
  TempWorkDir dir;
  ConfigFile.name = "ZO24.CFG";
  // Item 4 opens the colour screen, which takes 1 as background and 14 as foreground; the Y
  // accepts them and leads back to the menu.
  RunMenu("4" + kEnter + "1" + kEnter + kErase + "14" + kEnter + "Y");
  ExpectChoiceFieldWaiting();
  // The two edges of row 4 and the first and last letter of "MAIN MENU", which spans columns 36 to
  // 44, so blanks and text are both checked.
  for (int col : {1, 36, 44, 80}) {
    EXPECT_EQ(console.Screen().At({col, 4}).back, 1) << col;
    EXPECT_EQ(console.Screen().At({col, 4}).fore, 14) << col;
  }
}

}  // namespace
}  // namespace demo
