#pragma once
// A calendar date, and a date as year and day of the year.
#include <array>
#include <cstdint>

namespace dates {

// A plain value, copied when passed; the operations that change one write into the
// caller's variable.
struct DateRec {
  std::int16_t Year = 0;   // in full (1987, not 87)
  std::int16_t Month = 0;  // 1-12
  std::int16_t Day = 0;    // 1 to the length of the month
  bool operator==(const DateRec&) const = default;
};

// (0, 0) is no date.
struct JulianRec {
  std::int16_t Year = 0;
  std::int16_t DayOfYear = 0;  // 1 for 1 January, up to 365, or 366 in a leap year
  bool operator==(const JulianRec&) const = default;
};

// All three fields 0: no date. A record with only some fields 0 is a date like any other;
// test for no date with SameDate(date, NullDate).
inline constexpr DateRec NullDate{0, 0, 0};

// Entry m: the days of a common year before month m; entry 13, the days of the year, bounds
// the month count. Entry 0 is unused.
inline constexpr std::array<std::int16_t, 14> DaysBeforeMonth{0,   0,   31,  59,  90,  120, 151,
                                                              181, 212, 243, 273, 304, 334, 365};

}  // namespace dates
