/*
 * Runs the farewell screen on a console whose colours and cursor were set beforehand, catches the
 * ProgramHalt that ends it, and checks what is left behind.
 */
#include "demo/farewell_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"
#include "golden_screen.h"

namespace demo {

using namespace dataentry;
namespace {

using FarewellScreenTest = ConsoleTest;

TEST_F(FarewellScreenTest, ShowsItsLinesAndEndsWithExitCodeZeroAtRow15) {
  BackColor = 1;
  ForeColor = 14;
  ApplyColors();
  // Puts the cursor away from column 1, row 15, so the place checked below has to come from the
  // farewell itself.
  console.Screen().MoveCursor({10, 10});
  try {
    FarewellScreen();
    FAIL() << "the program went on";
  } catch (const ProgramHalt& halt) {
    EXPECT_EQ(halt.exit_code, 0);
    EXPECT_EQ(halt.report, "");
  }
  EXPECT_TRUE(test::MatchesGoldenScreen(console, "farewell"));
  EXPECT_EQ(CursorCol(), 1);
  EXPECT_EQ(CursorRow(), 15);
  EXPECT_EQ(console.Screen().At({1, 1}).back, 1);  // the colours are not reset
  EXPECT_EQ(console.Screen().TextColor(), 14);
}

}  // namespace
}  // namespace demo
