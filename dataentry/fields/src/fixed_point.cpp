#include "dataentry/fields/fixed_point.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dataentry {

namespace {

constexpr int kSignificantDigits = 11;

// Adds one unit in the last place of a digit string, carrying to the left.
void Increment(std::string& digits) {
  // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot take libstdc++ 12's reverse view
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// |value| * 10^decimals rounded half away from zero on its 11 significant digits,
// as a string of digits (leading zeros possible).
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): (value, decimals) as FixedPoint has them
std::string ScaledDigits(double magnitude, int decimals) {
  char buf[32];
  // d.dddddddddde[+-]x: 11 significant digits and the decimal exponent.
  const auto written = std::to_chars(buf, buf + sizeof buf, magnitude,
                                     std::chars_format::scientific, kSignificantDigits - 1);
  std::string digits(1, buf[0]);
  digits.append(buf + 2, buf + 1 + kSignificantDigits);
  const char* exp_text = buf + 2 + kSignificantDigits;  // behind the "e"
  if (*exp_text == '+') ++exp_text;
  int exponent = 0;
  std::from_chars(exp_text, written.ptr, exponent);
  // keep: the digits at or above the last decimal place; <= 0 when the value is below
  // one unit of that place, above 11 when later places show as 0.
  const int keep = exponent + decimals + 1;
  if (keep < 0) return "0";
  if (keep == 0) return digits[0] >= '5' ? "1" : "0";
  if (keep >= kSignificantDigits) return digits + std::string(keep - kSignificantDigits, '0');
  std::string scaled = digits.substr(0, keep);
  if (digits[keep] >= '5') Increment(scaled);
  return scaled;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): (value, width) as WriteRealAt has them
std::string FixedPoint(double value, std::uint8_t width, std::uint8_t decimals) {
  std::string form;
  if (!std::isfinite(value)) {
    char buf[8];
    form.assign(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
  } else {
    std::string scaled = ScaledDigits(std::fabs(value), decimals);
    const auto first = scaled.find_first_not_of('0');
    // A value that rounds to zero shows no sign: -0.0004 with 3 decimals is 0.000,
    // as a user expects, not -0.000.
    const bool negative = std::signbit(value) && first != std::string::npos;
    scaled.erase(0, std::min(first, scaled.size()));
    if (scaled.size() < decimals + 1u) scaled.insert(0, decimals + 1u - scaled.size(), '0');
    if (decimals > 0) scaled.insert(scaled.size() - decimals, 1, '.');
    form = negative ? "-" + scaled : scaled;
  }
  if (form.size() < width) form.insert(0, width - form.size(), ' ');
  return form;
}

}  // namespace dataentry
