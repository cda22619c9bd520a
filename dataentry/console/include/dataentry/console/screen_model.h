#pragma once
// The 80x25 PC text screen as data: cells, cursor and current colours, with the
// PC's writing rules. Both consoles keep their image here. Places are counted from 1
// (see Place).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dataentry/console/place.h"

namespace dataentry {

constexpr int kScreenCols = 80;
constexpr int kScreenRows = 25;
constexpr int kErrorRow = 23;   // ShowError's message
constexpr int kPromptRow = 24;  // the prompts, and ShowError's call to go on

// One character cell: what stands there and the colours it was written in.
struct Cell {
  char ch = ' ';
  std::uint8_t fore = 7;  // text colour as set: low 4 bits the colour, 16 and above blink
  std::uint8_t back = 0;  // background, 0-7
  bool operator==(const Cell&) const = default;
};

class ScreenModel {
 public:
  ScreenModel();

  void Clear();               // whole screen in the current background, cursor home
  void MoveCursor(Place to);  // outside 1..80 / 1..25: ignored
  void ClearLineRest();       // cursor to column 80 in the current colours
  // At the cursor in the current colours: past column 80 on at column 1 of the next row,
  // past row 25 the rows scroll up one; the character 8 moves one column left (none at
  // column 1) and writes nothing. Every other byte is stored as it is.
  void WriteText(std::string_view text);
  void WriteNewLine();  // column 1 of the next row, scrolling at row 25
  void SetTextColor(std::uint8_t color) { fore_ = color; }
  void SetBackground(std::uint8_t color) { back_ = color & 7; }  // the low three bits

  Place Cursor() const { return cursor_; }
  std::uint8_t TextColor() const { return fore_; }
  std::uint8_t Background() const { return back_; }

  // The cell at a place on the screen (1..80, 1..25).
  const Cell& At(Place place) const { return cells_[Index(place)]; }
  std::string RowText(int row) const;  // the 80 characters of a row
  // Counts every change of a cell or the cursor, so a renderer can skip an unchanged image.
  std::uint64_t Version() const { return version_; }

 private:
  static std::size_t Index(Place place) {
    const int index = ((place.row - 1) * kScreenCols) + (place.col - 1);
    return static_cast<std::size_t>(index);
  }
  void PutChar(char ch);
  void ScrollUp();

  std::array<Cell, static_cast<std::size_t>(kScreenCols) * kScreenRows> cells_{};
  Place cursor_;
  std::uint8_t fore_ = 7;
  std::uint8_t back_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace dataentry
