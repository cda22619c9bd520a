/*
 * Keeps a copy of an emulated screen's cells and counts where a later copy would look different.
 * Each cell is reduced to a tuple of what is visible, so differences that cannot be seen compare
 * as equal.
 */
#include "screen_snapshot.h"

#include <tuple>

namespace bench {
namespace {

using Rgb = std::tuple<int, int, int>;

Rgb RgbOf(const e2e::Color& color) { return {color.red, color.green, color.blue}; }

// What a cell shows on the screen, in a form that compares.
auto Look(const e2e::Cell& cell) {
  const Rgb fg = RgbOf(cell.reverse ? cell.bg : cell.fg);
  const Rgb bg = RgbOf(cell.reverse ? cell.fg : cell.bg);
  // A red space and a green space on one background compare equal. If both are reversed, the
  // colours have already been swapped, so the difference lands in bg and counts.
  const bool glyph = cell.text != " " || cell.underline;
  return std::make_tuple(cell.text, bg, cell.underline, glyph ? fg : Rgb{}, glyph && cell.bold,
                         glyph && cell.blink);
}

}  // namespace

ScreenSnapshot::ScreenSnapshot(const e2e::EmulatedScreen& screen) {
  cells_.reserve(static_cast<std::size_t>(e2e::EmulatedScreen::kCols) * e2e::EmulatedScreen::kRows);
  for (int row = 1; row <= e2e::EmulatedScreen::kRows; ++row)
    for (int col = 1; col <= e2e::EmulatedScreen::kCols; ++col)
      cells_.push_back(screen.At(col, row));
}

int ScreenSnapshot::CellsChangedIn(const ScreenSnapshot& later) const {
  int changed = 0;
  for (std::size_t i = 0; i < cells_.size() && i < later.cells_.size(); ++i)
    if (Look(cells_[i]) != Look(later.cells_[i])) ++changed;
  return changed;
}

}  // namespace bench
