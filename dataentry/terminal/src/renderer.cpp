#include "dataentry/terminal/renderer.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <type_traits>

#include "dataentry/terminal/attribute_sequence.h"
#include "dataentry/terminal/terminal_caps.h"

namespace dataentry {

namespace {

int Index(TermPosition at) { return (at.row * kScreenCols) + at.col; }

}  // namespace

Renderer::Renderer(const TerminalCaps& caps, StyleAbilities abilities)
    : caps_(caps), abilities_(abilities), styles_(abilities), planner_(caps) {}

void Renderer::SetTerminalSize(int cols, int rows) {
  if (cols == cols_ && rows == rows_) return;
  cols_ = cols;
  rows_ = rows;
  planner_.SetSize(cols_, rows_, ImageRows());
  Forget();
}

void Renderer::Forget() {
  forgotten_ = true;
  pen_.reset();
  cursor_.reset();
  wrap_pending_ = false;
}

void Renderer::Render(const ScreenModel& model, std::string& out) {
  // Once the model's cluster indices may name other texts, a cell that is unchanged as bytes
  // may show another text: every row is looked at again, and no cluster the terminal shows
  // is taken as known.
  const bool renumbered = model.ClusterEpoch() != cluster_epoch_;
  if (renumbered) {
    cluster_epoch_ = model.ClusterEpoch();
    ForgetClusters();
  }
  // Only the rows of the model that changed since the last render can differ from what the
  // terminal shows; the others are not looked at again.
  // Cells are compared as bytes: a row is one memcmp.
  static_assert(std::has_unique_object_representations_v<Cell>);
  std::array<bool, kScreenRows> changed{};
  for (int row = 0; row < ImageRows(); ++row) {
    const Cell* cells = &model.At(PlaceOf({0, row}));
    Cell* drawn = &drawn_model_[Index({0, row})];
    const bool whole = forgotten_ || renumbered;
    if (!whole && std::memcmp(cells, drawn, sizeof(Cell) * kScreenCols) == 0) continue;
    changed[row] = true;
    // Only the cells that changed, and their neighbours (a right half shows the character
    // left of it), can show otherwise.
    int first = 0;
    int end = kScreenCols;
    if (!whole) {
      const auto same = [](const Cell& a, const Cell& b) {
        return std::memcmp(&a, &b, sizeof(Cell)) == 0;
      };
      while (same(cells[first], drawn[first])) ++first;
      while (same(cells[end - 1], drawn[end - 1])) --end;
      first = std::max(first - 1, 0);
      end = std::min(end + 1, kScreenCols);
    }
    std::memcpy(drawn, cells, sizeof(Cell) * kScreenCols);
    for (int col = first; col < end; ++col) {
      target_[Index({col, row})] = CellOf(model, PlaceOf({col, row}), styles_);
    }
  }
  const bool repainted = forgotten_;
  if (forgotten_) Repaint(target_, out);
  // The rows neither the model nor the last frame's steps changed.
  std::array<bool, kScreenRows> same{};
  for (int row = 0; row < kScreenRows; ++row) {
    same[static_cast<std::size_t>(row)] =
        !changed[static_cast<std::size_t>(row)] && !touched_[static_cast<std::size_t>(row)];
  }
  touched_.fill(false);
  const TermPosition cursor = TermPositionOf(model.Cursor());
  const TermState state{&sent_,    cursor_, wrap_pending_, wrap_to_, pen_.value_or(TermStyle{}),
                        repainted, &same};
  const TermGoal goal{&target_, &changed, cursor,
                      StyleOf(model.TextColor(), model.Background(), abilities_)};
  for (const PlanStep& step : planner_.Plan(state, goal)) Carry(step, model, out);
  MoveTo(cursor, out);
  PenToCurrent(model, out);
}

void Renderer::Carry(const PlanStep& step, const ScreenModel& model, std::string& out) {
  const TermPosition at = cursor_ ? *cursor_ : TermPosition{0, wrap_to_.row};
  switch (step.kind) {
    case PlanStep::Kind::kMove: MoveTo(step.at, out); break;
    case PlanStep::Kind::kPen:
      out += Attributes(step.pen);
      pen_ = step.pen;
      break;
    case PlanStep::Kind::kPut: WriteCell(step.at, target_[Index(step.at)], model, out); break;
    case PlanStep::Kind::kRepeat: {
      TermCell repeated = target_[Index(step.at)];
      out += caps_.Format(ParamCap::kRepeatChar, static_cast<int>(repeated.ch), step.count);
      repeated.style = pen_.value_or(TermStyle{});
      Overwritten(step.at, step.count);
      touched_[static_cast<std::size_t>(step.at.row)] = true;
      for (int c = step.at.col; c < step.at.col + step.count; ++c) {
        sent_[Index({c, step.at.row})] = repeated;
      }
      Advance(step.count);
      // Some emulators (libvterm) leave the cursor waiting at the margin after a repeat
      // that ends next to it: the next move there is an absolute one.
      if (cursor_ && cursor_->col >= cols_ - 1) cursor_.reset();
      wrap_pending_ = false;
      break;
    }
    case PlanStep::Kind::kEraseLine:
      out += caps_.Get(Cap::kClearToEol);
      Erased(at, kScreenCols - at.col);
      break;
    case PlanStep::Kind::kEraseChars:
      out += caps_.Format(ParamCap::kEraseChars, step.count);
      Erased(at, step.count);
      break;
    case PlanStep::Kind::kEraseBelow:
      out += caps_.Get(Cap::kClearToEos);
      Erased(at, kScreenCols - at.col);
      for (int r = at.row + 1; r < ImageRows(); ++r) Erased({0, r}, kScreenCols);
      break;
    case PlanStep::Kind::kClear:
      out += caps_.Get(Cap::kClearScreen);
      for (int r = 0; r < ImageRows(); ++r) Erased({0, r}, kScreenCols);
      cursor_ = TermPosition{};
      wrap_pending_ = false;
      break;
  }
}

// Without bce an erase leaves the terminal's default background.
void Renderer::Erased(TermPosition from, int count) {
  TermStyle erased;
  if (caps_.erases_in_color()) erased.bg = pen_.value_or(TermStyle{}).bg;
  Overwritten(from, count);
  touched_[static_cast<std::size_t>(from.row)] = true;
  for (int c = from.col; c < std::min(from.col + count, kScreenCols); ++c)
    sent_[Index({c, from.row})] = TermCell{' ', erased};
}

// Terminals differ in what a write or an erase over one half of a wide character leaves in
// its other half (a blank, in one colour or another, or the half still standing): that half
// is taken as unknown, to be written again where the image needs it.
void Renderer::Overwritten(TermPosition from, int count) {
  const int end = std::min(from.col + count, kScreenCols);
  if (count <= 0 || from.col >= end) return;
  if (from.col > 0 && sent_[Index(from)].width == 0) {
    sent_[Index({from.col - 1, from.row})] = kUnknownCell;
  }
  if (end < kScreenCols && sent_[Index({end - 1, from.row})].width == 2) {
    sent_[Index({end, from.row})] = kUnknownCell;
  }
}

// The cells of clusters, and the right halves of those that are wide, as unknown.
void Renderer::ForgetClusters() {
  touched_.fill(true);
  for (int i = 0; i < kScreenCols * kScreenRows; ++i) {
    if (!sent_[i].cluster) continue;
    if (sent_[i].width == 2 && i % kScreenCols < kScreenCols - 1) sent_[i + 1] = kUnknownCell;
    sent_[i] = kUnknownCell;
  }
}

// The next character typed is most likely written in the current colours.
void Renderer::PenToCurrent(const ScreenModel& model, std::string& out) {
  const TermStyle current = StyleOf(model.TextColor(), model.Background(), abilities_);
  out += Attributes(current);
  pen_ = current;
}

void Renderer::Print(const ScreenModel& model, int rows, std::string& out) {
  rows = std::clamp(rows, 1, kScreenRows);
  // Nothing is known of the normal screen; the cells are written as the live screen's are.
  // The live image is worked out afresh after a print: the print works its image out there.
  Forget();
  TermImage& target = target_;
  bool wrapped = false;
  int col = 0;  // where the last row left the cursor, when it is known
  for (int row = 0; row < rows; ++row) {
    if (row > 0 && !wrapped) {
      // A line scrolled in takes the pen's background with bce: none beyond the image (only
      // a reset gives the default background back).
      TermStyle breaking = planner_.MovingStyle(pen_.value_or(TermStyle{}));
      if (caps_.erases_in_color() && cols_ > kScreenCols && breaking.bg >= 0) breaking = {};
      out += Attributes(breaking);
      pen_ = breaking;
      out += "\r\n";
    }
    for (int c = 0; c < kScreenCols; ++c) {
      target[Index({c, row})] = CellOf(model, PlaceOf({c, row}), styles_);
    }
    col = PrintRow(row, target, model, row == rows - 1, wrapped, out);
    wrapped = col == kScreenCols && planner_.WrapsAtOnce();
  }
  // After the image's last column the cursor may wait at the margin: cr takes it back.
  const bool known = col < kScreenCols;
  TermPosition to = TermPositionOf(model.Cursor());
  to.row = std::min(to.row, rows - 1);
  TermStyle after = pen_.value_or(TermStyle{});
  std::string move = known ? std::string() : std::string("\r");
  move += RelativeCursorMove(caps_, TermPosition{known ? col : 0, rows - 1}, to);
  out += MoveBytes(move, &after);
  if (pen_) pen_ = after;
  PenToCurrent(model, out);
  // What was printed is not the live image: a render after this starts afresh.
  Forget();
}

// Writes the cells from column 1 (they are forgotten again after the print), the run of
// blanks of one background that ends the row cleared where that is shorter; gives the
// column after the last one written or cleared.
int Renderer::PrintRow(int row, const TermImage& target, const ScreenModel& model, bool last,
                       bool after_wrap, std::string& out) {
  const TermCell& end = target[Index({kScreenCols - 1, row})];
  int tail = kScreenCols;
  if (IsBlank(end)) {
    tail = kScreenCols - 1;
    while (tail > 0 && IsBlank(target[Index({tail - 1, row})]) &&
           target[Index({tail - 1, row})].style.bg == end.style.bg) {
      --tail;
    }
  }
  // After a wrap some terminals still wait at the margin of the row above: a character
  // written goes to the new line on every terminal, a clear does not.
  if (after_wrap) tail = std::max(tail, 1);
  // The last row's last cell is not written where that scrolls the screen.
  const int writable = last && planner_.WrapsAtOnce() ? kScreenCols - 1 : kScreenCols;
  // A wide character is written with its right half (CellOf makes a right half only
  // beside one); one whose right half would be that last cell is left out.
  const int written_end = std::min(tail, writable);
  int written = 0;
  while (written < written_end) {
    const TermCell& cell = target[Index({written, row})];
    if (written + cell.width > written_end) break;
    PutCell(cell, model, out);
    written += std::max<int>(cell.width, 1);
  }
  if (tail == kScreenCols) return written;
  const std::string erase = EraseBytes({tail, row}, kScreenCols - tail, end.style.bg);
  const TermStyle erasing = ErasingStyle(end.style.bg);
  if (!erase.empty() &&
      (writable < kScreenCols ||
       Attributes(erasing).size() + erase.size() <
           Attributes(StyleFor(end)).size() + static_cast<std::size_t>(kScreenCols - tail))) {
    out += Attributes(erasing);
    pen_ = erasing;
    out += erase;
    return tail;
  }
  for (int c = tail; c < writable; ++c) PutCell(target[Index({c, row})], model, out);
  return writable;
}

int Renderer::ImageRows() const { return std::min(rows_, kScreenRows); }

// Clears the terminal, in the most common background of the blanks where the clearing
// takes the current background and reaches no cell outside the image.
void Renderer::Repaint(const TermImage& target, std::string& out) {
  TermStyle clear_style;
  if (caps_.erases_in_color() && cols_ == kScreenCols && rows_ <= kScreenRows) {
    std::map<std::int16_t, int> blanks;
    for (int i = 0; i < ImageRows() * kScreenCols; ++i) {
      if (IsBlank(target[i])) ++blanks[target[i].style.bg];
    }
    int most = 0;
    for (const auto& [bg, count] : blanks) {
      if (count > most) {
        most = count;
        clear_style.bg = bg;
      }
    }
  }
  out += AttributeSequence(caps_, pen_, clear_style);
  pen_ = clear_style;
  out += caps_.Get(Cap::kClearScreen);
  cursor_ = TermPosition{};
  wrap_pending_ = false;
  TermStyle erased;
  if (caps_.erases_in_color()) erased.bg = clear_style.bg;
  sent_.fill(TermCell{' ', erased});
  touched_.fill(true);
  forgotten_ = false;
}

// Without bce the cleared cells take the terminal's default background, so only blanks of
// that background are cleared there; el is used beyond the image only where it leaves the
// terminal's default background behind.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a count, then a background
std::string Renderer::EraseBytes(TermPosition from, int count, std::int16_t bg) const {
  const bool bce = caps_.erases_in_color();
  if (!bce && bg >= 0) return {};
  const bool to_end = from.col + count == kScreenCols;
  if (to_end && caps_.Has(Cap::kClearToEol) && (cols_ == kScreenCols || !bce || bg < 0)) {
    return caps_.Get(Cap::kClearToEol);
  }
  if (caps_.Has(ParamCap::kEraseChars)) return caps_.Format(ParamCap::kEraseChars, count);
  return {};
}

TermStyle Renderer::ErasingStyle(std::int16_t bg) const {
  TermStyle erasing = pen_.value_or(TermStyle{});
  erasing.blink = erasing.reverse = false;
  erasing.bg = caps_.erases_in_color() ? bg : std::int16_t{-1};
  return erasing;
}

// A print is forgotten once it is done: what the terminal shows is not kept for it.
void Renderer::PutCell(const TermCell& cell, const ScreenModel& model, std::string& out) {
  if (!pen_ || !(cell.style == *pen_)) {
    const TermStyle style = StyleFor(cell);
    if (!pen_ || !(style == *pen_)) {
      out += Attributes(style);
      pen_ = style;
    }
  }
  AppendText(cell, model, out);
}

void Renderer::WriteCell(TermPosition at, const TermCell& cell, const ScreenModel& model,
                         std::string& out) {
  AppendText(cell, model, out);
  Overwritten(at, cell.width);
  touched_[static_cast<std::size_t>(at.row)] = true;
  TermCell written = cell;
  written.style = pen_.value_or(TermStyle{});
  sent_[Index(at)] = written;
  if (cell.width == 2) sent_[Index({at.col + 1, at.row})] = TermCell{U' ', written.style, 0, 0};
  Advance(cell.width);
}

TermStyle Renderer::StyleFor(const TermCell& cell) const {
  if (!pen_ || !IsBlank(cell)) return cell.style;
  TermStyle kept = *pen_;
  kept.reverse = false;
  kept.bg = cell.style.bg;
  if (kept == *pen_) return kept;
  if (cell.style == *pen_) return cell.style;
  const std::size_t keeping = AttributeSequence(caps_, pen_, kept).size();
  return keeping <= AttributeSequence(caps_, pen_, cell.style).size() ? kept : cell.style;
}

std::string Renderer::Attributes(const TermStyle& to) const {
  return AttributeSequence(caps_, pen_, to);
}

std::string Renderer::MoveBytes(TermPosition to, TermStyle* plain) const {
  if (cursor_ && *cursor_ == to) return {};
  return MoveBytes(CursorMove(caps_, cursor_, to), plain);
}

std::string Renderer::MoveBytes(const std::string& move, TermStyle* plain) const {
  if (move.empty()) return {};
  if (!pen_ || planner_.MovingStyle(*pen_) == *pen_) return move;
  *plain = planner_.MovingStyle(*pen_);
  return AttributeSequence(caps_, pen_, *plain) + move;
}

void Renderer::MoveTo(TermPosition to, std::string& out) {
  TermStyle after = pen_.value_or(TermStyle{});
  const std::string move = MoveBytes(to, &after);
  if (move.empty()) return;
  out += move;
  if (pen_) pen_ = after;
  cursor_ = to;
  wrap_pending_ = false;
}

void Renderer::Advance(int count) {
  if (wrap_pending_) {  // that character went to the start of the next row
    cursor_ = wrap_to_;
    wrap_pending_ = false;
  }
  if (!cursor_) return;
  cursor_->col += count;
  if (cursor_->col < cols_) return;
  // After the terminal's last column the cursor waits at the margin or has wrapped: where
  // exactly depends on the terminal, so the next move is an absolute one. With automatic
  // margins, though, the next character written goes to the start of the next row.
  if (caps_.auto_margins() && cols_ == kScreenCols && cursor_->row + 1 < rows_) {
    wrap_pending_ = true;
    wrap_to_ = TermPosition{0, cursor_->row + 1};
  }
  cursor_.reset();
}

}  // namespace dataentry
