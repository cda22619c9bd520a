#pragma once
// The emulated screen in the byte bound's terms: a snapshot of its cells, cursor and pen,
// and the change between two snapshots as a Frame whose bound LowerBound works out.
#include <cstddef>
#include <optional>
#include <vector>

#include "byte_bound/byte_bound.h"
#include "emulated_screen.h"

namespace e2e {

// The emulated screen at one moment. A character is its ASCII byte, '?' for any other (or
// the second half of a wide one); a colour its palette index, -1 for the terminal's default
// (and for a direct colour, which nothing here sends); underline is left out.
struct ScreenFrameSnapshot {
  std::vector<BoundCell> cells;  // EmulatedScreen::kCols * kRows, in reading order
  BoundPlace cursor;             // counted from 0
  BoundPen pen;                  // what the next character written would come in
  bool alt_screen = false;       // whether the terminal shows its alternate screen
  int bells = 0;                 // the bells rung since the start

  static ScreenFrameSnapshot Of(const EmulatedScreen& screen);
};

BoundCell ToBoundCell(const Cell& cell);
BoundPen ToBoundPen(const Cell& pen);

// The change from `before` to `after`. No `before` is a program's first screen, drawn over
// whatever the terminal showed: cells, cursor and pen all unknown.
Frame FrameBetween(const std::optional<ScreenFrameSnapshot>& before,
                   const ScreenFrameSnapshot& after);

// What every full-screen program with the keypad on and a visible cursor sends at its
// start, whatever it draws: the entry's smcup, cnorm and smkx. And at its end: rmkx and
// rmcup.
std::size_t StartBytes(const TermCosts& costs);
std::size_t EndBytes(const TermCosts& costs);

// The fewest bytes for one step of a program: LowerBound of the change, with StartBytes
// for the first screen (no `before`), and the entry's bel for each bell rung meanwhile;
// kNoBound where the entry cannot make the change at all.
std::size_t StepBound(const TermCosts& costs, const std::optional<ScreenFrameSnapshot>& before,
                      const ScreenFrameSnapshot& after);

// The fewest bytes for a program's end, from its screen `before` the last key to the
// terminal as it is `after` the end, with EndBytes. Where the program left the alternate
// screen, what it prints next goes over the normal screen, which it cannot know: as over a
// first screen (and as where there is no `before`). Bells count as in StepBound.
std::size_t EndBound(const TermCosts& costs, const std::optional<ScreenFrameSnapshot>& before,
                     const ScreenFrameSnapshot& after);

}  // namespace e2e
