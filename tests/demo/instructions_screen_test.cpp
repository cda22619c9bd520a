/*
 * Drives the instructions screen with scripted keys and checks its text, its colours, the key wait
 * and the FieldNo it leaves. The fixture applies the colours before the screen is drawn, since the
 * cell checks count on them. A script that is too short ends in KeysExhausted, which one test uses
 * to look at the screen while it still waits.
 */
#include "demo/instructions_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"
#include "golden_screen.h"
#include "key_wait_screen.h"
#include "keys.h"

namespace demo {

using namespace dataentry;
namespace {

using namespace test;

class InstructionsScreenTest : public ConsoleTest {
 protected:
  InstructionsScreenTest() {
    BackColor = 1;
    ForeColor = 14;
    ApplyColors();
  }
};

TEST_F(InstructionsScreenTest, ShowsEveryRowExactlyWithTheHeadingInReverse) {
  // Set up before the screen runs, because the prompt on row 24 is blanked again by the time
  // InstructionsScreen returns.
  test::LastKeyWaitScreen at_space(console);
  console.Type(" ");
  FieldNo = 7;
  InstructionsScreen();
  EXPECT_TRUE(test::MatchesGoldenScreen(at_space.Screen(), "instructions"));
  test::ScreenRows golden;
  ASSERT_TRUE(test::ReadGoldenScreen("instructions", golden));
  for (int row = 1; row <= 22; ++row) {
    // The heading on rows 1 and 2 starts at column 6 with the colours swapped: 1 on 14, where the
    // background shows as 14 - 8 = 6.
    const int col = row <= 2 ? 6 : 1;
    if (golden[row - 1] != std::string(80, ' ')) {  // the first cell of a row's text
      const Cell& first = console.Screen().At({col, row});
      EXPECT_EQ(first.fore, row <= 2 ? 1 : 14) << "row " << row;
      EXPECT_EQ(first.back, row <= 2 ? 6 : 1) << "row " << row;
    }
  }
  EXPECT_EQ(console.Screen().At({75, 1}).back, 1);  // the reverse ends with the text
  EXPECT_EQ(console.Row(24), std::string(80, ' '));
  EXPECT_EQ(FieldNo, 1);
}

TEST_F(InstructionsScreenTest, WaitsWithThePromptOnRow24) {
  EXPECT_THROW(InstructionsScreen(), KeysExhausted);
  EXPECT_EQ(console.Text({26, 24}, 27), "PRESS SPACE BAR TO CONTINUE");
  EXPECT_EQ(console.Row(23), std::string(80, ' '));
}

TEST_F(InstructionsScreenTest, EscReturnsLikeTheSpaceBar) {
  console.Type(kEnter + "x" + kEsc);
  FieldNo = 3;
  InstructionsScreen();
  EXPECT_EQ(FieldNo, 1);
  // Enter and "x" buzz once each; Esc ends the wait without a tone.
  EXPECT_EQ(console.BuzzCount(), 2);
}

}  // namespace
}  // namespace demo
