#include "dataentry/terminal/cursor_move.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "dataentry/console/screen_model.h"
#include "dataentry/terminal/terminal_caps.h"

namespace dataentry {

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

constexpr int kMostPieces = 4;

// A way of moving: up to four pieces. Ways are weighed by their length, from the lengths
// the capabilities keep, and only the shortest is written out.
struct Way {
  std::array<Piece, kMostPieces> pieces{};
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

// The length of a way alone, made by the same rules where only the length is wanted: the
// planner weighs many moves for every one it sends.
struct Measure {
  int count = 0;
  std::size_t length = 0;
  bool possible = true;

  void Add(const TerminalCaps& caps, Cap cap, int times = 1) {
    if (times == 0 || !possible) return;
    if (!caps.Has(cap) || count == kMostPieces) {
      possible = false;
      return;
    }
    ++count;
    length += caps.Get(cap).size() * static_cast<std::size_t>(times);
  }
  void Add(const TerminalCaps& caps, ParamCap cap, int p1, int p2 = 0) {
    if (!possible) return;
    if (!caps.Has(cap) || count == kMostPieces) {
      possible = false;
      return;
    }
    ++count;
    length += caps.Length(cap, p1, p2);
  }
};

template <class Path>
Path Impossible() {
  Path way;
  way.possible = false;
  return way;
}

template <class Path>
void KeepShorter(Path& best, const Path& candidate) {
  if (candidate.possible && (!best.possible || candidate.length < best.length)) best = candidate;
}

// Along one line, by single steps or by a count.
template <class Path>
void Step(const TerminalCaps& caps, Path& way, int from, int to, Cap forward_one,
          ParamCap forward_by, Cap back_one, ParamCap back_by) {
  if (from == to || !way.possible) return;
  const int distance = std::abs(to - from);
  Path one = way;
  one.Add(caps, to > from ? forward_one : back_one, distance);
  Path by = way;
  by.Add(caps, to > from ? forward_by : back_by, distance);
  way = Impossible<Path>();
  KeepShorter(way, one);
  KeepShorter(way, by);
}

template <class Path>
void StepAcross(const TerminalCaps& caps, Path& way, int from, int to) {
  Step(caps, way, from, to, Cap::kRight, ParamCap::kRightBy, Cap::kLeft, ParamCap::kLeftBy);
}

// Along the row from `from` to `to`, after what `start` holds already: by steps, or by
// tabs to a stop and steps from there.
template <class Path>
Path RelativeAlongRow(const TerminalCaps& caps, const Path& start, int from, int to) {
  Path best = start;
  StepAcross(caps, best, from, to);
  const int tab = caps.tab_width();
  if (tab <= 0 || !start.possible) return best;
  // The stops after `from` up to the first one past `to`, all before the last column.
  for (int stop = (from / tab + 1) * tab, tabs = 1; stop < kScreenCols - 1; stop += tab, ++tabs) {
    Path way = start;
    way.Add(caps, Cap::kTab, tabs);
    StepAcross(caps, way, stop, to);
    KeepShorter(best, way);
    if (stop >= to) break;
  }
  return best;
}

// Along the row: relative moves from where the cursor stands or from the row's start
// after cr, or (where `absolute_too`) hpa.
template <class Path>
Path AlongRow(const TerminalCaps& caps, const Path& start, int from, int to, bool absolute_too) {
  if (from == to) return start;
  Path best = RelativeAlongRow(caps, start, from, to);
  if (caps.Has(Cap::kCarriageReturn)) {
    Path after_cr = start;
    after_cr.Add(caps, Cap::kCarriageReturn);
    KeepShorter(best, RelativeAlongRow(caps, after_cr, 0, to));
  }
  if (absolute_too) {
    Path column = start;
    column.Add(caps, ParamCap::kColumn, to);
    KeepShorter(best, column);
  }
  return best;
}

template <class Path>
Path AlongColumn(const TerminalCaps& caps, const Path& start, int from, int to, bool absolute_too) {
  Path best = start;
  Step(caps, best, from, to, Cap::kDown, ParamCap::kDownBy, Cap::kUp, ParamCap::kUpBy);
  if (absolute_too && from != to) {
    Path row = start;
    row.Add(caps, ParamCap::kRow, to);
    KeepShorter(best, row);
  }
  return best;
}

// From a known place: up or down, then along the row.
template <class Path>
Path FromKnownPlace(const TerminalCaps& caps, const Path& start, TermPosition from, TermPosition to,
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

std::size_t RowMoveLength(const TerminalCaps& caps, int from, int to, bool absolute_too) {
  const Measure way = AlongRow(caps, Measure{}, from, to, absolute_too);
  return way.possible ? way.length : SIZE_MAX;
}

std::size_t ColumnMoveLength(const TerminalCaps& caps, int from, int to, bool absolute_too) {
  const Measure way = AlongColumn(caps, Measure{}, from, to, absolute_too);
  return way.possible ? way.length : SIZE_MAX;
}

std::string RelativeCursorMove(const TerminalCaps& caps, TermPosition from, TermPosition to) {
  const Way best = FromKnownPlace(caps, Way{}, from, to, false);
  return best.possible ? best.Bytes(caps) : std::string();
}

}  // namespace dataentry
