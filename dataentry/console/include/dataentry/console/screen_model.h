#pragma once
// The 80x25 PC text screen as data: cells, cursor and current colours, with the
// PC's writing rules. Both consoles keep their image here. Places are counted from 1
// (see Place).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dataentry/console/place.h"

namespace dataentry {

constexpr int kScreenCols = 80;
constexpr int kScreenRows = 25;
constexpr int kErrorRow = 23;   // ShowError's message
constexpr int kPromptRow = 24;  // the prompts, and ShowError's call to go on

// One character cell: what stands there and the colours it was written in. A wide
// character takes two cells: its own (of width 2) and the one right of it (of width 0, with a
// blank ch), which shows its right half.
struct Cell {
  // A code point, or with `cluster` the index of a character with the code points that join
  // it (ScreenModel::CellText gives its text).
  char32_t ch = U' ';
  std::uint8_t fore = 7;   // text colour as set: low 4 bits the colour, 16 and above blink
  std::uint8_t back = 0;   // background, 0-7
  std::uint8_t width = 1;  // the columns the character takes: 1, 2, or 0 for a right half
  bool cluster = false;
  bool operator==(const Cell&) const = default;
};

class ScreenModel {
 public:
  ScreenModel();

  void Clear();               // whole screen in the current background, cursor home
  void MoveCursor(Place to);  // outside 1..80 / 1..25: ignored
  void ClearLineRest();       // cursor to column 80 in the current colours
  // UTF-8 text at the cursor in the current colours, a character per cell (a wide one in
  // two): past column 80 on at column 1 of the next row, past row 25 the rows scroll up one;
  // a wide character that does not fit before column 81 leaves a blank there and goes on the
  // next row. The character 8 moves one column left (none at column 1) and writes nothing.
  // Combining marks, joiners and variation selectors join the character before them in its
  // cell (up to kCellTextCap bytes; one with no character before it in the text takes a cell
  // of its own, shown on a no-break space U+00A0, which CellText includes); every other
  // character, controls included, takes a cell of its own, and
  // each byte of a broken form of UTF-8 is a U+FFFD. A wide character that is half written
  // over leaves a blank in its other half.
  void WriteText(std::string_view text);
  void WriteNewLine();  // column 1 of the next row, scrolling at row 25
  void SetTextColor(std::uint8_t color) { fore_ = color; }
  void SetBackground(std::uint8_t color) { back_ = color & 7; }  // the low three bits

  Place Cursor() const { return cursor_; }
  std::uint8_t TextColor() const { return fore_; }
  std::uint8_t Background() const { return back_; }

  // The cell at a place on the screen (1..80, 1..25).
  const Cell& At(Place place) const { return cells_[Index(place)]; }
  // The UTF-8 text of a cell (empty for the right half of a wide character).
  std::string CellText(const Cell& cell) const;
  // The text of the cluster a cell with `cluster` holds the index of.
  const std::string& ClusterText(std::uint32_t index) const { return clusters_.at(index); }
  std::string RowText(int row) const;  // the 80 columns of a row as UTF-8
  // Changes whenever the indices of the cells' clusters may name other texts than before.
  std::uint32_t ClusterEpoch() const { return cluster_epoch_; }
  // Counts every change of a cell or the cursor, so a renderer can skip an unchanged image.
  std::uint64_t Version() const { return version_; }

 private:
  static std::size_t Index(Place place) {
    const int index = ((place.row - 1) * kScreenCols) + (place.col - 1);
    return static_cast<std::size_t>(index);
  }
  void PutCell(char32_t ch, std::string_view joined, int width);
  void SplitWide(Place at);  // blanks the other half of a wide character at `at`
  std::uint32_t ClusterOf(std::string_view text);
  void ScrollUp();

  std::array<Cell, static_cast<std::size_t>(kScreenCols) * kScreenRows> cells_{};
  Place cursor_;
  std::uint8_t fore_ = 7;
  std::uint8_t back_ = 0;
  std::uint64_t version_ = 0;
  // The texts of the cells whose character has code points joined to it.
  std::vector<std::string> clusters_;
  std::uint32_t cluster_epoch_ = 0;
};

// The most bytes a cell's text keeps: the code points that would join it past that are
// left out.
inline constexpr std::size_t kCellTextCap = 32;

}  // namespace dataentry
