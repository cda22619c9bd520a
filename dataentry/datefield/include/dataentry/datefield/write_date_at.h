#pragma once
#include <cstdint>

#include "dataentry/console/place.h"
#include "dates/date_rec.h"

namespace dataentry {

// Writes the 10-character short form of date (DateText) at (col, row), or at a Place, as
// WriteAt does (a place off the screen writes at the cursor); the cursor ends just behind
// it. No date shows "MM/DD/YYYY".
void WriteDateAt(dates::DateRec date, std::uint8_t col, std::uint8_t row);
void WriteDateAt(dates::DateRec date, Place at);

}  // namespace dataentry
