/*
 * Draws number fields that may hold no value or one they cannot show. No value gives blanks and an
 * unshowable one a row of "#", both at the full width, so that older text there is covered.
 */
#include "dataentry/fields/number_field_forms.h"

#include <cmath>

#include "dataentry/console/screen_writer.h"
#include "dataentry/fields/real_field.h"
#include "dataentry/text/right_aligned.h"

namespace dataentry {

std::string TooWideMark(std::uint8_t width) { return std::string(width, '#'); }

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the field's columns, then its entry's
bool IntegerFits(std::int64_t value, std::uint8_t width, std::size_t longest) {
  // The minus sign counts: -1234 has length 5, so it fits a width of 5 but not one of 4.
  const std::size_t length = std::to_string(value).size();
  return length <= width && length <= longest;
}

void WriteIntegerField(std::optional<std::int64_t> value, std::uint8_t width, std::size_t longest,
                       Place at) {
  if (!value) {
    WriteAt(std::string(width, ' '), at);
  } else if (!IntegerFits(*value, width, longest)) {
    WriteAt(TooWideMark(width), at);
  } else {
    WriteAt(RightAligned(*value, width), at);
  }
}

void WriteRealField(std::optional<double> value, std::uint8_t width, std::uint8_t decimals,
                    Place at) {
  if (!value) {
    WriteAt(std::string(width, ' '), at);
  } else if (!std::isfinite(*value)) {
    // Infinity and NaN have no digits to lay out in decimals.
    WriteAt(TooWideMark(width), at);
  } else {
    WriteRealAt(*value, width, decimals, at);
  }
}

}  // namespace dataentry
