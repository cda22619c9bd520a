#pragma once
// Calendar arithmetic on DateRec: leap years, year and day of the year, next and previous
// day, comparison, weekday, days and months between two dates.
// The Gregorian rule applies to every year. Apart from ToJulian and FromJulian of no date,
// the operations expect valid dates; what they give for any other record is fixed below and
// kept from one version to the next.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "dates/date_rec.h"

namespace dates {

// Divisible by 4 and not by 100, or by 400, with signed remainders: year 0 is a leap year.
inline bool IsLeapYear(std::int16_t year);
// The year and the day of the year (31 December 2024 is (2024, 366)); no date gives (0, 0).
// Expects a month 1..12; any other month is read as the nearest of 1..13, never past the
// table. The day of the year wraps as a 16-bit sum.
void ToJulian(DateRec date, JulianRec& julian);
// The date of a year and day of the year ((2024, 60) is 2/29/2024); (0, 0) gives no date.
// Defined for a DayOfYear from 1 to the length of the year; beyond that the month count
// stops at December (or January) and the day runs past the month's end (or below 1).
void FromJulian(JulianRec julian, DateRec& date);
// The following and the previous day, in place; the year has no limit but its 16 bits
// (12/31/9999 is followed by 1/1/10000). By way of the day of the year: a
// record that is not a valid date steps as ToJulian, one day and FromJulian make it step,
// and no date becomes 1/1/0.
inline void NextDay(DateRec& date);
inline void PrevDay(DateRec& date);
// 0 equal, 1 date1 is later, 2 date1 is earlier, by their 8-character "YYYYMMDD" keys
// (blank-padded), which is the calendar's order for years 1 to 9999; no date sorts first.
std::int16_t CompareDates(DateRec date1, DateRec date2);
// Year, month and day all equal.
inline bool SameDate(DateRec date1, DateRec date2);
// 0 Sunday .. 6 Saturday, by a congruence on a year that begins in March, its sum taken in
// 16-bit signed arithmetic; years before 1 follow the congruence, not the calendar.
inline std::int16_t DayOfWeek(const DateRec& date);
// Days from date1 to date2, negative when date2 is earlier: the years' difference times 365,
// the days of the year's difference and the leap years between, all exact in 32 bits.
inline double DaysBetween(const DateRec& date1, const DateRec& date2);
// (days + 1) / 30.4167 rounded half away from zero; 32 bits, as wide spans exceed 16.
inline std::int32_t MonthsBetween(DateRec date1, DateRec date2);

// The operations that run most often are defined here, so that a caller's compiler can
// inline them: valid dates take a short path, every other record the general one.
// DayOfWeek and DaysBetween take their records by reference, as some compilers first pack a
// record passed by value into one register, which costs about as much as the work.
namespace detail {

// The general paths, for records outside the short ones. They take the fields one by one,
// which keeps the short paths from building records in memory for them.
void NextDayInGeneral(DateRec& date);
void PrevDayInGeneral(DateRec& date);
std::int16_t DayOfWeekInGeneral(std::int16_t year, std::int16_t month, std::int16_t day);
double DaysBetweenInGeneral(std::int16_t year1, std::int16_t month1, std::int16_t day1,
                            std::int16_t year2, std::int16_t month2, std::int16_t day2);

constexpr bool IsMonth(std::int16_t month) { return static_cast<unsigned>(month - 1) < 12U; }

inline constexpr std::int16_t kMonthLength[13]{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

inline std::int16_t MonthLength(std::int16_t year, std::int16_t month) {
  return static_cast<std::int16_t>(kMonthLength[month] + (month == 2 && IsLeapYear(year) ? 1 : 0));
}

inline bool IsValidDate(const DateRec& date) {
  return IsMonth(date.Month) && date.Day >= 1 && date.Day <= MonthLength(date.Year, date.Month);
}

// A whole number of 400-year cycles that makes every 16-bit year, less one, positive, so
// that unsigned division floors.
inline constexpr int kYearShift = 82 * 400;

// Per month, for a year that begins in March (January and February count to the year
// before): the shift of the year, less 1 for January and February, and the days from
// 1 March of that year to the month's first day, plus 59.
struct MarchYearMonth {
  std::int32_t year_shift;
  std::int32_t days_before;
};

constexpr MarchYearMonth MarchYear(int month) {
  const bool early = month <= 2;
  return {kYearShift - (early ? 1 : 0),
          DaysBeforeMonth[static_cast<std::size_t>(month)] + (early ? 365 : 0)};
}

inline constexpr MarchYearMonth kMarchYear[13]{
    {},           MarchYear(1), MarchYear(2), MarchYear(3), MarchYear(4),  MarchYear(5),
    MarchYear(6), MarchYear(7), MarchYear(8), MarchYear(9), MarchYear(10), MarchYear(11),
    MarchYear(12)};

// Days from a fixed day, for a month 1..12: 365 a year, the leap years before and the days
// of the year. In a year that begins in March the leap day is the year's last, so the leap
// years counted up to that year cover it and no leap test is needed. Counted modulo 2^32;
// the true count is positive for every year from 1 and every day from -32768.
constexpr std::uint32_t ShiftedDays(const DateRec& date) {
  const MarchYearMonth& month = kMarchYear[date.Month];
  const auto year = static_cast<std::uint32_t>(date.Year + month.year_shift);  // 31..65567
  const std::uint32_t century = year / 100;                                    // 0..655
  // 1461 / 4: 365 days a year and a leap day every fourth; less the centuries but every fourth
  return 1461 * year / 4 - century + century / 4 +
         static_cast<std::uint32_t>(month.days_before + date.Day);
}

// A day of the year of at most 32767 in 16 bits: the day is at most 32767 - 335.
constexpr bool HasShortDayCount(const DateRec& date) {
  return IsMonth(date.Month) && date.Day <= 32432;
}

// ShiftedDays(date) + kWeekdayShift is a multiple of 7 on every Sunday (1 January 2024 was
// a Monday).
inline constexpr std::uint32_t kWeekdayShift = (1 + 7 - ShiftedDays({2024, 1, 1}) % 7) % 7;

}  // namespace detail

inline bool IsLeapYear(std::int16_t year) {
  // Given a multiple of 4, a multiple of 100 is a multiple of 25, and of 400 one of 16.
  return (year & 3) == 0 && (year % 25 != 0 || (year & 15) == 0);
}

inline bool SameDate(DateRec date1, DateRec date2) {
  return date1.Month == date2.Month && date1.Day == date2.Day && date1.Year == date2.Year;
}

inline void NextDay(DateRec& date) {
  if (!detail::IsValidDate(date)) [[unlikely]] {
    detail::NextDayInGeneral(date);
  } else if (date.Day < detail::MonthLength(date.Year, date.Month)) {
    ++date.Day;
  } else if (date.Month < 12) {
    ++date.Month;
    date.Day = 1;
  } else {
    date = DateRec{static_cast<std::int16_t>(date.Year + 1), 1, 1};  // the year wraps in 16 bits
  }
}

inline void PrevDay(DateRec& date) {
  if (!detail::IsValidDate(date)) [[unlikely]] {
    detail::PrevDayInGeneral(date);
  } else if (date.Day > 1) {
    --date.Day;
  } else if (date.Month > 1) {
    --date.Month;
    date.Day = detail::MonthLength(date.Year, date.Month);
  } else {
    date = DateRec{static_cast<std::int16_t>(date.Year - 1), 12, 31};  // the year wraps in 16 bits
  }
}

// From year 1 on, with months 1..12 and days that keep the congruence's sum within 16
// bits, the congruence gives the calendar's weekday, as the count of days does; both are
// the day plus a term of year and month, so they agree for every such day.
inline std::int16_t DayOfWeek(const DateRec& date) {
  const bool day_in_range = static_cast<unsigned>(date.Day + 32000) <= 32000U + 32432U;
  if (date.Year < 1 || !detail::IsMonth(date.Month) || !day_in_range) [[unlikely]] {
    return detail::DayOfWeekInGeneral(date.Year, date.Month, date.Day);
  }
  const std::uint32_t days = detail::ShiftedDays(date) + detail::kWeekdayShift;
  return static_cast<std::int16_t>(days % 7);
}

inline double DaysBetween(const DateRec& date1, const DateRec& date2) {
  using detail::HasShortDayCount;
  if (!HasShortDayCount(date1) || !HasShortDayCount(date2)) [[unlikely]] {
    return detail::DaysBetweenInGeneral(date1.Year, date1.Month, date1.Day, date2.Year, date2.Month,
                                        date2.Day);
  }
  const std::uint32_t days = detail::ShiftedDays(date2) - detail::ShiftedDays(date1);
  return static_cast<double>(static_cast<std::int32_t>(days));
}

inline std::int32_t MonthsBetween(DateRec date1, DateRec date2) {
  return static_cast<std::int32_t>(std::round((DaysBetween(date1, date2) + 1.0) / 30.4167));
}

}  // namespace dates
