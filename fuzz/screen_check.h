#pragma once
// What every screen image must hold, whatever was written to it: a wide character's two
// halves side by side and never split by column 80, every cell's text well-formed UTF-8 of
// at most kCellTextCap bytes that takes the cell's own columns, every row 80 columns.
#include <string>
#include <string_view>

#include "dataentry/console/memory_console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/screen_model.h"
#include "dataentry/console/unicode.h"
#include "dataentry/text/utf8.h"
#include "fuzz_input.h"

namespace fuzz {

inline bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const dataentry::Utf8Character c = dataentry::FirstUtf8Character(text);
    if (!c.valid) return false;
    text.remove_prefix(c.length);
  }
  return true;
}

inline void CheckScreen(const dataentry::ScreenModel& screen) {
  using dataentry::kScreenCols;
  const dataentry::Place cursor = screen.Cursor();
  Check(cursor.col >= 1 && cursor.col <= kScreenCols && cursor.row >= 1 &&
        cursor.row <= dataentry::kScreenRows);
  for (int row = 1; row <= dataentry::kScreenRows; ++row) {
    bool ascii_row = true;  // 80 ASCII bytes: 80 columns
    for (int col = 1; col <= kScreenCols; ++col) {
      const dataentry::Cell& cell = screen.At({col, row});
      if (cell.width == 1 && !cell.cluster && cell.ch < 0x80) continue;  // an ASCII byte
      ascii_row = false;
      const std::string text = screen.CellText(cell);
      switch (cell.width) {
        case 2: Check(col < kScreenCols && screen.At({col + 1, row}).width == 0); break;
        case 0:
          Check(col > 1 && screen.At({col - 1, row}).width == 2);
          Check(text.empty());
          continue;
        case 1: break;
        default: Check(false);
      }
      Check(IsUtf8(text));
      Check(text.size() <= dataentry::kCellTextCap);
      Check(dataentry::TextColumns(text) == cell.width);
    }
    if (!ascii_row) Check(dataentry::TextColumns(screen.RowText(row)) == kScreenCols);
  }
}

// Runs a field's `edit` on the keys queued; false when they ran out before the field ended.
// An edit that ends leaves the screen whole and says where to go next.
template <typename Edit>
bool RunField(const dataentry::MemoryConsole& console, Edit edit) {
  dataentry::FieldNo = 5;
  try {
    edit();
  } catch (const dataentry::KeysExhausted&) {
    return false;
  }
  CheckScreen(console.Screen());
  Check(dataentry::FieldNo != 5);
  return true;
}

}  // namespace fuzz
