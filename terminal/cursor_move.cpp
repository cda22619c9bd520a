#include "dataentry/terminal/cursor_move.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "dataentry/console/screen_model.h"
#include "dataentry/terminal/terminal_caps.h"

namespace ui {

namespace {

// One capability of a move, sent `times` times; a parameterized one with its parameters.
struct Piece {
  bool fixed = true;
  Cap cap = Cap::kCount;
  ParamCap param = ParamCap::kCount;
  int p1 = 0;
  int p2 = 0;
  int times = 1;
};

// A way of moving: up to four pieces. Ways are weighed by their length, from the lengths
// the capabilities keep, and only the shortest is written out.
struct Way {
  std::array<Piece, 4> pieces{};
  int count = 0;
  std::size_t length = 0;
  bool possible = true;

  void Add(const TerminalCaps& caps, Cap cap, int times = 1) {
    if (times == 0 || !possible) return;
    if (!caps.Has(cap) || count == static_cast<int>(pieces.size())) {
      possible = false;
      return;
    }
    pieces[count++] = Piece{true, cap, ParamCap::kCount, 0, 0, times};
    length += caps.Get(cap).size() * static_cast<std::size_t>(times);
  }
  void Add(const TerminalCaps& caps, ParamCap cap, int p1, int p2 = 0) {
    if (!possible) return;
    if (!caps.Has(cap) || count == static_cast<int>(pieces.size())) {
      possible = false;
      return;
    }
    pieces[count++] = Piece{false, Cap::kCount, cap, p1, p2, 1};
    length += caps.Length(cap, p1, p2);
  }
  std::string Bytes(const TerminalCaps& caps) const {
    std::string out;
    out.reserve(length);
    for (int i = 0; i < count; ++i) {
      const Piece& piece = pieces[i];
      const std::string& bytes =
          piece.fixed ? caps.Get(piece.cap) : caps.Format(piece.param, piece.p1, piece.p2);
      for (int t = 0; t < piece.times; ++t) out.append(bytes);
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

// Along one line, by single steps or by a count.
void Step(const TerminalCaps& caps, Way& way, int from, int to, Cap forward_one,
          ParamCap forward_by, Cap back_one, ParamCap back_by) {
  if (from == to || !way.possible) return;
  const int distance = std::abs(to - from);
  Way one = way;
  one.Add(caps, to > from ? forward_one : back_one, distance);
  Way by = way;
  by.Add(caps, to > from ? forward_by : back_by, distance);
  way = Impossible();
  KeepShorter(way, one);
  KeepShorter(way, by);
}

void StepAcross(const TerminalCaps& caps, Way& way, int from, int to) {
  Step(caps, way, from, to, Cap::kRight, ParamCap::kRightBy, Cap::kLeft, ParamCap::kLeftBy);
}

// Along the row from `from` to `to`, after what `start` holds already: by steps, or by
// tabs to a stop and steps from there.
Way RelativeAlongRow(const TerminalCaps& caps, const Way& start, int from, int to) {
  Way best = start;
  StepAcross(caps, best, from, to);
  const int tab = caps.tab_width();
  if (tab <= 0 || !start.possible) return best;
  // The stops after `from` up to the first one past `to`, all before the last column.
  for (int stop = (from / tab + 1) * tab, tabs = 1; stop < kScreenCols - 1; stop += tab, ++tabs) {
    Way way = start;
    way.Add(caps, Cap::kTab, tabs);
    StepAcross(caps, way, stop, to);
    KeepShorter(best, way);
    if (stop >= to) break;
  }
  return best;
}

// Along the row: relative moves from where the cursor stands or from the row's start
// after cr, or (where `absolute_too`) hpa.
Way AlongRow(const TerminalCaps& caps, const Way& start, int from, int to, bool absolute_too) {
  if (from == to) return start;
  Way best = RelativeAlongRow(caps, start, from, to);
  if (caps.Has(Cap::kCarriageReturn)) {
    Way after_cr = start;
    after_cr.Add(caps, Cap::kCarriageReturn);
    KeepShorter(best, RelativeAlongRow(caps, after_cr, 0, to));
  }
  if (absolute_too) {
    Way column = start;
    column.Add(caps, ParamCap::kColumn, to);
    KeepShorter(best, column);
  }
  return best;
}

Way AlongColumn(const TerminalCaps& caps, const Way& start, int from, int to, bool absolute_too) {
  Way best = start;
  Step(caps, best, from, to, Cap::kDown, ParamCap::kDownBy, Cap::kUp, ParamCap::kUpBy);
  if (absolute_too && from != to) {
    Way row = start;
    row.Add(caps, ParamCap::kRow, to);
    KeepShorter(best, row);
  }
  return best;
}

// From a known place: up or down, then along the row.
Way FromKnownPlace(const TerminalCaps& caps, const Way& start, TermPosition from, TermPosition to,
                   bool absolute_too) {
  return AlongRow(caps, AlongColumn(caps, start, from.row, to.row, absolute_too), from.col, to.col,
                  absolute_too);
}

Way BestWay(const TerminalCaps& caps, const std::optional<TermPosition>& from, TermPosition to) {
  Way best;
  if (from && *from == to) return best;
  best.Add(caps, ParamCap::kMoveTo, to.row, to.col);
  if (caps.Has(Cap::kHome)) {
    // home, then relative moves from the top left corner
    Way home;
    home.Add(caps, Cap::kHome);
    KeepShorter(best, FromKnownPlace(caps, home, TermPosition{}, to, false));
  }
  if (from) KeepShorter(best, FromKnownPlace(caps, Way{}, *from, to, true));
  return best;
}

}  // namespace

std::string CursorMove(const TerminalCaps& caps, const std::optional<TermPosition>& from,
                       TermPosition to) {
  return BestWay(caps, from, to).Bytes(caps);
}

namespace {

// The lengths of the ways above, worked out from the capabilities' lengths alone: the
// planner weighs many moves for every one it sends.
constexpr std::size_t kNoWay = SIZE_MAX / 4;

std::size_t StepLength(const TerminalCaps& caps, int from, int to, Cap forward_one,
                       ParamCap forward_by, Cap back_one, ParamCap back_by) {
  if (from == to) return 0;
  const int distance = std::abs(to - from);
  std::size_t best = kNoWay;
  const Cap one = to > from ? forward_one : back_one;
  if (caps.Has(one)) best = caps.Get(one).size() * static_cast<std::size_t>(distance);
  const ParamCap by = to > from ? forward_by : back_by;
  if (caps.Has(by)) best = std::min(best, caps.Length(by, distance));
  return best;
}

std::size_t StepAcrossLength(const TerminalCaps& caps, int from, int to) {
  return StepLength(caps, from, to, Cap::kRight, ParamCap::kRightBy, Cap::kLeft, ParamCap::kLeftBy);
}

std::size_t RelativeAlongRowLength(const TerminalCaps& caps, int from, int to) {
  std::size_t best = StepAcrossLength(caps, from, to);
  const int tab = caps.tab_width();
  if (tab <= 0) return best;
  const std::size_t tab_length = caps.Get(Cap::kTab).size();
  for (int stop = (from / tab + 1) * tab, tabs = 1; stop < kScreenCols - 1; stop += tab, ++tabs) {
    best = std::min(best,
                    tab_length * static_cast<std::size_t>(tabs) + StepAcrossLength(caps, stop, to));
    if (stop >= to) break;
  }
  return best;
}

}  // namespace

std::size_t RowMoveLength(const TerminalCaps& caps, int from, int to, bool absolute_too) {
  if (from == to) return 0;
  std::size_t best = RelativeAlongRowLength(caps, from, to);
  if (caps.Has(Cap::kCarriageReturn)) {
    best =
        std::min(best, caps.Get(Cap::kCarriageReturn).size() + RelativeAlongRowLength(caps, 0, to));
  }
  if (absolute_too && caps.Has(ParamCap::kColumn)) {
    best = std::min(best, caps.Length(ParamCap::kColumn, to));
  }
  return best >= kNoWay ? SIZE_MAX : best;
}

std::size_t ColumnMoveLength(const TerminalCaps& caps, int from, int to, bool absolute_too) {
  if (from == to) return 0;
  std::size_t best =
      StepLength(caps, from, to, Cap::kDown, ParamCap::kDownBy, Cap::kUp, ParamCap::kUpBy);
  if (absolute_too && caps.Has(ParamCap::kRow)) {
    best = std::min(best, caps.Length(ParamCap::kRow, to));
  }
  return best >= kNoWay ? SIZE_MAX : best;
}

std::string RelativeCursorMove(const TerminalCaps& caps, TermPosition from, TermPosition to) {
  const Way best = FromKnownPlace(caps, Way{}, from, to, false);
  return best.possible ? best.Bytes(caps) : std::string();
}

}  // namespace ui
