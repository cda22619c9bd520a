#pragma once
#include <cstdint>

#include "dataentry/fields/fixed_point.h"

namespace ui {

// Writes the fixed-point form of value at (col, row).
void WriteRealAt(double value, std::uint8_t width, std::uint8_t decimals, std::uint8_t col,
                 std::uint8_t row);

// Edits the caller's real number in a field of width columns (1-21) with decimals
// digits after the point: digits, one point and one leading "-", only as many before
// and after the point as the form has room for. Every exit key converts and stores the
// entry and leaves it as WriteRealAt shows it; an entry that does not convert is
// reported and the field stays open.
void EditReal(double& value, std::uint8_t width, std::uint8_t decimals, std::uint8_t col,
              std::uint8_t row);

}  // namespace ui
