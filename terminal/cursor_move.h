#pragma once
// Moving the terminal's cursor with the fewest bytes.
#include <optional>
#include <string>

namespace ui {

class TerminalCaps;

// A place on the terminal, counted from 0: column, then row.
struct TermPosition {
  int col = 0;
  int row = 0;
  bool operator==(const TermPosition&) const = default;
};

// The shortest bytes that take the cursor from `from` (nothing: not known) to `to`: an
// absolute move (cup, home) when the cursor's place is not known, otherwise the cheapest of
// cup, home, hpa/vpa, cuf/cub/cud/cuu with and without a count, and cr, alone or combined.
// The terminal's output must be raw (no newline translation): cud1 is often a newline.
std::string CursorMove(const TerminalCaps& caps, const std::optional<TermPosition>& from,
                       TermPosition to);
// The shortest bytes that take the cursor from `from` to `to` by moves relative to where it
// stands only (cr, cuf/cub/cud/cuu with and without a count), for rows whose place on the
// screen is not known; empty when the terminal has no such moves.
std::string RelativeCursorMove(const TerminalCaps& caps, TermPosition from, TermPosition to);

}  // namespace ui
