/*
 * Checks how the colour pair in ForeColor and BackColor reaches the console, through the text
 * modes and through the screen set-up. The tests set the two globals or the video mode, make the
 * call, and read the result from the fixture's console. Set-up also has to choose the pair itself,
 * from the video mode.
 */
#include "dataentry/console/colors.h"

#include <gtest/gtest.h>

#include "console_fixture.h"

namespace dataentry {
namespace {

struct ModeCase {
  const char* mode;
  void (*apply)();
  std::int16_t fore;
  std::int16_t back;
  std::uint8_t text_shown;
  std::uint8_t back_shown;
};

class ColorModeTest : public ConsoleTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ColorModeTest, SetsTheConsoleColoursFromThePair) {
  const auto& c = GetParam();
  ForeColor = c.fore;
  BackColor = c.back;
  // No case expects 5 from the normal or reverse mode, so those two must set the background
  // themselves.
  SetBackground(5);  // EmphasisOn and EmphasisOff leave the background alone
  c.apply();
  EXPECT_EQ(console.Screen().TextColor(), c.text_shown) << c.mode;
  EXPECT_EQ(console.Screen().Background(), c.back_shown) << c.mode;
}

// EmphasisOn flips the bright bit of the text colour: 7 becomes 15, 15 becomes 7, and 8 becomes 0.
// A background keeps only the low three bits, so 15 ends as 7.
INSTANTIATE_TEST_SUITE_P(Modes, ColorModeTest,
                         ::testing::Values(ModeCase{"normal", NormalVideo, 14, 1, 14, 1},
                                           ModeCase{"reverse", ReverseVideo, 15, 1, 1,
                                                    7},  // 15 shows as 7
                                           ModeCase{"reverse", ReverseVideo, 7, 0, 0, 7},
                                           ModeCase{"emphasis", EmphasisOn, 7, 1, 15, 5},
                                           ModeCase{"emphasis", EmphasisOn, 15, 1, 7, 5},
                                           ModeCase{"emphasis", EmphasisOn, 8, 1, 0, 5},
                                           ModeCase{"emphasis off", EmphasisOff, 12, 1, 12, 5}));

TEST_F(ConsoleTest, ApplyColorsSetsBackgroundBorderAndText) {
  BackColor = 1;
  ForeColor = 14;
  ApplyColors();
  EXPECT_EQ(console.Screen().Background(), 1);
  EXPECT_EQ(console.Screen().TextColor(), 14);
  EXPECT_EQ(console.Border(), 1);
  // Clearing fills the cells with the background in force, so even the last cell must show it.
  ClearScreen();
  EXPECT_EQ(console.Screen().At({80, 25}).back, 1);
}

TEST_F(ConsoleTest, InitScreenOnAMonochromeDisplayChoosesBlackAndGrey) {
  console.SetVideoMode(7);
  InitScreen();
  EXPECT_TRUE(MonoScreen);
  EXPECT_EQ(BackColor, 0);
  EXPECT_EQ(ForeColor, 7);
  EXPECT_FALSE(console.BreakCheckOn());
  EXPECT_EQ(console.Screen().Background(), 0);
}

TEST_F(ConsoleTest, InitScreenOnAColourDisplayChoosesBlueAndGrey) {
  console.SetVideoMode(3);
  InitScreen();
  EXPECT_FALSE(MonoScreen);
  EXPECT_EQ(BackColor, 1);
  EXPECT_EQ(ForeColor, 7);
  EXPECT_EQ(console.Screen().Background(), 1);
  EXPECT_EQ(console.Screen().TextColor(), 7);
  EXPECT_FALSE(console.BreakCheckOn());
}

}  // namespace
}  // namespace dataentry
