/*
 * Drives the title screen through its two ways out: space returns to the caller with FieldNo at 1,
 * while Esc ends the program by a ProgramHalt with exit code 0. The fixture applies the colours
 * first, because the block's reversed colours are checked cell by cell against them.
 */
#include "demo/title_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"
#include "dataentry/console/screen_writer.h"
#include "golden_screen.h"
#include "key_wait_screen.h"

namespace demo {

using namespace dataentry;
namespace {

class TitleScreenTest : public ConsoleTest {
 protected:
  TitleScreenTest() {
    BackColor = 1;
    ForeColor = 14;
    ApplyColors();
  }
};

TEST_F(TitleScreenTest, ShowsTheBannerWithAReverseBlock) {
  test::LastKeyWaitScreen at_space(console);
  console.Type(" ");
  TitleScreen();
  EXPECT_TRUE(test::MatchesGoldenScreen(at_space.Screen(), "title"));
  // Rows 6, 7, 12 and 13 lie just outside the block, so one drawn a row too high or too low fails.
  // Columns 31 to 48 are its full width of 18.
  for (int row = 6; row <= 13; ++row) {
    const bool reverse = row >= 8 && row <= 11;
    for (int col = 31; col <= 48; ++col) {
      const Cell& cell = console.Screen().At({col, row});
      EXPECT_EQ(cell.back, reverse ? 6 : 1) << col << "," << row;  // 14 shows as 6
      EXPECT_EQ(cell.fore, reverse ? 1 : 14) << col << "," << row;
    }
  }
  EXPECT_EQ(console.Screen().At({1, 1}).back, 1);
  EXPECT_EQ(FieldNo, 1);
  EXPECT_EQ(console.Row(24), std::string(80, ' '));
}

TEST_F(TitleScreenTest, BuzzesAtEveryKeyButSpaceAndEsc) {
  console.Key(pc::kEnter).Extended(pc::kUp).Extended(pc::kDown).Type("ay").Extended(pc::kF1);
  console.Type(" ");
  TitleScreen();
  // Enter, Up, Down, "a", "y" and F1 make six; the closing space adds none.
  EXPECT_EQ(console.BuzzCount(), 6);
  EXPECT_EQ(FieldNo, 1);
}

TEST_F(TitleScreenTest, EscEndsTheProgramWithTheTitleOnTheScreen) {
  console.Key(pc::kEsc);
  try {
    TitleScreen();
    FAIL() << "the program went on";
  } catch (const ProgramHalt& halt) {
    EXPECT_EQ(halt.exit_code, 0);
  }
  EXPECT_EQ(console.Text({31, 10}, 18), "   Brackenfield   ");
  // The prompt's row is blanked on the way out by Esc too, although the title stays.
  EXPECT_EQ(console.Row(24), std::string(80, ' '));
  EXPECT_EQ(CursorCol(), 1);
  EXPECT_EQ(CursorRow(), 23);
}

}  // namespace
}  // namespace demo
