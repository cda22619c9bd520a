// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// Moving the terminal's cursor with the fewest bytes.
#include <cstddef>
#include <optional>
#include <string>

#include "dataentry/console/place.h"

namespace dataentry {

class TerminalCaps;

// A place on the terminal, counted from 0: column, then row.
struct TermPosition {
  int col = 0;
  int row = 0;
  bool operator==(const TermPosition&) const = default;
};

// The one conversion between the screen's places, counted from 1, and the terminal's.
constexpr TermPosition TermPositionOf(Place place) { return {place.col - 1, place.row - 1}; }
constexpr Place PlaceOf(TermPosition position) { return {position.col + 1, position.row + 1}; }

// The shortest bytes that take the cursor from `from` (nothing: not known) to `to`: an
// absolute move (cup, or home and moves from there) when the cursor's place is not known,
// otherwise the cheapest of cup, home, hpa/vpa, cuf/cub/cud/cuu with and without a count,
// cr and tabs (ht, to the tab stops every `it` columns), alone or combined. Tabs only go
// to stops before the image's last column, which every terminal at least 80 wide has.
// The terminal's output must be raw (no newline translation): cud1 is often a newline.
std::string CursorMove(const TerminalCaps& caps, const std::optional<TermPosition>& from,
                       TermPosition to);
// The parts a move's length is the sum of, without making its bytes: along the row from
// column `from` to `to` (with hpa where `absolute_too`), and along the column. A move from
// a known place is the shorter of cup, home with relative moves from the top left corner,
// and a move along the column and one along the row; SIZE_MAX where there is none.
std::size_t RowMoveLength(const TerminalCaps& caps, int from, int to, bool absolute_too);
std::size_t ColumnMoveLength(const TerminalCaps& caps, int from, int to, bool absolute_too);
// The shortest bytes that take the cursor from `from` to `to` by moves relative to where it
// stands only (cr, tabs, cuf/cub/cud/cuu with and without a count), for rows whose place on
// the screen is not known; empty when the terminal has no such moves.
std::string RelativeCursorMove(const TerminalCaps& caps, TermPosition from, TermPosition to);

}  // namespace dataentry
