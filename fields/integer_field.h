#pragma once
#include <cstdint>

namespace ui {

// Edits the caller's integer in a field of width columns (1-5) at (col, row): digits
// and one leading "-", at most five characters, nothing above 32767. Every exit key
// converts and stores the entry and leaves it right-aligned, as WriteIntAt shows it;
// an entry that does not convert is reported and the field stays open.
void EditInteger(std::int16_t& value, std::uint8_t width, std::uint8_t col, std::uint8_t row);

}  // namespace ui
