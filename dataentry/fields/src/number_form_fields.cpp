// The integer fields of 32 and 64 bits and the number fields that may hold no value, for a
// declared screen.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "dataentry/fields/form_screen.h"
#include "dataentry/fields/integer_entry.h"
#include "dataentry/fields/number_field_forms.h"
#include "dataentry/fields/real_entry.h"

namespace dataentry {

namespace {

// The range's refusal, then the caller's check.
template <typename Int>
Check<Int> InRangeThen(IntegerRange<Int> range, Check<Int> check) {
  // The returned check owns copies of the range and the caller's check, so it can outlive this
  // call. With a range of 1 to 12, a value of 13 gives "ENTER A NUMBER FROM 1 TO 12", and the
  // caller's check is not asked.
  return [range, check = std::move(check)](const Int& value) -> Refusal {
    if (value < range.min || value > range.max) {
      return "ENTER A NUMBER FROM " + std::to_string(range.min) + " TO " +
             std::to_string(range.max);
    }
    // The caller may pass an empty check; a value in range is then accepted with an empty Refusal.
    if (check) return check(value);
    return {};
  };
}

// The functions of the editor hold a reference to value, so the variable must outlive the
// FieldEditor. Zero stands for an empty field here, so a typed 0 and a cleared field look the same
// to is_empty.
template <typename Int>
FieldEditor PlainIntegerField(Int& value, std::uint8_t width, IntegerRange<Int> range,
                              Check<Int> check) {
  // The edit is not given the range, only the kind for Int. A number outside the range is
  // therefore refused by .check and not while it is typed.
  return {
      .edit = [&value, width](
                  Place at) { return EditPlainInteger(value, width, at, WideIntegerKind<Int>()); },
      .show =
          [&value, width](Place at) {
            // Takes the capacity from the same kind as the edit, so both measure a value against
            // one limit.
            WriteIntegerField(value, width, WideIntegerKind<Int>().capacity, at);
          },
      .check = BindCheck(value, InRangeThen(range, std::move(check))),
      .is_empty = [&value] { return value == 0; },
      .clear = [&value] { value = 0; },
      .columns = width};
}

// Differs from the plain form in what empty means: here it is the missing value, so 0 is a number
// like the others and clear leaves no value behind.
template <typename Int>
FieldEditor OptionalIntegerField(std::optional<Int>& value, std::uint8_t width,
                                 IntegerRange<Int> range, Check<Int> check) {
  return {.edit =
              [&value, width](Place at) {
                return EditOptionalInteger(value, width, at, WideIntegerKind<Int>());
              },
          .show =
              [&value, width](Place at) {
                // A 32-bit value widens without loss, and a missing one stays missing, which
                // WriteIntegerField draws as blanks.
                std::optional<std::int64_t> number;
                if (value) number = *value;
                WriteIntegerField(number, width, WideIntegerKind<Int>().capacity, at);
              },
          .check = BindCheck(value, InRangeThen(range, std::move(check))),
          .is_empty = [&value] { return !value.has_value(); },
          .clear = [&value] { value.reset(); },
          .columns = width};
}

}  // namespace

FieldEditor IntegerField(std::int32_t& value, std::uint8_t width, IntegerRange<std::int32_t> range,
                         Check<std::int32_t> check) {
  return PlainIntegerField(value, width, range, std::move(check));
}

FieldEditor IntegerField(std::int64_t& value, std::uint8_t width, IntegerRange<std::int64_t> range,
                         Check<std::int64_t> check) {
  return PlainIntegerField(value, width, range, std::move(check));
}

FieldEditor IntegerField(std::optional<std::int32_t>& value, std::uint8_t width,
                         IntegerRange<std::int32_t> range, Check<std::int32_t> check) {
  return OptionalIntegerField(value, width, range, std::move(check));
}

FieldEditor IntegerField(std::optional<std::int64_t>& value, std::uint8_t width,
                         IntegerRange<std::int64_t> range, Check<std::int64_t> check) {
  return OptionalIntegerField(value, width, range, std::move(check));
}

// There is no range here, so bounds are up to the caller's check. As with the optional integers, 0
// counts as filled in, and value must outlive the returned editor.
FieldEditor RealField(std::optional<double>& value, std::uint8_t width, std::uint8_t decimals,
                      Check<double> check) {
  return {
      .edit =
          [&value, width, decimals](Place at) {
            const FieldExit exit = EditRealEntry(value, width, decimals, at, ZeroEntry::kZero);
            // Draws the stored value over the typed text whichever way the field was left; the
            // exit is held meanwhile and returned unchanged.
            WriteRealField(value, width, decimals, at);
            return exit;
          },
      .show = [&value, width, decimals](Place at) { WriteRealField(value, width, decimals, at); },
      .check = BindCheck(value, std::move(check)),
      .is_empty = [&value] { return !value.has_value(); },
      .clear = [&value] { value.reset(); },
      .columns = width};
}

}  // namespace dataentry
