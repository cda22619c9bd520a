#include "dataentry/terminal/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "dataentry/terminal/terminal_caps.h"
#include "emulated_terminal.h"
#include "renderer_rig.h"
#include "support/terms.h"
#include "terminal_rig.h"

namespace dataentry {
namespace {

using term_test::CompileTestTerminfo;
using term_test::DrawForm;
using term_test::EmulatedTerminal;
using term_test::Rig;
using term_test::Setup;
using term_test::TestTerm;

// One random change of the model, of the kinds the screens make, with ASCII text and a
// character beyond it.
void RandomEdit(ScreenModel& model, std::mt19937& random) {
  term_test::RandomEdit(model, random, [](const auto& pick) {
    constexpr std::string_view kChars = "abcXYZ 019:._ \xe9";
    std::string text;
    for (int i = pick(20); i >= 0; --i)
      text.push_back(kChars[static_cast<std::size_t>(pick(kChars.size()))]);
    return text;
  });
}

class RendererTest : public ::testing::TestWithParam<Setup> {
 protected:
  void SetUp() override {
    if (TestTerm(GetParam().term)) CompileTestTerminfo();
  }
};

TEST_P(RendererTest, ShowsTheModelAfterEveryRandomChange) {
  Rig rig(GetParam().term, GetParam().cols, GetParam().rows);
  std::mt19937 random(2024);
  rig.Render();
  ASSERT_TRUE(rig.Shows());
  for (int step = 0; step < 300; ++step) {
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) RandomEdit(rig.Model(), random);
    if (step % 50 == 49) {
      // Something else writes to the terminal; the renderer is told to forget.
      rig.screen().Feed("\x1b[3;7HNOISE\x1b[41m  \x1b[7m \x1b[12;1H\x1b[K");
      rig.renderer().Forget();
    }
    rig.Render();
    ASSERT_TRUE(rig.Shows()) << "step " << step;
    ASSERT_TRUE(rig.OutsideUntouched()) << "step " << step;
  }
  if (!rig.BottomRightDrawable()) {
    EXPECT_EQ(rig.screen().BottomRightWrites(), 0);
  }
}

// The last screens printed: random, cleared in a colour, and text up to the last column
// of every row.
struct PrintedModel {
  const char* name;
  void (*build)(ScreenModel& model);
};

constexpr PrintedModel kPrintedModels[] = {
    {"random edits",
     [](ScreenModel& model) {
       std::mt19937 random(99);
       for (int i = 0; i < 200; ++i) RandomEdit(model, random);
     }},
    {"cleared in blue",
     [](ScreenModel& model) {
       model.SetBackground(1);
       model.SetTextColor(14);
       model.Clear();
       model.MoveCursor({3, 2});
       model.WriteText("Name:");
       model.MoveCursor({10, 5});
     }},
    {"text to the last column",
     [](ScreenModel& model) {
       for (int row = 1; row < kScreenRows; ++row) {
         if (row == 13) continue;  // a row of blanks on black after a row that wraps
         model.SetBackground(static_cast<std::uint8_t>(row % 8));
         model.SetTextColor(static_cast<std::uint8_t>((row * 3) % 16));
         model.MoveCursor({1, row});
         model.WriteText(std::string(kScreenCols - 1, static_cast<char>('a' + row)) + "@");
       }
       model.SetBackground(2);
       model.MoveCursor({1, kScreenRows});
       model.WriteText(std::string(kScreenCols - 1, 'z'));
       model.ClearLineRest();  // the last cell a blank on green
       model.SetTextColor(4);
       model.SetBackground(6);
       model.MoveCursor({kScreenCols, 12});
     }},
};

// The first clear or absolute cursor move (cup, home, vpa) in `bytes`, or nothing.
std::string ClearOrAbsoluteMove(const std::string& bytes, const Rig& rig) {
  const TerminalCaps& caps = rig.caps();
  std::vector<std::string> sequences{caps.Get(Cap::kClearScreen), caps.Get(Cap::kHome)};
  for (int row = 0; row < kScreenRows; ++row) {
    sequences.push_back(caps.Format(ParamCap::kRow, row));
    for (int col = 0; col < kScreenCols; ++col) {
      sequences.push_back(caps.Format(ParamCap::kMoveTo, row, col));
    }
  }
  for (const std::string& sequence : sequences) {
    if (!sequence.empty() && bytes.find(sequence) != std::string::npos) return sequence;
  }
  return {};
}

// The shell's lines, the cursor at the start of the empty line below them: a few near the
// top, or more than a screen, the cursor at the bottom. A terminal whose type wraps at once
// may wait at the margin instead.
TEST_P(RendererTest, PrintsTheLastScreenBelowTheShellsLines) {
  for (const PrintedModel& printed : kPrintedModels) {
    for (const int lines : {3, GetParam().rows + 4}) {
      for (const bool waits_at_margin : {false, true}) {
        SCOPED_TRACE(std::string(printed.name) + ", " + std::to_string(lines) + " shell lines" +
                     (waits_at_margin ? ", waiting at the margin" : ""));
        Rig rig(GetParam().term, GetParam().cols, GetParam().rows, waits_at_margin);
        if (waits_at_margin && rig.LastPrintedCellDrawable()) continue;  // it does anyway
        ScreenModel& model = rig.Model();
        printed.build(model);
        std::string live;
        rig.renderer().Render(model, live);  // the live screen, on the alternate screen
        std::vector<std::string> shell;
        for (int i = 1; i <= lines; ++i) {
          shell.push_back("$ shell line " + std::to_string(i));
          rig.screen().Feed(shell.back() + "\r\n");
        }
        EmulatedTerminal& screen = rig.screen();
        const int rows = rig.PrintedRows();
        const int top = std::min(screen.CursorRow(), screen.rows() - rows);
        const std::string bytes = rig.Print();

        EXPECT_EQ(ClearOrAbsoluteMove(bytes, rig), "") << testing::PrintToString(bytes);
        EXPECT_TRUE(term_test::ShowsRows(screen, model, rig.abilities(), top, rows,
                                         !rig.LastPrintedCellDrawable()));
        for (int row = top; row < top + rows; ++row) {
          for (int col = kScreenCols; col < screen.cols(); ++col) {
            const term_test::ShownCell& cell = screen.At(col, row);
            EXPECT_TRUE(cell.ch == U' ' && cell.bg == -1 && !cell.reverse)
                << "column " << col + 1 << ", row " << row + 1 << " beyond the image was changed";
          }
        }
        // The shell's lines above the printed screen or in the scrollback, none lost.
        std::vector<std::string> above = screen.Scrollback();
        for (int row = 0; row < top; ++row) above.push_back(screen.RowText(row));
        EXPECT_EQ(above, shell);
        EXPECT_EQ(screen.CursorCol(), model.Cursor().col - 1);
        EXPECT_EQ(screen.CursorRow(), top + model.Cursor().row - 1);
        const TermStyle current = StyleOf(model.TextColor(), model.Background(), rig.abilities());
        const term_test::ShownCell pen = screen.Pen();
        EXPECT_TRUE(pen.fg == current.fg && pen.bg == current.bg && pen.bold == current.bold &&
                    pen.blink == current.blink && pen.reverse == current.reverse)
            << "the pen is not in the model's current colours";
        // What was printed is forgotten: the next render repaints the whole screen.
        screen.ForgetScrolls();
        rig.Render();
        EXPECT_TRUE(rig.Shows());
      }
    }
  }
}

class RendererBytesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RendererBytesTest, SendsOnlyATypedCharacter) {
  for (const std::uint8_t fore : {7, 14}) {
    Rig rig(GetParam());
    DrawForm(rig.Model());
    rig.Model().SetTextColor(fore);
    rig.Render();
    for (const char ch : std::string("Ada")) {
      rig.Model().WriteText(std::string(1, ch));
      EXPECT_EQ(rig.Render(), std::string(1, ch)) << "text colour " << int(fore);
    }
    EXPECT_TRUE(rig.Shows());
  }
}

TEST_P(RendererBytesTest, SendsNothingForAnUnchangedModel) {
  Rig rig(GetParam());
  DrawForm(rig.Model());
  rig.Render();
  EXPECT_EQ(rig.Render(), "");
  // A cell written again as it was is no change either.
  rig.Model().MoveCursor({10, 8});
  rig.Model().SetBackground(1);
  rig.Model().SetTextColor(7);
  rig.Model().WriteText("Name");
  rig.Model().MoveCursor({20, 8});
  rig.Model().SetBackground(7);
  rig.Model().SetTextColor(1);
  EXPECT_EQ(rig.Render(), "");
}

TEST_P(RendererBytesTest, WritesAFewUnchangedCellsAgainRatherThanMovingOverThemAndMovesOverMore) {
  Rig rig(GetParam());
  ScreenModel& model = rig.Model();
  model.MoveCursor({1, 3});
  model.WriteText("abcdefghijklmnop");
  model.MoveCursor({1, 1});
  rig.Render();
  // Columns 1 and 3 change: the unchanged b between them costs one byte, a move more.
  model.MoveCursor({1, 3});
  model.WriteText("A");
  model.MoveCursor({3, 3});
  model.WriteText("C");
  model.MoveCursor({4, 3});
  const std::string near = rig.Render();
  EXPECT_TRUE(near.ends_with("AbC")) << testing::PrintToString(near);
  EXPECT_TRUE(rig.Shows());
  // Columns 1 and 16 change: the cells between are moved over.
  model.MoveCursor({1, 3});
  model.WriteText("x");
  model.MoveCursor({16, 3});
  model.WriteText("y");
  const std::string far = rig.Render();
  EXPECT_EQ(far.find("bCdefghijklmno"), std::string::npos) << testing::PrintToString(far);
  EXPECT_LT(far.size(), 14u) << testing::PrintToString(far);
  EXPECT_TRUE(rig.Shows());
}

// Without colours a bright text colour is bold added, nothing else.
TEST_P(RendererBytesTest, ChangesOnlyTheTextColourWhereOnlyItChanges) {
  Rig rig(GetParam());
  const bool colors = rig.abilities().depth != ColorDepth::kMonochrome;
  ScreenModel& model = rig.Model();
  model.SetBackground(1);
  model.SetTextColor(7);
  model.MoveCursor({5, 5});
  model.WriteText("a");
  rig.Render();
  model.SetTextColor(colors ? 2 : 15);
  model.WriteText("b");
  EXPECT_EQ(
      rig.Render(),
      (colors ? rig.caps().Format(ParamCap::kForeground, 2) : rig.caps().Get(Cap::kBold)) + "b");
  EXPECT_TRUE(rig.Shows());
}

// A date field's digit: the slash after it is written again (1 byte) rather than moved over.
TEST_P(RendererBytesTest, WritesTheCellBeforeTheCursorAgainRatherThanMovingOverIt) {
  Rig rig(GetParam());
  ScreenModel& model = rig.Model();
  model.MoveCursor({20, 6});
  model.WriteText("1 /  /");
  model.MoveCursor({21, 6});
  rig.Render();
  model.WriteText("7");
  model.MoveCursor({23, 6});
  EXPECT_EQ(rig.Render(), "7/");
  EXPECT_TRUE(rig.Shows());
}

// From a row's start to column 9 one tab is the shortest move on every type that has tabs.
TEST_P(RendererBytesTest, MovesByTabWhereTheTerminalHasTabs) {
  Rig rig(GetParam());
  ASSERT_GT(rig.caps().tab_width(), 0) << "every type of the table has ht and it";
  ScreenModel& model = rig.Model();
  model.MoveCursor({1, 4});
  rig.Render();
  model.MoveCursor({9, 4});
  model.WriteText("x");
  EXPECT_EQ(rig.Render(), rig.caps().Get(Cap::kTab) + "x");
  EXPECT_TRUE(rig.Shows());
}

// A new screen that changes most cells is cleared first where the terminal erases in its
// background colour; elsewhere (without bce, or in reverse on a monochrome type) its
// coloured blanks are written.
TEST_P(RendererBytesTest, ClearsForANewScreenWhereThatIsShorter) {
  Rig rig(GetParam());
  ScreenModel& model = rig.Model();
  DrawForm(model);
  rig.Render();
  model.SetBackground(4);
  model.SetTextColor(15);
  model.Clear();
  model.MoveCursor({30, 2});
  model.WriteText("ANOTHER SCREEN");
  const std::string bytes = rig.Render();
  const bool cleared = bytes.find(rig.caps().Get(Cap::kClearScreen)) != std::string::npos ||
                       bytes.find(rig.caps().Get(Cap::kClearToEos)) != std::string::npos;
  EXPECT_EQ(cleared, rig.caps().erases_in_color()) << testing::PrintToString(bytes);
  EXPECT_TRUE(rig.Shows());
}

// Bold (a bright text colour on 8 colours) is not switched off and on again for an erase:
// blanks do not show it.
TEST_P(RendererBytesTest, KeepsBoldOnForAnErase) {
  Rig rig(GetParam());
  // Without bce nothing erases to the black background the text stands on.
  if (!rig.caps().erases_in_color()) GTEST_SKIP() << "no bce";
  ScreenModel& model = rig.Model();
  model.SetTextColor(15);
  model.MoveCursor({1, 10});
  model.WriteText(std::string(70, 'z'));
  model.MoveCursor({1, 11});
  rig.Render();
  model.MoveCursor({1, 10});
  model.WriteText("Name");
  model.ClearLineRest();
  model.MoveCursor({5, 10});
  const std::string bytes = rig.Render();
  EXPECT_EQ(bytes.find(rig.caps().Get(Cap::kAttributesOff)), std::string::npos)
      << testing::PrintToString(bytes);
  EXPECT_NE(bytes.find(rig.caps().Get(Cap::kClearToEol)), std::string::npos)
      << testing::PrintToString(bytes);
  EXPECT_TRUE(rig.Shows());
}

INSTANTIATE_TEST_SUITE_P(Terms, RendererBytesTest, ::testing::ValuesIn(test::kAllTerms),
                         test::TermTestName);

INSTANTIATE_TEST_SUITE_P(Terms, RendererTest, ::testing::ValuesIn(term_test::kRendererSetups),
                         term_test::SetupName);

}  // namespace
}  // namespace dataentry
