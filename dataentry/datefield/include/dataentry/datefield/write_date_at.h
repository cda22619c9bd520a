#pragma once
#include <cstdint>

#include "dates/date_rec.h"

namespace dataentry {

// Writes the 10-character short form of date (DateText) at (col, row); the cursor ends just
// behind it. No date shows "MM/DD/YYYY".
void WriteDateAt(dates::DateRec date, std::uint8_t col, std::uint8_t row);

}  // namespace dataentry
