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

// Entry m: the days of a common year before month m; entry 13 bounds the month search.
// Entry 0 is unused.
extern const std::array<std::int16_t, 14> DaysBeforeMonth;

}  // namespace ui
