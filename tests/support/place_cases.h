#pragma once
// Places given to the Place forms of the screen writers, on the screen and off it, and the
// screen a writer leaves, to hold its Place form against its (col, row) form.
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dataentry/console/console.h"
#include "dataentry/console/memory_console.h"
#include "dataentry/console/place.h"

namespace test {

// A place given as a Place, with the column and row that the (col, row) form is given to
// the same effect: the place itself on the screen; off it, a column or row that is out of
// range as a byte too. Off is off however far: the last rows are off the screen though the
// low bytes of their columns or rows name places on it.
struct PlaceCase {
  const char* name;
  dataentry::Place given;
  bool on_screen;
  std::uint8_t col;  // the (col, row) form's
  std::uint8_t row;
};

inline constexpr PlaceCase kPlaceCases[] = {
    {"TopLeft", {1, 1}, true, 1, 1},
    {"Middle", {40, 12}, true, 40, 12},
    {"EndOfARow", {80, 9}, true, 80, 9},
    {"BottomRight", {80, 25}, true, 80, 25},
    {"ColumnZero", {0, 9}, false, 0, 9},
    {"ColumnPastTheRow", {81, 9}, false, 81, 9},
    {"RowZero", {10, 0}, false, 10, 0},
    {"RowBelowTheScreen", {10, 26}, false, 10, 26},
    {"NegativeColumn", {-1, 9}, false, 0, 9},
    {"Column300", {300, 9}, false, 0, 9},           // low byte 44
    {"Column261", {261, 9}, false, 0, 9},           // low byte 5
    {"ColumnMinus251", {-251, 9}, false, 0, 9},     // low byte 5
    {"Row259", {10, 259}, false, 10, 0},            // low byte 3
    {"RowMinus253", {10, -253}, false, 10, 0},      // low byte 3
    {"Extremes", {INT_MAX, INT_MIN}, false, 0, 0},  // low bytes 255 and 0
};

// Where the cursor stands before each write of a comparison: on none of the places the
// cases' low bytes name.
inline constexpr dataentry::Place kCursorBeforeWrite{7, 3};

// The rows and the cursor (column, row) of a screen.
struct ScreenShot {
  std::vector<std::string> rows;
  std::pair<int, int> cursor;
};

// What write leaves on the console, which is the active one, from a screen whose rows 1-24
// are full of letters ('a' on row 1, 'b' on row 2 ...) with row 25 blank, and the cursor
// at kCursorBeforeWrite.
template <class Write>
ScreenShot AfterWrite(const dataentry::MemoryConsole& console, Write write) {
  dataentry::ClearScreen();
  for (int row = 1; row < dataentry::kScreenRows; ++row) {
    dataentry::WriteText(std::string(dataentry::kScreenCols, static_cast<char>('a' + row - 1)));
  }
  dataentry::MoveCursor(kCursorBeforeWrite.col, kCursorBeforeWrite.row);
  write();
  ScreenShot shot;
  for (int row = 1; row <= dataentry::kScreenRows; ++row) shot.rows.push_back(console.Row(row));
  shot.cursor = {console.Screen().Cursor().col, console.Screen().Cursor().row};
  return shot;
}

}  // namespace test
