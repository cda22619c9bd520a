/*
 * Exercises the screen model by itself, as a grid of 80 by 25 cells with a cursor and a current
 * background. Writing fills cells at the cursor and moves it on, wrapping after column 80 and
 * scrolling past row 25, while clearing leaves blanks in the current background. Every test starts
 * from a fresh model and reads cells, rows or the cursor back.
 */
#include "dataentry/console/screen_model.h"

#include <gtest/gtest.h>

#include <string>

namespace dataentry {
namespace {

TEST(ScreenModel, WrapsPastColumnEightyToTheNextRow) {
  ScreenModel screen;
  screen.MoveCursor({79, 3});
  screen.WriteText("abc");
  EXPECT_EQ(screen.At({79, 3}).ch, 'a');
  EXPECT_EQ(screen.At({80, 3}).ch, 'b');
  EXPECT_EQ(screen.At({1, 4}).ch, 'c');
  EXPECT_EQ(screen.Cursor().col, 2);
  EXPECT_EQ(screen.Cursor().row, 4);
}

TEST(ScreenModel, ScrollsUpPastTheLastRow) {
  ScreenModel screen;
  screen.MoveCursor({1, 1});
  screen.WriteText("top");
  screen.MoveCursor({1, 25});
  screen.SetBackground(3);
  screen.WriteText("bottom");
  screen.WriteNewLine();
  EXPECT_EQ(screen.RowText(24).substr(0, 6), "bottom");
  EXPECT_EQ(screen.RowText(25), std::string(80, ' '));
  EXPECT_EQ(screen.At({1, 25}).back, 3);  // the new row in the current background
  EXPECT_EQ(screen.RowText(1).substr(0, 3), "   ");
  EXPECT_EQ(screen.Cursor().row, 25);
  EXPECT_EQ(screen.Cursor().col, 1);
}

TEST(ScreenModel, WritingTheBottomRightCellScrolls) {
  ScreenModel screen;
  screen.MoveCursor({80, 25});
  // The cursor wraps as soon as column 80 is filled, not when the next character comes, so this
  // one character already scrolls and is found on row 24.
  screen.WriteText("z");
  EXPECT_EQ(screen.At({80, 24}).ch, 'z');
  EXPECT_EQ(screen.Cursor().col, 1);
  EXPECT_EQ(screen.Cursor().row, 25);
}

TEST(ScreenModel, BackspaceMovesLeftWithoutChangingTheScreen) {
  ScreenModel screen;
  screen.MoveCursor({5, 2});
  // The letters fill columns 5 and 6, and two backspaces bring the cursor from 7 back to 5. X
  // replaces a, b stays, and the cursor ends at 6.
  screen.WriteText("ab\b\bX");
  EXPECT_EQ(screen.RowText(2).substr(4, 2), "Xb");
  EXPECT_EQ(screen.Cursor().col, 6);
  screen.MoveCursor({1, 2});
  screen.WriteText("\b");
  EXPECT_EQ(screen.Cursor().col, 1);  // nothing at column 1
  EXPECT_EQ(screen.At({1, 2}).ch, ' ');
}

TEST(ScreenModel, IgnoresAPositionOutsideTheScreen) {
  ScreenModel screen;
  screen.MoveCursor({10, 10});
  // These lie just outside each edge, and one is negative both ways. The whole move is ignored: a
  // valid row next to a bad column is not taken either.
  for (auto [col, row] : {std::pair{0, 5}, {81, 5}, {5, 0}, {5, 26}, {-1, -1}}) {
    screen.MoveCursor({col, row});
    EXPECT_EQ(screen.Cursor().col, 10);
    EXPECT_EQ(screen.Cursor().row, 10);
  }
}

TEST(ScreenModel, ClearsTheRestOfTheRowInTheCurrentColoursAndKeepsTheCursor) {
  ScreenModel screen;
  screen.MoveCursor({1, 10});
  screen.WriteText(std::string(80, 'x'));
  screen.SetBackground(4);
  screen.MoveCursor({40, 10});
  screen.ClearLineRest();
  EXPECT_EQ(screen.RowText(10), std::string(39, 'x') + std::string(41, ' '));
  EXPECT_EQ(screen.At({40, 10}).back, 4);
  EXPECT_EQ(screen.At({39, 10}).back, 0);
  EXPECT_EQ(screen.Cursor().col, 40);
  EXPECT_EQ(screen.Cursor().row, 10);
}

TEST(ScreenModel, ClearShowsTheWholeScreenInTheBackgroundAndHomesTheCursor) {
  ScreenModel screen;
  screen.MoveCursor({30, 12});
  screen.SetBackground(9);  // only the low three bits count
  // 9 is 1001 in binary, and its low three bits, 001, give background 1.
  screen.Clear();
  EXPECT_EQ(screen.At({1, 1}).back, 1);
  EXPECT_EQ(screen.At({80, 25}).back, 1);
  EXPECT_EQ(screen.Cursor().col, 1);
  EXPECT_EQ(screen.Cursor().row, 1);
}

}  // namespace
}  // namespace dataentry
