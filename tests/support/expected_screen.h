#pragma once
// A screen as a test expects it, built from texts at a column and row, and the checks of a
// MemoryConsole's screen against it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "dataentry/console/memory_console.h"

namespace test {

class ExpectedScreen {
 public:
  ExpectedScreen& At(dataentry::Place at, std::string_view text) {
    placed_.push_back({at, std::string(text)});
    return *this;
  }

  struct Placed {
    dataentry::Place at;
    std::string text;
  };
  const std::vector<Placed>& PlacedTexts() const { return placed_; }

 private:
  std::vector<Placed> placed_;
};

// Each text placed on the expected screen stands at its place on the console's; the rest of
// the screen is not looked at.
inline void ExpectPlacedTexts(const dataentry::MemoryConsole& console,
                              const ExpectedScreen& expected) {
  for (const ExpectedScreen::Placed& placed : expected.PlacedTexts()) {
    EXPECT_EQ(console.Text(placed.at, static_cast<int>(placed.text.size())), placed.text)
        << "column " << placed.at.col << ", row " << placed.at.row;
  }
}

}  // namespace test
