/*
 * Turns a terminfo entry into byte counts, so that the searches can price moves, pen changes,
 * erases and repeats without formatting any capability again. Load makes the entry curses' current
 * terminal, has ReadEntry measure it and then puts the previous terminal back. What stays is
 * lengths and copied strings, with kNo standing for whatever the terminal cannot do. From those
 * lengths MakeGeometry works out the cheapest moves for one screen size, and GeometryOf builds
 * such a table on first request and keeps it, under a lock.
 */
#include "byte_bound/cost_model.h"

#include <curses.h>
#include <fcntl.h>
#include <term.h>  // last of the curses headers: it defines many short macros
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "byte_bound/byte_bound.h"

namespace e2e {
namespace {

// Removes the padding "$<5>", "$<2.5*/>" from a capability's bytes: a terminal emulator
// needs none, and the bound counts bytes sent.
std::string StripPadding(std::string_view s) {
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
      std::size_t k = i + 2;
      const std::size_t digits_from = k;
      while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])) != 0) ++k;
      bool digits = k > digits_from;
      if (k < s.size() && s[k] == '.') {
        ++k;
        const std::size_t fraction_from = k;
        while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])) != 0) ++k;
        // A fraction alone is enough, as in "$<.5>", but "$<>" has no digit and stays as ordinary
        // text.
        digits = digits || k > fraction_from;
      }
      if (k < s.size() && s[k] == '*') ++k;
      if (k < s.size() && s[k] == '/') ++k;
      if (digits && k < s.size() && s[k] == '>') {
        i = k + 1;
        continue;
      }
    }
    // An unfinished "$<5" also ends here: only the '$' is copied, and scanning goes on at the '<'.
    out += s[i++];
  }
  return out;
}

}  // namespace

namespace {

// Shortest paths on a line of `n` places whose moves `edges(from, add)` lists.
template <class Edges>
std::vector<int> LineDistances(int n, Edges edges) {
  // Row s of the result holds the costs from place s, so s to v is at s * n + v; kNo means no way
  // there.
  std::vector<int> dist(static_cast<std::size_t>(n) * n, kNo);
  std::vector<char> done(n);
  for (int s = 0; s < n; ++s) {
    int* d = &dist[static_cast<std::size_t>(s) * n];
    std::fill(done.begin(), done.end(), 0);
    d[s] = 0;
    for (;;) {
      // Dijkstra by plain scan: take the cheapest reached place not yet done. With none left, u
      // stays -1 and the remaining places keep kNo.
      int u = -1;
      for (int v = 0; v < n; ++v) {
        if (done[v] == 0 && d[v] < kNo && (u < 0 || d[v] < d[u])) u = v;
      }
      if (u < 0) break;
      done[u] = 1;
      edges(u, [&](int v, int cost) {
        // A missing capability arrives as an edge of cost kNo and must not count as a move.
        if (cost < kNo && d[u] + cost < d[v]) d[v] = d[u] + cost;
      });
    }
  }
  return dist;
}

}  // namespace

Geometry Impl::MakeGeometry(int cols, int rows) const {
  Geometry g;
  g.cols = cols;
  g.rows = rows;
  g.dc = LineDistances(cols, [&](int c, auto add) {
    add(0, cr);
    if (c + 1 < cols) add(c + 1, cuf1);
    if (c > 0) add(c - 1, cub1);
    for (int k = 1; c + k < cols; ++k) add(c + k, cuf[k]);
    for (int k = 1; k <= c; ++k) add(c - k, cub[k]);
    for (int x = 0; x < cols; ++x) add(x, hpa[x]);
    // A tab stops at the last column at the latest: with 80 columns and tabs of 8, column 75 gives
    // (9 + 1) * 8 = 80, cut to 79.
    if (tab_width > 0 && c + 1 < cols) add(std::min((c / tab_width + 1) * tab_width, cols - 1), ht);
  });
  g.dr = LineDistances(rows, [&](int r, auto add) {
    if (r + 1 < rows) add(r + 1, cud1);
    if (r > 0) add(r - 1, cuu1);
    for (int k = 1; r + k < rows; ++k) add(r + k, cud[k]);
    for (int k = 1; k <= r; ++k) add(r - k, cuu[k]);
    for (int x = 0; x < rows; ++x) add(x, vpa[x]);
  });
  // From a lost place: cup or home to some place, then moves of columns and rows alone.
  std::vector<int> jump(static_cast<std::size_t>(rows) * cols);
  for (int r = 0; r < rows; ++r) {
    // The cup table has kMaxCols entries per row whatever the screen's width, while jump is packed
    // by cols.
    for (int c = 0; c < cols; ++c) jump[r * cols + c] = cup[r * kMaxCols + c];
  }
  jump[0] = std::min(jump[0], home);
  // by_col is the cheapest arrival in each column of the row first jumped to; the row moves follow
  // in a second pass. Columns and rows cost independently, so this finds the same minimum as
  // trying every landing cell for every target: on 80x25 about 210,000 steps instead of 4,000,000.
  std::vector<int> by_col(static_cast<std::size_t>(rows) * cols, kNo);
  for (int pr = 0; pr < rows; ++pr) {
    for (int pc = 0; pc < cols; ++pc) {
      const int j = jump[pr * cols + pc];
      if (j >= kNo) continue;
      for (int tc = 0; tc < cols; ++tc) {
        const int d = g.dc[pc * cols + tc];
        if (d < kNo) by_col[pr * cols + tc] = std::min(by_col[pr * cols + tc], j + d);
      }
    }
  }
  g.tele.assign(static_cast<std::size_t>(rows) * cols, kNo);
  for (int pr = 0; pr < rows; ++pr) {
    for (int tr = 0; tr < rows; ++tr) {
      const int d = g.dr[pr * rows + tr];
      if (d >= kNo) continue;
      for (int tc = 0; tc < cols; ++tc) {
        const int b = by_col[pr * cols + tc];
        if (b < kNo) g.tele[tr * cols + tc] = std::min(g.tele[tr * cols + tc], b + d);
      }
    }
  }
  int worst_tele = 0;
  bool tele_everywhere = true;
  for (const int t : g.tele) {
    if (t >= kNo)
      tele_everywhere = false;
    else
      worst_tele = std::max(worst_tele, t);
  }
  // A move costs the lesser of tele and the row and column moves together. With tele known for
  // every cell its worst value therefore caps them all; otherwise a cell may be reachable by
  // relative moves alone, and their worst sum has to count too.
  if (tele_everywhere) {
    g.max_move = worst_tele;
  } else {
    int worst_dc = 0;
    int worst_dr = 0;
    for (const int d : g.dc) {
      if (d < kNo) worst_dc = std::max(worst_dc, d);
    }
    for (const int d : g.dr) {
      if (d < kNo) worst_dr = std::max(worst_dr, d);
    }
    g.max_move = std::max(worst_tele, worst_dc + worst_dr);
  }
  return g;
}

const Geometry& Impl::GeometryOf(int cols, int rows) const {
  // These limits also keep the indices above inside the length tables, which ReadEntry sizes by
  // kMaxCols and kMaxRows.
  if (cols < 1 || rows < 1 || cols > kMaxCols || rows > kMaxRows) {
    throw std::invalid_argument("byte bound: a screen of " + std::to_string(cols) + "x" +
                                std::to_string(rows) + " cells is out of range");
  }
  std::lock_guard lock(mutex_);
  auto& slot = geometries_[{cols, rows}];
  // Callers keep the reference after the lock is released, so a finished Geometry must never be
  // replaced or moved; owning it by pointer keeps its address fixed. If building throws, the slot
  // stays empty and the next call tries again.
  if (!slot) slot = std::make_unique<Geometry>(MakeGeometry(cols, rows));
  return *slot;
}

namespace {

// ---------------------------------------------------------------------------------------
// Reading the entry.

const char* StringCap(const char* name) {
  const char* s = tigetstr(name);
  // tigetstr gives -1 for a name that is no string capability and null for one the entry lacks; an
  // empty string counts as absent too.
  if (s == nullptr || s == reinterpret_cast<const char*>(-1) || *s == '\0') return nullptr;
  return s;
}

// The bytes of `cap` formatted with `p`, padding left out; empty without the capability.
std::string Formatted(const char* cap, const std::array<int, 9>& p = {}) {
  if (cap == nullptr) return {};
  if (std::strchr(cap, '%') == nullptr) return StripPadding(cap);
  // tiparm's result lives in a buffer that curses reuses, so it is copied before the next call.
  const char* s = tiparm(cap, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]);
  return s == nullptr ? std::string() : StripPadding(s);
}

int LengthOf(const char* cap, const std::array<int, 9>& p = {}) {
  const std::string s = Formatted(cap, p);
  // Zero would make a missing capability look free, hence kNo.
  return s.empty() ? kNo : static_cast<int>(s.size());
}

// The index is the parameter itself, and count is exclusive. Entries below `first` stay kNo, so a
// move by 0 is never offered.
std::vector<int> Lengths(const char* name, int count, int first) {
  std::vector<int> out(count, kNo);
  const char* cap = StringCap(name);
  if (cap == nullptr) return out;
  for (int k = first; k < count; ++k) out[k] = LengthOf(cap, {k});
  return out;
}

// Lengths 4, 4, 5 pass and 5, 4 fail; a usable length after a kNo fails as well. The solver relies
// on this for ech when it skips erases ending on a cell that does not want the blank.
bool NeverShrinks(const std::vector<int>& lengths, int first) {
  for (std::size_t k = first + 1; k < lengths.size(); ++k) {
    if (lengths[k] < lengths[k - 1]) return false;
  }
  return true;
}

// Reads whatever terminal is current in curses, so Load must call it after setupterm and before
// switching back.
std::unique_ptr<Impl> ReadEntry() {
  auto t = std::make_unique<Impl>();
  t->am = tigetflag("am") > 0;
  t->xenl = tigetflag("xenl") > 0;
  t->bce = tigetflag("bce") > 0;
  t->msgr = tigetflag("msgr") > 0;
  t->colors = std::max(tigetnum("colors"), 0);
  t->home = LengthOf(StringCap("home"));
  t->cr = LengthOf(StringCap("cr"));
  t->cuf1 = LengthOf(StringCap("cuf1"));
  t->cub1 = LengthOf(StringCap("cub1"));
  t->cud1 = LengthOf(StringCap("cud1"));
  t->cuu1 = LengthOf(StringCap("cuu1"));
  t->ht = LengthOf(StringCap("ht"));
  const int it = tigetnum("it");
  // Tabs need both ht and a positive spacing; a width of 0 turns them off for the searches.
  t->tab_width = t->ht < kNo && it > 0 ? it : 0;
  t->clear = LengthOf(StringCap("clear"));
  t->ed = LengthOf(StringCap("ed"));
  t->el = LengthOf(StringCap("el"));
  t->sgr0 = LengthOf(StringCap("sgr0"));
  t->bold = LengthOf(StringCap("bold"));
  t->blink = LengthOf(StringCap("blink"));
  t->rev = LengthOf(StringCap("rev"));
  t->op = LengthOf(StringCap("op"));
  const char* sgr = StringCap("sgr");
  // The index is the mask of kReverse, kBlink and kBold, so each combination has its own length.
  for (int a = 0; a < 8; ++a) {
    // (standout, underline, reverse, blink, dim, bold, invis, protect, altcharset)
    t->sgr[a] = LengthOf(sgr, {0, 0, (a & kReverse) != 0 ? 1 : 0, (a & kBlink) != 0 ? 1 : 0, 0,
                               (a & kBold) != 0 ? 1 : 0, 0, 0, 0});
  }
  t->cup.assign(static_cast<std::size_t>(kMaxRows) * kMaxCols, kNo);
  if (const char* cup = StringCap("cup")) {
    for (int r = 0; r < kMaxRows; ++r) {
      for (int c = 0; c < kMaxCols; ++c) t->cup[r * kMaxCols + c] = LengthOf(cup, {r, c});
    }
  }
  t->hpa = Lengths("hpa", kMaxCols, 0);
  t->vpa = Lengths("vpa", kMaxRows, 0);
  t->cuf = Lengths("cuf", kMaxCols, 1);
  t->cub = Lengths("cub", kMaxCols, 1);
  t->cud = Lengths("cud", kMaxRows, 1);
  t->cuu = Lengths("cuu", kMaxRows, 1);
  t->ech = Lengths("ech", kMaxCols + 1, 1);
  t->rep.assign(kMaxCols + 1, kNo);
  if (const char* rep = StringCap("rep")) {
    // A repeat starts at two characters; rep[0] and rep[1] stay kNo. Only the length is kept, so
    // 'x' merely fills the character parameter.
    for (int n = 2; n <= kMaxCols; ++n) t->rep[n] = LengthOf(rep, {'x', n});
  }
  t->ech_grows = NeverShrinks(t->ech, 1);
  t->rep_grows = NeverShrinks(t->rep, 2);
  const int colours = std::min(t->colors, kColours);
  t->setaf.assign(kColours, kNo);
  t->setab.assign(kColours, kNo);
  const char* setaf = StringCap("setaf");
  const char* setab = StringCap("setab");
  // Colours beyond what the terminal has keep kNo and so cannot be chosen.
  for (int c = 0; c < colours; ++c) {
    t->setaf[c] = LengthOf(setaf, {c});
    t->setab[c] = LengthOf(setab, {c});
  }
  for (int i = 0; strnames[i] != nullptr; ++i) {
    const char* cap = StringCap(strnames[i]);
    if (cap == nullptr) continue;
    // A capability taking text is kept as it is: there is no text to give it.
    const bool takes_text = std::strstr(cap, "%s") != nullptr || std::strstr(cap, "%l") != nullptr;
    // Parameters are all zero here, so a cup of the usual ANSI form is stored as the move to the
    // top left, ESC [1;1H.
    t->strings[strnames[i]] = takes_text ? StripPadding(cap) : Formatted(cap);
  }
  return t;
}

}  // namespace

std::unique_ptr<TermCosts> TermCosts::Load(std::string_view term, std::string* why) {
  const std::string name(term);
  // setupterm wants a descriptor for the terminal; /dev/null keeps the program's own output out of
  // it.
  const int null_fd = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null_fd < 0) {
    if (why != nullptr) *why = "cannot open /dev/null";
    return nullptr;
  }
  TERMINAL* previous = cur_term;
  int error = 0;
  // Passing &error makes setupterm return on failure; with a null pointer it would print a message
  // and exit.
  const bool loaded = setupterm(name.c_str(), null_fd, &error) == OK;
  close(null_fd);
  if (!loaded) {
    set_curterm(previous);
    if (why != nullptr) *why = "no terminfo entry for TERM=" + name;
    return nullptr;
  }
  std::unique_ptr<Impl> impl = ReadEntry();
  // The loaded terminal may be freed only now: tigetstr's pointers lead into it, and ReadEntry has
  // finished with them.
  TERMINAL* mine = set_curterm(previous);
  del_curterm(mine);
  impl->GeometryOf(80, 25);  // the screen of the program's tests, ready
  return std::unique_ptr<TermCosts>(new TermCosts(std::move(impl)));
}

TermCosts::TermCosts(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TermCosts::~TermCosts() = default;

// An unknown name and a capability the entry lacks both give an empty string.
std::string TermCosts::Get(std::string_view name) const {
  const auto found = impl_->strings.find(name);
  return found == impl_->strings.end() ? std::string() : found->second;
}

}  // namespace e2e
