#pragma once
// Decimal forms of a number right-aligned in a number of columns, padded with blanks.
// Defined here, so that the date library can use them without linking the data-entry library.
#include <cstddef>
#include <string>

namespace dataentry {

// The decimal form of value ("-" ahead of a negative one) right-aligned in width columns;
// a longer form is kept whole: (-5, 3) gives " -5", (123, 2) "123".
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): (value, width) as WriteIntAt has them
inline std::string RightAligned(long long value, int width) {
  std::string form = std::to_string(value);
  if (static_cast<int>(form.size()) < width) {
    form.insert(0, static_cast<std::size_t>(width) - form.size(), ' ');
  }
  return form;
}

// The decimal form of value right-aligned in width columns and cut to its first width
// characters, so that it always fills exactly width columns (empty for a width below 1):
// (10000, 4) gives "1000".
inline std::string FixedWidth(long long value, int width) {
  if (width < 1) return std::string();
  return RightAligned(value, width).substr(0, static_cast<std::size_t>(width));
}

}  // namespace dataentry
