/*
 * Sets up the shared integer entry for 16-bit values. Both EditInteger overloads end in
 * EditPlainInteger with kShortInteger, which carries the range and the test that stops a digit as
 * it is typed.
 */
#include "dataentry/fields/integer_field.h"

#include <limits>
#include <string_view>

#include "dataentry/fields/integer_entry.h"

namespace dataentry {

namespace {

constexpr std::string_view kLimitText = "32767";

// A five-character entry greater than 32767 (compared as text).
bool AboveLimit(std::string_view entry, std::int64_t /*min*/, std::int64_t /*max*/) {
  // Text order equals number order only at equal length. "-9999" also has five characters but
  // passes, since "-" sorts before the digits.
  return entry.size() == kLimitText.size() && entry > kLimitText;
}

}  // namespace

const IntegerKind kShortInteger{.capacity = 5,
                                .min = std::numeric_limits<std::int16_t>::min(),
                                .max = std::numeric_limits<std::int16_t>::max(),
                                .too_large = AboveLimit};

FieldExit EditInteger(std::int16_t& value, std::uint8_t width, std::uint8_t col, std::uint8_t row) {
  return EditInteger(value, width, Place{col, row});
}

FieldExit EditInteger(std::int16_t& value, std::uint8_t width, Place at) {
  return EditPlainInteger(value, width, at, kShortInteger);
}

}  // namespace dataentry
