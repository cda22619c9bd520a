#pragma once
// Conversion of a field's entry into a number. Each gives 0 on success (value set),
// or the position, counted from 1, of the first character that does not belong to
// the number (value unchanged).
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dataentry {

// An optional leading "-" and digits, within -32768..32767: a digit that leaves the range
// is the bad character.
std::size_t ConvertInteger(std::string_view text, std::int16_t& value);
// The same within min..max.
std::size_t ConvertInteger(std::string_view text, std::int64_t& value, std::int64_t min,
                           std::int64_t max);
// Whether text is an optional leading "-" and digits whose number lies outside min..max.
bool IntegerOutOfRange(std::string_view text, std::int64_t min, std::int64_t max);
// An optional leading "-", digits, and optionally "." followed by digits.
std::size_t ConvertReal(std::string_view text, double& value);

}  // namespace dataentry
