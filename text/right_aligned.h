#pragma once
// Decimal forms of a number right-aligned in a number of columns, padded with blanks.
#include <string>

namespace ui {

// The decimal form of value right-aligned in width columns; a longer form is kept whole.
std::string RightAligned(long long value, int width);

// The decimal form of value right-aligned in width columns and cut to its first width
// characters, so that it always fills exactly width columns (0 for a width below 1).
std::string FixedWidth(long long value, int width);

}  // namespace ui
