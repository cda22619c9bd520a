#pragma once
// A screen as a test expects it, built from texts at a column and row, and the checks of a
// MemoryConsole's screen against it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dataentry/console/memory_console.h"
#include "dataentry/console/screen_model.h"

namespace ui::test {

class ExpectedScreen {
 public:
  ExpectedScreen() { rows_.fill(std::string(kScreenCols, ' ')); }
  ExpectedScreen& Place(int col, int row, std::string_view text) {
    rows_[row - 1].replace(col - 1, text.size(), text);
    placed_.push_back({col, row, std::string(text)});
    return *this;
  }
  const std::string& Row(int row) const { return rows_[row - 1]; }

  struct Placed {
    int col;
    int row;
    std::string text;
  };
  const std::vector<Placed>& PlacedTexts() const { return placed_; }

 private:
  std::array<std::string, kScreenRows> rows_;
  std::vector<Placed> placed_;
};

// Every row of the console's screen is the expected screen's.
inline void ExpectScreen(const MemoryConsole& console, const ExpectedScreen& expected) {
  for (int row = 1; row <= kScreenRows; ++row) {
    EXPECT_EQ(console.Row(row), expected.Row(row)) << "row " << row;
  }
}

// Each text placed on the expected screen stands at its place on the console's; the rest of
// the screen is not looked at.
inline void ExpectPlacedTexts(const MemoryConsole& console, const ExpectedScreen& expected) {
  for (const ExpectedScreen::Placed& placed : expected.PlacedTexts()) {
    EXPECT_EQ(console.Text(placed.col, placed.row, static_cast<int>(placed.text.size())),
              placed.text)
        << "column " << placed.col << ", row " << placed.row;
  }
}

}  // namespace ui::test
