#pragma once
// Dates as the test tables write them: month, day, year.
#include <cstdint>
#include <string>

#include "dates/date_rec.h"

namespace test {

using dates::DateRec;

constexpr DateRec Mdy(int month, int day, int year) {
  return DateRec{static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                 static_cast<std::int16_t>(day)};
}

// A date as the tables write it, "12/31/2024", for the messages of failed checks.
inline std::string Show(DateRec d) {
  return std::to_string(d.Month) + '/' + std::to_string(d.Day) + '/' + std::to_string(d.Year);
}

}  // namespace test
