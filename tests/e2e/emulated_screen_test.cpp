/*
 * Checks the terminal emulator by feeding it short escape sequences and reading the result back as
 * rows, cells, cursor, colours and flags. No program is started: the bytes go straight into Feed,
 * whose return value is the terminal's own answer to queries. Each test builds a fresh screen,
 * because pen, cursor and counters carry over from one Feed to the next. Escape sequences name the
 * row first, while At and Position take the column first.
 */
#include "emulated_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace e2e {
namespace {

// The sequence addresses row 2, column 5; two characters later the cursor is at column 7. The row
// is padded to 80 columns: 4 + 2 + 74.
TEST(EmulatedScreen, WritesTextAtTheAddressedPlaceAndMovesTheCursorOn) {
  EmulatedScreen screen;
  screen.Feed("\x1b[2;5Hhi");
  EXPECT_EQ(screen.Row(2), std::string(4, ' ') + "hi" + std::string(74, ' '));
  EXPECT_EQ(screen.Cursor(), (Position{7, 2}));
  EXPECT_TRUE(screen.Contains("hi"));
  EXPECT_FALSE(screen.Contains("ho"));
}

// ESC ( 0 switches to the line-drawing set, where l, q and k are a corner, a line and a corner;
// ESC ( B switches back. Each takes three bytes in UTF-8, hence 9 bytes for three cells.
TEST(EmulatedScreen, ShowsLineDrawingCharactersAsUnicode) {
  EmulatedScreen screen;
  screen.Feed("\x1b(0lqk\x1b(B");
  EXPECT_EQ(screen.Row(1).substr(0, 9), "\u250c\u2500\u2510");
}

// Wide characters take two cells and a combining accent none: a is in column 1, the first wide one
// in 2-3, b in 4, the blank in 5, the accented e in 6, the emoji in 7-8 and the bar in 9. That
// leaves 71 blanks.
TEST(EmulatedScreen, RowsAndCellsAreUtf8AndAWideCharactersRightHalfAddsNothing) {
  EmulatedScreen screen;
  screen.Feed("\x1b[3;1Ha\u4E2Db e\u0301\U0001F600|");
  EXPECT_EQ(screen.Row(3), "a\u4E2Db e\u0301\U0001F600|" + std::string(71, ' '));
  EXPECT_EQ(screen.At(2, 3).text, "\u4E2D");
  EXPECT_EQ(screen.At(3, 3).text, "");  // the right half
  EXPECT_EQ(screen.At(4, 3).text, "b");
  EXPECT_EQ(screen.At(6, 3).text, "e\u0301");
  EXPECT_EQ(screen.At(7, 3).text, "\U0001F600");
  EXPECT_EQ(screen.At(8, 3).text, "");
  EXPECT_EQ(screen.At(9, 3).text, "|");
  EXPECT_EQ(screen.Cursor(), (Position{10, 3}));
  EXPECT_TRUE(screen.Contains("b e\u0301\U0001F600|"));
}

struct ColourCase {
  const char* sgr;
  // A direct colour is neither indexed nor default, so -1 alone does not mean the terminal's
  // default; the two flags tell them apart.
  int fg_index, bg_index;  // -1: not indexed
  bool fg_default, bg_default;
};

TEST(EmulatedScreen, ReadsColoursBackAsDefaultIndexedOrDirect) {
  // The bright codes continue the palette at 8: 93 is 8 + 3 = 11 and 100 is 8 + 0 = 8. The last
  // case sets only the text colour, so its background stays the default.
  const ColourCase cases[] = {
      {"", -1, -1, true, true},
      {"\x1b[31;44m", 1, 4, false, false},
      {"\x1b[93;100m", 11, 8, false, false},
      {"\x1b[38;5;200;48;5;17m", 200, 17, false, false},
      {"\x1b[38;2;10;20;30m", -1, -1, false, true},
  };
  for (const ColourCase& c : cases) {
    // Prints the sequence with its escape character made visible, so a failure message names the
    // case without acting on the terminal.
    SCOPED_TRACE(testing::PrintToString(std::string(c.sgr)));
    EmulatedScreen screen;
    screen.Feed(std::string(c.sgr) + "X");
    const Cell cell = screen.At(1, 1);
    EXPECT_EQ(cell.text, "X");
    EXPECT_EQ(cell.fg.index, c.fg_index);
    EXPECT_EQ(cell.bg.index, c.bg_index);
    EXPECT_EQ(cell.fg.is_default, c.fg_default);
    EXPECT_EQ(cell.bg.is_default, c.bg_default);
  }
}

TEST(EmulatedScreen, GivesTheRgbOfIndexedAndDirectColours) {
  EmulatedScreen screen;
  screen.Feed("\x1b[31;44mR\x1b[38;2;10;20;30mD");
  const Cell red_on_blue = screen.At(1, 1);
  // Only the stronger component is compared, since the exact RGB of an indexed colour depends on
  // the palette; the direct colour must come back exactly.
  EXPECT_GT(red_on_blue.fg.red, red_on_blue.fg.blue);
  EXPECT_GT(red_on_blue.bg.blue, red_on_blue.bg.red);
  const Color direct = screen.At(2, 1).fg;
  EXPECT_EQ((std::array<int, 3>{direct.red, direct.green, direct.blue}),
            (std::array<int, 3>{10, 20, 30}));
}

TEST(EmulatedScreen, ReadsAttributesBackEachOnItsOwn) {
  struct Case {
    const char* sgr;
    bool bold, underline, blink, reverse;
  };
  // All four attributes are compared in each case, so one that also switches on another fails. The
  // last case sets two and resets them, and must leave none.
  const Case cases[] = {
      {"\x1b[1m", true, false, false, false},           {"\x1b[4m", false, true, false, false},
      {"\x1b[5m", false, false, true, false},           {"\x1b[7m", false, false, false, true},
      {"\x1b[1;7m\x1b[0m", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.sgr)));
    EmulatedScreen screen;
    screen.Feed(std::string(c.sgr) + "X");
    const Cell cell = screen.At(1, 1);
    EXPECT_EQ(cell.bold, c.bold);
    EXPECT_EQ(cell.underline, c.underline);
    EXPECT_EQ(cell.blink, c.blink);
    EXPECT_EQ(cell.reverse, c.reverse);
  }
}

TEST(EmulatedScreen, AnswersCursorPositionAndDeviceQueries) {
  EmulatedScreen screen;
  EXPECT_EQ(screen.Feed("\x1b[3;4H\x1b[6n"), "\x1b[3;4R");
  // Only the start of the device answer is checked, as the rest depends on what the emulator
  // claims to be. The plain text after it must give an empty answer, so earlier replies are not
  // returned again.
  EXPECT_TRUE(screen.Feed("\x1b[c").starts_with("\x1b[?"));
  EXPECT_EQ(screen.Feed("plain text"), "");
}

TEST(EmulatedScreen, CountsBellsAndFollowsCursorVisibility) {
  EmulatedScreen screen;
  screen.Feed("\a\a");
  EXPECT_EQ(screen.Bells(), 2);
  screen.Feed("\x1b[?25l");
  EXPECT_FALSE(screen.CursorVisible());
  screen.Feed("\x1b[?25h");
  EXPECT_TRUE(screen.CursorVisible());
}

// Mode 1049 switches to the alternate screen and back. Clearing and writing there must not touch
// the normal screen's text.
TEST(EmulatedScreen, KeepsTheNormalScreenWhileTheAlternateOneIsShown) {
  EmulatedScreen screen;
  screen.Feed("shell line");
  screen.Feed("\x1b[?1049h\x1b[H\x1b[2Jprogram");
  EXPECT_TRUE(screen.AltScreen());
  EXPECT_TRUE(screen.Contains("program"));
  screen.Feed("\x1b[?1049l");
  EXPECT_FALSE(screen.AltScreen());
  EXPECT_TRUE(screen.Contains("shell line"));
  EXPECT_FALSE(screen.Contains("program"));
}

TEST(EmulatedScreen, DumpNumbersTheRowsAndNamesTheCursor) {
  EmulatedScreen screen;
  // The z goes into the very last cell, and the row must still be number 25 afterwards: filling
  // that cell does not scroll the screen.
  screen.Feed("\x1b[25;80Hz\x1b[12;3H");
  const std::string dump = screen.Dump();
  EXPECT_NE(dump.find("cursor at column 3, row 12"), std::string::npos) << dump;
  EXPECT_NE(dump.find("25|" + std::string(79, ' ') + "z|"), std::string::npos) << dump;
}

TEST(EmulatedScreen, RefusesPlacesOffTheScreen) {
  // Places count from 1 to 80 and 1 to 25; 0, 81 and 26 are the first values outside.
  EmulatedScreen screen;
  EXPECT_THROW(screen.At(0, 1), std::out_of_range);
  EXPECT_THROW(screen.At(81, 1), std::out_of_range);
  EXPECT_THROW(screen.Row(26), std::out_of_range);
}

}  // namespace
}  // namespace e2e
