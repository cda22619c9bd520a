#pragma once
// Writing texts and numbers at a column (1-80) and row (1-25), and clearing the rest of a
// row, in the console's current colours. The cursor ends just behind what was written.
#include <cstdint>
#include <string_view>

namespace dataentry {

// Writes the first 80 characters of text from (col, row); a place outside the screen
// (column 0, say) writes at the cursor. Text that runs past column 80 goes on at column 1
// of the next row.
void WriteAt(std::string_view text, std::uint8_t col, std::uint8_t row);
// Writes the 16-bit value in decimal (a "-" ahead of a negative one), right-aligned in
// width columns with blanks ahead; a longer form is written whole (width 0: just the form).
void WriteIntAt(std::int16_t value, std::uint8_t width, std::uint8_t col, std::uint8_t row);
// Clears row from col to column 80 in the current colours and leaves the cursor at
// (col, row).
void ClearToEol(std::uint8_t col, std::uint8_t row);

}  // namespace dataentry
