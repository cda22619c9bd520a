#pragma once
// A calendar date, and a date as year and day of the year.
#include <array>
#include <cstdint>

namespace ui {

struct DateRec {
  std::int16_t Year = 0;
  std::int16_t Month = 0;
  std::int16_t Day = 0;
  bool operator==(const DateRec&) const = default;
};

struct JulianRec {
  std::int16_t Year = 0;
  std::int16_t DayOfYear = 0;
  bool operator==(const JulianRec&) const = default;
};

// All three fields 0: no date.
inline constexpr DateRec NullDate{0, 0, 0};

// Entry m: the days of a common year before month m; entry 13, the days of the year, bounds
// the month count. Entry 0 is unused.
inline constexpr std::array<std::int16_t, 14> DaysBeforeMonth{0,   0,   31,  59,  90,  120, 151,
                                                              181, 212, 243, 273, 304, 334, 365};

}  // namespace ui
