#include "dataentry/fields/number_conversion.h"

#include <charconv>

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
  if (const std::size_t bad = FirstBadPosition(text, false)) return bad;
  const bool negative = text[0] == '-';
  const long limit = negative ? 32768 : 32767;
  long magnitude = 0;
  for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > limit) return i + 1;  // the digit that leaves the range
  }
  value = static_cast<std::int16_t>(negative ? -magnitude : magnitude);
  return 0;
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
