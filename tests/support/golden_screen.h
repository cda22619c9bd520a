#pragma once
// Golden screens: the characters of the 25 rows of 80 columns a screen must show, kept in
// tests/screens/<name>.txt and shared by the unit tests (a MemoryConsole's model) and the
// end-to-end tests (the emulated terminal). A golden file is written once from the model
// and checked by eye; a test that differs from it is a fault to mend, not a file to redo.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace test {

inline constexpr int kGoldenRows = 25;
inline constexpr int kGoldenCols = 80;
using ScreenRows = std::array<std::string, kGoldenRows>;

std::filesystem::path GoldenScreenPath(std::string_view name);

// Reads tests/screens/<name>.txt; fails, saying why, unless it is 25 lines of UTF-8 of
// exactly 80 columns each, as the screen counts them (a wide character takes two).
::testing::AssertionResult ReadGoldenScreen(std::string_view name, ScreenRows& rows);
// The same of a golden file anywhere (a test's own).
::testing::AssertionResult ReadGoldenFile(const std::filesystem::path& path, ScreenRows& rows);

// The rows of anything with Row(int) (MemoryConsole, the e2e EmulatedScreen) or
// RowText(int) (ScreenModel), rows counted from 1.
template <class Screen>
ScreenRows RowsOf(const Screen& screen) {
  ScreenRows rows;
  for (int row = 1; row <= kGoldenRows; ++row) {
    if constexpr (requires { screen.Row(row); }) {
      rows[row - 1] = screen.Row(row);
    } else {
      rows[row - 1] = screen.RowText(row);
    }
  }
  return rows;
}

// Both screens side by side, one numbered line a row, the rows that differ marked "*"; a
// row of fewer than 80 columns is filled up with blanks, so that the screens line up.
std::string SideBySide(const ScreenRows& expected, const ScreenRows& actual);

// Success when the rows are those of the golden file; otherwise the failure shows the two
// side by side.
::testing::AssertionResult MatchesGoldenRows(const ScreenRows& actual, std::string_view name);
::testing::AssertionResult MatchesGoldenFile(const ScreenRows& actual,
                                             const std::filesystem::path& path);

template <class Screen>
::testing::AssertionResult MatchesGoldenScreen(const Screen& screen, std::string_view name) {
  return MatchesGoldenRows(RowsOf(screen), name);
}

}  // namespace test
