/*
 * Feeds escape sequences to an emulated screen and checks what a snapshot of it holds: cells,
 * cursor, pen, alternate screen and bells. FrameBetween then joins an optional earlier snapshot
 * and a later one into a frame, whose "before" parts are empty when there is no earlier one.
 * Sequences count rows and columns from one, row first; the expected places count from zero,
 * column first.
 */
#include "screen_frame.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "emulated_screen.h"
#include "support/case_table.h"

namespace e2e {
namespace {

// Cells lie row after row, so column 4 of row 2 is at 2 * kCols + 4. Index(0, kRows) is one past
// the last cell, which makes it the cell count.
constexpr std::size_t Index(int col, int row) {
  return static_cast<std::size_t>(row) * EmulatedScreen::kCols + static_cast<std::size_t>(col);
}

TEST(ScreenFrame, HoldsTheCellsInReadingOrderAndTheCursorFromZero) {
  EmulatedScreen screen;
  // Z fills the bottom right cell; the move after it gives the cursor a definite place, row 7 and
  // column 2, expected as {1, 6}.
  screen.Feed("\x1b[3;5HX\x1b[25;80HZ\x1b[7;2H");
  const ScreenFrameSnapshot snapshot = ScreenFrameSnapshot::Of(screen);
  ASSERT_EQ(snapshot.cells.size(), Index(0, EmulatedScreen::kRows));
  EXPECT_EQ(snapshot.cells[Index(4, 2)].ch, 'X');
  EXPECT_EQ(snapshot.cells[Index(79, 24)].ch, 'Z');
  std::size_t blanks = 0;
  for (const BoundCell& cell : snapshot.cells) blanks += cell == BoundCell{} ? 1 : 0;
  EXPECT_EQ(blanks, snapshot.cells.size() - 2);
  EXPECT_EQ(snapshot.cursor, (BoundPlace{1, 6}));
}

// The braces inside a cell read foreground, background, bold, blink, reverse.
struct CellCase {
  const char* name;
  const char* bytes;  // written at the top left
  BoundCell cell;     // the top left cell as the bound takes it
};

// Colours as palette indexes whatever way they were set, the default as -1.
constexpr CellCase kCellCases[] = {
    {"Plain", "A", {'A', {}}},
    {"EightColours", "\x1b[31;44mB", {'B', {1, 4, false, false, false}}},
    {"BrightColours", "\x1b[96;100mC", {'C', {14, 8, false, false, false}}},
    {"IndexedColours", "\x1b[38;5;200;48;5;17mD", {'D', {200, 17, false, false, false}}},
    {"DefaultAgain", "\x1b[31;44m\x1b[39;49mE", {'E', {}}},
    {"Attributes", "\x1b[1;5;7mF", {'F', {-1, -1, true, true, true}}},
    {"DirectColourAsDefault", "\x1b[38;2;10;20;30mG", {'G', {}}},
    {"NotAscii", "\xc3\xa9", {'?', {}}},
    {"LineDrawing", "\x1b(0q\x1b(B", {'?', {}}},
};

class ScreenFrameCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(ScreenFrameCellTest, TakesTheCellAsTheBoundSeesIt) {
  EmulatedScreen screen;
  // A new screen starts at the top left, so the one printed character lands in cells[0]. For
  // BrightColours, 96 gives 8 + 6 = 14 and 100 gives 8 + 0 = 8.
  screen.Feed(GetParam().bytes);
  EXPECT_EQ(ScreenFrameSnapshot::Of(screen).cells[0], GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(Cells, ScreenFrameCellTest, ::testing::ValuesIn(kCellCases),
                         test::CaseName());

TEST(ScreenFrame, TakesThePenTheAlternateScreenAndTheBells) {
  EmulatedScreen screen;
  const ScreenFrameSnapshot plain = ScreenFrameSnapshot::Of(screen);
  EXPECT_EQ(plain.pen, BoundPen{});
  EXPECT_FALSE(plain.alt_screen);
  EXPECT_EQ(plain.bells, 0);

  screen.Feed("\x1b[?1049h\x1b[1;33;42m\a\a");
  const ScreenFrameSnapshot later = ScreenFrameSnapshot::Of(screen);
  EXPECT_EQ(later.pen, (BoundPen{3, 2, true, false, false}));
  EXPECT_TRUE(later.alt_screen);
  EXPECT_EQ(later.bells, 2);
}

TEST(ScreenFrame, AFirstScreenKnowsNothingBeforeIt) {
  EmulatedScreen screen;
  // Five letters from column 2 leave the cursor at column 7 of row 1, with reverse still on in the
  // pen.
  screen.Feed("\x1b[2;3H\x1b[7mtitle");
  const ScreenFrameSnapshot after = ScreenFrameSnapshot::Of(screen);
  const Frame frame = FrameBetween(std::nullopt, after);
  EXPECT_FALSE(frame.before.has_value());
  EXPECT_FALSE(frame.cursor_before.has_value());
  EXPECT_FALSE(frame.pen_before.has_value());
  EXPECT_EQ(frame.after, after.cells);
  EXPECT_EQ(frame.cursor_after, (BoundPlace{7, 1}));
  EXPECT_EQ(frame.pen_after, (BoundPen{-1, -1, false, false, true}));
}

TEST(ScreenFrame, AChangeGoesFromOneSnapshotToTheNext) {
  EmulatedScreen screen;
  screen.Feed("\x1b[1mab");
  const ScreenFrameSnapshot before = ScreenFrameSnapshot::Of(screen);
  // The reset comes before the c, so both its cell and the final pen have the defaults, while the
  // earlier snapshot keeps the bold pen.
  screen.Feed("\x1b[m\x1b[10;1Hc");
  const ScreenFrameSnapshot after = ScreenFrameSnapshot::Of(screen);
  const Frame frame = FrameBetween(before, after);
  EXPECT_EQ(frame.cols, EmulatedScreen::kCols);
  EXPECT_EQ(frame.rows, EmulatedScreen::kRows);
  ASSERT_TRUE(frame.before.has_value());
  EXPECT_EQ(*frame.before, before.cells);
  EXPECT_EQ(frame.cursor_before, (BoundPlace{2, 0}));
  EXPECT_EQ(frame.pen_before, (BoundPen{-1, -1, true, false, false}));
  EXPECT_EQ(frame.after[Index(0, 9)], (BoundCell{'c', {}}));
  EXPECT_EQ(frame.cursor_after, (BoundPlace{1, 9}));
  EXPECT_EQ(frame.pen_after, BoundPen{});
}

}  // namespace
}  // namespace e2e
