// The renderer's text beyond ASCII: accented, combined, wide and emoji characters read back
// through the emulated terminal in their columns, wide characters written over by halves,
// the last cell that may not be written, the '?' of a terminal without UTF-8, and clusters
// the model renumbers.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "dataentry/terminal/renderer.h"
#include "dataentry/terminal/terminal_caps.h"
#include "dataentry/text/utf8.h"
#include "renderer_rig.h"
#include "support/case_table.h"
#include "support/terms.h"
#include "terminal_rig.h"

namespace dataentry {
namespace {

using term_test::Rig;
using term_test::Setup;
using term_test::Text;

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The text of row `row` (counted from 1) of the emulated terminal and of the model, cell by
// cell, without the blanks at the end; on the terminal's last row without the cells that may
// not be written there.
std::string ShownText(Rig& rig, int row, int end) {
  std::string text;
  for (int col = 0; col < end; ++col) text += rig.screen().At(col, row - 1).text;
  return Trimmed(text);
}
std::string ModelText(Rig& rig, int row, int end) {
  std::string text;
  for (int col = 1; col <= end; ++col) text += rig.Model().CellText(rig.Model().At({col, row}));
  return Trimmed(text);
}

// Every row the terminal shows reads as the model's text, code point for code point, but for
// the rows `except` gives: those read as it says.
struct RowReading {
  int row;
  std::string text;
};
::testing::AssertionResult ReadsAsTheModel(Rig& rig, const std::vector<RowReading>& except = {}) {
  for (int row = 1; row <= rig.PrintedRows(); ++row) {
    int end = kScreenCols;
    if (row == rig.screen().rows() && !rig.BottomRightDrawable()) {
      end = rig.Model().At({kScreenCols - 1, row}).width == 2 ? kScreenCols - 2 : kScreenCols - 1;
    }
    std::string expected = ModelText(rig, row, end);
    for (const RowReading& reading : except) {
      if (reading.row == row) expected = reading.text;
    }
    const std::string shown = ShownText(rig, row, end);
    if (shown != expected) {
      return ::testing::AssertionFailure()
             << "row " << row << " reads " << testing::PrintToString(shown) << ", not "
             << testing::PrintToString(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

struct Frame {
  const char* name;
  void (*draw)(ScreenModel& model);
  std::vector<RowReading> readings;  // rows that do not read as the model's text
};

const Frame kFrames[] = {
    {"Accented",
     [](ScreenModel& model) {
       model.MoveCursor({5, 3});
       model.WriteText("Grüße aus Köln: café, naïve, ÅØÆ, €5…");
     },
     {}},
    {"Combined",
     [](ScreenModel& model) {
       model.MoveCursor({1, 5});
       model.WriteText("q\u0301 x\u0323\u0302 e\u0301 n\u0303 end");
     },
     {}},
    {"Wide",
     [](ScreenModel& model) {
       model.MoveCursor({10, 7});
       model.WriteText("王様の日本語テスト 한국어 ＡＢ");
     },
     {}},
    {"Emoji",
     [](ScreenModel& model) {
       model.MoveCursor({3, 9});
       model.WriteText("😀 🎉🐱👍 ok 王\u0301!");
     },
     {}},
    {"WideEndingRowsAndNotFitting",
     [](ScreenModel& model) {
       model.MoveCursor({1, 13});
       model.WriteText(std::string(78, 'x') + "王y");
       model.MoveCursor({1, 15});
       model.WriteText(std::string(79, 'z') + "日w");
     },
     {}},
    {"InColours",
     [](ScreenModel& model) {
       model.MoveCursor({20, 17});
       for (int i = 0; i < 12; ++i) {
         model.SetTextColor(static_cast<std::uint8_t>(i + 2));
         model.SetBackground(static_cast<std::uint8_t>(i % 8));
         model.WriteText(i % 3 == 0 ? "王" : (i % 3 == 1 ? "é" : "q\u0301"));
       }
     },
     {}},
    {"Runs",
     [](ScreenModel& model) {
       model.MoveCursor({1, 19});
       model.WriteText("éééééééééééé------------王王王王王王q́q́q́q́q́");
     },
     {}},
    {"LoneMarksOnNoBreakSpaces",
     [](ScreenModel& model) {
       model.MoveCursor({1, 11});
       model.WriteText("\u0301");
       model.MoveCursor({40, 11});
       model.WriteText("a");
       model.MoveCursor({41, 11});
       model.WriteText("\u0301\u0302x");
     },
     {{11, "\u00a0\u0301" + std::string(38, ' ') + "a\u00a0\u0301\u0302x"}}},
};

class RendererTextTest : public ::testing::TestWithParam<Setup> {
 protected:
  void SetUp() override {
    if (term_test::TestTerm(GetParam().term)) term_test::CompileTestTerminfo();
  }
};

// Each frame on a screen cleared in blue, then written again one column to the right in
// other colours over itself, which cuts its wide characters in two, then erased from the
// middle of each row.
TEST_P(RendererTextTest, ShowsTheModelsTextInItsColumns) {
  for (const Frame& frame : kFrames) {
    SCOPED_TRACE(frame.name);
    Rig rig(GetParam().term, GetParam().cols, GetParam().rows, false, Text::kUtf8);
    ScreenModel& model = rig.Model();
    model.SetBackground(1);
    model.Clear();
    frame.draw(model);
    rig.Render();
    ASSERT_TRUE(rig.Shows());
    EXPECT_TRUE(ReadsAsTheModel(rig, frame.readings));

    ScreenModel shifted;
    frame.draw(shifted);
    model.SetBackground(3);
    model.SetTextColor(14);
    for (int row = 1; row < kScreenRows; ++row) {
      for (int col = 1; col < kScreenCols; ++col) {
        const Cell& cell = shifted.At({col, row});
        if (cell.width == 0 || (cell.ch == U' ' && !cell.cluster)) continue;
        model.MoveCursor({col + 1, row});
        model.WriteText(shifted.CellText(cell));
      }
    }
    rig.Render();
    EXPECT_TRUE(rig.Shows()) << "shifted";
    for (int row = 1; row < kScreenRows; row += 2) {
      model.MoveCursor({12 + row, row});
      model.ClearLineRest();
    }
    rig.Render();
    EXPECT_TRUE(rig.Shows()) << "erased";
  }
}

// A row of four wide characters on green, and a change over part of it.
struct Overwrite {
  const char* name;
  void (*change)(ScreenModel& model);
};

constexpr int kWideRow = 6;

const Overwrite kOverwrites[] = {
    {"NarrowOnRightHalf",
     [](ScreenModel& model) {
       model.MoveCursor({11, kWideRow});
       model.WriteText("a");
     }},
    {"NarrowOnLeftHalf",
     [](ScreenModel& model) {
       model.MoveCursor({12, kWideRow});
       model.WriteText("b");
     }},
    {"WideAcrossTwo",
     [](ScreenModel& model) {
       model.MoveCursor({11, kWideRow});
       model.WriteText("日");
     }},
    {"WideShiftedByOne",
     [](ScreenModel& model) {
       model.MoveCursor({11, kWideRow});
       model.WriteText("日本語");
     }},
    {"ClusterOnRightHalf",
     [](ScreenModel& model) {
       model.MoveCursor({13, kWideRow});
       model.WriteText("e\u0301");
     }},
    {"ErasedFromRightHalf",
     [](ScreenModel& model) {
       model.MoveCursor({13, kWideRow});
       model.ClearLineRest();
     }},
    {"InAnotherColour",
     [](ScreenModel& model) {
       model.SetBackground(5);
       model.MoveCursor({10, kWideRow});
       model.WriteText("王");
     }},
};

// Then the row as it was, which only a renderer that knows what the terminal made of the
// halves left standing draws right.
TEST_P(RendererTextTest, RedrawsWhatWritingOverHalfAWideCharacterLeaves) {
  const auto draw_row = [](ScreenModel& model) {
    model.SetBackground(2);
    model.MoveCursor({10, kWideRow});
    model.WriteText("王王王王");
    model.MoveCursor({1, 1});
  };
  for (const Overwrite& overwrite : kOverwrites) {
    SCOPED_TRACE(overwrite.name);
    Rig rig(GetParam().term, GetParam().cols, GetParam().rows, false, Text::kUtf8);
    ScreenModel& model = rig.Model();
    draw_row(model);
    rig.Render();
    ASSERT_TRUE(rig.Shows());
    model.SetBackground(0);
    overwrite.change(model);
    rig.Render();
    EXPECT_TRUE(rig.Shows());
    EXPECT_TRUE(ReadsAsTheModel(rig));
    draw_row(model);
    rig.Render();
    EXPECT_TRUE(rig.Shows()) << "drawn again";
  }
}

// A change of the kinds the screens make, with text of every kind but lone marks.
void RandomTextEdit(ScreenModel& model, std::mt19937& random) {
  term_test::RandomEdit(model, random, [](const auto& pick) {
    static constexpr std::string_view kPieces[] = {
        "a",        "Z",    " ", "_", "é", "ß", "王", "日本", "😀", "🎉", "q\u0301", "x\u0323\u0302",
        "王\u0301", "\xe9", ".", "ok"};
    std::string text;
    for (int i = pick(12); i >= 0; --i) {
      text += kPieces[static_cast<std::size_t>(pick(std::size(kPieces)))];
    }
    return text;
  });
}

TEST_P(RendererTextTest, ShowsTheModelAfterEveryRandomChange) {
  for (const Text text : {Text::kUtf8, Text::kAscii}) {
    SCOPED_TRACE(text == Text::kUtf8 ? "UTF-8" : "ASCII");
    Rig rig(GetParam().term, GetParam().cols, GetParam().rows, false, text);
    std::mt19937 random(7);
    rig.Render();
    for (int step = 0; step < 200; ++step) {
      const int edits = 1 + static_cast<int>(random() % 8);
      for (int i = 0; i < edits; ++i) RandomTextEdit(rig.Model(), random);
      if (step % 50 == 49) {
        rig.screen().Feed("\x1b[3;7HNOISE \xe7\x8e\x8b\x1b[41m  \x1b[12;1H\x1b[K");
        rig.renderer().Forget();
      }
      rig.Render();
      ASSERT_TRUE(rig.Shows()) << "step " << step;
      if (text == Text::kUtf8) {
        ASSERT_TRUE(ReadsAsTheModel(rig)) << "step " << step;
      }
      ASSERT_TRUE(rig.OutsideUntouched()) << "step " << step;
    }
    if (!rig.BottomRightDrawable()) {
      EXPECT_EQ(rig.screen().BottomRightWrites(), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Terms, RendererTextTest, ::testing::ValuesIn(term_test::kRendererSetups),
                         term_test::SetupName);

// A wide character in the last two columns of the terminal's last row (row 24 of the model
// on a terminal of 24 rows): where writing the bottom right cell scrolls the screen, it is
// not written, live or printed, and nothing scrolls.
TEST(RendererTextBottomRight, LeavesOutAWideCharacterEndingInTheBottomRightCell) {
  term_test::CompileTestTerminfo();
  for (const char* term :
       {term_test::kNoGlitchTerm, "xterm-256color", "vt100", term_test::kNoMarginsTerm, "linux"}) {
    for (const bool print : {false, true}) {
      SCOPED_TRACE(std::string(term) + (print ? ", printed" : ", live"));
      Rig rig(term, kScreenCols, kScreenRows - 1, false, Text::kUtf8);
      ScreenModel& model = rig.Model();
      model.MoveCursor({1, kScreenRows - 1});
      model.WriteText(std::string(kScreenCols - 2, 'x') + "王");
      ASSERT_EQ(model.At({kScreenCols - 1, kScreenRows - 1}).width, 2);
      if (print) {
        rig.Print();
      } else {
        rig.Render();
      }
      const bool drawable = print ? rig.LastPrintedCellDrawable() : rig.BottomRightDrawable();
      EXPECT_TRUE(term_test::ShowsRows(rig.screen(), model, rig.abilities(), 0, kScreenRows - 1,
                                       !drawable));
      EXPECT_EQ(rig.screen().Scrolls(), 0);
      const std::string last_row = rig.screen().RowText(kScreenRows - 2);
      EXPECT_EQ(last_row, std::string(kScreenCols - 2, 'x') + (drawable ? "王" : ""));
      if (!drawable) {
        EXPECT_EQ(rig.screen().BottomRightWrites(), 0);
      }
    }
  }
}

// Without UTF-8 every character outside printable ASCII is a '?' in each of its columns,
// the rest of the row in its place, and nothing beyond ASCII is sent.
struct PlainRow {
  const char* name;
  const char* text;
  const char* shown;
};

const PlainRow kPlainRows[] = {
    {"Accented", "café é", "caf? ?"}, {"WideIsTwo", "a王b日本c", "a??b????c"},
    {"Emoji", "😀x🎉", "??x??"},        {"Combined", "q\u0301b e\u0301", "?b ?"},
    {"LoneMark", "\u0301x", "?x"},    {"Controls", "\x01\x1b[x", "??[x"},
};

class RendererPlainTextTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RendererPlainTextTest, ShowsAQuestionMarkInEachColumnOfWhatCannotBeSent) {
  for (const PlainRow& c : kPlainRows) {
    SCOPED_TRACE(c.name);
    Rig rig(GetParam());
    rig.Model().MoveCursor({5, 4});
    rig.Model().WriteText(c.text);
    const std::string bytes = rig.Render();
    EXPECT_TRUE(rig.Shows());
    EXPECT_EQ(rig.screen().RowText(3), "    " + std::string(c.shown));
    for (const char byte : bytes) {
      ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << testing::PrintToString(bytes);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Terms, RendererPlainTextTest, ::testing::ValuesIn(test::kAllTerms),
                         test::TermTestName);

// One character typed into a field of the form: its own bytes, nothing else.
struct Typed {
  const char* name;
  const char* text;
  Text mode;
  const char* sent;
};

const Typed kTyped[] = {
    {"AsciiInUtf8", "A", Text::kUtf8, "A"},
    {"Accented", "é", Text::kUtf8, "é"},
    {"Wide", "王", Text::kUtf8, "王"},
    {"Combined", "q\u0301", Text::kUtf8, "q\u0301"},
    {"Emoji", "😀", Text::kUtf8, "😀"},
    {"AsciiInAscii", "A", Text::kAscii, "A"},
    {"AccentedInAscii", "é", Text::kAscii, "?"},
    {"WideInAscii", "王", Text::kAscii, "??"},
};

class RendererTypedTextTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RendererTypedTextTest, SendsOnlyTheTypedCharactersBytes) {
  for (const Typed& c : kTyped) {
    SCOPED_TRACE(c.name);
    Rig rig(GetParam(), kScreenCols, kScreenRows, false, c.mode);
    term_test::DrawForm(rig.Model());
    rig.Render();
    rig.Model().WriteText(c.text);
    EXPECT_EQ(rig.Render(), c.sent);
    EXPECT_TRUE(rig.Shows());
  }
}

// Cells that are right are written again rather than moved over only where that is
// shorter: two wide characters are six bytes, more than a move over their four columns.
TEST_P(RendererTypedTextTest, MovesOverWideCharactersRatherThanWritingThemAgain) {
  Rig rig(GetParam(), kScreenCols, kScreenRows, false, Text::kUtf8);
  ScreenModel& model = rig.Model();
  model.MoveCursor({1, 3});
  model.WriteText("a王王b");
  model.MoveCursor({1, 1});
  rig.Render();
  model.MoveCursor({1, 3});
  model.WriteText("x");
  model.MoveCursor({6, 3});
  model.WriteText("y");
  const std::string bytes = rig.Render();
  EXPECT_EQ(bytes.find("王"), std::string::npos) << testing::PrintToString(bytes);
  EXPECT_TRUE(rig.Shows());
}

INSTANTIATE_TEST_SUITE_P(Terms, RendererTypedTextTest, ::testing::ValuesIn(test::kAllTerms),
                         test::TermTestName);

// A cell whose bytes are the same before and after the model's clusters were numbered anew
// names another text: the terminal is brought to the new one.
struct Renumbering {
  const char* name;
  void (*change)(ScreenModel& model);
};

const Renumbering kRenumberings[] = {
    {"ClearedAndWrittenAgain",
     [](ScreenModel& model) {
       model.Clear();
       model.WriteText("b\u0301");
     }},
    {"Compacted",
     [](ScreenModel& model) {
       model.MoveCursor({1, 1});
       model.WriteText("c\u0301");
       // More clusters than the model keeps, on another row: it lets go of those no cell
       // shows and numbers the others from 0, row 1's first.
       for (char32_t base = U'\u4e00'; base < U'\u4e00' + 4200; ++base) {
         std::string text;
         AppendUtf8(text, base);
         model.MoveCursor({1, 3});
         model.WriteText(text + "\u0301");
       }
     }},
};

class RendererClusterTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RendererClusterTest, RedrawsClustersTheModelNumberedAnew) {
  for (const Renumbering& c : kRenumberings) {
    SCOPED_TRACE(c.name);
    Rig rig(GetParam(), kScreenCols, kScreenRows, false, Text::kUtf8);
    ScreenModel& model = rig.Model();
    model.WriteText("a\u0301");
    model.MoveCursor({1, 1});
    rig.Render();
    const Cell before = model.At({1, 1});
    const std::uint32_t epoch = model.ClusterEpoch();
    c.change(model);
    model.MoveCursor({1, 1});
    // The case is one only where the cell's bytes stayed and its text did not.
    ASSERT_EQ(model.At({1, 1}), before);
    ASSERT_NE(model.ClusterEpoch(), epoch);
    ASSERT_NE(model.CellText(model.At({1, 1})), "a\u0301");
    rig.Render();
    EXPECT_TRUE(rig.Shows());
    EXPECT_TRUE(ReadsAsTheModel(rig));
  }
}

INSTANTIATE_TEST_SUITE_P(Terms, RendererClusterTest, ::testing::ValuesIn(test::kAllTerms),
                         test::TermTestName);

}  // namespace
}  // namespace dataentry
