#include "demo/farewell_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"

namespace ui {
namespace {

using FarewellScreenTest = ConsoleTest;

TEST_F(FarewellScreenTest, ShowsItsLinesAndEndsWithExitCodeZeroAtRow15) {
  BackColor = 1;
  ForeColor = 14;
  ApplyColors();
  console.Screen().MoveCursor(10, 10);
  try {
    FarewellScreen();
    FAIL() << "the program went on";
  } catch (const ProgramHalt& halt) {
    EXPECT_EQ(halt.exit_code, 0);
    EXPECT_EQ(halt.report, "");
  }
  const struct {
    int row, col;
    std::string text;
  } lines[] = {
      {5, 12, "Thank you for trying the Corvanta User Interface Demonstration"},
      {6, 12, "Program.  Please send me your comments and suggestions."},
      {10, 30, "A. N. Author"},
      {11, 24, "Corvanta Software Services"},
      {12, 29, "1 Sample Street"},
      {13, 28, "Example City"},
  };
  for (const auto& line : lines) {
    std::string row = std::string(line.col - 1, ' ') + line.text;
    row.resize(80, ' ');
    EXPECT_EQ(console.Row(line.row), row);
  }
  EXPECT_EQ(CursorCol(), 1);
  EXPECT_EQ(CursorRow(), 15);
  EXPECT_EQ(console.Screen().At(1, 1).back, 1);  // the colours are not reset
  EXPECT_EQ(console.Screen().TextColor(), 14);
}

}  // namespace
}  // namespace ui
