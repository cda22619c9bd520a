#include "dataentry/terminal/cursor_move.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "dataentry/terminal/terminal_caps.h"

namespace ui {

namespace {

// A way of moving: up to three pieces, each sent a number of times. Ways are weighed by
// their length, and only the shortest is written out.
struct Way {
  struct Piece {
    std::string_view bytes;
    int times = 1;
  };
  std::array<Piece, 3> pieces{};
  int count = 0;
  std::size_t length = 0;
  bool possible = true;

  void Add(std::string_view bytes, int times = 1) {
    if (times == 0) return;
    if (bytes.empty() || count == static_cast<int>(pieces.size())) {
      possible = false;
      return;
    }
    pieces[count++] = Piece{bytes, times};
    length += bytes.size() * static_cast<std::size_t>(times);
  }
  void Append(const Way& other) {
    if (!other.possible) possible = false;
    for (int i = 0; i < other.count && possible; ++i)
      Add(other.pieces[i].bytes, other.pieces[i].times);
  }
  std::string Bytes() const {
    std::string out;
    out.reserve(length);
    for (int i = 0; i < count; ++i) {
      for (int t = 0; t < pieces[i].times; ++t) out.append(pieces[i].bytes);
    }
    return out;
  }
};

Way Impossible() {
  Way way;
  way.possible = false;
  return way;
}

void KeepShorter(Way& best, const Way& candidate) {
  if (candidate.possible && (!best.possible || candidate.length < best.length)) best = candidate;
}

Way Single(std::string_view bytes, int times = 1) {
  Way way;
  way.Add(bytes, times);
  return way;
}

Way Formatted(const TerminalCaps& caps, ParamCap cap, int value) {
  if (!caps.Has(cap)) return Impossible();
  return Single(caps.Format(cap, value));
}

// Along one line: `one` steps once, `by` steps a count of places, `absolute` (where
// `absolute_too`) goes to a place.
Way Along(const TerminalCaps& caps, int from, int to, Cap forward_one, ParamCap forward_by,
          Cap back_one, ParamCap back_by, ParamCap absolute, bool absolute_too) {
  if (from == to) return Way{};
  const int distance = to > from ? to - from : from - to;
  Way best = absolute_too ? Formatted(caps, absolute, to) : Impossible();
  KeepShorter(best, Single(caps.Get(to > from ? forward_one : back_one), distance));
  KeepShorter(best, Formatted(caps, to > from ? forward_by : back_by, distance));
  return best;
}

Way Horizontal(const TerminalCaps& caps, int from, int to, bool absolute_too) {
  return Along(caps, from, to, Cap::kRight, ParamCap::kRightBy, Cap::kLeft, ParamCap::kLeftBy,
               ParamCap::kColumn, absolute_too);
}

Way Vertical(const TerminalCaps& caps, int from, int to, bool absolute_too) {
  return Along(caps, from, to, Cap::kDown, ParamCap::kDownBy, Cap::kUp, ParamCap::kUpBy,
               ParamCap::kRow, absolute_too);
}

Way Joined(Way a, const Way& b) {
  a.Append(b);
  return a;
}

// From a known place: up or down and then along the row, from where the cursor stands or
// from the row's start after cr.
Way FromKnownPlace(const TerminalCaps& caps, TermPosition from, TermPosition to,
                   bool absolute_too) {
  const Way vertical = Vertical(caps, from.row, to.row, absolute_too);
  Way best = Joined(vertical, Horizontal(caps, from.col, to.col, absolute_too));
  if (caps.Has(Cap::kCarriageReturn)) {
    KeepShorter(best, Joined(Joined(Single(caps.Get(Cap::kCarriageReturn)), vertical),
                             Horizontal(caps, 0, to.col, absolute_too)));
  }
  return best;
}

}  // namespace

std::string CursorMove(const TerminalCaps& caps, const std::optional<TermPosition>& from,
                       TermPosition to) {
  if (from && *from == to) return {};
  Way best = Single(caps.Format(ParamCap::kMoveTo, to.row, to.col));
  if (to == TermPosition{} && caps.Has(Cap::kHome)) KeepShorter(best, Single(caps.Get(Cap::kHome)));
  if (from) KeepShorter(best, FromKnownPlace(caps, *from, to, true));
  return best.Bytes();
}

std::string RelativeCursorMove(const TerminalCaps& caps, TermPosition from, TermPosition to) {
  const Way best = FromKnownPlace(caps, from, to, false);
  return best.possible ? best.Bytes() : std::string();
}

}  // namespace ui
