/*
 * Keeps a text screen in memory: writing and clearing fill cells with the current colours, and the
 * cursor counts columns and rows from 1. Each change raises `version_`, though it may rise more
 * than once per call or when no cell differs.
 */
#include "dataentry/console/screen_model.h"

#include <algorithm>

namespace dataentry {

ScreenModel::ScreenModel() { Clear(); }

void ScreenModel::Clear() {
  cells_.fill(Cell{' ', fore_, back_});
  col_ = 1;
  row_ = 1;
  ++version_;
}

void ScreenModel::MoveCursor(int col, int row) {
  // A position off the screen is ignored whole: cursor and version stay as they were.
  if (col < 1 || col > kScreenCols || row < 1 || row > kScreenRows) return;
  col_ = col;
  row_ = row;
  ++version_;
}

void ScreenModel::ClearLineRest() {
  for (int c = col_; c <= kScreenCols; ++c) cells_[Index(c, row_)] = Cell{' ', fore_, back_};
  ++version_;
}

void ScreenModel::WriteText(std::string_view text) {
  for (char ch : text) PutChar(ch);
  ++version_;
}

void ScreenModel::WriteNewLine() {
  col_ = 1;
  if (row_ == kScreenRows) {
    ScrollUp();
  } else {
    ++row_;
  }
  ++version_;
}

std::string ScreenModel::RowText(int row) const {
  std::string text;
  text.reserve(kScreenCols);
  for (int c = 1; c <= kScreenCols; ++c) text.push_back(At(c, row).ch);
  return text;
}

void ScreenModel::PutChar(char ch) {
  if (ch == '\b') {  // moves left without touching the screen; nothing at column 1
    if (col_ > 1) --col_;
    return;
  }
  cells_[Index(col_, row_)] = Cell{ch, fore_, back_};
  if (col_ < kScreenCols) {
    ++col_;
    return;
  }
  // Filling the last cell of the bottom row therefore scrolls at once, without waiting for another
  // character.
  WriteNewLine();  // past column 80: column 1 of the next row, scrolling at the bottom
}

void ScreenModel::ScrollUp() {
  // The ranges overlap, which std::copy allows here because the destination starts before the
  // source.
  std::copy(cells_.begin() + kScreenCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kScreenCols, cells_.end(), Cell{' ', fore_, back_});
}

}  // namespace dataentry
