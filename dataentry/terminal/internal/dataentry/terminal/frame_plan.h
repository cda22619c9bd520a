// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// The cheapest bytes that bring the terminal from what it shows to a new image: a dynamic
// program over the cells in reading order, weighing for each cell writing it (again, where
// that is shorter than moving over it), repeating it with rep, erasing from it (el, ech,
// ed) or moving past it, and for the whole screen clearing it first, in each pen worth
// considering. The renderer carries the plan out.
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "dataentry/console/screen_model.h"
#include "dataentry/terminal/cell_style.h"
#include "dataentry/terminal/cursor_move.h"

namespace dataentry {

class TerminalCaps;

// One thing the renderer sends. Put and Repeat write the image's cells at `at` in the
// current pen (a put of a wide character both its columns); erases start at the cursor.
struct PlanStep {
  enum class Kind : std::uint8_t {
    kMove,        // to `at`
    kPen,         // `pen`
    kPut,         // the cell at `at`
    kRepeat,      // `count` cells from `at`, all alike, with rep
    kEraseLine,   // el
    kEraseChars,  // ech of `count`
    kEraseBelow,  // ed
    kClear,       // clear
  };
  Kind kind = Kind::kMove;
  TermPosition at;
  int count = 0;
  TermStyle pen;
};

using TermImage = std::array<TermCell, static_cast<std::size_t>(kScreenCols) * kScreenRows>;

// What the terminal shows and where its cursor and pen are, as the renderer knows it.
struct TermState {
  const TermImage* shown = nullptr;
  std::optional<TermPosition> cursor;
  // The cursor's place is not known, but the next character goes to `wrap_to`.
  bool wrap_pending = false;
  TermPosition wrap_to;
  TermStyle pen;
  // The screen has just been cleared: a clear or an ed is not weighed again.
  bool just_cleared = false;
  // The rows whose shown and target cells are those of the previous plan, where what that
  // plan worked out of them holds still (none where null).
  const std::array<bool, kScreenRows>* same_rows = nullptr;
};

// What the terminal should show: the image (only `rows` may differ from what it shows),
// and the cursor and the pen to leave.
struct TermGoal {
  const TermImage* target = nullptr;
  const std::array<bool, kScreenRows>* rows = nullptr;
  TermPosition cursor;
  TermStyle pen;
};

// No erase: cells show what the terminal shows.
inline constexpr std::int16_t kNoErase = -2;

class FramePlanner {
 public:
  explicit FramePlanner(const TerminalCaps& caps);

  // The terminal's size (at least 80x24) and the image's rows on it.
  void SetSize(int cols, int rows, int image_rows);
  // The steps from `state` to `goal`, the final move and pen included. A frame whose cells
  // to change make one run from the cursor (a typed character, a field's text rewritten
  // from the cursor on) is planned without a search where nothing can be shorter than
  // writing the run; the steps are those the search would give.
  std::vector<PlanStep> Plan(const TermState& state, const TermGoal& goal);
  // The same, always by the search.
  std::vector<PlanStep> PlanBySearch(const TermState& state, const TermGoal& goal);
  // How many plans were searched so far.
  long searches() const { return searches_; }

  // The bytes of the attributes from `from` to `to`, and of a move, as the renderer sends
  // them.
  std::size_t PenCost(const TermStyle& from, const TermStyle& to);
  std::size_t MoveCost(const std::optional<TermPosition>& from, TermPosition to,
                       const TermStyle& pen);
  // The pen after a move: attributes off where the terminal cannot move in standout mode.
  TermStyle MovingStyle(const TermStyle& pen) const;
  // Whether an erase in `pen` leaves blanks of background `bg`.
  bool ErasesTo(const TermStyle& pen, std::int16_t bg) const;
  // With automatic margins but without the newline glitch, a character written in the
  // image's last column puts the cursor on the next line at once.
  bool WrapsAtOnce() const { return wraps_at_once_; }
  // Where the cursor wraps at once, writing the terminal's bottom right cell scrolls the
  // screen: that cell is never written.
  bool Drawable(TermPosition cell) const {
    return !(wraps_at_once_ && cell.row == rows_ - 1 && cell.col == kScreenCols - 1);
  }
  // Whether `cell` of the image may be written at `at`: never a right half on its own, nor
  // a wide character whose right half is a cell that is not drawable.
  bool Writable(TermPosition at, const TermCell& cell) const {
    if (cell.width == 0) return false;
    return Drawable(at) && (cell.width == 1 || Drawable({at.col + 1, at.row}));
  }

 private:
  // A state of the search, and how it was reached from its parent: a pen switched to (where
  // `pen_change`), then one step, then (after ech) a move.
  struct Node {
    enum class Place : std::uint8_t { kKnown, kLost, kPending };
    int parent = -1;
    int cost = 0;
    std::int16_t col = 0;
    std::int16_t row = 0;
    std::int16_t line_erase = kNoErase;   // what the rest of the row was erased to
    std::int16_t below_erase = kNoErase;  // what the rows below were erased to
    TermStyle pen;
    TermStyle via_pen;
    // The step's place (a write's first cell, a move's end) and the move after it.
    std::int16_t at_col = 0;
    std::int16_t at_row = 0;
    std::int16_t to_col = 0;
    std::int16_t to_row = 0;
    std::int16_t count = 0;
    Place place = Place::kKnown;
    PlanStep::Kind via = PlanStep::Kind::kMove;
    bool has_step = false;
    bool pen_change = false;
    bool move_after = false;
    bool needless = false;  // another node at its column does better

    TermPosition Position() const { return {col, row}; }
    void At(TermPosition step) {
      at_col = static_cast<std::int16_t>(step.col);
      at_row = static_cast<std::int16_t>(step.row);
    }
    void MoveAfter(TermPosition to) {
      move_after = true;
      to_col = static_cast<std::int16_t>(to.col);
      to_row = static_cast<std::int16_t>(to.row);
    }
    void SetPlace(TermPosition to) {
      col = static_cast<std::int16_t>(to.col);
      row = static_cast<std::int16_t>(to.row);
    }
  };
  struct Search;

  // Forgets what was worked out of the rows that are not the same as at the last plan.
  void ForgetChangedRows(const TermState& state);
  // The plan of a frame that writes one run from the cursor, where it is the cheapest.
  bool PlanRunFromCursor(const TermState& state, const TermGoal& goal,
                         std::vector<PlanStep>& steps);
  // The fewest bytes an erase or a repeat could cost, or more than any run.
  std::size_t ShortestErase();
  std::size_t ShortestRepeat(char32_t ch, int most);

  const TerminalCaps& caps_;
  long searches_ = 0;
  int cols_ = kScreenCols;
  int rows_ = kScreenRows;
  int image_rows_ = kScreenRows;
  bool wraps_at_once_ = false;
  // Attribute lengths by the two pens, packed, and the ones last asked for by a hash of the
  // two.
  std::unordered_map<std::uint64_t, std::uint8_t> pen_costs_;
  struct RecentPenCost {
    std::uint64_t key = 0;
    std::uint8_t length = 0;
  };
  std::array<RecentPenCost, 64> recent_pen_costs_{};
  // The lengths of cup by row and column (0-80); 0 where not yet worked out.
  std::size_t MoveToLength(TermPosition to);
  std::array<std::uint8_t, static_cast<std::size_t>(kScreenRows) * (kScreenCols + 1)>
      move_to_lengths_{};
  // Lengths of moves along a row (by the columns from, 0-80, and to) and along a column,
  // with absolute moves and relative ones only; 0 where not yet worked out, 255 where there
  // is none.
  std::uint8_t Along(std::vector<std::uint8_t>& table, int from, int to, bool row, bool absolute);
  std::vector<std::uint8_t> row_moves_;
  std::vector<std::uint8_t> column_moves_;
  // What a row's cells are, counted: those that may be written, those that must change
  // (without an erase), and the blanks of each background, with those of them that may be
  // written.
  struct RowCounts {
    struct Blanks {
      std::int16_t bg;
      std::int16_t count;
      std::int16_t writable;
    };
    // Each cell's flags: it may be written, it must change (without an erase), it is to be
    // a blank.
    static constexpr std::uint8_t kWritable = 1;
    static constexpr std::uint8_t kDiffers = 2;
    static constexpr std::uint8_t kBlank = 4;
    std::array<std::uint8_t, kScreenCols> cells{};
    bool ready = false;
    bool many_backgrounds = false;  // more than `blanks` holds: counted cell by cell
    int writable = 0;
    int needed = 0;
    std::array<Blanks, 6> blanks{};
    int backgrounds = 0;
  };
  std::array<RowCounts, kScreenRows> row_counts_{};
  // The search's nodes and its nodes by column, kept from one plan to the next.
  std::vector<Node> nodes_;
  std::vector<int> compact_index_;
  std::array<std::vector<int>, kScreenCols + 1> columns_;
};

}  // namespace dataentry
