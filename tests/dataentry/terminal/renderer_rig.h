#pragma once
// A renderer drawing on an emulated terminal, the terminal types the renderer's tests run
// under, and a form to draw, for the renderer's tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "dataentry/console/screen_model.h"
#include "dataentry/terminal/cell_style.h"
#include "dataentry/terminal/renderer.h"
#include "dataentry/terminal/terminal_caps.h"
#include "emulated_terminal.h"
#include "support/case_table.h"
#include "support/temp_dir.h"
#include "terminal_rig.h"

namespace dataentry::term_test {

// Terminal types of the tests' own: vt100 with automatic margins but without the newline
// glitch, where writing the bottom right cell scrolls the screen; vt100 without automatic
// margins; xterm without bce (erasing gives the default background, but it has ech) and
// without msgr (no moves with attributes on).
inline constexpr const char* kNoGlitchTerm = "uitest-vt100-am";
inline constexpr const char* kNoMarginsTerm = "uitest-vt100-noam";
inline constexpr const char* kPlainXterm = "uitest-xterm-plain";

inline bool TestTerm(const std::string& term) { return term.starts_with("uitest-"); }

inline void CompileTestTerminfo() {
  // Kept for the whole run, removed at its end.
  static const test::TempDir dir;
  static const bool compiled = [] {
    dir.Write("uitest.src",
              std::string(kNoGlitchTerm) +
                  "|vt100 without the newline glitch,\n\txenl@, use=vt100,\n" + kNoMarginsTerm +
                  "|vt100 without automatic margins,\n\tam@, use=vt100,\n" + kPlainXterm +
                  "|xterm without bce and msgr,\n" + "\tbce@, msgr@, use=xterm-256color,\n");
    const std::string command =
        "tic -o '" + dir.path().string() + "' '" + (dir.path() / "uitest.src").string() + "' 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    setenv("TERMINFO", dir.path().c_str(), 1);
    return true;
  }();
  ASSERT_TRUE(compiled) << "tic could not compile the tests' terminal type";
}

struct Setup {
  const char* term;
  int cols;
  int rows;
};

inline void PrintTo(const Setup& setup, std::ostream* out) {
  *out << setup.term << " " << setup.cols << "x" << setup.rows;
}

inline std::string SetupName(const ::testing::TestParamInfo<Setup>& info) {
  return test::TestName(std::string(info.param.term) + "_" + std::to_string(info.param.cols) + "x" +
                        std::to_string(info.param.rows));
}

// The model as the console keeps it on a terminal of 24 rows: row 25 blank, the cursor
// above it.
inline void BlankLastRow(ScreenModel& model) {
  const int col = model.Cursor().col;
  const int row = std::min(model.Cursor().row, kScreenRows - 1);
  const std::uint8_t fore = model.TextColor();
  const std::uint8_t back = model.Background();
  model.SetTextColor(7);
  model.SetBackground(0);
  model.MoveCursor({1, kScreenRows});
  model.ClearLineRest();
  model.SetTextColor(fore);
  model.SetBackground(back);
  model.MoveCursor({col, row});
}

// What the terminal is sent: printable ASCII only, or UTF-8 (the locale's character set).
enum class Text : std::uint8_t { kAscii, kUtf8 };

inline StyleAbilities AbilitiesFor(const TerminalCaps& caps, Text text) {
  StyleAbilities abilities = AbilitiesOf(caps);
  abilities.utf8 = text == Text::kUtf8;
  return abilities;
}

// A renderer and the emulated terminal it draws on. The terminal wraps at once after the
// last column where its type says so, unless it `waits_at_margin` as most emulators do
// whatever their type says.
class Rig {
 public:
  Rig(const std::string& term, int cols = kScreenCols, int rows = kScreenRows,
      bool waits_at_margin = false, Text text = Text::kAscii)
      : caps_(LoadCaps(term)),
        abilities_(AbilitiesFor(*caps_, text)),
        renderer_(*caps_, abilities_),
        screen_(cols, rows, caps_->erases_in_color(),
                caps_->auto_margins() && !caps_->eats_newline() && !waits_at_margin) {
    renderer_.SetTerminalSize(cols, rows);
    if (!caps_->auto_margins()) screen_.Feed("\x1b[?7l");  // the emulator's margins off too
  }
  // Renders the model and gives the bytes sent.
  std::string Render() {
    if (screen_.rows() < kScreenRows) BlankLastRow(model_);
    std::string bytes;
    renderer_.Render(model_, bytes);
    screen_.Feed(bytes);
    return bytes;
  }
  // Prints the model's rows that fit on the terminal and gives the bytes sent.
  std::string Print() {
    if (screen_.rows() < kScreenRows) BlankLastRow(model_);
    std::string bytes;
    renderer_.Print(model_, PrintedRows(), bytes);
    screen_.Feed(bytes);
    return bytes;
  }
  int PrintedRows() const { return std::min(screen_.rows(), kScreenRows); }
  // With automatic margins but no newline glitch the bottom right cell is never drawn.
  bool BottomRightDrawable() const { return caps_->eats_newline() || !caps_->auto_margins(); }
  // Nor the last printed row's last cell on a terminal exactly 80 wide.
  bool LastPrintedCellDrawable() const {
    return BottomRightDrawable() || screen_.cols() > kScreenCols;
  }
  ::testing::AssertionResult Shows() const {
    return ShowsModel(screen_, model_, abilities_, !BottomRightDrawable());
  }
  // Nothing outside the model's 80x25 cells has been written or coloured.
  ::testing::AssertionResult OutsideUntouched() const {
    for (int row = 0; row < screen_.rows(); ++row) {
      for (int col = 0; col < screen_.cols(); ++col) {
        if (col < kScreenCols && row < kScreenRows) continue;
        const term_test::ShownCell& cell = screen_.At(col, row);
        if (cell.ch != U' ' || cell.bg != -1 || cell.reverse) {
          return ::testing::AssertionFailure()
                 << "column " << col + 1 << ", row " << row + 1 << " outside the image was changed";
        }
      }
    }
    return ::testing::AssertionSuccess();
  }
  ScreenModel& Model() { return model_; }
  Renderer& renderer() { return renderer_; }
  EmulatedTerminal& screen() { return screen_; }
  const TerminalCaps& caps() const { return *caps_; }
  const StyleAbilities& abilities() const { return abilities_; }

 private:
  std::unique_ptr<TerminalCaps> caps_;
  StyleAbilities abilities_;
  Renderer renderer_;
  EmulatedTerminal screen_;
  ScreenModel model_;
};

// The terminal types and sizes the renderer is tried on.
inline constexpr Setup kRendererSetups[] = {
    Setup{"xterm-256color", 80, 25}, Setup{"tmux-256color", 80, 25},
    Setup{"screen", 80, 25},         Setup{"linux", 80, 25},
    Setup{"vt100", 80, 25},          Setup{"xterm-256color", 100, 30},
    Setup{"linux", 81, 26},          Setup{"screen", 90, 25},
    Setup{kNoGlitchTerm, 80, 25},    Setup{kNoMarginsTerm, 80, 25},
    Setup{kPlainXterm, 80, 25},      Setup{kPlainXterm, 90, 30},
    Setup{"xterm-256color", 80, 24}, Setup{"tmux-256color", 80, 24},
    Setup{"linux", 80, 24},          Setup{"vt100", 80, 24},
    Setup{kNoGlitchTerm, 80, 24},    Setup{kNoMarginsTerm, 80, 24},
    Setup{kPlainXterm, 80, 24}};

// A screen with text in two colour pairs, as the screens have, rendered once.
inline void DrawForm(ScreenModel& model) {
  model.SetBackground(1);
  model.SetTextColor(7);
  model.Clear();
  model.MoveCursor({10, 8});
  model.WriteText("Name:");
  model.SetBackground(7);
  model.SetTextColor(1);
  model.MoveCursor({20, 8});
  model.WriteText("__________");
  model.MoveCursor({20, 8});
}

// One random change of the model, of the kinds the screens make; what a write writes comes
// from make_text, which is given the pick (a number below n).
template <typename MakeText>
void RandomEdit(ScreenModel& model, std::mt19937& random, MakeText make_text) {
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  switch (pick(12)) {
    case 0: model.SetTextColor(static_cast<std::uint8_t>(pick(32))); break;
    case 1: model.SetBackground(static_cast<std::uint8_t>(pick(8))); break;
    case 2:
    case 3: model.MoveCursor({1 + pick(80), 1 + pick(25)}); break;
    case 4: model.ClearLineRest(); break;
    case 5:
      if (pick(10) == 0) model.Clear();
      break;
    case 6:
      if (pick(4) == 0) model.WriteNewLine();  // scrolls at the bottom row
      break;
    case 7:
      model.WriteText(std::string(static_cast<std::size_t>(1 + pick(30)), "-= _x"[pick(5)]));
      break;
    default: model.WriteText(make_text(pick)); break;
  }
}

}  // namespace dataentry::term_test
