#include "dates/date_arith.h"

#include <algorithm>
#include <string>

#include "dataentry/text/right_aligned.h"

namespace dates {

namespace {

// Narrows to 16 bits, wrapping as 16-bit signed arithmetic does.
constexpr std::int16_t I16(int value) { return static_cast<std::int16_t>(value); }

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

// The month of day c (1..365) of a common year: counted from 1 March, 153 days make five
// months, which is the whole pattern of month lengths from March to January.
constexpr int MonthOfCommonYearDay(int c) {
  const int from_march = c >= 60 ? c - 60 : c + 305;  // 0..364, 0 on 1 March
  const int m = (5 * from_march + 2) / 153;           // 0 March .. 11 February
  return m < 10 ? m + 3 : m - 9;
}

// 365 × year + the leap years before it + the day of the year (16 bits, as ToJulian gives
// it): the count whose differences are DaysBetween.
std::int32_t DayNumber(DateRec date) {
  if (detail::HasShortDayCount(date)) {
    // The same count from a day kYearShift years earlier, where the leap years before are
    // kYearShift / 4 - kYearShift / 100 + kYearShift / 400.
    constexpr std::uint32_t shift = detail::kYearShift;
    constexpr std::uint32_t bias = 365 * shift + shift / 4 - shift / 100 + shift / 400;
    return static_cast<std::int32_t>(detail::ShiftedDays(date) - bias);
  }
  JulianRec julian;
  ToJulian(date, julian);
  return 365 * std::int32_t{date.Year} + LeapYearsBefore(date.Year) + julian.DayOfYear;
}

std::string CompareKey(DateRec date) {
  return dataentry::FixedWidth(date.Year, 4) + dataentry::FixedWidth(date.Month, 2) +
         dataentry::FixedWidth(date.Day, 2);
}

}  // namespace

void ToJulian(DateRec date, JulianRec& julian) {
  julian.Year = date.Year;
  if (SameDate(date, NullDate)) {
    julian.DayOfYear = 0;
    return;
  }
  const bool after_leap_day = date.Month > 2 && IsLeapYear(date.Year);
  const std::int16_t days_before = DaysBeforeMonth[std::clamp<int>(date.Month, 1, 13)];
  julian.DayOfYear = I16(days_before + date.Day + (after_leap_day ? 1 : 0));
}

void FromJulian(JulianRec julian, DateRec& date) {
  date.Year = julian.Year;
  if (julian.Year == 0 && julian.DayOfYear == 0) {
    date.Month = 0;
    date.Day = 0;
    return;
  }
  const bool leap = IsLeapYear(julian.Year);
  // c: the day as in a common year, 29 February landing on 28 February and given back below.
  const int c = leap && julian.DayOfYear > 59 ? julian.DayOfYear - 1 : julian.DayOfYear;
  // A day before the year counts to January, one after it to December.
  const int month = MonthOfCommonYearDay(std::clamp(c, 1, 365));
  date.Month = I16(month);
  date.Day = I16(c - DaysBeforeMonth[month] + (leap && julian.DayOfYear == 60 ? 1 : 0));
}

std::int16_t CompareDates(DateRec date1, DateRec date2) {
  const std::string key1 = CompareKey(date1);
  const std::string key2 = CompareKey(date2);
  if (key1 > key2) return 1;
  if (key2 > key1) return 2;
  return 0;
}

namespace detail {

void NextDayInGeneral(DateRec& date) {
  JulianRec julian;
  ToJulian(date, julian);
  julian.DayOfYear = I16(julian.DayOfYear + 1);
  if (julian.DayOfYear == YearLength(julian.Year) + 1) {
    julian.Year = I16(julian.Year + 1);
    julian.DayOfYear = 1;
  }
  FromJulian(julian, date);
}

void PrevDayInGeneral(DateRec& date) {
  JulianRec julian;
  ToJulian(date, julian);
  julian.DayOfYear = I16(julian.DayOfYear - 1);
  if (julian.DayOfYear < 1) {
    julian.Year = I16(julian.Year - 1);
    julian.DayOfYear = YearLength(julian.Year);
  }
  FromJulian(julian, date);
}

// The congruence step by step in 16-bit signed arithmetic, divisions truncating toward zero.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the fields one by one, see the header
std::int16_t DayOfWeekInGeneral(std::int16_t year, std::int16_t month, std::int16_t day) {
  std::int16_t y = year;
  std::int16_t m = month;
  if (m > 2) {
    m = I16(m - 2);  // March 1 .. December 10
  } else {
    m = I16(m + 10);  // January 11, February 12, of the year before
    y = I16(y - 1);
  }
  const std::int16_t c = I16(y / 100);  // -328..327
  const std::int16_t r = I16(y % 100);  // -99..99
  const std::int16_t sum =
      I16(day + I16(I16(13 * m - 1) / 5) + I16(5 * r) / 4 + c / 4 - I16(2 * c));
  const std::int16_t weekday = I16(sum % 7);  // -6..6
  return weekday < 0 ? I16(weekday + 7) : weekday;
}

double DaysBetweenInGeneral(std::int16_t year1, std::int16_t month1, std::int16_t day1,
                            std::int16_t year2, std::int16_t month2, std::int16_t day2) {
  return static_cast<double>(DayNumber({year2, month2, day2}) - DayNumber({year1, month1, day1}));
}

}  // namespace detail

}  // namespace dates
