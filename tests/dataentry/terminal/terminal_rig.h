#pragma once
// A terminal type's description loaded without a terminal, and what a viewer sees of the
// cells of an emulated terminal, for the backend's tests.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "dataentry/console/screen_model.h"
#include "dataentry/terminal/cell_style.h"
#include "dataentry/terminal/terminal_caps.h"
#include "emulated_terminal.h"

namespace dataentry::term_test {

inline std::unique_ptr<TerminalCaps> LoadCaps(const std::string& term) {
  const int null_fd = open("/dev/null", O_RDWR | O_CLOEXEC);
  auto caps = TerminalCaps::Load(term, null_fd);
  close(null_fd);
  return caps;
}

// A cell as the viewer sees it: the text, and the colours once reverse has swapped them. A
// blank shows only its background, the right half of a wide character nothing of its own.
struct Seen {
  std::string text;
  int fg;
  int bg;
  bool bold;
  bool blink;
  bool operator==(const Seen&) const = default;
};

inline constexpr int kDefaultFg = 1000;
inline constexpr int kDefaultBg = 1001;

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the colours, then the attributes
inline Seen SeenOf(std::string text, int fg, int bg, bool bold, bool blink, bool reverse) {
  Seen seen{std::move(text), fg < 0 ? kDefaultFg : fg, bg < 0 ? kDefaultBg : bg, bold, blink};
  if (reverse) std::swap(seen.fg, seen.bg);
  if (seen.text == " ") {
    // Bold brightens the text colour, which a reversed blank shows as its background.
    seen = Seen{" ", 0, seen.bg, reverse && bold, false};
  }
  if (seen.text.empty()) seen = Seen{"", 0, 0, false, false};
  return seen;
}

inline Seen SeenOf(const ShownCell& cell) {
  return SeenOf(cell.text, cell.fg, cell.bg, cell.bold, cell.blink, cell.reverse);
}

// A cell of `model`'s image.
inline Seen SeenOf(const TermCell& cell, const ScreenModel& model) {
  const TermStyle& s = cell.style;
  std::string text;
  AppendText(cell, model, text);
  return SeenOf(text, s.fg, s.bg, s.bold, s.blink, s.reverse);
}

inline std::string Describe(const Seen& seen) {
  std::string text = "'" + seen.text;
  text += "' fg " + std::to_string(seen.fg) + " bg " + std::to_string(seen.bg);
  if (seen.bold) text += " bold";
  if (seen.blink) text += " blink";
  return text;
}

// Rows `top` to `top + count - 1` of the emulated terminal (counted from 0) show the rows 1
// to `count` of `model` cell for cell, by the one cell-style rule. The last row's last cell
// is left out where the terminal cannot draw it, and with it a wide character it is the
// right half of.
// NOLINTBEGIN(bugprone-easily-swappable-parameters): the first row, then the count of rows
inline ::testing::AssertionResult ShowsRows(const EmulatedTerminal& screen,
                                            const ScreenModel& model,
                                            const StyleAbilities& abilities, int top, int count,
                                            bool without_last_cell = false) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  for (int row = 0; row < count; ++row) {
    for (int col = 0; col < kScreenCols; ++col) {
      const TermCell cell = CellOf(model, {col + 1, row + 1}, abilities);
      const bool last_row = without_last_cell && row == count - 1;
      if (last_row && (col == kScreenCols - 1 || (col == kScreenCols - 2 && cell.width == 2)))
        continue;
      const Seen expected = SeenOf(cell, model);
      const Seen shown = SeenOf(screen.At(col, top + row));
      if (expected != shown) {
        return ::testing::AssertionFailure()
               << "column " << col + 1 << ", row " << top + row + 1 << ": shows " << Describe(shown)
               << ", the model has " << Describe(expected) << " (row " << row + 1 << ")";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The emulated terminal shows `model` on all its rows (rows 1-24 on a terminal of 24), with
// the cursor where the model has it, and nothing has scrolled. The terminal's bottom right
// cell is left out, where it is in the image and the terminal cannot draw it.
inline ::testing::AssertionResult ShowsModel(const EmulatedTerminal& screen,
                                             const ScreenModel& model,
                                             const StyleAbilities& abilities,
                                             bool without_bottom_right = false) {
  const int rows = std::min(screen.rows(), kScreenRows);
  const bool bottom_right_in_image = screen.cols() == kScreenCols && screen.rows() == rows;
  ::testing::AssertionResult cells =
      ShowsRows(screen, model, abilities, 0, rows, without_bottom_right && bottom_right_in_image);
  if (!cells) return cells;
  if (screen.CursorCol() != model.Cursor().col - 1 ||
      screen.CursorRow() != model.Cursor().row - 1) {
    return ::testing::AssertionFailure()
           << "cursor at column " << screen.CursorCol() + 1 << ", row " << screen.CursorRow() + 1
           << ", the model has column " << model.Cursor().col << ", row " << model.Cursor().row;
  }
  if (screen.Scrolls() != 0) return ::testing::AssertionFailure() << "the screen scrolled";
  return ::testing::AssertionSuccess();
}

}  // namespace dataentry::term_test
