#include "dataentry/fields/number_conversion.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace dataentry {

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Skips a run of at least one digit from pos; 0 when there is none there.
std::size_t SkipDigits(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end > pos ? end : 0;
}

// The 1-based position of the first character of text that does not belong to the
// number (one behind the text when it stops short of a digit); 0 when all belong.
std::size_t FirstBadPosition(std::string_view text, bool fraction) {
  const std::size_t sign = (!text.empty() && text[0] == '-') ? 1 : 0;
  std::size_t end = SkipDigits(text, sign);
  if (end == 0) return sign + 1;
  if (fraction && end < text.size() && text[end] == '.') {
    end = SkipDigits(text, end + 1);
    if (end == 0) return text.find('.') + 2;
  }
  return end < text.size() ? end + 1 : 0;
}

}  // namespace

std::size_t ConvertInteger(std::string_view text, std::int16_t& value) {
  std::int64_t wide = 0;
  const std::size_t bad = ConvertInteger(text, wide, std::numeric_limits<std::int16_t>::min(),
                                         std::numeric_limits<std::int16_t>::max());
  if (bad == 0) value = static_cast<std::int16_t>(wide);
  return bad;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a range is its min, then its max
std::size_t ConvertInteger(std::string_view text, std::int64_t& value, std::int64_t min,
                           std::int64_t max) {
  if (const std::size_t bad = FirstBadPosition(text, false)) return bad;
  const bool negative = text[0] == '-';
  // The magnitude is gathered unsigned, so that the smallest int64 has room.
  const std::uint64_t limit = negative ? (min >= 0 ? 0 : 0 - static_cast<std::uint64_t>(min))
                                       : (max < 0 ? 0 : static_cast<std::uint64_t>(max));
  std::uint64_t magnitude = 0;
  for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
    const auto digit = static_cast<std::uint64_t>(text[i] - '0');
    if (digit > limit || magnitude > (limit - digit) / 10) return i + 1;  // leaves the range
    magnitude = magnitude * 10 + digit;
  }
  const std::int64_t result =
      negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  // A range without 0 in it (min above 0, say) refuses at the last digit.
  if (result < min || result > max) return text.size();
  value = result;
  return 0;
}

bool IntegerOutOfRange(std::string_view text, std::int64_t min, std::int64_t max) {
  std::int64_t value = 0;
  return FirstBadPosition(text, false) == 0 && ConvertInteger(text, value, min, max) != 0;
}

std::size_t ConvertReal(std::string_view text, double& value) {
  if (const std::size_t bad = FirstBadPosition(text, true)) return bad;
  // from_chars is independent of the locale's decimal point.
  double result = 0;
  std::from_chars(text.data(), text.data() + text.size(), result, std::chars_format::fixed);
  value = result;
  return 0;
}

}  // namespace dataentry
