#include "demo/instructions_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console_fixture.h"
#include "keys.h"

namespace ui {
namespace {

using namespace test;

// The rows as they must stand on the screen: rows 1 and 2 from column 6, the rest
// from column 1.
const std::array<std::string, 22> kExpected{{
    "                              Labelled     Arrow   Ctrl     Function ",
    "COMMAND                         key         key    key      key (IBM)",
    "     --------------------------    --------     -----   ----     ---------",
    "  *  DELETE character at cursor      Del                  G",
    "  *  DELETE character to left      Backspace",
    "  *  DELETE entire entry                                  Y         F2",
    "",
    "  *  MOVE LEFT one character                    left      S         F5",
    "  *  MOVE RIGHT one character                   right     D         F6",
    "",
    "  *  MOVE FORWARD to next field     Enter       down      X         F4",
    "  *  MOVE BACK to previous field                 up       E         F3",
    "",
    "  *  PAGE FORWARD to next screen                PgDn      C         F8",
    "  *  PAGE BACK to previous screen               PgUp      R         F7",
    "",
    "  *  CANCEL data entry               Esc",
    "",
    "  *  TO ENTER DATA:   Type the data & press Enter or a field or page key.",
    "  *  TO ENTER YES/NO: Type \"Y\" or \"N;\" don't press Enter.",
    "  *  TO ENTER A DATE: Type the month, 2 digits, the day, 2 digits,",
    "                      and the year, 2 or 4 digits, and press Enter.",
}};

class InstructionsScreenTest : public ConsoleTest {
 protected:
  InstructionsScreenTest() {
    BackColor = 1;
    ForeColor = 14;
    ApplyColors();
  }
};

TEST_F(InstructionsScreenTest, ShowsEveryRowExactlyWithTheHeadingInReverse) {
  console.Type(" ");
  FieldNo = 7;
  InstructionsScreen();
  for (int row = 1; row <= 22; ++row) {
    const int col = row <= 2 ? 6 : 1;
    const std::string& text = kExpected[row - 1];
    std::string line = std::string(col - 1, ' ') + text;
    line.resize(80, ' ');
    EXPECT_EQ(console.Row(row), line) << "row " << row;
    if (!text.empty()) {
      const Cell& first = console.Screen().At(col, row);
      EXPECT_EQ(first.fore, row <= 2 ? 1 : 14) << "row " << row;
      EXPECT_EQ(first.back, row <= 2 ? 6 : 1) << "row " << row;
    }
  }
  EXPECT_EQ(console.Screen().At(75, 1).back, 1);  // the reverse ends with the text
  EXPECT_EQ(console.Row(24), std::string(80, ' '));
  EXPECT_EQ(FieldNo, 1);
}

TEST_F(InstructionsScreenTest, WaitsWithThePromptOnRow24) {
  EXPECT_THROW(InstructionsScreen(), KeysExhausted);
  EXPECT_EQ(console.Text(26, 24, 27), "PRESS SPACE BAR TO CONTINUE");
  EXPECT_EQ(console.Row(23), std::string(80, ' '));
}

TEST_F(InstructionsScreenTest, EscReturnsLikeTheSpaceBar) {
  console.Type(kEnter + "x" + kEsc);
  FieldNo = 3;
  InstructionsScreen();
  EXPECT_EQ(FieldNo, 1);
  EXPECT_EQ(console.BuzzCount(), 2);
}

}  // namespace
}  // namespace ui
