#pragma once
#include <cstdint>

#include "dates/date_rec.h"

namespace ui {

// Writes the 10-character short form of date (DateText) at (col, row); the cursor ends just
// behind it. No date shows "MM/DD/YYYY".
void WriteDateAt(DateRec date, std::uint8_t col, std::uint8_t row);

}  // namespace ui
