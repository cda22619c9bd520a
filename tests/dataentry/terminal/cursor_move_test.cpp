/*
 * Checks the bytes CursorMove chooses, for each terminal type in kAllTerms. One test feeds them to
 * an emulated screen and looks where the cursor ends up, another holds their length against single
 * capabilities that make the same move, and the last covers staying in place and starting from an
 * unknown one. The fixture loads the capabilities of the type before each test.
 */
#include "dataentry/terminal/cursor_move.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "dataentry/terminal/terminal_caps.h"
#include "emulated_terminal.h"
#include "support/terms.h"
#include "terminal_rig.h"

namespace dataentry {
namespace {

using term_test::EmulatedTerminal;
using term_test::LoadCaps;

class CursorMoveTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { caps = LoadCaps(GetParam()); }
  std::unique_ptr<TerminalCaps> caps;
};

TEST_P(CursorMoveTest, ArrivesWhereItWasSent) {
  // The fixed seed gives the same 500 moves on each run, so a failure can be repeated.
  std::mt19937 random(11);
  EmulatedTerminal screen(80, 25, false);
  for (int i = 0; i < 500; ++i) {
    const TermPosition from{static_cast<int>(random() % 80), static_cast<int>(random() % 25)};
    // Mostly near by, where the relative moves win.
    TermPosition to{static_cast<int>(random() % 80), static_cast<int>(random() % 25)};
    if (i % 2 == 0) {
      // The shift is -4 to 4 columns, held on the screen: from column 78 a shift of 4 would give
      // 82 and becomes 79.
      to.col = std::clamp(from.col + static_cast<int>(random() % 9) - 4, 0, 79);
      to.row = std::clamp(from.row + static_cast<int>(random() % 5) - 2, 0, 24);
    }
    screen.Feed(CursorMove(*caps, std::nullopt, from));
    // The second move may be relative to `from`, so the cursor has to stand there first, or that
    // move would be judged from the wrong place.
    ASSERT_EQ(screen.CursorCol(), from.col);
    ASSERT_EQ(screen.CursorRow(), from.row);
    screen.Feed(CursorMove(*caps, from, to));
    ASSERT_EQ(screen.CursorCol(), to.col)
        << from.col << "," << from.row << " -> " << to.col << "," << to.row;
    ASSERT_EQ(screen.CursorRow(), to.row)
        << from.col << "," << from.row << " -> " << to.col << "," << to.row;
  }
  // The targets stay within rows 0 to 24, so no move has a reason to scroll; one that overshot the
  // last row with line feeds would.
  EXPECT_EQ(screen.Scrolls(), 0);
}

// Never longer than any one capability that makes the same move.
TEST_P(CursorMoveTest, IsNoLongerThanAnySingleWayThere) {
  struct Move {
    TermPosition from, to;
  };
  const Move moves[] = {
      {{10, 5}, {11, 5}}, {{10, 5}, {9, 5}},    {{10, 5}, {10, 6}}, {{10, 5}, {10, 4}},
      {{10, 5}, {0, 6}},  {{10, 5}, {70, 5}},   {{70, 5}, {2, 5}},  {{10, 5}, {10, 20}},
      {{3, 3}, {0, 0}},   {{40, 12}, {41, 13}},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(std::to_string(m.from.col) + "," + std::to_string(m.from.row) + " -> " +
                 std::to_string(m.to.col) + "," + std::to_string(m.to.row));
    const std::size_t length = CursorMove(*caps, m.from, m.to).size();
    EXPECT_LE(length, caps->Format(ParamCap::kMoveTo, m.to.row, m.to.col).size());
    const int right = m.to.col - m.from.col;
    const int down = m.to.row - m.from.row;
    if (down == 0 && right != 0) {
      if (caps->Has(ParamCap::kColumn)) {
        EXPECT_LE(length, caps->Format(ParamCap::kColumn, m.to.col).size());
      }
      const std::string one = caps->Get(right > 0 ? Cap::kRight : Cap::kLeft);
      // A capability without bytes would set a limit of 0, which no real move can keep.
      if (!one.empty()) {
        EXPECT_LE(length, one.size() * static_cast<std::size_t>(std::abs(right)));
      }
      const ParamCap by = right > 0 ? ParamCap::kRightBy : ParamCap::kLeftBy;
      if (caps->Has(by)) {
        EXPECT_LE(length, caps->Format(by, std::abs(right)).size());
      }
    }
    if (right == 0 && down != 0) {
      const std::string one = caps->Get(down > 0 ? Cap::kDown : Cap::kUp);
      if (!one.empty()) {
        EXPECT_LE(length, one.size() * static_cast<std::size_t>(std::abs(down)));
      }
    }
    // Of the moves above only {10, 5} -> {0, 6} comes here: a carriage return and one step down.
    if (m.to.col == 0 && down == 1) {
      EXPECT_LE(length, caps->Get(Cap::kCarriageReturn).size() + caps->Get(Cap::kDown).size());
    }
    if (m.to == TermPosition{}) {
      EXPECT_LE(length, caps->Get(Cap::kHome).size());
    }
  }
}

TEST_P(CursorMoveTest, StaysPutOrMovesAbsolutely) {
  EXPECT_EQ(CursorMove(*caps, TermPosition{5, 5}, TermPosition{5, 5}), "");
  // From an unknown place only an absolute move arrives.
  EmulatedTerminal screen(80, 25, false);
  for (const TermPosition to : {TermPosition{0, 0}, TermPosition{79, 24}, TermPosition{1, 0}}) {
    // On the last row the line feed scrolls, as it does after the move to {79, 24}, so this test
    // does not look at the scroll count.
    screen.Feed("abc\r\n");  // anywhere
    screen.Feed(CursorMove(*caps, std::nullopt, to));
    EXPECT_EQ(screen.CursorCol(), to.col);
    EXPECT_EQ(screen.CursorRow(), to.row);
  }
}

INSTANTIATE_TEST_SUITE_P(Terms, CursorMoveTest, ::testing::ValuesIn(test::kAllTerms),
                         test::TermTestName);

}  // namespace
}  // namespace dataentry
