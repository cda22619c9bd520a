#include "dataentry/console/screen_model.h"

#include <algorithm>

namespace dataentry {

ScreenModel::ScreenModel() { Clear(); }

void ScreenModel::Clear() {
  cells_.fill(Cell{' ', fore_, back_});
  cursor_ = Place{1, 1};
  ++version_;
}

void ScreenModel::MoveCursor(Place to) {
  if (to.col < 1 || to.col > kScreenCols || to.row < 1 || to.row > kScreenRows) return;
  cursor_ = to;
  ++version_;
}

void ScreenModel::ClearLineRest() {
  for (int c = cursor_.col; c <= kScreenCols; ++c) {
    cells_[Index({c, cursor_.row})] = Cell{' ', fore_, back_};
  }
  ++version_;
}

void ScreenModel::WriteText(std::string_view text) {
  for (char ch : text) PutChar(ch);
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

std::string ScreenModel::RowText(int row) const {
  std::string text;
  text.reserve(kScreenCols);
  for (int c = 1; c <= kScreenCols; ++c) text.push_back(At({c, row}).ch);
  return text;
}

void ScreenModel::PutChar(char ch) {
  if (ch == '\b') {  // moves left without touching the screen; nothing at column 1
    if (cursor_.col > 1) --cursor_.col;
    return;
  }
  cells_[Index(cursor_)] = Cell{ch, fore_, back_};
  if (cursor_.col < kScreenCols) {
    ++cursor_.col;
    return;
  }
  WriteNewLine();  // past column 80: column 1 of the next row, scrolling at the bottom
}

void ScreenModel::ScrollUp() {
  std::copy(cells_.begin() + kScreenCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kScreenCols, cells_.end(), Cell{' ', fore_, back_});
}

}  // namespace dataentry
