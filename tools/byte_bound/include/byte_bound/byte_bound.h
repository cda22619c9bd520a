#pragma once
// The fewest bytes a terminal's own capabilities allow for one change of its screen: the
// yardstick the renderer's output is measured against. It is worked out here from the
// terminfo entry alone, apart from the program's renderer, so that it can judge it.
//
// The model. A terminal of `cols` x `rows` cells; cell i is (i / cols, i % cols) in
// reading order. A cell has a character and a pen: colours (terminfo numbers, -1 the
// terminal's default) and bold, blink, reverse. The operations, each costing the bytes of
// the entry's string with its padding ("$<..>") left out:
// - a character: writes the cell under the cursor with the pen and moves right. After the
//   last column the cursor's place is lost; with `am`, and not on the last row, the next
//   character written goes to column 0 of the next row. With `am` but no `xenl` the
//   bottom right cell is never written (the screen would scroll).
// - rep(ch, n), n >= 2: n characters, all on the cursor's row (the next row's, after a
//   character in the last column with `am`); ending at the last column, the cursor's place
//   is lost, with no next row.
// - el, ech(n), ed, clear: blank the cursor's row from the cursor, n cells from it (n up
//   to the row's end), the screen from it, the whole screen (clear also homes the cursor,
//   and needs no place known). Blanked cells take the pen's background with `bce`, the
//   default one without. Only with bold or no attribute: never in blink or reverse, whose
//   effect on an erase differs between terminals. The pen stays as it was.
// - moves: cup, home, hpa, vpa, cr, cuf1, cub1, cud1, cuu1, cuf, cub, cud, cuu within
//   the screen, and ht (to the next multiple of `it`, at most the last column) where the
//   entry has ht and it. From a lost place only cup, home and clear. Without `msgr`, no
//   move while bold, blink or reverse is on.
// - pen changes: sgr0 (everything off, default colours), sgr (the given attributes, the
//   rest off, default colours), bold, blink, rev (one on), setaf, setab (colours below
//   the entry's `colors`), op (default colours). A pen not known (the first screen) is
//   known again only after sgr0 or sgr; until then nothing that depends on it is done.
// A cell is right when it looks like the wanted one: a blank that is not reversed shows
// only its background; a reversed blank shows its text colour and bold; any other cell its
// character and whole pen. A cell not known before (the first screen) is right only once
// written or erased. A character must leave its cell right (it may write one that is right
// already). A change is done when every cell is right, the cursor is at the wanted place
// and the pen is exactly the wanted pen.
//
// The bound is the cheapest way that works through the screen in reading order: a
// character goes to a cell after the one of the character before it, and not before
// where the last erase began; an erase begins after the last character's cell, and not
// before where the last erase began; a clear only comes before all of them. Moves may go
// anywhere, back too, but nothing is written or erased behind.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

struct BoundPen {
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const BoundPen&, const BoundPen&) = default;
};

struct BoundCell {
  char ch = ' ';
  BoundPen pen;
  friend bool operator==(const BoundCell&, const BoundCell&) = default;
};

// A place counted from 0.
struct BoundPlace {
  int col = 0;
  int row = 0;
  friend bool operator==(const BoundPlace&, const BoundPlace&) = default;
};

// One change of the screen. What is not known before (the first screen) is nullopt.
struct Frame {
  int cols = 80;
  int rows = 25;
  std::optional<std::vector<BoundCell>> before;  // cols * rows cells in reading order
  std::optional<BoundPlace> cursor_before;
  std::optional<BoundPen> pen_before;
  std::vector<BoundCell> after;
  BoundPlace cursor_after;
  BoundPen pen_after;
};

// The capabilities of one terminfo entry, read once, and their lengths.
class TermCosts {
 public:
  // Reads the entry of terminal type `term`; nullptr (with `why`) when it cannot. It sets
  // ncurses' current terminal for a moment: not from two threads at once.
  static std::unique_ptr<TermCosts> Load(std::string_view term, std::string* why = nullptr);
  ~TermCosts();
  TermCosts(const TermCosts&) = delete;
  TermCosts& operator=(const TermCosts&) = delete;

  // The bytes of a capability without padding (empty when the entry lacks it), for the
  // fixed strings a program sends at its start (smcup, smkx): one that takes numbers comes
  // formatted with 0 for each, one that takes text as it is in the entry.
  std::string Get(std::string_view name) const;

  struct Impl;

 private:
  explicit TermCosts(std::unique_ptr<Impl> impl);
  friend std::size_t LowerBound(const TermCosts&, const Frame&);
  friend std::size_t LowerBoundTryingEveryPlace(const TermCosts&, const Frame&);
  friend std::size_t BruteForceBound(const TermCosts&, const Frame&, std::size_t);
  friend std::size_t BruteForceBoundAnyOrder(const TermCosts&, const Frame&, std::size_t);
  std::unique_ptr<Impl> impl_;
};

// What LowerBound gives for a change the entry cannot make at all: a colour or an
// attribute it lacks, a character for the bottom right cell under am without xenl.
inline constexpr std::size_t kNoBound = static_cast<std::size_t>(-1);

// The bound of one change, by a dynamic program over the cells in reading order. Screens up
// to 128 columns and 100 rows; a frame whose cells or places do not fit its screen throws
// std::invalid_argument.
std::size_t LowerBound(const TermCosts& costs, const Frame& frame);

// The same dynamic program without its shortcuts: the cursor may move to any cell up to
// the next one not right, not only to those from which something pays, a repeat may end
// anywhere, and characters over right cells have no limit. Much slower; it checks
// LowerBound on frames too large for BruteForceBound.
std::size_t LowerBoundTryingEveryPlace(const TermCosts& costs, const Frame& frame);

// The same bound found by searching every sequence of operations of the model, cheapest
// first, for small frames (at most 21 cells); gives `limit` when nothing at or under it
// does the change.
std::size_t BruteForceBound(const TermCosts& costs, const Frame& frame, std::size_t limit);

// The search of BruteForceBound with characters and erases in any order (clear at any
// time): what keeping to reading order gives away.
std::size_t BruteForceBoundAnyOrder(const TermCosts& costs, const Frame& frame, std::size_t limit);

}  // namespace e2e
