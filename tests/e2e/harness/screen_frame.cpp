/*
 * Turns the emulated screen into the values the byte bound works on and prices the change between
 * two such snapshots. A snapshot copies cells, cursor, pen, screen mode and bell count, so it
 * stays valid while the screen moves on. Two of them become one Frame, LowerBound prices it, and
 * the step or end functions add the fixed start or end strings and the bells, which the Frame does
 * not carry.
 */
#include "screen_frame.h"

namespace e2e {
namespace {

int PaletteIndex(const Color& color) { return color.is_default ? -1 : color.index; }

// The count in `after` must not be below `before`: the cast to an unsigned type would make a
// negative difference huge. From 2 bells to 5 adds three times the length of bel.
std::size_t BellBytes(const TermCosts& costs, int before, const ScreenFrameSnapshot& after) {
  return static_cast<std::size_t>(after.bells - before) * costs.Get("bel").size();
}

}  // namespace

BoundPen ToBoundPen(const Cell& pen) {
  return {PaletteIndex(pen.fg), PaletteIndex(pen.bg), pen.bold, pen.blink, pen.reverse};
}

BoundCell ToBoundCell(const Cell& cell) {
  const bool ascii = cell.text.size() == 1 && cell.text[0] >= ' ' && cell.text[0] <= '~';
  return {ascii ? cell.text[0] : '?', ToBoundPen(cell)};
}

ScreenFrameSnapshot ScreenFrameSnapshot::Of(const EmulatedScreen& screen) {
  ScreenFrameSnapshot snapshot;
  snapshot.cells.reserve(static_cast<std::size_t>(EmulatedScreen::kCols) * EmulatedScreen::kRows);
  // The column loop is the inner one, which gives reading order: At counts from 1, so column 3 of
  // row 2 lands at index kCols + 2.
  for (int row = 1; row <= EmulatedScreen::kRows; ++row)
    for (int col = 1; col <= EmulatedScreen::kCols; ++col)
      snapshot.cells.push_back(ToBoundCell(screen.At(col, row)));
  const Position cursor = screen.Cursor();
  snapshot.cursor = {cursor.col - 1, cursor.row - 1};
  snapshot.pen = ToBoundPen(screen.Pen());
  snapshot.alt_screen = screen.AltScreen();
  snapshot.bells = screen.Bells();
  return snapshot;
}

Frame FrameBetween(const std::optional<ScreenFrameSnapshot>& before,
                   const ScreenFrameSnapshot& after) {
  Frame frame;
  frame.cols = EmulatedScreen::kCols;
  frame.rows = EmulatedScreen::kRows;
  if (before) {
    frame.before = before->cells;
    frame.cursor_before = before->cursor;
    frame.pen_before = before->pen;
  }
  frame.after = after.cells;
  frame.cursor_after = after.cursor;
  frame.pen_after = after.pen;
  return frame;
}

std::size_t StartBytes(const TermCosts& costs) {
  return costs.Get("smcup").size() + costs.Get("cnorm").size() + costs.Get("smkx").size();
}

std::size_t EndBytes(const TermCosts& costs) {
  return costs.Get("rmkx").size() + costs.Get("rmcup").size();
}

std::size_t StepBound(const TermCosts& costs, const std::optional<ScreenFrameSnapshot>& before,
                      const ScreenFrameSnapshot& after) {
  const std::size_t bound = LowerBound(costs, FrameBetween(before, after));
  // kNoBound is a marker, not a size, so it has to be returned before anything is added to it.
  if (bound == kNoBound) return kNoBound;
  return bound + (before ? 0 : StartBytes(costs)) +
         BellBytes(costs, before ? before->bells : 0, after);
}

std::size_t EndBound(const TermCosts& costs, const std::optional<ScreenFrameSnapshot>& before,
                     const ScreenFrameSnapshot& after) {
  // Only a change from the alternate to the normal screen discards a known `before`. Its bell
  // count is still used below, since bells run on across both screens.
  const bool known = before && !(before->alt_screen && !after.alt_screen);
  const std::size_t bound = LowerBound(costs, FrameBetween(known ? before : std::nullopt, after));
  if (bound == kNoBound) return kNoBound;
  return bound + EndBytes(costs) + BellBytes(costs, before ? before->bells : 0, after);
}

}  // namespace e2e
