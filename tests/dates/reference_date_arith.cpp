#include "reference_date_arith.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dates::reference {

namespace {

// Entry m: the days of a common year before month m; entry 0 unused.
constexpr std::int16_t DaysBeforeMonth[14]{0,   0,   31,  59,  90,  120, 151,
                                           181, 212, 243, 273, 304, 334, 365};

// Narrows to 16 bits, wrapping as 16-bit signed arithmetic does.
constexpr std::int16_t I16(int value) { return static_cast<std::int16_t>(value); }

// Days before month; a month outside 1..13 is clamped so the table is never overrun.
std::int16_t DaysBefore(int month) { return DaysBeforeMonth[std::clamp(month, 1, 13)]; }

std::int16_t YearLength(std::int16_t year) { return IsLeapYear(year) ? 366 : 365; }

// Floor division for a positive divisor.
constexpr std::int32_t FloorDiv(std::int32_t a, std::int32_t b) {
  return a / b - ((a % b != 0 && a < 0) ? 1 : 0);
}

// Leap years below year, counted so that LeapYearsBefore(b) - LeapYearsBefore(a) is the
// number of leap years in a .. b-1 for any a <= b; -7947..7945 for a 16-bit year.
constexpr std::int32_t LeapYearsBefore(std::int32_t year) {
  const std::int32_t last = year - 1;
  return FloorDiv(last, 4) - FloorDiv(last, 100) + FloorDiv(last, 400);
}

bool SameDate(DateRec date1, DateRec date2) {
  return date1.Month == date2.Month && date1.Day == date2.Day && date1.Year == date2.Year;
}

}  // namespace

bool IsLeapYear(std::int16_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

void ToJulian(DateRec date, JulianRec& julian) {
  julian.Year = date.Year;
  if (SameDate(date, NullDate)) {
    julian.DayOfYear = 0;
    return;
  }
  const bool after_leap_day = IsLeapYear(date.Year) && date.Month > 2;
  julian.DayOfYear = I16(DaysBefore(date.Month) + date.Day + (after_leap_day ? 1 : 0));
}

void FromJulian(JulianRec julian, DateRec& date) {
  date.Year = julian.Year;
  if (julian.Year == 0 && julian.DayOfYear == 0) {
    date.Month = 0;
    date.Day = 0;
    return;
  }
  const bool leap = IsLeapYear(julian.Year);
  // c: the day as in a common year, 29 February landing on 28 February.
  const bool after_leap_day = leap && julian.DayOfYear > 59;
  const std::int16_t c = I16(after_leap_day ? julian.DayOfYear - 1 : julian.DayOfYear);
  int m = 2;  // the search stops at 13, so a day past the year's end lands in December
  while (m < 13 && c > DaysBeforeMonth[m]) ++m;
  date.Month = I16(m - 1);
  date.Day = I16(c - DaysBeforeMonth[date.Month]);
  if (leap && julian.DayOfYear == 60) date.Day = I16(date.Day + 1);
}

void NextDay(DateRec& date) {
  JulianRec julian;
  ToJulian(date, julian);
  julian.DayOfYear = I16(julian.DayOfYear + 1);
  if (julian.DayOfYear == YearLength(julian.Year) + 1) {
    julian.Year = I16(julian.Year + 1);
    julian.DayOfYear = 1;
  }
  FromJulian(julian, date);
}

void PrevDay(DateRec& date) {
  JulianRec julian;
  ToJulian(date, julian);
  julian.DayOfYear = I16(julian.DayOfYear - 1);
  if (julian.DayOfYear < 1) {
    julian.Year = I16(julian.Year - 1);
    julian.DayOfYear = YearLength(julian.Year);
  }
  FromJulian(julian, date);
}

// Zeller-like congruence on a year that begins in March, in 16-bit signed arithmetic.
std::int16_t DayOfWeek(DateRec date) {
  std::int16_t y = date.Year;
  std::int16_t m = date.Month;
  if (m > 2) {
    m = I16(m - 2);  // March 1 .. December 10
  } else {
    m = I16(m + 10);  // January 11, February 12, of the year before
    y = I16(y - 1);
  }
  const std::int16_t c = I16(y / 100);  // -328..327
  const std::int16_t r = I16(y % 100);  // -99..99
  const std::int16_t sum =
      I16(date.Day + I16(I16(13 * m - 1) / 5) + I16(5 * r) / 4 + c / 4 - I16(2 * c));
  const std::int16_t weekday = I16(sum % 7);  // -6..6
  return weekday < 0 ? I16(weekday + 7) : weekday;
}

// The years' difference times 365, the days' difference and the leap days between; the
// differences are taken in 32 bits, which for years 1563..9999 equals the 16-bit result.
double DaysBetween(DateRec date1, DateRec date2) {
  JulianRec j1;
  JulianRec j2;
  ToJulian(date1, j1);
  ToJulian(date2, j2);
  const std::int32_t leap_days = LeapYearsBefore(date2.Year) - LeapYearsBefore(date1.Year);
  const std::int32_t years = std::int32_t{j2.Year} - j1.Year;
  const std::int32_t days = std::int32_t{j2.DayOfYear} - j1.DayOfYear;
  return years * 365.0 + days + leap_days;
}

std::int32_t MonthsBetween(DateRec date1, DateRec date2) {
  return static_cast<std::int32_t>(std::round((DaysBetween(date1, date2) + 1.0) / 30.4167));
}

}  // namespace dates::reference
