#pragma once
// How a number field shows its value: right-aligned in its width, blanks for no value, and
// the "#" mark for a number the field cannot show (longer than the field or its entry, or
// not a finite number). The editors write the field so when it is left, and the declared
// fields' show does the same.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "dataentry/console/place.h"

namespace dataentry {

// width "#": a number too wide for its field, as a spreadsheet shows one too wide for its
// cell.
std::string TooWideMark(std::uint8_t width);

// Whether the decimal form of value fits a field of width columns whose entry holds at most
// longest characters.
bool IntegerFits(std::int64_t value, std::uint8_t width, std::size_t longest);

// Writes value at the place right-aligned in width columns with blanks ahead, as WriteIntAt
// does; the mark when it does not fit (IntegerFits), width blanks for no value.
void WriteIntegerField(std::optional<std::int64_t> value, std::uint8_t width, std::size_t longest,
                       Place at);

// Writes value at the place as WriteRealAt does; the mark for an infinite value or NaN,
// width blanks for no value.
void WriteRealField(std::optional<double> value, std::uint8_t width, std::uint8_t decimals,
                    Place at);

}  // namespace dataentry
