#include "dataentry/terminal/frame_plan.h"

#include <algorithm>
#include <limits>

#include "dataentry/terminal/attribute_sequence.h"
#include "dataentry/terminal/terminal_caps.h"

namespace dataentry {

namespace {

// The most cells that are right written again on the way to one that is not: a move is
// shorter than that on every terminal.
constexpr int kLongestRewrite = 16;
// Cells of the image that must change before a clear or an ed is weighed as well.
constexpr int kClearWorthWeighing = 40;

std::uint64_t Pack(const TermStyle& style) {
  const auto colour = [](std::int16_t c) {
    return static_cast<std::uint64_t>(static_cast<std::uint16_t>(c + 1) & 0x1ffU);
  };
  return colour(style.fg) | (colour(style.bg) << 9U) | (style.bold ? 1ULL << 18U : 0) |
         (style.blink ? 1ULL << 19U : 0) | (style.reverse ? 1ULL << 20U : 0);
}

std::size_t ImageIndex(TermPosition at) {
  return (static_cast<std::size_t>(at.row) * kScreenCols) + static_cast<std::size_t>(at.col);
}

TermCell Blank(std::int16_t bg) {
  TermCell cell;
  cell.style.bg = bg;
  return cell;
}

// `cell` written in `pen`.
TermCell InPen(const TermCell& cell, const TermStyle& pen) {
  TermCell written = cell;
  written.style = pen;
  return written;
}

}  // namespace

// One plan's search: the nodes made, and the cells as they would be.
struct FramePlanner::Search {
  Search(FramePlanner& planner_in, const TermState& state_in, const TermGoal& goal_in)
      : planner(planner_in), state(state_in), goal(goal_in), nodes(planner_in.nodes_) {
    nodes.clear();
    slots.fill(0);
    planner.ForgetChangedRows(state);
  }

  FramePlanner& planner;
  const TermState& state;
  const TermGoal& goal;
  bool may_clear = false;
  std::vector<Node>& nodes;
  // Per erase, for the row being planned: the first cell at or after each column that is
  // not right, and the last one before it.
  struct Needs {
    std::int16_t erase = kNoErase;
    std::array<std::uint8_t, kScreenCols + 1> next{};
    std::array<std::int8_t, kScreenCols + 1> last_before{};
    // The first cell at or after each column that is not right and is to be a blank.
    std::array<std::uint8_t, kScreenCols + 1> next_blank{};
  };
  int cached_row = -1;
  std::vector<Needs> needs;
  // needs' index + 1 by erase + 2; 0: not worked out for the row
  std::array<std::uint8_t, 258> slots{};
  // For the row being planned: where the run of cells equal to each one ends, and the run
  // of blanks of its background.
  std::array<std::uint8_t, kScreenCols> same_end{};
  std::array<std::uint8_t, kScreenCols> blank_end{};
  int runs_row = -1;

  const TermCell& Target(TermPosition at) const { return (*goal.target)[ImageIndex(at)]; }
  // A right half is never needed itself (it is not writable): the write of the character
  // left of it makes it right, and that character is needed wherever the right half is not
  // right.
  bool Needed(TermPosition at, std::int16_t erase) { return NeededIn(CountsOf(at.row), at, erase); }
  // The same with the counts of the cell's row at hand.
  bool NeededIn(const RowCounts& counts, TermPosition at, std::int16_t erase) const {
    const std::uint8_t flags = counts.cells[static_cast<std::size_t>(at.col)];
    if ((flags & RowCounts::kWritable) == 0) return false;
    if (erase == kNoErase) return (flags & RowCounts::kDiffers) != 0;
    return (flags & RowCounts::kBlank) == 0 || Target(at).style.bg != erase;
  }
  static std::int16_t Erase(const Node& node) {
    return node.line_erase != kNoErase ? node.line_erase : node.below_erase;
  }
  void PrepareRow(int row) {
    for (const Needs& entry : needs) slots[static_cast<std::size_t>(entry.erase + 2)] = 0;
    needs.clear();
    cached_row = row;
    runs_row = -1;
  }
  // The runs of the row, worked out where a cell of it is written or erased.
  void PrepareRuns(int row) {
    if (runs_row == row) return;
    runs_row = row;
    const RowCounts& counts = CountsOf(row);
    const TermCell* cells = &Target({0, row});
    const auto blank_at = [&](int c) {
      return (counts.cells[static_cast<std::size_t>(c)] & RowCounts::kBlank) != 0;
    };
    for (int c = kScreenCols - 1; c >= 0; --c) {
      const TermCell& cell = cells[c];
      const bool last = c == kScreenCols - 1;
      const bool same = !last && planner.Drawable({c + 1, row}) && cells[c + 1] == cell;
      same_end[static_cast<std::size_t>(c)] =
          same ? same_end[c + 1U] : static_cast<std::uint8_t>(c + 1);
      const bool blank_next = !last && blank_at(c + 1) && cells[c + 1].style.bg == cell.style.bg;
      blank_end[static_cast<std::size_t>(c)] =
          !blank_at(c) ? static_cast<std::uint8_t>(c)
                       : (blank_next ? blank_end[c + 1U] : static_cast<std::uint8_t>(c + 1));
    }
  }
  const Needs& NeedsOf(int row, std::int16_t erase) {
    if (row != cached_row) PrepareRow(row);
    std::uint8_t& slot = slots[static_cast<std::size_t>(erase + 2)];
    if (slot != 0) return needs[slot - 1U];
    Needs& added = needs.emplace_back();
    slot = static_cast<std::uint8_t>(needs.size());
    added.erase = erase;
    std::array<bool, kScreenCols> needed{};
    const RowCounts& counts = CountsOf(row);
    for (int c = 0; c < kScreenCols; ++c) {
      needed[static_cast<std::size_t>(c)] = NeededIn(counts, {c, row}, erase);
    }
    added.next[kScreenCols] = kScreenCols;
    added.next_blank[kScreenCols] = kScreenCols;
    for (int c = kScreenCols - 1; c >= 0; --c) {
      const bool here = needed[static_cast<std::size_t>(c)];
      added.next[static_cast<std::size_t>(c)] =
          here ? static_cast<std::uint8_t>(c) : added.next[c + 1U];
      added.next_blank[static_cast<std::size_t>(c)] =
          here && (counts.cells[static_cast<std::size_t>(c)] & RowCounts::kBlank) != 0
              ? static_cast<std::uint8_t>(c)
              : added.next_blank[c + 1U];
    }
    added.last_before[0] = -1;
    for (int c = 1; c <= kScreenCols; ++c) {
      added.last_before[static_cast<std::size_t>(c)] =
          needed[c - 1U] ? static_cast<std::int8_t>(c - 1) : added.last_before[c - 1U];
    }
    return added;
  }
  // What erasing to `bg` from each column to the row's end would do under `erase`: the
  // cells that must change it puts right, less the cells that are right it spoils.
  struct Gains {
    std::int16_t erase = kNoErase;
    std::int16_t bg = kNoErase;
    std::array<std::int16_t, kScreenCols + 1> from{};
  };
  std::vector<Gains> gains;
  int gains_row = -1;
  int GainFrom(TermPosition from, std::int16_t erase, std::int16_t bg) {
    const int row = from.row;
    if (gains_row != row) {
      gains.clear();
      gains_row = row;
    }
    auto found = std::find_if(gains.begin(), gains.end(), [&](const Gains& entry) {
      return entry.erase == erase && entry.bg == bg;
    });
    if (found == gains.end()) {
      Gains& added = gains.emplace_back();
      added.erase = erase;
      added.bg = bg;
      const RowCounts& counts = CountsOf(row);
      for (int c = kScreenCols - 1; c >= 0; --c) {
        const bool needed = NeededIn(counts, {c, row}, erase);
        const bool right_after =
            (counts.cells[static_cast<std::size_t>(c)] & RowCounts::kBlank) != 0 &&
            Target({c, row}).style.bg == bg;
        const int gain = (needed ? 1 : 0) + (right_after ? 1 : 0) - 1;
        added.from[static_cast<std::size_t>(c)] =
            static_cast<std::int16_t>(added.from[c + 1U] + gain);
      }
      found = gains.end() - 1;
    }
    return found->from[static_cast<std::size_t>(from.col)];
  }
  // The same for the rows after `row`, from their start, under the erase `below`.
  struct BelowGains {
    std::int16_t below = kNoErase;
    std::int16_t bg = kNoErase;
    std::array<int, kScreenRows + 1> from{};
  };
  std::vector<BelowGains> below_gains;
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a row, then the two backgrounds
  int GainBelow(int row, std::int16_t below, std::int16_t bg) {
    auto found = std::find_if(below_gains.begin(), below_gains.end(), [&](const BelowGains& entry) {
      return entry.below == below && entry.bg == bg;
    });
    if (found == below_gains.end()) {
      BelowGains& added = below_gains.emplace_back();
      added.below = below;
      added.bg = bg;
      for (int r = planner.image_rows_ - 1; r >= 0; --r) {
        added.from[static_cast<std::size_t>(r)] = added.from[r + 1U] + RowGain(r, below, bg);
      }
      found = below_gains.end() - 1;
    }
    return found->from[static_cast<std::size_t>(std::min(row + 1, planner.image_rows_))];
  }

  // What a row's cells are, counted, worked out where a row is first asked about and kept
  // for the next plan where the row stays the same.
  const RowCounts& CountsOf(int row) {
    RowCounts& counts = planner.row_counts_[static_cast<std::size_t>(row)];
    if (counts.ready) return counts;
    counts = RowCounts{};
    counts.ready = true;
    const TermCell* targets = &(*goal.target)[ImageIndex({0, row})];
    const TermCell* shown = &(*state.shown)[ImageIndex({0, row})];
    RowCounts::Blanks* last = nullptr;  // the entry of the last blank's background
    for (int c = 0; c < kScreenCols; ++c) {
      const TermCell& target = targets[c];
      const bool writable = planner.Writable({c, row}, target);
      const bool differs = !SameLook(shown[c], target);
      const bool blank = IsBlank(target);
      counts.cells[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(
          (writable ? RowCounts::kWritable : 0) | (differs ? RowCounts::kDiffers : 0) |
          (blank ? RowCounts::kBlank : 0));
      counts.writable += writable ? 1 : 0;
      counts.needed += writable && differs ? 1 : 0;
      if (!blank || counts.many_backgrounds) continue;
      if (last == nullptr || last->bg != target.style.bg) {
        auto* const end = counts.blanks.begin() + counts.backgrounds;
        last = std::find_if(counts.blanks.begin(), end, [&](const RowCounts::Blanks& entry) {
          return entry.bg == target.style.bg;
        });
        if (last == end) {
          if (counts.backgrounds == static_cast<int>(counts.blanks.size())) {
            counts.many_backgrounds = true;
            continue;
          }
          *last = {target.style.bg, 0, 0};
          ++counts.backgrounds;
        }
      }
      ++last->count;
      last->writable = static_cast<std::int16_t>(last->writable + (writable ? 1 : 0));
    }
    return counts;
  }
  // The cells of a row an erase of the rows below to `bg` puts right, less those it spoils,
  // under the erase `below`: for each cell, whether it must change plus whether it is a
  // blank of `bg`, less 1.
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a row, then the two backgrounds
  int RowGain(int row, std::int16_t below, std::int16_t bg) {
    const RowCounts& counts = CountsOf(row);
    if (counts.many_backgrounds) {
      const TermCell blank = Blank(bg);
      int gain = 0;
      for (int c = 0; c < kScreenCols; ++c) {
        const bool needed = Needed({c, row}, below);
        const bool right_after = SameLook(blank, Target({c, row}));
        gain += (needed ? 1 : 0) + (right_after ? 1 : 0) - 1;
      }
      return gain;
    }
    int blanks_of_bg = 0;
    int writable_blanks_of_below = 0;
    for (int i = 0; i < counts.backgrounds; ++i) {
      const RowCounts::Blanks& entry = counts.blanks[static_cast<std::size_t>(i)];
      if (entry.bg == bg) blanks_of_bg = entry.count;
      if (entry.bg == below) writable_blanks_of_below = entry.writable;
    }
    const int needed =
        below == kNoErase ? counts.needed : counts.writable - writable_blanks_of_below;
    return needed + blanks_of_bg - kScreenCols;
  }

  int NextNeeded(TermPosition from, std::int16_t erase) {
    return NeedsOf(from.row, erase).next[static_cast<std::size_t>(std::min(from.col, kScreenCols))];
  }
  int LastNeededBefore(TermPosition end, std::int16_t erase) {
    return NeedsOf(end.row, erase)
        .last_before[static_cast<std::size_t>(std::min(end.col, kScreenCols))];
  }

  int Add(const Node& node) {
    nodes.push_back(node);
    return static_cast<int>(nodes.size()) - 1;
  }
  // A child of `parent` (copied, since adding nodes moves them), with the pen switched to
  // `pen` first.
  Node Child(int parent, const TermStyle& pen) {
    Node child = nodes[static_cast<std::size_t>(parent)];
    child.parent = parent;
    child.cost += static_cast<int>(planner.PenCost(child.pen, pen));
    child.pen_change = !(child.pen == pen);
    child.via_pen = pen;
    child.pen = pen;
    child.has_step = true;
    child.move_after = false;
    child.needless = false;
    return child;
  }

  // Keeps a node at a column unless another there, alike but for its pen, costs no more
  // once its pen is switched to the node's; marks the ones the node makes needless so.
  void Keep(std::vector<int>& column, const Node& node) {
    for (const int other : column) {
      const Node& kept = nodes[static_cast<std::size_t>(other)];
      if (!kept.needless && kept.line_erase == node.line_erase &&
          kept.below_erase == node.below_erase && kept.place == node.place &&
          kept.cost + static_cast<int>(planner.PenCost(kept.pen, node.pen)) <= node.cost) {
        return;
      }
    }
    // Marked rather than taken out: the column may be being gone through.
    for (const int other : column) {
      Node& kept = nodes[static_cast<std::size_t>(other)];
      if (kept.line_erase == node.line_erase && kept.below_erase == node.below_erase &&
          kept.place == node.place &&
          node.cost + static_cast<int>(planner.PenCost(node.pen, kept.pen)) <= kept.cost) {
        kept.needless = true;
      }
    }
    column.push_back(Add(node));
  }

  // After the image's last column.
  Node::Place PlacePastEnd(int row) const {
    if (planner.cols_ > kScreenCols) return Node::Place::kKnown;
    if (planner.caps_.auto_margins() && row + 1 < planner.rows_) return Node::Place::kPending;
    return Node::Place::kLost;
  }

  void Row(int row, std::vector<int>& states);
  void Seed(int row, int from, std::array<std::vector<int>, kScreenCols + 1>& at,
            std::vector<int>& passing);
  void Step(TermPosition cell, int index, std::array<std::vector<int>, kScreenCols + 1>& at,
            std::vector<int>& exits);
  void Erases(TermPosition cell, int index, std::array<std::vector<int>, kScreenCols + 1>& at,
              std::vector<int>& exits);
  struct Pens {
    std::array<TermStyle, 4> pens;
    int count = 0;
    const TermStyle* begin() const { return pens.data(); }
    const TermStyle* end() const { return pens.data() + count; }
  };
  Pens ErasingPens(const TermStyle& pen, TermPosition from, int run_end, std::int16_t bg) const;
  void Prune(std::vector<int>& states) const;
  void Compact(std::vector<int>& states, int first);
};

FramePlanner::FramePlanner(const TerminalCaps& caps) : caps_(caps) {
  SetSize(kScreenCols, kScreenRows, kScreenRows);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the size as SetTerminalSize has it
void FramePlanner::SetSize(int cols, int rows, int image_rows) {
  cols_ = cols;
  rows_ = rows;
  image_rows_ = image_rows;
  wraps_at_once_ = caps_.auto_margins() && !caps_.eats_newline() && cols_ == kScreenCols;
  for (RowCounts& counts : row_counts_) counts.ready = false;
}

TermStyle FramePlanner::MovingStyle(const TermStyle& pen) const {
  if (caps_.moves_in_standout()) return pen;
  TermStyle plain = pen;
  plain.bold = plain.blink = plain.reverse = false;
  return plain;
}

// Erasing takes the pen's background with bce and the default one without (and then only
// with the default background in the pen: terminals without bce differ there). Blink and
// reverse change an erase differently from one terminal to the next: none is on; bold,
// which blanks do not show, may stay.
bool FramePlanner::ErasesTo(const TermStyle& pen, std::int16_t bg) const {
  if (pen.blink || pen.reverse) return false;
  return caps_.erases_in_color() ? pen.bg == bg : bg < 0 && pen.bg < 0;
}

std::size_t FramePlanner::PenCost(const TermStyle& from, const TermStyle& to) {
  if (from == to) return 0;
  // Never 0: two pens that pack alike are equal.
  const std::uint64_t key = (Pack(from) << 21U) | Pack(to);
  RecentPenCost& recent = recent_pen_costs_[(key ^ (key >> 21U)) % recent_pen_costs_.size()];
  if (recent.key == key) return recent.length;
  auto [entry, added] = pen_costs_.try_emplace(key, 0);
  if (added) {
    entry->second = static_cast<std::uint8_t>(
        std::min<std::size_t>(AttributeSequence(caps_, from, to).size(), 255));
  }
  recent = {key, entry->second};
  return entry->second;
}

std::uint8_t FramePlanner::Along(std::vector<std::uint8_t>& table, int from, int to, bool row,
                                 bool absolute) {
  constexpr int kFrom = kScreenCols + 1;
  const std::size_t index =
      (static_cast<std::size_t>(from) * kScreenCols + static_cast<std::size_t>(to)) * 2 +
      (absolute ? 1 : 0);
  if (table.empty()) table.resize(static_cast<std::size_t>(kFrom) * kScreenCols * 2);
  std::uint8_t& length = table[index];
  if (length == 0) {
    const std::size_t found = row ? RowMoveLength(caps_, from, to, absolute)
                                  : ColumnMoveLength(caps_, from, to, absolute);
    length = static_cast<std::uint8_t>(std::min<std::size_t>(found, 254) + 1);
  }
  return static_cast<std::uint8_t>(length - 1);
}

// The length of cup to `to`, kept once worked out.
std::size_t FramePlanner::MoveToLength(TermPosition to) {
  if (to.row < 0 || to.row >= kScreenRows || to.col < 0 || to.col > kScreenCols) {
    return caps_.Length(ParamCap::kMoveTo, to.row, to.col);
  }
  std::uint8_t& length = move_to_lengths_[(static_cast<std::size_t>(to.row) * (kScreenCols + 1)) +
                                          static_cast<std::size_t>(to.col)];
  if (length == 0) {
    length = static_cast<std::uint8_t>(
        std::min<std::size_t>(caps_.Length(ParamCap::kMoveTo, to.row, to.col), 254) + 1);
  }
  return static_cast<std::size_t>(length - 1);
}

// As CursorMove weighs it: cup, home and relative moves, or a move along the column and one
// along the row.
std::size_t FramePlanner::MoveCost(const std::optional<TermPosition>& from, TermPosition to,
                                   const TermStyle& pen) {
  if (from && *from == to) return 0;
  const auto col = [](int c) { return std::clamp(c, 0, kScreenCols); };
  std::size_t best = MoveToLength(to);
  if (caps_.Has(Cap::kHome)) {
    best = std::min(best, caps_.Get(Cap::kHome).size() +
                              Along(column_moves_, 0, to.row, false, false) +
                              Along(row_moves_, 0, col(to.col), true, false));
  }
  if (from) {
    best =
        std::min<std::size_t>(best, Along(column_moves_, from->row, to.row, false, true) +
                                        Along(row_moves_, col(from->col), col(to.col), true, true));
  }
  return PenCost(pen, MovingStyle(pen)) + best;
}

// The pens an erase from `from` to blanks of `bg` may be made in: the pen as it is, the pen
// with the background changed and the attributes an erase cannot take off, the blank's
// own, and that of the first cell after the blanks (at column `run_end`) that will be
// written.
// NOLINTBEGIN(bugprone-easily-swappable-parameters): a column, then a background
FramePlanner::Search::Pens FramePlanner::Search::ErasingPens(const TermStyle& pen,
                                                             TermPosition from, int run_end,
                                                             std::int16_t bg) const {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  Pens pens;
  const auto consider = [&](const TermStyle& candidate) {
    if (planner.ErasesTo(candidate, bg) &&
        std::find(pens.begin(), pens.end(), candidate) == pens.end()) {
      pens.pens[static_cast<std::size_t>(pens.count++)] = candidate;
    }
  };
  consider(pen);
  TermStyle adjusted = pen;
  adjusted.blink = adjusted.reverse = false;
  adjusted.bg = planner.caps_.erases_in_color() ? bg : std::int16_t{-1};
  consider(adjusted);
  consider(Target(from).style);
  if (run_end < kScreenCols) consider(Target({run_end, from.row}).style);
  return pens;
}

// Where a row is entered from state `from`: at its first cell that is not right, at the
// row's start or the tab stop before that cell (to write the cells between again, or to
// erase from there), or where the cursor stands on the row already.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a row, then a node's index
void FramePlanner::Search::Seed(int row, int from,
                                std::array<std::vector<int>, kScreenCols + 1>& at,
                                std::vector<int>& passing) {
  const Node node = nodes[static_cast<std::size_t>(from)];
  const int first = NextNeeded({0, row}, node.below_erase);
  if (first == kScreenCols) {
    passing.push_back(from);
    return;
  }
  if (node.place == Node::Place::kPending && node.row == row) {
    Node seed = Child(from, node.pen);
    seed.has_step = false;
    seed.col = 0;
    Keep(at[0], seed);
  }
  int entries[4] = {first, 0, -1, -1};
  const int tab = planner.caps_.tab_width();
  if (tab > 0 && first / tab * tab > 0) entries[2] = first / tab * tab;
  if (node.place == Node::Place::kKnown && node.row == row && node.col <= first) {
    entries[3] = node.col;
  }
  const std::optional<TermPosition> cursor =
      node.place == Node::Place::kKnown ? std::optional(node.Position()) : std::nullopt;
  for (const int col : entries) {
    if (col < 0 || col > first) continue;
    const TermPosition entry{col, row};
    if (Target(entry).width == 0) continue;  // nothing is written from a right half
    Node seed = Child(from, node.pen);
    seed.place = Node::Place::kKnown;
    seed.SetPlace(entry);
    seed.has_step = !(cursor && *cursor == entry);
    seed.via = PlanStep::Kind::kMove;
    seed.At(entry);
    if (seed.has_step) {
      seed.cost += static_cast<int>(planner.MoveCost(cursor, entry, node.pen));
      seed.pen = planner.MovingStyle(node.pen);
    }
    Keep(at[static_cast<std::size_t>(col)], seed);
  }
}

void FramePlanner::Search::Step(TermPosition cell, int index,
                                std::array<std::vector<int>, kScreenCols + 1>& at,
                                std::vector<int>& exits) {
  const int row = cell.row;
  const int col = cell.col;
  const Node node = nodes[static_cast<std::size_t>(index)];
  const std::int16_t erase = Erase(node);
  const bool pending = node.place == Node::Place::kPending;
  const int next = NextNeeded(cell, erase);
  if (next == kScreenCols && !pending) exits.push_back(index);
  const TermCell& target = Target(cell);
  const bool right = next != col;
  // Cells that are right are written again only where that may be shorter than a move.
  const bool toward_cursor =
      goal.cursor.row == row && col < goal.cursor.col && goal.cursor.col - col <= kLongestRewrite;
  const auto put_at = [&](int end) {
    return end >= kScreenCols ? PlacePastEnd(row) : Node::Place::kKnown;
  };

  // Writing the cell (a wide one with its right half): where it must change, where more
  // will, or on the way to the cursor.
  if (planner.Writable(cell, target) &&
      (!right || (next < kScreenCols && next - col <= kLongestRewrite) || toward_cursor)) {
    TermStyle pens[3] = {node.pen, target.style, node.pen};
    pens[2].reverse = false;
    pens[2].bg = target.style.bg;
    const int after = col + target.width;
    for (int i = 0; i < 3; ++i) {
      const TermStyle& pen = pens[i];
      if (!SameLook(InPen(target, pen), target)) continue;
      if (std::find(pens, pens + i, pen) != pens + i) continue;
      Node child = Child(index, pen);
      child.cost += target.bytes;
      child.via = PlanStep::Kind::kPut;
      child.At(cell);
      child.SetPlace({after, row});
      child.place = put_at(after);
      Keep(at[static_cast<std::size_t>(after)], child);
    }
  }
  if (pending) return;

  // A run of equal cells with rep: to the run's end, or to its last cell that must change.
  // rep repeats a character of one byte only.
  if (planner.caps_.Has(ParamCap::kRepeatChar) && !right && target.bytes == 1 &&
      planner.Writable(cell, target)) {
    PrepareRuns(row);
    const int end = same_end[static_cast<std::size_t>(col)];
    const int last_needed = LastNeededBefore({end, row}, erase);
    const TermStyle pen = SameLook(InPen(target, node.pen), target) ? node.pen : target.style;
    int counts[2] = {end - col, last_needed + 1 - col};
    if (counts[1] == counts[0]) counts[1] = 0;
    for (const int count : counts) {
      if (count < 2) continue;
      Node child = Child(index, pen);
      child.cost += static_cast<int>(
          planner.caps_.Length(ParamCap::kRepeatChar, static_cast<int>(target.ch), count));
      child.via = PlanStep::Kind::kRepeat;
      child.At(cell);
      child.count = static_cast<std::int16_t>(count);
      child.SetPlace({col + count, row});
      // Some emulators (libvterm) leave the cursor waiting at the margin after a repeat
      // that ends next to it: its place is taken as lost there.
      if (col + count >= planner.cols_ - 1) {
        child.place = Node::Place::kLost;
        const int after = NextNeeded({col + count, row}, erase);
        if (after == kScreenCols) {
          exits.push_back(Add(child));
          continue;
        }
        child.cost += static_cast<int>(planner.MoveCost(std::nullopt, {after, row}, pen));
        child.pen = planner.MovingStyle(pen);
        child.MoveAfter({after, row});
        child.place = Node::Place::kKnown;
        child.SetPlace({after, row});
      }
      Keep(at[static_cast<std::size_t>(child.col)], child);
    }
  }

  Erases(cell, index, at, exits);

  // Moving over cells that are right to the next one that is not.
  if (right && next < kScreenCols) {
    Node child = Child(index, node.pen);
    child.cost += static_cast<int>(planner.MoveCost(cell, {next, row}, node.pen));
    child.pen = planner.MovingStyle(node.pen);
    child.via = PlanStep::Kind::kMove;
    child.At({next, row});
    child.SetPlace({next, row});
    Keep(at[static_cast<std::size_t>(next)], child);
  }
}

// Erasing from a blank: the rest of the row (el), the rest of the screen (ed, where a clear
// is weighed), or the run of blanks (ech, then a move to the next cell that is not right).
void FramePlanner::Search::Erases(TermPosition cell, int index,
                                  std::array<std::vector<int>, kScreenCols + 1>& at,
                                  std::vector<int>& exits) {
  const int row = cell.row;
  const int col = cell.col;
  const Node node = nodes[static_cast<std::size_t>(index)];
  const TermCell& target = Target(cell);
  if (!IsBlank(target)) return;
  const std::int16_t bg = target.style.bg;
  const std::int16_t erase = Erase(node);
  // From a cell that must change, from where a row is entered cheaply, or from where a
  // write has left the cursor.
  const int tab = planner.caps_.tab_width();
  const bool needed_here = NextNeeded(cell, erase) == col;
  const bool after_write =
      node.has_step && !node.move_after &&
      (node.via == PlanStep::Kind::kPut || node.via == PlanStep::Kind::kRepeat);
  if (!needed_here && !after_write && col != 0 && (tab <= 0 || col % tab != 0)) return;
  // Nothing to gain in the row where no blank is to be made from here on in it; ed may
  // still gain in the rows below.
  const bool row_blanks =
      NeedsOf(row, erase).next_blank[static_cast<std::size_t>(col)] != kScreenCols;
  if (!row_blanks && !may_clear) return;
  PrepareRuns(row);
  const int run_end = blank_end[static_cast<std::size_t>(col)];
  const TerminalCaps& caps = planner.caps_;
  const bool bce = caps.erases_in_color();
  const bool line_ok = planner.cols_ == kScreenCols || !bce || bg < 0;
  const bool below_ok =
      may_clear &&
      (!bce || bg < 0 || (planner.cols_ == kScreenCols && planner.rows_ <= kScreenRows));
  // An erase is weighed only where it puts more cells right than it spoils.
  const int line_gain = GainFrom(cell, erase, bg);
  const bool line_worth = row_blanks && line_ok && line_gain > 0 && node.line_erase != bg;
  const bool below_worth =
      below_ok && node.below_erase != bg && line_gain + GainBelow(row, node.below_erase, bg) > 0;
  const int chars_gain =
      needed_here ? GainFrom(cell, erase, bg) - GainFrom({run_end, row}, erase, bg) : 0;
  const bool chars_worth = chars_gain > 2 && node.line_erase != bg;
  if (!line_worth && !below_worth && !chars_worth) return;
  for (const TermStyle& pen : ErasingPens(node.pen, cell, run_end, bg)) {
    if (caps.Has(Cap::kClearToEol) && line_worth) {
      Node child = Child(index, pen);
      child.cost += static_cast<int>(caps.Get(Cap::kClearToEol).size());
      child.via = PlanStep::Kind::kEraseLine;
      child.line_erase = bg;
      Keep(at[static_cast<std::size_t>(col)], child);
    }
    if (caps.Has(Cap::kClearToEos) && below_worth) {
      Node child = Child(index, pen);
      child.cost += static_cast<int>(caps.Get(Cap::kClearToEos).size());
      child.via = PlanStep::Kind::kEraseBelow;
      child.line_erase = bg;
      child.below_erase = bg;
      Keep(at[static_cast<std::size_t>(col)], child);
    }
    if (caps.Has(ParamCap::kEraseChars) && chars_worth) {
      Node child = Child(index, pen);
      child.cost += static_cast<int>(caps.Length(ParamCap::kEraseChars, run_end - col));
      child.via = PlanStep::Kind::kEraseChars;
      child.count = static_cast<std::int16_t>(run_end - col);
      const int after = NextNeeded({run_end, row}, erase);
      if (after == kScreenCols) {
        exits.push_back(Add(child));
        continue;
      }
      child.cost += static_cast<int>(planner.MoveCost(cell, {after, row}, pen));
      child.pen = planner.MovingStyle(pen);
      child.MoveAfter({after, row});
      child.SetPlace({after, row});
      Keep(at[static_cast<std::size_t>(after)], child);
    }
  }
}

void FramePlanner::Search::Row(int row, std::vector<int>& states) {
  const int first = static_cast<int>(nodes.size());
  std::array<std::vector<int>, kScreenCols + 1>& at = planner.columns_;
  for (std::vector<int>& column : at) column.clear();
  std::vector<int> exits;
  for (const int from : states) Seed(row, from, at, exits);
  for (int col = 0; col < kScreenCols; ++col) {
    // Erases add nodes at their own column: the list grows while it is gone through.
    for (std::size_t i = 0; i < at[static_cast<std::size_t>(col)].size(); ++i) {
      const int index = at[static_cast<std::size_t>(col)][i];
      if (!nodes[static_cast<std::size_t>(index)].needless) Step({col, row}, index, at, exits);
    }
  }
  for (const int index : at[kScreenCols]) {
    Node& node = nodes[static_cast<std::size_t>(index)];
    if (node.needless) continue;
    if (node.place == Node::Place::kPending) node.row = static_cast<std::int16_t>(row + 1);
    exits.push_back(index);
  }
  for (const int index : exits) nodes[static_cast<std::size_t>(index)].line_erase = kNoErase;
  states = std::move(exits);
  Prune(states);
  Compact(states, first);
}

// Keeps, of the nodes this row added (from `first` on), only those on the way to `states`,
// in their order (a parent comes before its children): the nodes of a frame are about
// those of its ways through the rows, not all those the rows weighed.
void FramePlanner::Search::Compact(std::vector<int>& states, int first) {
  std::vector<int>& index_of = planner.compact_index_;
  const auto start = static_cast<std::size_t>(first);
  index_of.assign(nodes.size() - start, -1);
  const auto slot = [&](int at) -> int& { return index_of[static_cast<std::size_t>(at) - start]; };
  for (const int kept_state : states) {
    for (int at = kept_state; at >= first && slot(at) < 0;
         at = nodes[static_cast<std::size_t>(at)].parent) {
      slot(at) = 0;
    }
  }
  int kept = first;
  for (int at = first; at < static_cast<int>(nodes.size()); ++at) {
    if (slot(at) < 0) continue;
    slot(at) = kept;
    Node& node = nodes[static_cast<std::size_t>(kept)];
    node = nodes[static_cast<std::size_t>(at)];
    if (node.parent >= first) node.parent = slot(node.parent);
    ++kept;
  }
  nodes.resize(static_cast<std::size_t>(kept));
  for (int& kept_state : states) {
    if (kept_state >= first) kept_state = slot(kept_state);
  }
}

// Of states alike in pen and erase, one that costs more than another and a move from
// anywhere to anywhere can never be the cheaper.
void FramePlanner::Search::Prune(std::vector<int>& states) const {
  const std::size_t far = planner.MoveToLength({kScreenCols - 1, kScreenRows - 1}) +
                          (planner.caps_.moves_in_standout() ? 0 : 64);
  struct Cheapest {
    TermStyle pen;
    std::int16_t below_erase;
    int cost;
  };
  std::vector<Cheapest> cheapest;
  const auto find = [&](const Node& node) {
    return std::find_if(cheapest.begin(), cheapest.end(), [&](const Cheapest& entry) {
      return entry.pen == node.pen && entry.below_erase == node.below_erase;
    });
  };
  for (const int index : states) {
    const Node& node = nodes[static_cast<std::size_t>(index)];
    const auto found = find(node);
    if (found == cheapest.end()) {
      cheapest.push_back({node.pen, node.below_erase, node.cost});
    } else {
      found->cost = std::min(found->cost, node.cost);
    }
  }
  std::erase_if(states, [&](int index) {
    const Node& node = nodes[static_cast<std::size_t>(index)];
    return node.cost > find(node)->cost + static_cast<int>(far);
  });
}

std::size_t FramePlanner::ShortestErase() {
  std::size_t shortest = std::numeric_limits<std::size_t>::max();
  if (caps_.Has(Cap::kClearToEol))
    shortest = std::min(shortest, caps_.Get(Cap::kClearToEol).size());
  if (caps_.Has(Cap::kClearToEos))
    shortest = std::min(shortest, caps_.Get(Cap::kClearToEos).size());
  if (caps_.Has(ParamCap::kEraseChars)) {
    shortest = std::min(shortest, caps_.Length(ParamCap::kEraseChars, 1));
  }
  return shortest;
}

// The shortest repeat of `ch` over 2 to `most` cells.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a character, then a count
std::size_t FramePlanner::ShortestRepeat(char32_t ch, int most) {
  std::size_t shortest = std::numeric_limits<std::size_t>::max();
  if (!caps_.Has(ParamCap::kRepeatChar)) return shortest;
  for (int count = 2; count <= most; ++count) {
    shortest = std::min(shortest, caps_.Length(ParamCap::kRepeatChar, static_cast<int>(ch), count));
  }
  return shortest;
}

// Every cell to change is on the cursor's row, from the cursor on without a gap, and looks
// right written in the pen as it is; the cursor is to be left at the run's end or moved
// back. Then writing the run is the search's answer: every cell must be written, each costs
// at least its bytes unless a repeat or an erase covers it, and neither can cost as little
// as the cells it would cover; any other start, pen or order adds bytes; and a move back
// from further right is never shorter than one from the run's end.
bool FramePlanner::PlanRunFromCursor(const TermState& state, const TermGoal& goal,
                                     std::vector<PlanStep>& steps) {
  if (!state.cursor || state.wrap_pending || !(goal.pen == state.pen)) return false;
  const TermPosition from = *state.cursor;
  const int row = from.row;
  if (row < 0 || row >= image_rows_ || from.col < 0 || from.col >= kScreenCols ||
      goal.cursor.row != row) {
    return false;
  }
  const TermImage& shown = *state.shown;
  const TermImage& target = *goal.target;
  const auto needed = [&](int col, int r) {
    const TermCell& cell = target[ImageIndex({col, r})];
    return !SameLook(shown[ImageIndex({col, r})], cell) && Writable({col, r}, cell);
  };
  int end = from.col;
  int blanks = 0;
  while (end < kScreenCols && needed(end, row)) {
    const TermCell& cell = target[ImageIndex({end, row})];
    if (!SameLook(InPen(cell, state.pen), cell)) return false;
    blanks += IsBlank(cell) ? 1 : 0;
    end += cell.width;
  }
  const int length = end - from.col;
  if (length == 0 || end >= kScreenCols || length >= kClearWorthWeighing || goal.cursor.col > end) {
    return false;
  }
  for (int col = 0; col < kScreenCols; ++col) {
    if ((col < from.col || col >= end) && needed(col, row)) return false;
  }
  for (int r = 0; r < image_rows_; ++r) {
    if (r == row || !(*goal.rows)[static_cast<std::size_t>(r)]) continue;
    for (int col = 0; col < kScreenCols; ++col) {
      if (needed(col, r)) return false;
    }
  }
  if (blanks > 0 && ShortestErase() <= static_cast<std::size_t>(blanks)) return false;
  for (int col = from.col; col < end; col += target[ImageIndex({col, row})].width) {
    const TermCell& cell = target[ImageIndex({col, row})];
    if (cell.bytes != 1) continue;
    int same = 1;
    while (col + same < kScreenCols && Drawable({col + same, row}) &&
           target[ImageIndex({col + same, row})] == cell) {
      ++same;
    }
    if (same >= 2 && ShortestRepeat(cell.ch, same) <= static_cast<std::size_t>(end - col)) {
      return false;
    }
  }
  for (int col = from.col; col < end; col += target[ImageIndex({col, row})].width) {
    steps.push_back({PlanStep::Kind::kPut, {col, row}, 0, {}});
  }
  return true;
}

// What was worked out of a row holds only while it stays the same, whether the plan that
// follows searches or not.
void FramePlanner::ForgetChangedRows(const TermState& state) {
  for (int row = 0; row < kScreenRows; ++row) {
    if (state.same_rows == nullptr || !(*state.same_rows)[static_cast<std::size_t>(row)]) {
      row_counts_[static_cast<std::size_t>(row)].ready = false;
    }
  }
}

std::vector<PlanStep> FramePlanner::Plan(const TermState& state, const TermGoal& goal) {
  ForgetChangedRows(state);
  std::vector<PlanStep> steps;
  if (PlanRunFromCursor(state, goal, steps)) return steps;
  return PlanBySearch(state, goal);
}

std::vector<PlanStep> FramePlanner::PlanBySearch(const TermState& state, const TermGoal& goal) {
  ++searches_;
  Search search(*this, state, goal);
  // A clear or an ed is weighed where many cells change, or cells on more than one row.
  int changing = 0;
  int changing_rows = 0;
  for (int row = 0; row < image_rows_; ++row) {
    if (!(*goal.rows)[static_cast<std::size_t>(row)]) continue;
    const int needed = search.CountsOf(row).needed;
    changing += needed;
    changing_rows += needed > 0 ? 1 : 0;
  }
  search.may_clear = !state.just_cleared && (changing >= kClearWorthWeighing || changing_rows >= 2);

  Node start;
  start.pen = state.pen;
  if (state.cursor) {
    start.SetPlace(*state.cursor);
  } else if (state.wrap_pending) {
    start.place = Node::Place::kPending;
    start.row = static_cast<std::int16_t>(state.wrap_to.row);
  } else {
    start.place = Node::Place::kLost;
  }
  std::vector<int> states{search.Add(start)};
  if (search.may_clear && caps_.Has(Cap::kClearScreen)) {
    // A clear in the background of any blank of the image.
    std::vector<std::int16_t> backgrounds;
    const auto add = [&](std::int16_t bg) {
      if (std::find(backgrounds.begin(), backgrounds.end(), bg) == backgrounds.end()) {
        backgrounds.push_back(bg);
      }
    };
    for (int row = 0; row < image_rows_; ++row) {
      const RowCounts& counts = search.CountsOf(row);
      for (int i = 0; i < counts.backgrounds; ++i)
        add(counts.blanks[static_cast<std::size_t>(i)].bg);
      if (!counts.many_backgrounds) continue;
      for (int col = 0; col < kScreenCols; ++col) {
        const TermCell& cell = (*goal.target)[ImageIndex({col, row})];
        if (IsBlank(cell)) add(cell.style.bg);
      }
    }
    const bool whole = cols_ == kScreenCols && rows_ <= kScreenRows;
    for (const std::int16_t bg : backgrounds) {
      if (caps_.erases_in_color() && !whole && bg >= 0) continue;
      if (search.GainBelow(-1, kNoErase, bg) <= 0) continue;
      for (const TermStyle& pen : search.ErasingPens(state.pen, {0, 0}, kScreenCols, bg)) {
        Node clear = search.Child(0, pen);
        clear.cost += static_cast<int>(caps_.Get(Cap::kClearScreen).size());
        clear.via = PlanStep::Kind::kClear;
        clear.place = Node::Place::kKnown;
        clear.row = clear.col = 0;
        clear.below_erase = bg;
        states.push_back(search.Add(clear));
      }
    }
  }
  for (int row = 0; row < image_rows_; ++row) {
    const bool wanted =
        (*goal.rows)[static_cast<std::size_t>(row)] || goal.cursor.row == row ||
        std::any_of(states.begin(), states.end(), [&](int index) {
          return search.nodes[static_cast<std::size_t>(index)].below_erase != kNoErase;
        });
    if (wanted) search.Row(row, states);
  }

  int best = -1;
  int best_cost = std::numeric_limits<int>::max();
  for (const int index : states) {
    const Node& node = search.nodes[static_cast<std::size_t>(index)];
    const std::optional<TermPosition> cursor =
        node.place == Node::Place::kKnown ? std::optional(node.Position()) : std::nullopt;
    const int cost =
        node.cost + static_cast<int>(MoveCost(cursor, goal.cursor, node.pen)) +
        static_cast<int>(
            PenCost(cursor && *cursor == goal.cursor ? node.pen : MovingStyle(node.pen), goal.pen));
    if (cost < best_cost) {
      best_cost = cost;
      best = index;
    }
  }
  std::vector<PlanStep> steps;
  for (int index = best; index >= 0; index = search.nodes[static_cast<std::size_t>(index)].parent) {
    const Node& node = search.nodes[static_cast<std::size_t>(index)];
    if (node.move_after) {
      steps.push_back({PlanStep::Kind::kMove, {node.to_col, node.to_row}, 0, {}});
    }
    if (node.has_step) {
      steps.push_back({node.via, {node.at_col, node.at_row}, node.count, {}});
    }
    if (node.pen_change) steps.push_back({PlanStep::Kind::kPen, {}, 0, node.via_pen});
  }
  std::reverse(steps.begin(), steps.end());
  return steps;
}

}  // namespace dataentry
