#pragma once
// The integer field's editor, shared by the entries of 16, 32 and 64 bits.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"
#include "dataentry/fields/number_conversion.h"
#include "dataentry/fields/number_field_forms.h"

namespace dataentry {

// What an integer entry holds: at most capacity characters, and a number of the type's
// range min..max.
struct IntegerKind {
  std::size_t capacity;
  std::int64_t min;
  std::int64_t max;
  // Whether the entry a digit has just made is too large: the digit is taken out again
  // with a buzz.
  bool (*too_large)(std::string_view entry, std::int64_t min, std::int64_t max);
};

// The 16-bit entry: five characters, and a five-character entry above "32767" too large.
extern const IntegerKind kShortInteger;

// The entry of a wider type: 20 characters, and too large when its number leaves the type.
template <typename Int>
IntegerKind WideIntegerKind() {
  return {.capacity = 20,
          .min = std::numeric_limits<Int>::min(),
          .max = std::numeric_limits<Int>::max(),
          .too_large = IntegerOutOfRange};
}

// Edits an integer in a field of width columns at the place. The entry starts as the
// value's decimal form (empty for no value), or, for a value that does not fit the field
// (IntegerFits), as the kept mark of KeptNumber. Digits go in while the entry is shorter
// than width, unless the kind finds the entry too large; one "-" goes in at the start of an
// entry shorter than width. At a key of ExitCommands a kept value stays; otherwise the
// entry converts (empty or "-" alone as no value), or is reported with "** CONVERSION
// ERROR " and its first bad position and the field stays open. The field is not written
// when it is left: the caller writes what it stored. Steps FieldNo as RunFieldLoop does.
FieldExit EditIntegerEntry(std::optional<std::int64_t>& value, std::uint8_t width, Place at,
                           const IntegerKind& kind);

// An integer whose 0 is the empty entry, and whose empty entry stores 0; the field as left
// shows the value as WriteIntegerField writes it.
template <typename Int>
FieldExit EditPlainInteger(Int& value, std::uint8_t width, Place at, const IntegerKind& kind) {
  std::optional<std::int64_t> number;
  if (value != 0) number = value;
  const FieldExit exit = EditIntegerEntry(number, width, at, kind);
  value = static_cast<Int>(number.value_or(0));
  WriteIntegerField(value, width, kind.capacity, at);
  return exit;
}

// An integer that may be absent: no value is the empty entry, which stores no value.
template <typename Int>
FieldExit EditOptionalInteger(std::optional<Int>& value, std::uint8_t width, Place at,
                              const IntegerKind& kind) {
  std::optional<std::int64_t> number;
  if (value) number = *value;
  const FieldExit exit = EditIntegerEntry(number, width, at, kind);
  value.reset();
  if (number) value = static_cast<Int>(*number);
  WriteIntegerField(number, width, kind.capacity, at);
  return exit;
}

}  // namespace dataentry
