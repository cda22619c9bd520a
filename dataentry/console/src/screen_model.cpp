#include "dataentry/console/screen_model.h"

#include <algorithm>

#include "dataentry/console/unicode.h"
#include "dataentry/text/utf8.h"

namespace dataentry {

namespace {

// The clusters kept before those no cell shows any more are let go.
constexpr std::size_t kClustersKept = 4096;

// What a joining code point with no character before it in the text is shown on.
constexpr char32_t kLoneJoinerBase = U'\u00A0';

}  // namespace

ScreenModel::ScreenModel() { Clear(); }

void ScreenModel::Clear() {
  cells_.fill(Cell{U' ', fore_, back_});
  cursor_ = Place{1, 1};
  if (!clusters_.empty()) {
    clusters_.clear();
    ++cluster_epoch_;
  }
  ++version_;
}

void ScreenModel::MoveCursor(Place to) {
  if (to.col < 1 || to.col > kScreenCols || to.row < 1 || to.row > kScreenRows) return;
  cursor_ = to;
  ++version_;
}

void ScreenModel::ClearLineRest() {
  SplitWide(cursor_);
  for (int c = cursor_.col; c <= kScreenCols; ++c) {
    cells_[Index({c, cursor_.row})] = Cell{U' ', fore_, back_};
  }
  ++version_;
}

void ScreenModel::WriteText(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '\b') {  // moves left without touching the screen; nothing at column 1
      if (cursor_.col > 1) --cursor_.col;
      ++at;
      continue;
    }
    // A broken form of UTF-8 is a U+FFFD for each of its bytes.
    const Utf8Character first = FirstUtf8Character(text.substr(at));
    const std::size_t length = first.valid ? first.length : 1;
    at += length;
    char32_t ch = first.valid ? first.code_point : U'\uFFFD';
    std::size_t joined_from = at;
    if (JoinsCharacter(ch)) {  // nothing before it to join: shown on a no-break space
      ch = kLoneJoinerBase;
      joined_from -= length;
    }
    // The code points that join it, as many as the cell keeps.
    const std::size_t base_length = Utf8Length(ch);
    std::size_t kept = at - joined_from;
    while (at < text.size() && static_cast<unsigned char>(text[at]) >= 0x80) {
      const Utf8Character next = FirstUtf8Character(text.substr(at));
      if (!next.valid || !JoinsCharacter(next.code_point)) break;
      at += next.length;
      if (base_length + (at - joined_from) <= kCellTextCap) kept = at - joined_from;
    }
    PutCell(ch, text.substr(joined_from, kept), std::max(CharacterColumns(ch), 1));
  }
  ++version_;
}

void ScreenModel::WriteNewLine() {
  cursor_.col = 1;
  if (cursor_.row == kScreenRows) {
    ScrollUp();
  } else {
    ++cursor_.row;
  }
  ++version_;
}

std::string ScreenModel::CellText(const Cell& cell) const {
  if (cell.width == 0) return {};
  if (cell.cluster) return ClusterText(cell.ch);
  std::string text;
  AppendUtf8(text, cell.ch);
  return text;
}

std::string ScreenModel::RowText(int row) const {
  std::string text;
  text.reserve(kScreenCols);
  for (int c = 1; c <= kScreenCols; ++c) {
    const Cell& cell = At({c, row});
    if (cell.width == 1 && !cell.cluster && cell.ch < 0x80) {
      text.push_back(static_cast<char>(cell.ch));
    } else {
      text += CellText(cell);
    }
  }
  return text;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the character, then what joins it
void ScreenModel::PutCell(char32_t ch, std::string_view joined, int width) {
  if (width == 2 && cursor_.col == kScreenCols) {  // no room for both halves: a blank
    SplitWide(cursor_);
    cells_[Index(cursor_)] = Cell{U' ', fore_, back_};
    WriteNewLine();
  }
  SplitWide(cursor_);
  Cell cell{ch, fore_, back_, static_cast<std::uint8_t>(width), false};
  if (!joined.empty()) {
    std::string text;
    AppendUtf8(text, ch);
    text += joined;
    cell.ch = ClusterOf(text);
    cell.cluster = true;
  }
  cells_[Index(cursor_)] = cell;
  if (width == 2) {
    const Place right{cursor_.col + 1, cursor_.row};
    SplitWide(right);
    cells_[Index(right)] = Cell{U' ', fore_, back_, 0, false};
  }
  if (cursor_.col + width <= kScreenCols) {
    cursor_.col += width;
    return;
  }
  WriteNewLine();  // past column 80: column 1 of the next row, scrolling at the bottom
}

// The half of a wide character that is not at `at` becomes a blank in its colours.
void ScreenModel::SplitWide(Place at) {
  const Cell& cell = cells_[Index(at)];
  Place other = at;
  if (cell.width == 2 && at.col < kScreenCols) {
    other.col = at.col + 1;
  } else if (cell.width == 0 && at.col > 1) {
    other.col = at.col - 1;
  } else {
    return;
  }
  Cell& half = cells_[Index(other)];
  half = Cell{U' ', half.fore, half.back};
}

std::uint32_t ScreenModel::ClusterOf(std::string_view text) {
  const auto found = std::find(clusters_.begin(), clusters_.end(), text);
  if (found != clusters_.end()) return static_cast<std::uint32_t>(found - clusters_.begin());
  if (clusters_.size() >= kClustersKept) {
    // Only the clusters that cells show are kept, under new indices.
    std::vector<std::string> kept;
    for (Cell& cell : cells_) {
      if (!cell.cluster) continue;
      const std::string& shown = clusters_[cell.ch];
      const auto same = std::find(kept.begin(), kept.end(), shown);
      cell.ch = static_cast<char32_t>(same - kept.begin());
      if (same == kept.end()) kept.push_back(shown);
    }
    clusters_ = std::move(kept);
    ++cluster_epoch_;
  }
  clusters_.emplace_back(text);
  return static_cast<std::uint32_t>(clusters_.size() - 1);
}

void ScreenModel::ScrollUp() {
  std::copy(cells_.begin() + kScreenCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kScreenCols, cells_.end(), Cell{U' ', fore_, back_});
}

}  // namespace dataentry
