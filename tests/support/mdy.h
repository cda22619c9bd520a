#pragma once
// Dates as the test tables write them: month, day, year.
#include <cstdint>

#include "dates/date_rec.h"

namespace ui::test {

constexpr DateRec Mdy(int month, int day, int year) {
  return DateRec{static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                 static_cast<std::int16_t>(day)};
}

}  // namespace ui::test
