#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "byte_bound/byte_bound.h"
#include "byte_bound/cost_model.h"
#include "byte_bound/frame_looks.h"
#include "byte_bound/hash_mix.h"

namespace e2e {

// ---------------------------------------------------------------------------------------
// The search over whole terminal states, cheapest first (Dijkstra, by buckets of cost):
// every cell's look, the cursor (a place, the wrap after a row's last column, lost), the
// pen, and for the reading order the first cell still open and whether anything was
// written or erased yet (a clear comes first). Each state tries every operation of the
// model: every pen operation, every move to every place, the character wanted on the
// cursor's cell, every repeat of it, every erase. A character only writes the cell's own
// character, so that it is right; pens and colours are those of PenSpace. A state that
// leaves a cell behind not right is dropped (nothing can reach it again), and so is one
// whose cost with the least still owed (Remaining) passes the limit.

namespace {

// The cheapest cost found for each state: open addressing, for the many states of a search.
class StateCosts {
 public:
  StateCosts() : slots_(1 << 12) {}

  // The cost kept for (a, b), added with `cost` when new.
  std::pair<int*, bool> Emplace(std::uint64_t a, std::uint32_t b, int cost) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Slot& s = Probe(a, b);
    if (s.cost >= 0) return {&s.cost, false};
    s = {a, b, cost};
    ++used_;
    return {&s.cost, true};
  }
  int Find(std::uint64_t a, std::uint32_t b) { return Probe(a, b).cost; }

 private:
  struct Slot {
    std::uint64_t a = 0;
    std::uint32_t b = 0;
    int cost = -1;  // -1: empty
  };

  Slot& Probe(std::uint64_t a, std::uint32_t b) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>(Mix(a ^ Mix(b))) & mask;
    while (slots_[i].cost >= 0 && (slots_[i].a != a || slots_[i].b != b)) i = (i + 1) & mask;
    return slots_[i];
  }
  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    used_ = 0;
    for (const Slot& s : old) {
      if (s.cost >= 0) Emplace(s.a, s.b, s.cost);
    }
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

class Search {
 public:
  static constexpr int kMaxCells = 21;

  Search(const Impl& t, const Frame& frame, bool in_order)
      : t_(t),
        frame_(frame),
        fl_(t, frame),
        in_order_(in_order),
        cols_(frame.cols),
        rows_(frame.rows),
        n_(frame.cols * frame.rows) {
    if (fl_.pens.size() >= 1023) throw std::invalid_argument("byte bound: too many pens");
    if (n_ > kMaxCells || cols_ > kMaxCols || rows_ > kMaxRows) {
      throw std::invalid_argument("byte bound: the search takes frames of at most 21 cells");
    }
    const BoundPlace& a = frame.cursor_after;
    if (a.col < 0 || a.col >= cols_ || a.row < 0 || a.row >= rows_) {
      throw std::invalid_argument("byte bound: the cursor after is off the screen");
    }
    std::size_t widest = 1;
    options_.resize(n_);
    for (int j = 0; j < n_; ++j) {
      auto add = [&](int look) {
        auto& o = options_[j];
        const auto at = std::find(o.begin(), o.end(), look);
        if (at != o.end()) return static_cast<int>(at - o.begin());
        o.push_back(look);
        return static_cast<int>(o.size()) - 1;
      };
      add(fl_.before[j]);
      want_code_.push_back(add(fl_.want[j]));
      for (const int look : fl_.erase_look) erase_code_.push_back(add(look));
      widest = std::max(widest, options_[j].size());
    }
    bits_ = static_cast<int>(std::bit_width(widest - 1));
    if (bits_ * n_ > 64) throw std::invalid_argument("byte bound: too many looks to search");
    for (int j = 0; j < n_; ++j) goal_cells_ = WithCode(goal_cells_, j, want_code_[j]);
    after_cell_ = a.row * cols_ + a.col;
    after_pen_ = fl_.pens.IndexOf(frame.pen_after);
    Bounds();
  }

  std::size_t Run(std::size_t limit) {
    const int cap = static_cast<int>(std::min<std::size_t>(limit, 4096));
    buckets_.assign(cap + 1, {});
    State s;
    s.cells = 0;  // every cell as it was
    const int cursor = frame_.cursor_before
                           ? frame_.cursor_before->row * cols_ + frame_.cursor_before->col
                           : kLostPlace;
    const int pen = frame_.pen_before ? fl_.pens.IndexOf(*frame_.pen_before) : fl_.pens.unknown();
    s.misc = Misc(cursor, pen, 0, false);
    Push(s, 0, cap);
    for (int cost = 0; cost <= cap; ++cost) {
      for (std::size_t i = 0; i < buckets_[cost].size(); ++i) {
        const State st = buckets_[cost][i];
        if (seen_.Find(st.cells, st.misc) < cost) continue;
        if (st.cells == goal_cells_ && Cursor(st) == after_cell_ && Pen(st) == after_pen_) {
          return static_cast<std::size_t>(cost);
        }
        Expand(st, cost, cap);
      }
    }
    return limit;
  }

 private:
  static constexpr int kLostPlace = 255;

  struct State {
    std::uint64_t cells = 0;
    std::uint32_t misc = 0;  // cursor 8 bits, pen 10, first cell still open 8, started 1
  };

  static std::uint32_t Misc(int cursor, int pen, int open, bool started) {
    return static_cast<std::uint32_t>(cursor) | static_cast<std::uint32_t>(pen) << 8 |
           static_cast<std::uint32_t>(open) << 18 | (started ? 1U << 26 : 0U);
  }
  static int Cursor(const State& s) { return static_cast<int>(s.misc & 0xff); }
  static int Pen(const State& s) { return static_cast<int>(s.misc >> 8 & 0x3ff); }
  static int Open(const State& s) { return static_cast<int>(s.misc >> 18 & 0xff); }
  static bool Started(const State& s) { return (s.misc >> 26 & 1) != 0; }

  int Code(std::uint64_t cells, int j) const {
    return static_cast<int>(cells >> (j * bits_) & ((std::uint64_t{1} << bits_) - 1));
  }
  std::uint64_t WithCode(std::uint64_t cells, int j, int code) const {
    const std::uint64_t mask = ((std::uint64_t{1} << bits_) - 1) << (j * bits_);
    return (cells & ~mask) | static_cast<std::uint64_t>(code) << (j * bits_);
  }
  bool RightUpTo(std::uint64_t cells, int from, int to) const {
    for (int j = from; j < to; ++j) {
      if (Code(cells, j) != want_code_[j]) return false;
    }
    return true;
  }

  // What is left to pay from a state at the least, without the byte for a cell or the
  // cursor not yet as wanted: the pen changes to a pen that can make the cell that is
  // furthest off that and on to the pen wanted at the end.
  int PenRemaining(std::uint64_t cells, int pen) const {
    int h = to_after_[pen];
    for (int j = 0; j < n_; ++j) {
      if (Code(cells, j) != want_code_[j]) h = std::max(h, through_[pen * n_ + j]);
    }
    return h;
  }
  int Remaining(const State& s) const {
    const bool more = s.cells != goal_cells_ || Cursor(s) != after_cell_;
    return PenRemaining(s.cells, Pen(s)) + (more ? 1 : 0);
  }

  // The cheapest pen changes between any two pens, for Remaining.
  void Bounds() {
    const int np = fl_.pens.size();
    std::vector<int> dist(static_cast<std::size_t>(np + 1) * np, kNo);
    for (int p = 0; p <= np; ++p) {
      int* d = &dist[static_cast<std::size_t>(p) * np];
      std::vector<char> done(np, 0);
      if (p < np)
        d[p] = 0;
      else
        ForEachPenOp(t_, fl_.pens, p, [&](int q, int c) { d[q] = std::min(d[q], c); });
      for (;;) {
        int u = -1;
        for (int v = 0; v < np; ++v) {
          if (done[v] == 0 && d[v] < kNo && (u < 0 || d[v] < d[u])) u = v;
        }
        if (u < 0) break;
        done[u] = 1;
        ForEachPenOp(t_, fl_.pens, u, [&](int q, int c) { d[q] = std::min(d[q], d[u] + c); });
      }
    }
    to_after_.assign(np + 1, kNo);
    through_.assign(static_cast<std::size_t>(np + 1) * n_, kNo);
    for (int p = 0; p <= np; ++p) {
      to_after_[p] = dist[static_cast<std::size_t>(p) * np + after_pen_];
      for (int j = 0; j < n_; ++j) {
        int& best = through_[p * n_ + j];
        for (int q = 0; q < np; ++q) {
          const int e = fl_.pen_erase[q];
          if (!fl_.Writes(q, fl_.want[j]) && (e < 0 || fl_.erase_look[e] != fl_.want[j])) continue;
          best = std::min(best, dist[static_cast<std::size_t>(p) * np + q] +
                                    dist[static_cast<std::size_t>(q) * np + after_pen_]);
        }
      }
    }
  }

  void Push(const State& s, int cost, int cap) { Push(s, cost, cap, Remaining(s)); }
  void Push(const State& s, int cost, int cap, int remaining) {
    if (cost + remaining > cap) return;
    const auto [kept, added] = seen_.Emplace(s.cells, s.misc, cost);
    if (!added) {
      if (*kept <= cost) return;
      *kept = cost;
    }
    buckets_[cost].push_back(s);
  }

  void Expand(const State& s, int cost, int cap) {
    const int cursor = Cursor(s);
    const int pen = Pen(s);
    const int open = Open(s);
    const bool started = Started(s);
    const bool known_pen = pen != fl_.pens.unknown();
    const bool placed = cursor < n_;
    const bool pending = cursor >= n_ && cursor != kLostPlace;
    auto with = [&](std::uint64_t cells, int cur, int p, int o, bool st) {
      return State{cells, Misc(cur, p, o, st)};
    };

    ForEachPenOp(t_, fl_.pens, pen, [&](int q, int c) {
      Push(with(s.cells, cursor, q, open, started), cost + c, cap);
    });

    if (t_.msgr || (known_pen && PenSpace::Attrs(pen) == 0)) {
      std::array<int, kMaxCells> mv{};
      mv.fill(kNo);
      auto to = [&](BoundPlace at, int len) {
        int& m = mv[(at.row * cols_) + at.col];
        m = std::min(m, len);
      };
      for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) to({c, r}, t_.cup[r * kMaxCols + c]);
      }
      to({0, 0}, t_.home);
      if (placed) {
        const int r = cursor / cols_;
        const int c = cursor % cols_;
        for (int x = 0; x < cols_; ++x) to({x, r}, t_.hpa[x]);
        for (int y = 0; y < rows_; ++y) to({c, y}, t_.vpa[y]);
        to({0, r}, t_.cr);
        if (c + 1 < cols_) to({c + 1, r}, t_.cuf1);
        if (c > 0) to({c - 1, r}, t_.cub1);
        if (r + 1 < rows_) to({c, r + 1}, t_.cud1);
        if (r > 0) to({c, r - 1}, t_.cuu1);
        for (int k = 1; c + k < cols_; ++k) to({c + k, r}, t_.cuf[k]);
        for (int k = 1; k <= c; ++k) to({c - k, r}, t_.cub[k]);
        for (int k = 1; r + k < rows_; ++k) to({c, r + k}, t_.cud[k]);
        for (int k = 1; k <= r; ++k) to({c, r - k}, t_.cuu[k]);
        if (t_.tab_width > 0 && c + 1 < cols_) {
          to({std::min((c / t_.tab_width + 1) * t_.tab_width, cols_ - 1), r}, t_.ht);
        }
      }
      const int h = PenRemaining(s.cells, pen);
      const bool done = s.cells == goal_cells_;
      for (int j = 0; j < n_; ++j) {
        if (mv[j] >= kNo || j == cursor) continue;
        const int more = !done || j != after_cell_ ? 1 : 0;
        Push(with(s.cells, j, pen, open, started), cost + mv[j], cap, h + more);
      }
    }

    if (!known_pen) return;
    const bool corner = t_.am && !t_.xenl;
    if (placed || pending) {
      // A character, or a repeat of it, on the cell under the cursor (or after the wrap).
      const int j = placed ? cursor : (cursor - n_ + 1) * cols_;
      const int r = j / cols_;
      const int c = j % cols_;
      if (!in_order_ || (j >= open && RightUpTo(s.cells, open, j))) {
        const Look written = LookOf(frame_.after[j].ch, fl_.pens.Pen(pen));
        std::uint64_t cells = s.cells;
        for (int m = 1; c + m <= cols_; ++m) {
          const int last = j + m - 1;
          if (written != fl_.looks[fl_.want[last]] || (corner && last == n_ - 1)) break;
          cells = WithCode(cells, last, want_code_[last]);
          const int o = in_order_ ? last + 1 : open;
          int next = kLostPlace;
          if (c + m < cols_)
            next = last + 1;
          else if (m == 1 && t_.am && r + 1 < rows_)
            next = n_ + r;
          const int len = m == 1 ? 1 : t_.rep[m];
          if (len < kNo) Push(with(cells, next, pen, o, true), cost + len, cap);
        }
      }
    }
    const int erase = fl_.pen_erase[pen];
    if (erase < 0) return;
    if (placed && (!in_order_ || (cursor >= open && RightUpTo(s.cells, open, cursor)))) {
      const int r = cursor / cols_;
      const int c = cursor % cols_;
      const int o = in_order_ ? cursor : open;
      std::uint64_t cells = s.cells;
      for (int k = 1; c + k <= cols_; ++k) {
        cells = WithCode(cells, cursor + k - 1, erase_code_[(cursor + k - 1) * nb() + erase]);
        if (t_.ech[k] < kNo) Push(with(cells, cursor, pen, o, true), cost + t_.ech[k], cap);
      }
      if (t_.el < kNo) Push(with(cells, cursor, pen, o, true), cost + t_.el, cap);
      for (int j = (r + 1) * cols_; j < n_; ++j) {
        cells = WithCode(cells, j, erase_code_[j * nb() + erase]);
      }
      if (t_.ed < kNo) Push(with(cells, cursor, pen, o, true), cost + t_.ed, cap);
    }
    if (t_.clear < kNo && (!in_order_ || !started)) {
      std::uint64_t cells = 0;
      for (int j = 0; j < n_; ++j) cells = WithCode(cells, j, erase_code_[j * nb() + erase]);
      Push(with(cells, 0, pen, open, true), cost + t_.clear, cap);
    }
  }

  int nb() const { return static_cast<int>(fl_.erase_look.size()); }

  const Impl& t_;
  const Frame& frame_;
  FrameLooks fl_;
  bool in_order_;
  int cols_, rows_, n_;
  int bits_ = 1;
  std::vector<std::vector<int>> options_;  // per cell: the looks it can have
  std::vector<int> want_code_;
  std::vector<int> erase_code_;  // [cell * erase looks + look]
  std::uint64_t goal_cells_ = 0;
  int after_cell_ = 0;
  int after_pen_ = 0;
  std::vector<int> to_after_;  // [pen]
  std::vector<int> through_;   // [pen * cells + cell]
  StateCosts seen_;            // the cheapest cost of each state reached
  std::vector<std::vector<State>> buckets_;
};

}  // namespace

std::size_t BruteForceBound(const TermCosts& costs, const Frame& frame, std::size_t limit) {
  return Search(*costs.impl_, frame, true).Run(limit);
}

std::size_t BruteForceBoundAnyOrder(const TermCosts& costs, const Frame& frame, std::size_t limit) {
  return Search(*costs.impl_, frame, false).Run(limit);
}

}  // namespace e2e
