#pragma once
// Writing texts and numbers at a column (1-80) and row (1-25), and clearing the rest of a
// row, in the console's current colours. The cursor ends just behind what was written.
// Each writer takes its place as a column and a row, or as a Place; the two forms do the
// same, and a Place off the screen, however far off, counts as off it (column 300 is not
// the column 44 of its low byte).
#include <cstdint>
#include <string_view>

#include "dataentry/console/place.h"

namespace dataentry {

// Writes the first 80 characters of text from (col, row); a place outside the screen
// (column 0, say) writes at the cursor. Text that runs past column 80 goes on at column 1
// of the next row.
void WriteAt(std::string_view text, std::uint8_t col, std::uint8_t row);
void WriteAt(std::string_view text, Place at);
// Writes the first 80 columns of text centred on row: from column (80 - columns) / 2, or
// column 1 for a text of 79 or 80 columns.
void WriteCentredAt(std::string_view text, std::uint8_t row);
// Writes the 16-bit value in decimal (a "-" ahead of a negative one), right-aligned in
// width columns with blanks ahead; a longer form is written whole (width 0: just the form).
void WriteIntAt(std::int16_t value, std::uint8_t width, std::uint8_t col, std::uint8_t row);
void WriteIntAt(std::int16_t value, std::uint8_t width, Place at);
// Clears row from col to column 80 in the current colours and leaves the cursor at
// (col, row); a place outside the screen clears from the cursor.
void ClearToEol(std::uint8_t col, std::uint8_t row);
void ClearToEol(Place from);

}  // namespace dataentry
