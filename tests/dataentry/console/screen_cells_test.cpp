// The screen model's cells as characters: accented, combining, wide and emoji text, the
// halves of wide characters, the cap on what joins a cell and the table of cluster texts.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "case_table.h"
#include "console_fixture.h"
#include "dataentry/console/memory_console.h"
#include "dataentry/console/screen_model.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/unicode.h"
#include "dataentry/text/utf8.h"

namespace dataentry {
namespace {

using test::PrintTo;

// A cell as the tests compare it. A wide character appears as two of these: its text with width 2,
// then an empty text with width 0 for the right half.
struct Shown {
  std::string text;  // CellText
  int width;
  bool operator==(const Shown&) const = default;
};

// gtest finds this overload by the type's namespace, so a failed comparison prints text and width,
// such as "x"/1, instead of raw bytes.
void PrintTo(const Shown& s, std::ostream* os) { *os << '"' << s.text << "\"/" << s.width; }

// The cells of a row from a column on.
std::vector<Shown> CellsOf(const ScreenModel& screen, Place from, std::size_t count) {
  std::vector<Shown> cells;
  // Stops at column 80, so a count that reaches past the edge gives fewer cells and At is not
  // asked for a column off the screen.
  for (int c = from.col; c < from.col + static_cast<int>(count) && c <= kScreenCols; ++c) {
    const Cell& cell = screen.At({c, from.row});
    cells.push_back({screen.CellText(cell), cell.width});
  }
  return cells;
}

// What must hold of every screen: a wide character's halves side by side, every cell's text
// UTF-8, every row 80 columns.
void ExpectWellFormed(const ScreenModel& screen) {
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      const Cell& cell = screen.At({col, row});
      // Widths 2 and 0 have to come in pairs. A left half looks at its right neighbour and a right
      // half at its left one, so an orphan of either kind is reported.
      if (cell.width == 2) {
        EXPECT_LT(col, kScreenCols) << "a left half in column 80 of row " << row;
        // Column 80 has no right neighbour to look at; the check above has already reported a left
        // half there.
        if (col < kScreenCols) {
          EXPECT_EQ(screen.At({col + 1, row}).width, 0) << "at " << col << ", " << row;
        }
      } else if (cell.width == 0) {
        EXPECT_TRUE(col > 1 && screen.At({col - 1, row}).width == 2)
            << "a right half alone at " << col << ", " << row;
      } else {
        EXPECT_EQ(cell.width, 1) << "at " << col << ", " << row;
      }
    }
    // Counts columns from the row's text and not from its cells, so a cell whose width disagrees
    // with the text it holds is caught here.
    EXPECT_EQ(TextColumns(screen.RowText(row)), kScreenCols) << "row " << row;
  }
}

const std::string kFffd = "\uFFFD";

// One text written from column 10. The cursor column is 10 plus the widths of the cells: two wide
// characters end at 10 + 2 + 2 = 14.
struct WriteCase {
  const char* name;
  std::string text;
  std::vector<Shown> cells;  // from column 10 of row 3 on
  int cursor_col;
};

class WriteTextTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteTextTest, PutsEachCharacterInItsCellsAndMovesOnByItsColumns) {
  const WriteCase& c = GetParam();
  ScreenModel screen;
  screen.MoveCursor({10, 3});
  screen.WriteText(c.text);
  EXPECT_EQ(CellsOf(screen, {10, 3}, c.cells.size()), c.cells);
  EXPECT_EQ(screen.Cursor(), (Place{c.cursor_col, 3}));
  EXPECT_EQ(screen.At({c.cursor_col, 3}).ch, U' ');  // nothing written past the text
  std::string row(9, ' ');
  // Right halves add an empty text, so a wide character enters the expected row once although it
  // fills two columns.
  for (const Shown& s : c.cells) row += s.text;
  // The cursor's own column is blank too, hence the + 1: with the cursor at 13, columns 13 to 80
  // are 80 - 13 + 1 = 68 blanks.
  row += std::string(static_cast<std::size_t>(kScreenCols - c.cursor_col + 1), ' ');
  EXPECT_EQ(screen.RowText(3), row);
  ExpectWellFormed(screen);
}

// Marks, variation selectors and joiners take no column and stay in the cell of the character
// before them; a mark with none before it gets a no-break space to stand on. A skin tone has
// columns of its own, so it is not joined. Bytes that form no valid UTF-8 give one U+FFFD each, so
// a three-byte overlong form fills three cells. Some literals are split in two because a hex
// escape would otherwise take the following letter as one more digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, WriteTextTest,
    ::testing::Values(
        WriteCase{"Precomposed", "\u00E9t\u00E9", {{"\u00E9", 1}, {"t", 1}, {"\u00E9", 1}}, 13},
        WriteCase{"CombiningMarkJoinsItsLetter", "e\u0301x", {{"e\u0301", 1}, {"x", 1}}, 12},
        WriteCase{"TwoMarksOneCell", "a\u0301\u0323b", {{"a\u0301\u0323", 1}, {"b", 1}}, 12},
        WriteCase{"Wide", "\u4E2D\u6587", {{"\u4E2D", 2}, {"", 0}, {"\u6587", 2}, {"", 0}}, 14},
        WriteCase{
            "WideBetweenNarrow", "a\uFF21b", {{"a", 1}, {"\uFF21", 2}, {"", 0}, {"b", 1}}, 14},
        WriteCase{"Emoji", "\U0001F600", {{"\U0001F600", 2}, {"", 0}}, 12},
        WriteCase{"EmojiWithVariationSelector", "\u2764\uFE0F", {{"\u2764\uFE0F", 1}}, 11},
        WriteCase{"SkinToneInACellOfItsOwn",
                  "\U0001F44D\U0001F3FD",
                  {{"\U0001F44D", 2}, {"", 0}, {"\U0001F3FD", 2}, {"", 0}},
                  14},
        WriteCase{"ZwjFamilyJoinersKeptWithEachPerson",
                  "\U0001F468\u200D\U0001F469\u200D\U0001F467",
                  {{"\U0001F468\u200D", 2},
                   {"", 0},
                   {"\U0001F469\u200D", 2},
                   {"", 0},
                   {"\U0001F467", 2},
                   {"", 0}},
                  16},
        WriteCase{"WideWithMark", "\u4E2D\u0301", {{"\u4E2D\u0301", 2}, {"", 0}}, 12},
        WriteCase{"LoneMarkOnANoBreakSpace", "\u0301x", {{"\u00A0\u0301", 1}, {"x", 1}}, 12},
        WriteCase{"BrokenByte",
                  "a\xff"
                  "b",
                  {{"a", 1}, {kFffd, 1}, {"b", 1}},
                  13},
        WriteCase{
            "OverlongFormByteByByte", "\xe0\x80\x80", {{kFffd, 1}, {kFffd, 1}, {kFffd, 1}}, 13},
        WriteCase{"CutShortFormByteByByte",
                  "\xe4\xb8"
                  "a",
                  {{kFffd, 1}, {kFffd, 1}, {"a", 1}},
                  13},
        WriteCase{"MarkJoinsAReplacement", "\xff\u0301", {{kFffd + "\u0301", 1}}, 11},
        WriteCase{"ControlInACellOfItsOwn", "\t", {{"\t", 1}}, 11}),
    test::CaseName{});

// Wide text written at column 79 or 80, by both forms of WriteAt and at the bottom row.
struct WideAtCase {
  const char* name;
  int col;
  int row;
  std::vector<Shown> from_col_79;  // columns 79 and 80 of the row
  std::vector<Shown> next_row;     // columns 1-4 of the row below (or of row 25 after a scroll)
  Place cursor;
};

class WideAtEndTest : public ConsoleTest, public ::testing::WithParamInterface<WideAtCase> {};

TEST_P(WideAtEndTest, GoesOnTheNextRowWhenBothHalvesDoNotFit) {
  const WideAtCase& c = GetParam();
  const std::string text = "\u4E2D\u6587";
  for (const bool place_form : {false, true}) {
    SCOPED_TRACE(place_form ? "WriteAt(text, Place)" : "WriteAt(text, col, row)");
    // Both rounds start from the same screen, with a word on row 25 whose place afterwards tells
    // whether the write scrolled.
    console.Screen().Clear();
    console.Screen().MoveCursor({1, 25});
    console.Screen().WriteText("bottom");
    if (place_form) {
      WriteAt(text, Place{c.col, c.row});
    } else {
      WriteAt(text, static_cast<std::uint8_t>(c.col), static_cast<std::uint8_t>(c.row));
    }
    // At column 80 of row 25 the text goes on to a next row that does not exist yet, so the screen
    // scrolls. The row aimed at is then row 24, and the text stands on row 25.
    const int row = c.row == kScreenRows ? kScreenRows - 1 : c.row;  // scrolled up one
    EXPECT_EQ(CellsOf(console.Screen(), {79, row}, 2), c.from_col_79);
    EXPECT_EQ(CellsOf(console.Screen(), {1, row + 1}, 4), c.next_row);
    EXPECT_EQ(console.Screen().Cursor(), c.cursor);
    // The word moves up to row 24 in the scrolling case alone; in the others it must still be on
    // row 25, which rules out a stray scroll.
    EXPECT_EQ(console.Text({1, c.row == kScreenRows ? 24 : 25}, 6), "bottom");
    ExpectWellFormed(console.Screen());
  }
}

// At column 79 the first character just fits and the second starts the next row, leaving the
// cursor at 3. At column 80 one column is too few, so it stays blank, both characters go to the
// next row and the cursor ends at 5.
INSTANTIATE_TEST_SUITE_P(
    Columns, WideAtEndTest,
    ::testing::Values(WideAtCase{"Column79",
                                 79,
                                 5,
                                 {{"\u4E2D", 2}, {"", 0}},
                                 {{"\u6587", 2}, {"", 0}, {" ", 1}, {" ", 1}},
                                 {3, 6}},
                      WideAtCase{"Column80",
                                 80,
                                 5,
                                 {{" ", 1}, {" ", 1}},
                                 {{"\u4E2D", 2}, {"", 0}, {"\u6587", 2}, {"", 0}},
                                 {5, 6}},
                      WideAtCase{"Column80OfTheLastRowScrolls",
                                 80,
                                 25,
                                 {{" ", 1}, {" ", 1}},
                                 {{"\u4E2D", 2}, {"", 0}, {"\u6587", 2}, {"", 0}},
                                 {5, 25}}),
    test::CaseName{});

TEST(ScreenCells, ScrollingAtTheLastRowKeepsTheRowAboveAndItsWideCharacters) {
  ScreenModel screen;
  screen.MoveCursor({1, 25});
  // 2 + 77 = 79 columns leave only column 80 free, too little for the last character. It wraps,
  // which scrolls this row up to 24 and leaves a blank at its end.
  screen.WriteText("\u4E2D" + std::string(77, 'x') + "\u6587");  // 文 wraps off column 80
  EXPECT_EQ(CellsOf(screen, {1, 24}, 2), (std::vector<Shown>{{"\u4E2D", 2}, {"", 0}}));
  EXPECT_EQ(CellsOf(screen, {79, 24}, 2), (std::vector<Shown>{{"x", 1}, {" ", 1}}));
  EXPECT_EQ(CellsOf(screen, {1, 25}, 3), (std::vector<Shown>{{"\u6587", 2}, {"", 0}, {" ", 1}}));
  EXPECT_EQ(screen.Cursor(), (Place{3, 25}));
  ExpectWellFormed(screen);
}

struct OverwriteCase {
  const char* name;
  int col;  // where "x" is written over "中文" at columns 10-13
  std::vector<Shown> cells;
};

class HalfOverwrittenTest : public ::testing::TestWithParam<OverwriteCase> {};

TEST_P(HalfOverwrittenTest, LeavesABlankInTheOtherHalf) {
  const OverwriteCase& c = GetParam();
  ScreenModel screen;
  screen.MoveCursor({10, 4});
  screen.WriteText("\u4E2D\u6587");
  screen.SetBackground(2);
  screen.MoveCursor({c.col, 4});
  screen.WriteText("x");
  EXPECT_EQ(CellsOf(screen, {10, 4}, 4), c.cells);
  ExpectWellFormed(screen);
}

// The characters stand at 10-11 and 12-13. An x at 10 blanks column 11, and one at 11 blanks
// column 10; both leave the second character whole. An x at 13 blanks column 12 and leaves the
// first one whole.
INSTANTIATE_TEST_SUITE_P(
    Halves, HalfOverwrittenTest,
    ::testing::Values(OverwriteCase{"LeftHalf", 10, {{"x", 1}, {" ", 1}, {"\u6587", 2}, {"", 0}}},
                      OverwriteCase{"RightHalf", 11, {{" ", 1}, {"x", 1}, {"\u6587", 2}, {"", 0}}},
                      OverwriteCase{"RightHalfOfOneLeftOfTheOther",
                                    13,
                                    {{"\u4E2D", 2}, {"", 0}, {" ", 1}, {"x", 1}}}),
    test::CaseName{});

TEST(ScreenCells, AWideCharacterOverTheHalvesOfTwoLeavesABlankInEachOtherHalf) {
  ScreenModel screen;
  screen.MoveCursor({10, 4});
  screen.WriteText("\u4E2D\u6587");
  screen.MoveCursor({11, 4});
  screen.WriteText("\uFF21");  // over 中's right half and 文's left half
  // Columns 10 and 13 are what remains of the two characters. Half a character cannot be shown, so
  // both turn blank.
  EXPECT_EQ(CellsOf(screen, {10, 4}, 4),
            (std::vector<Shown>{{" ", 1}, {"\uFF21", 2}, {"", 0}, {" ", 1}}));
  ExpectWellFormed(screen);
}

TEST(ScreenCells, BackspaceIntoARightHalfThenWritingSplitsTheCharacter) {
  ScreenModel screen;
  screen.MoveCursor({10, 4});
  // The wide character leaves the cursor at 12, and the backspace goes back one column, not one
  // character, to 11. The y therefore lands on the right half, and column 10 is blanked.
  screen.WriteText("\u4E2D\by");
  EXPECT_EQ(CellsOf(screen, {10, 4}, 3), (std::vector<Shown>{{" ", 1}, {"y", 1}, {" ", 1}}));
  ExpectWellFormed(screen);
}

TEST(ScreenCells, ClearLineRestFromARightHalfBlanksItsLeftHalfInItsOwnColours) {
  ScreenModel screen;
  screen.SetBackground(3);
  screen.MoveCursor({10, 4});
  screen.WriteText("a\u4E2Db");
  // A second background tells the cells the clearing covers, from column 12 on, from the left half
  // at column 11, which is blanked only because its partner is gone.
  screen.SetBackground(5);
  screen.MoveCursor({12, 4});  // 中's right half
  screen.ClearLineRest();
  EXPECT_EQ(CellsOf(screen, {10, 4}, 4),
            (std::vector<Shown>{{"a", 1}, {" ", 1}, {" ", 1}, {" ", 1}}));
  EXPECT_EQ(screen.At({11, 4}).back, 3);  // the left half keeps its colours
  EXPECT_EQ(screen.At({12, 4}).back, 5);
  EXPECT_EQ(screen.Cursor(), (Place{12, 4}));
  ExpectWellFormed(screen);
}

TEST(ScreenCells, JoinersBeyondTheCapAreLeftOutAndTheCellKeepsOne) {
  ScreenModel screen;
  std::string marks;
  for (int i = 0; i < 40; ++i) marks += "\u0301";  // 80 bytes of marks
  // The bases are a one-byte letter, a wide character of three bytes, a byte shown as U+FFFD and
  // nothing at all, so the marks start from a different number of bytes used and must meet the cap
  // from each.
  for (const char* base : {"e", "\u4E2D", "\xff", ""}) {
    SCOPED_TRACE(std::string("base ") + base);
    screen.Clear();
    screen.WriteText(std::string(base) + marks + "z");
    const std::string text = screen.CellText(screen.At({1, 1}));
    EXPECT_LE(text.size(), kCellTextCap);
    // A two-byte mark is left out only when fewer than two bytes remain, so the size is either the
    // cap or one less.
    EXPECT_GT(text.size(), kCellTextCap - 2);  // as many two-byte marks as fit
    EXPECT_EQ(TextColumns(text), 1 + (std::string(base) == "\u4E2D" ? 1 : 0));
    // The z has to stand right after the base's columns: marks that were left out must not spill
    // into cells of their own.
    const int z_col = std::string(base) == "\u4E2D" ? 3 : 2;
    EXPECT_EQ(screen.CellText(screen.At({z_col, 1})), "z");
    ExpectWellFormed(screen);
  }
}

TEST(ScreenCells, CompactingTheClusterTableKeepsEveryShownCellsText) {
  ScreenModel screen;
  // Clusters all over the screen, each of its own text.
  const auto cluster_at = [](int col, int row) {
    // row * 100 + col differs for each cell because col stays below 100. With a text of its own in
    // each cell, any mix-up between clusters is visible.
    std::string text;
    AppendUtf8(text, U'\u4E00' + static_cast<char32_t>(row * 100 + col));
    return text + "\u0301";
  };
  for (int row = 1; row <= 20; ++row) {
    // The characters are two columns wide, so one starts at every odd column: 40 to a row and 800
    // on the screen.
    for (int col = 1; col <= 79; col += 2) {
      screen.MoveCursor({col, row});
      screen.WriteText(cluster_at(col, row));
    }
  }
  const std::uint32_t epoch = screen.ClusterEpoch();
  // Distinct clusters written over one cell until the table has been compacted.
  for (char32_t i = 0; i < 5000; ++i) {
    screen.MoveCursor({1, 22});
    std::string text;
    AppendUtf8(text, U'\u00C0' + i);
    screen.WriteText(text + "\u0301\u0302");
  }
  // A changed epoch shows that the compaction took place; without it, the checks that follow would
  // say nothing about what compaction keeps.
  EXPECT_NE(screen.ClusterEpoch(), epoch);
  for (int row = 1; row <= 20; ++row) {
    for (int col = 1; col <= 79; col += 2) {
      // ASSERT stops at the first wrong cell, since one fault in the table could otherwise be
      // reported for hundreds of cells.
      ASSERT_EQ(screen.CellText(screen.At({col, row})), cluster_at(col, row))
          << "at " << col << ", " << row;
    }
  }
  std::string last;
  AppendUtf8(last, U'\u00C0' + 4999);
  EXPECT_EQ(screen.CellText(screen.At({1, 22})), last + "\u0301\u0302");
  ExpectWellFormed(screen);
}

TEST(ScreenCells, ClearChangesTheClusterEpochOnlyWhenThereWereClusters) {
  ScreenModel screen;
  const std::uint32_t at_start = screen.ClusterEpoch();
  // A wide character is a single code point and needs no entry in the cluster table, so this Clear
  // leaves the epoch alone. The letter with a combining mark below does need one.
  screen.WriteText("plain \u4E2D");
  screen.Clear();
  EXPECT_EQ(screen.ClusterEpoch(), at_start);
  screen.WriteText("e\u0301");
  screen.Clear();
  EXPECT_NE(screen.ClusterEpoch(), at_start);
  EXPECT_EQ(screen.RowText(1), std::string(80, ' '));
}

struct TextCase {
  const char* name;
  Place from;
  int width;
  std::string text;
};

// Row 2 holds characters of one and two columns and a cluster in columns 1-8.
class RowOfCharactersTest : public ConsoleTest {
 protected:
  void SetUp() override {
    console.Screen().MoveCursor({1, 2});
    console.Screen().WriteText(kShown);
  }
  // By column: a at 1, the wide character at 2-3, b at 4, a space at 5, the letter with its mark
  // at 6 and the emoji at 7-8. The cases below count on these places.
  static constexpr const char* kShown = "a\u4E2Db e\u0301\U0001F600";
};

TEST_F(RowOfCharactersTest, RowGivesTheRowAsUtf8) {
  // The text takes 8 columns, so 80 - 8 = 72 blanks follow, although it is longer than 8 bytes.
  EXPECT_EQ(console.Row(2), kShown + std::string(72, ' '));
  EXPECT_EQ(TextColumns(console.Row(2)), kScreenCols);
}

class MemoryConsoleTextTest : public RowOfCharactersTest,
                              public ::testing::WithParamInterface<TextCase> {};

TEST_P(MemoryConsoleTextTest, GivesTheColumnsAsUtf8) {
  const TextCase& c = GetParam();
  EXPECT_EQ(console.Text(c.from, c.width), c.text);
}

// A wide character belongs to the column of its left half: a range starting at 3 misses it and
// gives just b, while one ending at 2 gives it whole. Columns off the screen use up width but give
// no text, so width 4 from -2 covers -2 to 1 and gives a. From 78, the huge width gives the three
// columns left; 78 plus that width does not fit in an int, so the end cannot be found by plain int
// addition. A row off the screen gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Columns, MemoryConsoleTextTest,
    ::testing::Values(TextCase{"Whole", {1, 2}, 8, "a\u4E2Db e\u0301\U0001F600"},
                      TextCase{"WideCharacterWhole", {2, 2}, 2, "\u4E2D"},
                      TextCase{"FromARightHalf", {3, 2}, 2, "b"},
                      TextCase{"EndingOnALeftHalf", {1, 2}, 2, "a\u4E2D"},
                      TextCase{"Cluster", {6, 2}, 1, "e\u0301"},
                      TextCase{"PastColumn80", {79, 2}, 10, "  "},
                      TextCase{"FromBeforeColumn1", {-2, 2}, 4, "a"},
                      TextCase{"NoWidth", {1, 2}, 0, ""},
                      TextCase{"HugeWidth", {78, 2}, 2147483647, "   "},
                      TextCase{"RowAboveTheScreen", {1, 0}, 5, ""},
                      TextCase{"RowBelowTheScreen", {1, 26}, 5, ""}),
    test::CaseName{});

}  // namespace
}  // namespace dataentry
