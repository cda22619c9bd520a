#pragma once
// Writing texts and numbers at a column and row, and clearing the rest of a row.
#include <cstdint>
#include <string_view>

namespace ui {

// Writes the first 80 characters of text from (col, row); an outside position
// writes at the cursor.
void WriteAt(std::string_view text, std::uint8_t col, std::uint8_t row);
// Writes value in decimal, right-aligned in width columns (a longer form whole).
void WriteIntAt(std::int16_t value, std::uint8_t width, std::uint8_t col, std::uint8_t row);
// Clears row from col to column 80 and leaves the cursor at (col, row).
void ClearToEol(std::uint8_t col, std::uint8_t row);

}  // namespace ui
