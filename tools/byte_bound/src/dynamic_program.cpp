#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "byte_bound/byte_bound.h"
#include "byte_bound/cost_model.h"
#include "byte_bound/frame_looks.h"
#include "byte_bound/hash_mix.h"

namespace e2e {

// ---------------------------------------------------------------------------------------
// The dynamic program.
//
// A node is the state right after a character, a repeat, an erase or a move that lands
// somewhere: `f`, the first cell not yet settled (every cell before it is right and stays
// so, since nothing goes back); where the cursor is (on `f`, in the wrap after a last
// column with `f` the next row's start, or lost); the pen (maybe not known); and what the
// cells from `f` on show, as far as it matters: whether each is right. The erases done
// so far decide that, so a node keeps a bit for each cell of `f`'s row from `f` on, and
// for the rows below the look the last ed left (or the cells as they were). Two states
// with the same right cells have the same futures, and one with more right cells, a freer
// cursor and a pen no dearer than the difference to change does at least as well (see
// Dominated). Nodes are worked through by `f`, and within one `f` cheapest first, erases
// and moves to `f` itself adding to it.
//
// From a node: a character on `f` (or a repeat of it) with any pen that writes the cell
// right, an erase from the cursor that makes some cell right that was not, the end (when
// every cell is right) with the move to the final place and the final pen, or a move:
// between two places the cheapest of cup or home and then moves of columns and rows alone,
// and of row moves plus column moves; from a lost place cup or home first. A move only
// goes to where something pays (see Targets): the next cell not right, a place from which
// an erase or a repeat that covers it is cheap, one from which writing the right cells up
// to a later one costs less than moving there, one where the cursor waits best for what
// follows an erase. Characters written over right cells to get somewhere are counted in a
// node (`chain`): such a run is worth it only while it costs less than the move it stands
// for.

namespace {

constexpr int kMaskWords = kMaxCols / 64;

// One bit per column of a row.
struct RowMask {
  std::array<std::uint64_t, kMaskWords> w{};
  friend bool operator==(const RowMask&, const RowMask&) = default;
};

// The columns [from, to).
RowMask Span(int from, int to) {
  RowMask m;
  for (int i = 0; i < kMaskWords; ++i) {
    const int lo = std::max(from - i * 64, 0);
    const int hi = std::min(to - i * 64, 64);
    if (lo >= hi) continue;
    const std::uint64_t upto = hi == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << hi) - 1;
    m.w[i] = upto & ~((std::uint64_t{1} << lo) - 1);
  }
  return m;
}

RowMask operator&(const RowMask& a, const RowMask& b) {
  RowMask m;
  for (int i = 0; i < kMaskWords; ++i) m.w[i] = a.w[i] & b.w[i];
  return m;
}

RowMask operator|(const RowMask& a, const RowMask& b) {
  RowMask m;
  for (int i = 0; i < kMaskWords; ++i) m.w[i] = a.w[i] | b.w[i];
  return m;
}

RowMask operator~(const RowMask& a) {
  RowMask m;
  for (int i = 0; i < kMaskWords; ++i) m.w[i] = ~a.w[i];
  return m;
}

bool Any(const RowMask& m) {
  return std::ranges::any_of(m.w, [](std::uint64_t w) { return w != 0; });
}

bool Test(const RowMask& m, int i) { return ((m.w[i >> 6] >> (i & 63)) & 1) != 0; }

void Set(RowMask& m, int i) { m.w[i >> 6] |= std::uint64_t{1} << (i & 63); }

// The first column in [from, to) whose bit is set; `to` when none.
int FirstSet(const RowMask& m, int from, int to) {
  for (int i = from >> 6; i < kMaskWords && i * 64 < to; ++i) {
    std::uint64_t w = m.w[i];
    if (i == from >> 6) w &= ~((std::uint64_t{1} << (from & 63)) - 1);
    if (w != 0) return std::min(i * 64 + std::countr_zero(w), to);
  }
  return to;
}

enum Kind : std::uint8_t {
  kAt,       // the cursor on cell f, after a character or an erase
  kLanded,   // the cursor moved to cell f to do something there
  kPending,  // a character went to the last column; the next goes to f, a row's start
  kLost,     // the cursor's place is not known
};

enum Events : std::uint8_t { kWrite = 1, kRepeat = 2, kErase = 4, kAll = 7 };

struct Node {
  int f = 0;
  Kind kind = kAt;
  std::uint8_t events = kAll;  // what a landed cursor may do at f
  std::uint8_t chain = 0;      // bytes of characters written over right cells to get here
  std::int8_t ed = -1;         // the erase look of the rows below f's, -1: as they were
  std::int16_t pen = 0;
  RowMask row;  // the right cells of f's row from f on
  friend bool operator==(const Node&, const Node&) = default;
};

struct NodeHash {
  std::size_t operator()(const Node& n) const {
    std::uint64_t h =
        Mix(static_cast<std::uint64_t>(n.f) | static_cast<std::uint64_t>(n.kind) << 20 |
            static_cast<std::uint64_t>(n.events) << 22 | static_cast<std::uint64_t>(n.chain) << 25 |
            static_cast<std::uint64_t>(static_cast<std::uint8_t>(n.ed)) << 33 |
            static_cast<std::uint64_t>(static_cast<std::uint16_t>(n.pen)) << 41);
    for (const std::uint64_t w : n.row.w) h = Mix(h ^ w);
    return static_cast<std::size_t>(h);
  }
};

// The nodes already made, by their state: open addressing over indices into the nodes.
class NodeIndex {
 public:
  NodeIndex() : slots_(1 << 12) {}

  // The index of `n` among `nodes`, and whether it is new (then it is to be added at the
  // end of `nodes`).
  std::pair<int, bool> Find(const Node& n, const std::vector<Node>& nodes) {
    if ((nodes.size() + 1) * 2 > slots_.size()) Grow();
    const std::uint32_t hash = static_cast<std::uint32_t>(NodeHash()(n)) | 1U;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& s = slots_[i];
      if (s.hash == 0) {
        s = {hash, static_cast<int>(nodes.size())};
        return {s.index, true};
      }
      if (s.hash == hash && nodes[s.index] == n) return {s.index, false};
    }
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;  // 0: empty
    int index = 0;
  };
  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
      if (s.hash == 0) continue;
      std::size_t i = s.hash & mask;
      while (slots_[i].hash != 0) i = (i + 1) & mask;
      slots_[i] = s;
    }
  }
  std::vector<Slot> slots_;
};

class Solver {
 public:
  Solver(const Impl& t, const Frame& frame, bool every_place)
      : t_(t),
        frame_(frame),
        g_(t.GeometryOf(frame.cols, frame.rows)),
        fl_(t, frame),
        every_(every_place),
        cols_(frame.cols),
        rows_(frame.rows),
        n_(frame.cols * frame.rows),
        np_(fl_.pens.size()),
        nb_(static_cast<int>(fl_.erase_look.size())) {
    if (np_ >= 32000) throw std::invalid_argument("byte bound: too many pens");
    Prepare();
  }

  std::size_t Run() {
    // A plan found at once bounds the search: nothing dearer is looked at.
    const int plan = Plan();
    if (plan < kNo) best_ = plan + 1;
    Start();
    for (current_ = 0; current_ <= n_; ++current_) {
      done_.clear();
      targets_used_ = 0;
      acted_.clear();
      for (const int i : layers_[current_]) heap_.emplace_back(costs_[i], i);
      std::make_heap(heap_.begin(), heap_.end(), std::greater<>());
      while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
        const auto [cost, i] = heap_.back();
        heap_.pop_back();
        if (cost != costs_[i] || expanded_[i] != 0) continue;
        expanded_[i] = 1;
        const Node node = nodes_[i];
        if (Dominated(node, cost)) continue;
        done_.push_back(i);
        Expand(node, cost);
      }
    }
    if (plan < kNo && best_ > plan) best_ = plan;
    return best_ >= kNo ? kNoBound : static_cast<std::size_t>(best_);
  }

 private:
  int Row(int cell) const { return row_of_[cell]; }
  int Col(int cell) const { return col_of_[cell]; }
  // The columns [0, to) and [from, to) of a row.
  const RowMask& Before(int to) const { return before_col_[to]; }
  RowMask Cols(int from, int to) const { return before_col_[to] & ~before_col_[from]; }

  void Prepare() {
    // Cells of cell n_ (one past the last) count as the next row's start.
    row_of_.resize(n_ + 1);
    col_of_.resize(n_ + 1);
    for (int j = 0; j <= n_; ++j) {
      row_of_[j] = j / cols_;
      col_of_[j] = j % cols_;
    }
    before_col_.resize(cols_ + 1);
    for (int c = 0; c <= cols_; ++c) before_col_[c] = Span(0, c);
    const int nl = fl_.looks.size();
    attr_free_set_ = nl + nb_;
    sets_.assign(attr_free_set_ + 1, std::vector<char>(np_, 0));
    for (int p = 0; p < np_; ++p) {
      for (int l = 1; l < nl; ++l) sets_[l][p] = fl_.Writes(p, l) ? 1 : 0;
      if (fl_.pen_erase[p] >= 0) sets_[nl + fl_.pen_erase[p]][p] = 1;
      sets_[attr_free_set_][p] = PenSpace::Attrs(p) == 0 ? 1 : 0;
    }
    pen_cost_.assign(static_cast<std::size_t>(np_ + 1) * np_, kNo);
    pen_done_.assign(np_ + 1, 0);
    closest_.assign(sets_.size() * (np_ + 1), {});
    closest_done_.assign(closest_.size(), 0);

    auto right_under = [&](int ed, int j) {
      return ed < 0 ? fl_.before[j] == fl_.want[j] : fl_.want[j] == fl_.erase_look[ed];
    };
    base_right_.assign(static_cast<std::size_t>(nb_ + 1) * n_, 0);
    next_bad_.assign(static_cast<std::size_t>(nb_ + 1) * (n_ + 1), n_);
    base_mask_.assign(static_cast<std::size_t>(nb_ + 1) * rows_, {});
    later_gain_.assign(static_cast<std::size_t>(nb_) * (nb_ + 1) * (rows_ + 1), 0);
    want_mask_.assign(static_cast<std::size_t>(nb_) * rows_, {});
    for (int ed = -1; ed < nb_; ++ed) {
      for (int j = n_ - 1; j >= 0; --j) {
        const bool right = right_under(ed, j);
        base_right_[(ed + 1) * n_ + j] = right ? 1 : 0;
        next_bad_[(ed + 1) * (n_ + 1) + j] = right ? next_bad_[(ed + 1) * (n_ + 1) + j + 1] : j;
        if (right) Set(base_mask_[(ed + 1) * rows_ + Row(j)], Col(j));
      }
    }
    for (int b = 0; b < nb_; ++b) {
      for (int j = 0; j < n_; ++j) {
        if (fl_.want[j] == fl_.erase_look[b]) Set(want_mask_[b * rows_ + Row(j)], Col(j));
      }
      for (int ed = -1; ed < nb_; ++ed) {
        char* gain = &later_gain_[static_cast<std::size_t>(b * (nb_ + 1) + ed + 1) * (rows_ + 1)];
        for (int r = rows_ - 1; r >= 0; --r) {
          gain[r] = gain[r + 1];
          for (int c = 0; c < cols_ && gain[r] == 0; ++c) {
            const int j = r * cols_ + c;
            if (fl_.want[j] == fl_.erase_look[b] && !right_under(ed, j)) gain[r] = 1;
          }
        }
      }
    }
    // last_other_[b][j]: the last cell before j not wanting erase look b, -1 if none;
    // next_other_[b][j]: the first from j on, n if none.
    last_other_.assign(static_cast<std::size_t>(nb_) * (n_ + 1), -1);
    next_other_.assign(static_cast<std::size_t>(nb_) * (n_ + 1), n_);
    for (int b = 0; b < nb_; ++b) {
      int* last = &last_other_[static_cast<std::size_t>(b) * (n_ + 1)];
      int* next = &next_other_[static_cast<std::size_t>(b) * (n_ + 1)];
      for (int j = 1; j <= n_; ++j)
        last[j] = fl_.want[j - 1] != fl_.erase_look[b] ? j - 1 : last[j - 1];
      for (int j = n_ - 1; j >= 0; --j)
        next[j] = fl_.want[j] != fl_.erase_look[b] ? j : next[j + 1];
    }
    erase_mark_.assign(n_, -1);
    run_.assign(n_, 1);
    for (int j = n_ - 2; j >= 0; --j) {
      if (Col(j) + 1 < cols_ && fl_.want[j + 1] == fl_.want[j]) run_[j] = run_[j + 1] + 1;
    }
    rep_min_ = kNo;
    for (int m = 2; m <= cols_; ++m) rep_min_ = std::min(rep_min_, t_.rep[m]);
    for (const int d : g_.dc) {
      if (d < kNo) row_move_ = std::max(row_move_, d);
    }
    tele_floor_.assign(rows_, kNo);
    for (int j = 0; j < n_; ++j) tele_floor_[Row(j)] = std::min(tele_floor_[Row(j)], g_.tele[j]);
    layers_.assign(n_ + 1, {});
    const BoundPlace& a = frame_.cursor_after;
    if (a.col < 0 || a.col >= cols_ || a.row < 0 || a.row >= rows_) {
      throw std::invalid_argument("byte bound: the cursor after is off the screen");
    }
    after_cell_ = a.row * cols_ + a.col;
    after_pen_ = fl_.pens.IndexOf(frame_.pen_after);
    if (!t_.msgr) {
      // Without msgr a move may need the attributes off and on again: characters written
      // over right cells can then pay where the move alone would not.
      // Where a pen with attributes cannot be had back once they are off, the cursor may
      // have no way to move but characters: then there is no such limit.
      int widest = 0;
      bool back = true;
      for (int p = 0; p < np_; ++p) {
        if (!fl_.pens.Held(p)) continue;
        for (int q = 0; q < np_; ++q) {
          if (PenRow(p)[q] < kNo) widest = std::max(widest, PenRow(p)[q]);
        }
        int trip = PenSpace::Attrs(p) == 0 ? 0 : kNo;
        for (int q = 0; q < np_ && trip > 0; ++q) {
          if (PenSpace::Attrs(q) == 0) trip = std::min(trip, PenRow(p)[q] + PenRow(q)[p]);
        }
        const int start =
            frame_.pen_before ? fl_.pens.IndexOf(*frame_.pen_before) : fl_.pens.unknown();
        if (trip >= kNo && PenRow(start)[p] < kNo) back = false;
      }
      detour_ = back ? 2 * widest : n_;
    }
    rep_moves_ = rep_min_ < row_move_ + detour_;
    Bounds();
  }

  // Whether a node of this layer already expanded (so no dearer) can do all `n` can for
  // no more: it is as far, its cursor as free, more cells right (in f's row and below),
  // and the cost of changing its pen to n's makes up no more than the difference.
  bool Dominated(const Node& n, int cost) {
    return std::ranges::any_of(done_, [&](int i) {
      const Node& a = nodes_[i];
      if (!Covers(a, n)) return false;
      const int pen = n.pen == fl_.pens.unknown() ? 0 : PenRow(a.pen)[n.pen];
      return costs_[i] + pen <= cost;
    });
  }
  bool Covers(const Node& a, const Node& n) const {
    switch (n.kind) {
      case kAt:
      case kPending:
        if (a.kind != n.kind && a.kind != kAt) return false;
        if (a.chain > n.chain) return false;
        break;
      case kLanded:
        if (a.kind == kLanded ? (n.events & ~a.events) != 0 : a.kind != kAt) return false;
        if (a.kind == kAt && a.chain > 0) return false;
        break;
      case kLost:
        if (a.kind == kLanded) return false;
        break;
    }
    if (a.ed != n.ed && n.f < n_ &&
        below_[((a.ed + 1) * (nb_ + 1) + n.ed + 1) * rows_ + Row(n.f)] == 0) {
      return false;
    }
    for (int w = 0; w < kMaskWords; ++w) {
      if ((n.row.w[w] & ~a.row.w[w]) != 0) return false;
    }
    return true;
  }

  // What a node still owes at the least for the rows below f's (see RowOwed), and the
  // pen changes from its pen to the first pen they need.
  int Left(const Node& n) {
    const int r = n.f >= n_ ? rows_ - 1 : Row(n.f);
    return std::min(kNo, owed_below_[(n.ed + 1) * (rows_ + 1) + r + 1] +
                             PenRow(n.pen)[first_pen_[(n.ed + 1) * (rows_ + 1) + r + 1]]);
  }
  // What a row owes from the place `from` on at the least, `right(c)` telling its right
  // cells. Each run of cells wanting one look (but a blank an erase can leave) with cells
  // not right in it takes a character for each or a repeat; getting from such a run to a
  // later one not next to it takes a byte (a move, or a character over a cell between);
  // and the characters' pens come in turn, from `pen` and on to `next`, which takes the
  // pen changes between them (a reversed blank's pens left out).
  template <class Right>
  int RowOwed(BoundPlace from, const Right& right, int pen, int next) {
    int owed = 0;
    int run = 0;
    int run_end = -1;  // the end of the last run with a cell not right
    for (int c = from.col; c < cols_; ++c) {
      const int j = (from.row * cols_) + c;
      if (c > from.col && fl_.want[j] != fl_.want[j - 1]) {
        owed += std::min(run, rep_min_);
        run = 0;
      }
      if (erasable_[fl_.want[j]] != 0 || right(c)) continue;
      ++run;
      if (run_end >= 0 && c > run_end) ++owed;
      run_end = c + run_[j];
      const int p = glyph_pen_[fl_.want[j]];
      if (p >= 0 && p != pen) {
        owed += PenRow(pen)[p];
        pen = p;
      }
    }
    owed += std::min(run, rep_min_);
    return std::min(kNo, owed + PenRow(pen)[next]);
  }

  void Bounds() {
    // below_: whether the rows under row r hold every right cell of ed b under ed a too.
    below_.assign(static_cast<std::size_t>(nb_ + 1) * (nb_ + 1) * rows_, 0);
    for (int a = -1; a < nb_; ++a) {
      for (int b = -1; b < nb_; ++b) {
        char* sup = &below_[static_cast<std::size_t>((a + 1) * (nb_ + 1) + b + 1) * rows_];
        bool all = true;
        for (int r = rows_ - 1; r >= 0; --r) {
          sup[r] = all ? 1 : 0;
          for (int c = 0; c < cols_; ++c) {
            const int j = r * cols_ + c;
            if (base_right_[(b + 1) * n_ + j] != 0 && base_right_[(a + 1) * n_ + j] == 0)
              all = false;
          }
        }
      }
    }
    erasable_.assign(fl_.looks.size(), 0);
    for (const int look : fl_.erase_look) erasable_[look] = 1;
    glyph_pen_.assign(fl_.looks.size(), -1);
    for (int l = 1; l < fl_.looks.size(); ++l) {
      const Look& look = fl_.looks[l];
      if (look.kind != Look::kGlyph) continue;
      glyph_pen_[l] = fl_.pens.IndexOf({look.fg, look.bg, (look.attrs & kBold) != 0,
                                        (look.attrs & kBlink) != 0, (look.attrs & kReverse) != 0});
    }
    owed_below_.assign(static_cast<std::size_t>(nb_ + 1) * (rows_ + 1), 0);
    first_pen_.assign(owed_below_.size(), after_pen_);
    for (int ed = -1; ed < nb_; ++ed) {
      int* owed = &owed_below_[static_cast<std::size_t>(ed + 1) * (rows_ + 1)];
      int* first = &first_pen_[static_cast<std::size_t>(ed + 1) * (rows_ + 1)];
      for (int r = rows_ - 1; r >= 0; --r) {
        auto right = [&](int c) { return base_right_[(ed + 1) * n_ + r * cols_ + c] != 0; };
        first[r] = first[r + 1];
        for (int c = 0; c < cols_; ++c) {
          const int look = fl_.want[r * cols_ + c];
          if (glyph_pen_[look] >= 0 && !right(c)) {
            first[r] = glyph_pen_[look];
            break;
          }
        }
        owed[r] = std::min(kNo, owed[r + 1] + RowOwed({0, r}, right, first[r], first[r + 1]));
      }
    }
  }

  // A plain plan: the cells not right written one by one in reading order, each reached
  // by the cheapest move, maybe after a clear; its cost, kNo without one.
  int Plan() {
    int best = PlanFrom(-1);
    for (int b = 0; b < nb_ && t_.clear < kNo; ++b) best = std::min(best, PlanFrom(b));
    return best;
  }
  int PlanFrom(int clear_look) {
    int cost = 0;
    int at =
        frame_.cursor_before ? frame_.cursor_before->row * cols_ + frame_.cursor_before->col : -1;
    int pen = frame_.pen_before ? fl_.pens.IndexOf(*frame_.pen_before) : fl_.pens.unknown();
    if (clear_look >= 0) {
      const std::vector<int>& pens = Closest(pen, EraseSet(clear_look));
      if (pens.empty()) return kNo;
      cost += PenRow(pen)[pens.front()] + t_.clear;
      pen = pens.front();
      at = 0;
    }
    auto move = [&](int to) {
      if (at == to) return 0;
      return at >= 0 ? Move(at, to) : g_.tele[to];
    };
    for (int j = 0; j < n_; ++j) {
      if (base_right_[(clear_look + 1) * n_ + j] != 0) continue;
      if (t_.am && !t_.xenl && j == n_ - 1) return kNo;
      int p = pen;
      if (pen == fl_.pens.unknown() || sets_[fl_.want[j]][pen] == 0) {
        const std::vector<int>& pens = Closest(pen, fl_.want[j]);
        if (pens.empty()) return kNo;
        p = pens.front();
      }
      const int mv = move(j);
      if (mv >= kNo) return kNo;
      cost += mv + PenThrough(pen, p, mv > 0) + 1;
      if (cost >= kNo) return kNo;
      pen = p;
      at = Col(j) + 1 < cols_ ? j + 1 : -1;
    }
    const int mv = move(after_cell_);
    if (mv >= kNo) return kNo;
    return std::min(kNo, cost + mv + PenThrough(pen, after_pen_, mv > 0));
  }

  // The cheapest pen changes from pen `p` (the unknown one too) to every known pen.
  const int* PenRow(int p) {
    int* d = &pen_cost_[static_cast<std::size_t>(p) * np_];
    if (pen_done_[p] != 0) return d;
    pen_done_[p] = 1;
    std::vector<std::pair<int, int>> heap;
    auto relax = [&](int q, int c) {
      if (c < d[q]) {
        d[q] = c;
        heap.emplace_back(c, q);
        std::push_heap(heap.begin(), heap.end(), std::greater<>());
      }
    };
    if (p < np_)
      relax(p, 0);
    else
      ForEachPenOp(t_, fl_.pens, p, [&](int q, int c) { relax(q, c); });
    while (!heap.empty()) {
      std::pop_heap(heap.begin(), heap.end(), std::greater<>());
      const int c = heap.back().first;
      const int u = heap.back().second;
      heap.pop_back();
      if (c != d[u]) continue;
      ForEachPenOp(t_, fl_.pens, u, [&](int q, int k) { relax(q, c + k); });
    }
    return d;
  }

  // The pens of `set` worth changing to from `p`: those not reached as cheaply through
  // another pen of the set on the way.
  const std::vector<int>& Closest(int p, int set) {
    const std::size_t slot = static_cast<std::size_t>(set) * (np_ + 1) + p;
    std::vector<int>& out = closest_[slot];
    if (closest_done_[slot] != 0) return out;
    closest_done_[slot] = 1;
    const std::vector<char>& in = sets_[set];
    std::vector<int> reach;
    for (int q = 0; q < np_; ++q) {
      if (in[q] != 0 && PenRow(p)[q] < kNo) reach.push_back(q);
    }
    std::sort(reach.begin(), reach.end(),
              [&](int a, int b) { return PenRow(p)[a] < PenRow(p)[b]; });
    for (const int q : reach) {
      const int dq = PenRow(p)[q];
      bool through = false;
      for (const int o : out) {
        if (PenRow(p)[o] + PenRow(o)[q] <= dq) {
          through = true;
          break;
        }
      }
      if (!through) out.push_back(q);
    }
    return out;
  }

  // The pen changes from `p` to `to`, around a move when `moving` (without msgr, a move
  // needs the attributes off).
  int PenThrough(int p, int to, bool moving) {
    if (!moving || t_.msgr) return PenRow(p)[to];
    int best = kNo;
    for (int q = 0; q < np_; ++q) {
      if (PenSpace::Attrs(q) == 0) best = std::min(best, PenRow(p)[q] + PenRow(q)[to]);
    }
    return best;
  }

  int Move(int from, int to) const {
    const int rel = g_.dr[Row(from) * rows_ + Row(to)] + g_.dc[Col(from) * cols_ + Col(to)];
    return std::min(g_.tele[to], rel);
  }

  const RowMask& BaseMask(int ed, int r) const { return base_mask_[(ed + 1) * rows_ + r]; }

  bool Right(const Node& n, int j) const {
    if (Row(j) == Row(n.f)) return Test(n.row, Col(j));
    return base_right_[(n.ed + 1) * n_ + j] != 0;
  }

  int NextBad(const Node& n) const {
    if (n.f >= n_) return n_;
    const int r = Row(n.f);
    const int x = FirstSet(~n.row, Col(n.f), cols_);
    if (x < cols_) return r * cols_ + x;
    return r + 1 < rows_ ? next_bad_[(n.ed + 1) * (n_ + 1) + (r + 1) * cols_] : n_;
  }

  // `n` with f moved on to `e` (cells between right).
  Node Moved(const Node& n, int e) const {
    Node m = n;
    m.f = e;
    if (e >= n_) {
      m.row = {};
    } else if (Row(e) == Row(n.f) && n.f < n_) {
      m.row = n.row & ~Before(Col(e));
    } else {
      m.row = BaseMask(n.ed, Row(e)) & ~Before(Col(e));
    }
    return m;
  }

  void Insert(const Node& n, int cost) {
    if (cost + Left(n) >= best_) return;
    const auto [i, added] = index_.Find(n, nodes_);
    if (added) {
      nodes_.push_back(n);
      costs_.push_back(cost);
      expanded_.push_back(0);
    } else if (cost >= costs_[i]) {
      return;
    } else {
      costs_[i] = cost;
    }
    if (n.f == current_) {
      heap_.emplace_back(cost, i);
      std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
    } else if (added) {
      layers_[n.f].push_back(i);
    }
  }

  void Start() {
    Node n;
    n.f = 0;
    n.pen = static_cast<std::int16_t>(frame_.pen_before ? fl_.pens.IndexOf(*frame_.pen_before)
                                                        : fl_.pens.unknown());
    n.row = BaseMask(-1, 0);
    const int q = NextBad(n);
    const int from =
        frame_.cursor_before ? frame_.cursor_before->row * cols_ + frame_.cursor_before->col : -1;
    if (frame_.cursor_before &&
        (frame_.cursor_before->col < 0 || frame_.cursor_before->col >= cols_ ||
         frame_.cursor_before->row < 0 || frame_.cursor_before->row >= rows_)) {
      throw std::invalid_argument("byte bound: the cursor before is off the screen");
    }
    auto profile = [&](int e) { return from >= 0 ? Move(from, e) : g_.tele[e]; };
    if (q == n_) {
      const int mv = profile(after_cell_);
      if (mv < kNo) best_ = std::min(best_, mv + PenThrough(n.pen, after_pen_, mv > 0));
    }
    Land(n, 0, 0, q, from);
    if (t_.clear < kNo) {
      for (int b = 0; b < nb_; ++b) {
        for (const int p : Closest(n.pen, EraseSet(b))) {
          Node x;
          x.f = 0;
          x.kind = kAt;
          x.ed = static_cast<std::int8_t>(b);
          x.pen = static_cast<std::int16_t>(p);
          x.row = want_mask_[static_cast<std::size_t>(b) * rows_];
          Insert(x, PenRow(n.pen)[p] + t_.clear);
        }
      }
    }
  }

  int EraseSet(int b) const { return fl_.looks.size() + b; }

  void Expand(const Node& n, int cost) {
    const int q = NextBad(n);
    if (q == n_) Finish(n, cost);
    switch (n.kind) {
      case kAt: {
        Events(n, cost, q, kAll);
        // After characters written over right cells only as a way to move from a known
        // place (in this row, before them), a move from the place they began covers the
        // cells before the target's row; from here, only those near the target are left.
        const bool near_only = n.chain > 0 && n.chain < Col(n.f) && !every_;
        if (First(n, kAt, near_only)) {
          int lo = n.f + 1;
          if (near_only) lo = std::max(lo, std::max(Row(q < n_ ? q : after_cell_) - 1, 0) * cols_);
          Land(n, cost, lo, q, n.f);
        }
        break;
      }
      case kLanded: Events(n, cost, q, n.events); break;
      case kPending: Events(n, cost, q, kWrite | kRepeat); [[fallthrough]];
      case kLost:
        if (n.f < n_ && First(n, kLost)) Land(n, cost, n.f, q, -1);
        break;
    }
  }

  // Whether no cheaper node of this layer with the same pen and cells did `what` (a move
  // from a place, one from nowhere, an erase; `variant` tells two kinds of one apart)
  // already: its nodes would be the same.
  bool First(const Node& n, Kind what, bool variant = false) {
    Node key = n;
    key.kind = what;
    key.events = 0;
    key.chain = variant ? 1 : 0;
    for (const Node& a : acted_) {
      if (a == key) return false;
    }
    acted_.push_back(key);
    return true;
  }

  void Finish(const Node& n, int cost) {
    const bool placed = n.kind == kAt || n.kind == kLanded;
    const int mv = placed ? Move(n.f, after_cell_) : g_.tele[after_cell_];
    if (mv >= kNo) return;
    best_ = std::min(best_, cost + mv + PenThrough(n.pen, after_pen_, mv > 0));
  }

  // What the cursor can do on cell f: a character, a repeat, an erase.
  void Events(const Node& n, int cost, int q, std::uint8_t events) {
    const int f = n.f;
    if (f >= n_) return;
    const int r = Row(f);
    const int c = Col(f);
    const bool right = q > f;
    const bool corner = t_.am && !t_.xenl;  // the bottom right cell must not be written
    if ((events & kWrite) != 0 && !(corner && f == n_ - 1) &&
        (!right || every_ || Chains(n.chain))) {
      for (const int p : Closest(n.pen, fl_.want[f])) {
        Node x = Moved(n, f + 1);
        x.pen = static_cast<std::int16_t>(p);
        x.events = kAll;
        x.chain = static_cast<std::uint8_t>(right && !every_ ? std::min(n.chain + 1, 255) : 0);
        x.kind = c + 1 < cols_ ? kAt : (t_.am && r + 1 < rows_ ? kPending : kLost);
        Insert(x, cost + PenRow(n.pen)[p] + 1);
      }
    }
    if ((events & kRepeat) != 0 && run_[f] >= 2 && rep_min_ < kNo) Repeats(n, cost, q, events);
    if ((events & kErase) != 0 && (n.kind == kAt || n.kind == kLanded) && First(n, kLanded)) {
      Erases(n, cost);
    }
  }

  // Whether a character over a right cell pays after `chain` bytes of them: all of them
  // together must cost less than a move (with the pen changes around it) could.
  bool Chains(int chain) const { return chain + 1 < g_.max_move + detour_; }

  void Repeats(const Node& n, int cost, int q, std::uint8_t events) {
    const int f = n.f;
    const int c = Col(f);
    const bool corner = t_.am && !t_.xenl;
    // A repeat over right cells only is a way to move; where no move in a row costs more
    // than the shortest repeat, it never pays.
    const bool as_move = (events & kWrite) != 0 && (every_ || rep_moves_);
    const int from = as_move ? 2 : std::max(2, q - f + 1);
    for (const int p : Closest(n.pen, fl_.want[f])) {
      const int base = cost + PenRow(n.pen)[p];
      for (int m = from; m <= run_[f]; ++m) {
        const int last = f + m - 1;
        if (corner && last == n_ - 1) break;
        const int len = t_.rep[m];
        if (len >= kNo) continue;
        const int end = f + m;
        const bool row_end = c + m == cols_;
        const bool changes = q <= last;
        if (!changes) {
          // Over right cells only: a way to move, where it is cheaper than a move.
          if (row_end) continue;
          if (!every_ &&
              (n.chain + len >= g_.max_move + detour_ || len >= Move(f, end) + detour_)) {
            continue;
          }
        } else if (!every_) {
          // Where the next cell needs the same, one more costs no more (but for a digit),
          // unless it is the last column: a repeat to there loses the cursor's place, a
          // character there leaves it in the wrap, on for the next row.
          const bool keep = end == f + run_[f] || row_end || c + m == cols_ - 1 || Right(n, end) ||
                            (m + 1 <= kMaxCols && t_.rep[m + 1] > len) ||
                            (t_.tab_width > 0 && (c + m) % t_.tab_width == 0);
          if (!keep) continue;
        }
        Node x = Moved(n, end);
        x.pen = static_cast<std::int16_t>(p);
        x.events = kAll;
        x.kind = row_end ? kLost : kAt;
        x.chain = static_cast<std::uint8_t>(changes || every_ ? 0 : std::min(n.chain + len, 255));
        Insert(x, base + len);
      }
    }
  }

  // An erase helps only where it makes a cell right that was not: any other can be left
  // out. An ech ends on a cell that wants its blank (a shorter one would leave it as
  // right or righter), and not just before one that wants it too unless one more costs
  // more.
  void Erases(const Node& n, int cost) {
    const int f = n.f;
    const int r = Row(f);
    const int c = Col(f);
    for (int b = 0; b < nb_; ++b) {
      const RowMask want = want_mask_[b * rows_ + r] & ~Before(c);
      const RowMask gain = want & ~n.row;
      const bool row_gain = Any(gain);
      const bool below_gain =
          r + 1 < rows_ && later_gain_[(b * (nb_ + 1) + n.ed + 1) * (rows_ + 1) + r + 1] != 0;
      // Without a gain below an ed does no more than an el: the rows below keep what they
      // show, which was right wherever the ed's blank is.
      const bool ed = t_.ed < kNo && (below_gain || (row_gain && t_.el > t_.ed));
      const bool el = row_gain && t_.el < kNo;
      if (!ed && !el) continue;
      ends_.clear();
      if (row_gain) {
        for (int k = FirstSet(gain, c, cols_) - c + 1; c + k <= cols_; ++k) {
          const int len = t_.ech[k];
          if (len >= kNo) continue;
          const int end = c + k;
          if (t_.ech_grows && !Test(want, end - 1)) continue;
          if (end < cols_ && Test(want, end) && t_.ech[k + 1] <= len) continue;
          ends_.push_back(end);
        }
      }
      for (const int p : Closest(n.pen, EraseSet(b))) {
        const int base = cost + PenRow(n.pen)[p];
        Node x = n;
        x.pen = static_cast<std::int16_t>(p);
        x.kind = kAt;
        x.events = kAll;
        x.chain = 0;
        x.row = want;
        if (el) Insert(x, base + t_.el);
        if (ed) {
          Node y = x;
          y.ed = static_cast<std::int8_t>(b);
          Insert(y, base + t_.ed);
        }
        for (const int e : ends_) {
          x.row = (n.row & ~Cols(c, e)) | (want & Before(e));
          Insert(x, base + t_.ech[e - c]);
        }
      }
    }
  }

  // Marks the cells before q (in rows next to q's) from which an erase covering q, and
  // spoiling no right cell before it, leaves the cursor best placed for what follows: the
  // next cell such an erase leaves not right, or the cursor's final place. Where the
  // cursor waits for that may make up for a dearer move to it.
  template <class Move>
  void MarkErasePlaces(int ed, int lo, int q, const Move& move) {
    ++mark_;
    const int q_row = Row(q);
    const int row_end = q_row * cols_ + cols_;
    const int start = std::max(lo, (q_row > 0 ? q_row - 1 : 0) * cols_);
    std::array<int, 3> next{};
    for (int b = 0; b < nb_; ++b) {
      // From where all wanted b's blank up to q.
      const int first = std::max(start, last_other_[b * (n_ + 1) + q] + 1);
      if (first >= q) continue;
      int count = 0;
      next[count++] = after_cell_;
      const int other = next_other_[b * (n_ + 1) + q];  // after an ed, and an el
      if (other < n_) next[count++] = other;
      if (other >= row_end && q_row + 1 < rows_) {
        const int below = next_bad_[(ed + 1) * (n_ + 1) + row_end];  // after an el
        if (below < n_) next[count++] = below;
      }
      for (int k = 0; k < count; ++k) {
        const int x = next[k];
        int least = move(q) + Move2(q, x);
        for (int e = q - 1; e >= first; --e) {
          const int g = move(e) + Move2(e, x);
          if (g < least) {
            erase_mark_[e] = mark_;
            least = g;
          }
        }
      }
    }
  }
  int Move2(int from, int to) const { return from == to ? 0 : Move(from, to); }

  // Moves from node `from` (at `cost`), the cursor at `src` (-1: lost, so by cup or home
  // only), to the places Targets gives for the cells [lo, q], q the next cell not right.
  // Without msgr the pen goes to one with no attribute first.
  void Land(const Node& from, int cost, int lo, int q, int src) {
    for (const Target& t : Targets(lo, q, src, from.ed)) {
      Node x = Moved(from, t.cell);
      x.kind = kLanded;
      x.events = t.events;
      x.chain = 0;
      if (t.move == 0 || t_.msgr) {
        Insert(x, cost + t.move);
        continue;
      }
      for (const int p : Closest(from.pen, attr_free_set_)) {
        x.pen = static_cast<std::int16_t>(p);
        Insert(x, cost + PenRow(from.pen)[p] + t.move);
      }
    }
  }

  struct Target {
    int cell;
    int move;
    std::uint8_t events;
  };

  // The places of Land and what may be done on them: q, and cells before it (all right)
  // from which something pays. Writing the cells up to a later one costs less than moving
  // there (anything may follow); the cell is cheaper to reach than every one after it up
  // to q (an erase or a repeat covering q); an erase covering q leaves the cursor best
  // placed there (MarkErasePlaces). In rows away from both the cursor's and q's only the
  // second can be. With every cell right, see FinalTargets. The same for every node of a
  // layer with the same ends: kept for the layer.
  const std::vector<Target>& Targets(int lo, int q, int src, int ed) {
    const std::uint64_t key = static_cast<std::uint64_t>(q) << 40 |
                              static_cast<std::uint64_t>(src + 1) << 20 |
                              static_cast<std::uint64_t>(lo) << 8 | static_cast<std::uint8_t>(ed);
    for (int i = 0; i < targets_used_; ++i) {
      if (targets_[i].first == key) return targets_[i].second;
    }
    if (targets_used_ == static_cast<int>(targets_.size())) targets_.emplace_back();
    targets_[targets_used_].first = key;
    std::vector<Target>& out = targets_[targets_used_++].second;
    out.clear();
    const int src_row = src >= 0 ? Row(src) : Row(lo);
    const int* dc = src >= 0 ? &g_.dc[static_cast<std::size_t>(Col(src)) * cols_] : nullptr;
    if (q == n_) {
      FinalTargets(lo, src, out);
      return out;
    }
    if (q < lo) return out;
    moves_.assign(q - lo + 1, -1);
    auto move = [&](int e) {
      int& m = moves_[e - lo];
      if (m < 0) {
        const int r = Row(e);
        m = g_.tele[e];
        if (dc != nullptr) m = std::min(m, g_.dr[src_row * rows_ + r] + dc[e - r * cols_]);
      }
      return m;
    };
    auto emit = [&](int e, int mv, std::uint8_t events) {
      if (mv < kNo) out.push_back({e, mv, events});
    };
    if (every_) {
      for (int e = lo; e <= q; ++e) emit(e, move(e), kAll);
      return out;
    }
    int suffix_min = move(q);
    emit(q, suffix_min, kAll);
    MarkErasePlaces(ed, lo, q, move);
    const int q_row = Row(q);
    for (int r = q_row; r >= Row(lo); --r) {
      const int first = std::max(lo, r * cols_);
      const int last = std::min(q - 1, r * cols_ + cols_ - 1);
      if (last < first) continue;
      const bool near = r == src_row || r == src_row + 1 || r == q_row || r + 1 == q_row;
      // Far from both ends only a cell cheaper than all after it can be worth the move.
      const int floor =
          dc == nullptr ? tele_floor_[r] : std::min(tele_floor_[r], g_.dr[src_row * rows_ + r]);
      if (!near && floor >= suffix_min && floor > 0) continue;
      // The moves to this row's cells and to those a rewrite from them may reach.
      const int hi = near ? std::min(q, last + cols_) : last;
      // reach: the most that moving to a later cell e + k costs beyond k bytes of
      // characters written on the way there.
      int reach = -kNo;
      for (int e = hi; e > last; --e) reach = std::max(reach, move(e)) - 1;
      for (int e = last; e >= first; --e) {
        const int mv = move(e);
        const int reach_here = reach;
        reach = std::max(reach, mv) - 1;
        if (mv >= kNo) continue;
        // No move at all (the cursor before the change): anything may start there.
        std::uint8_t events = mv == 0 ? kAll : 0;
        if (mv < suffix_min) events |= kRepeat | kErase;
        if (near) {
          const int ce = e - r * cols_;
          if (mv < reach_here + detour_) events = kAll;
          if (events != kAll && run_[e] >= 2 && mv + rep_min_ < g_.max_move + detour_) {
            for (int k = 2; k <= run_[e] && e + k <= hi && ce + k < cols_; ++k) {
              if (mv + t_.rep[k] < move(e + k) + detour_) {
                events = kAll;
                break;
              }
            }
          }
          if (erase_mark_[e] == mark_) events |= kErase;
        }
        if (events != 0) emit(e, mv, events);
        suffix_min = std::min(suffix_min, mv);
      }
    }
    return out;
  }

  // With every cell right only the final move is left; a move somewhere first pays where
  // characters written over right cells from there bring the cursor to a place the final
  // move is cheaper from: the cells of rows next to the cursor's and to its final place.
  void FinalTargets(int lo, int src, std::vector<Target>& out) {
    const int to = after_cell_;
    const int direct = src >= 0 ? Move2(src, to) : g_.tele[to];
    const int src_row = src >= 0 ? Row(src) : Row(lo);
    const int ahead = g_.max_move + detour_;
    for (int e = lo; e < n_; ++e) {
      const int r = Row(e);
      if (!every_ && std::abs(r - src_row) > 1 && std::abs(r - Row(to)) > 1) {
        e = (r + 1) * cols_ - 1;  // on to the next row
        continue;
      }
      const int mv = src >= 0 ? Move2(src, e) : g_.tele[e];
      if (mv + 1 >= direct + detour_) continue;
      for (int k = 1; k <= ahead && e + k < n_; ++k) {
        // Past a row's last column the cursor waits in the wrap, its place not known.
        const int last = Col(e + k) == 0 ? g_.tele[to] : Move2(e + k, to);
        if (mv + k + last < direct + detour_) {
          out.push_back({e, mv, static_cast<std::uint8_t>(kWrite | kRepeat)});
          break;
        }
      }
    }
  }

  const Impl& t_;
  const Frame& frame_;
  const Geometry& g_;
  FrameLooks fl_;
  bool every_;
  int cols_, rows_, n_, np_, nb_;
  int attr_free_set_ = 0;
  int after_cell_ = 0;
  int after_pen_ = 0;
  int rep_min_ = kNo;
  int detour_ = 0;          // what pen changes can add to a move
  int row_move_ = 0;        // the dearest move along a row
  bool rep_moves_ = false;  // whether a repeat over right cells can be cheaper than a move
  std::vector<int> row_of_, col_of_;     // [cell]
  std::vector<RowMask> before_col_;      // [c]: the columns before c
  std::vector<std::vector<char>> sets_;  // pens by look written, look erased, no attribute
  std::vector<int> pen_cost_;
  std::vector<char> pen_done_;
  std::vector<std::vector<int>> closest_;
  std::vector<char> closest_done_;
  std::vector<char> base_right_;    // [(ed + 1) * n + cell]
  std::vector<int> next_bad_;       // [(ed + 1) * (n + 1) + cell]
  std::vector<RowMask> base_mask_;  // [(ed + 1) * rows + row]
  std::vector<RowMask> want_mask_;  // [look * rows + row]: the cells wanting erase look
  std::vector<char> later_gain_;    // [(look * (nb + 1) + ed + 1) * (rows + 1) + row]
  std::vector<int> run_;            // cells from each on in its row wanting the same look
  std::vector<int> last_other_;     // see Prepare
  std::vector<int> next_other_;
  std::vector<int> erase_mark_;                                         // see MarkErasePlaces
  std::vector<std::pair<std::uint64_t, std::vector<Target>>> targets_;  // this layer's
  int targets_used_ = 0;
  std::vector<Node> acted_;  // see First
  int mark_ = 0;
  std::vector<char> erasable_;   // [look]: whether an erase can leave it
  std::vector<char> below_;      // see Bounds
  std::vector<int> done_;        // the nodes of the current layer expanded
  std::vector<int> glyph_pen_;   // [look]: the one pen that writes it, -1 for a blank
  std::vector<int> owed_below_;  // [(ed + 1) * (rows + 1) + row]: RowOwed for rows from row
  std::vector<int> first_pen_;   // the same: the first pen they need (or the last pen)
  std::vector<int> tele_floor_;  // [row]: the cheapest place of the row from anywhere
  std::vector<int> ends_;        // Erases: where an ech may end
  std::vector<int> moves_;
  std::vector<Node> nodes_;
  std::vector<int> costs_;
  std::vector<char> expanded_;
  NodeIndex index_;
  std::vector<std::vector<int>> layers_;
  std::vector<std::pair<int, int>> heap_;
  int current_ = -1;
  int best_ = kNo;
};

}  // namespace

std::size_t LowerBound(const TermCosts& costs, const Frame& frame) {
  return Solver(*costs.impl_, frame, false).Run();
}

std::size_t LowerBoundTryingEveryPlace(const TermCosts& costs, const Frame& frame) {
  return Solver(*costs.impl_, frame, true).Run();
}

}  // namespace e2e
