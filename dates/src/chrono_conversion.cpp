/*
 * Converts between DateRec and the std::chrono calendar date field by field, without checking that
 * the day exists.
 */
#include "dates/chrono_conversion.h"

#include <cstdint>

namespace dates {

namespace chr = std::chrono;

namespace {

// month and day hold 0..255; the standard fixes no value for anything beyond that.
unsigned Byte(std::int16_t value) {
  // 0 is neither a valid month nor a valid day, so the result's ok() is false.
  return value >= 0 && value <= 255 ? static_cast<unsigned>(value) : 0U;
}

}  // namespace

chr::year_month_day ToYearMonthDay(DateRec date) {
  // year::min() is -32767, so only -32768 fails here; it becomes year 0, month 0, which is not
  // ok().
  const bool year_fits = date.Year >= static_cast<int>(chr::year::min());
  return chr::year_month_day{chr::year{year_fits ? date.Year : 0},
                             chr::month{year_fits ? Byte(date.Month) : 0U},
                             chr::day{Byte(date.Day)}};
}

DateRec FromYearMonthDay(chr::year_month_day date) {
  return DateRec{static_cast<std::int16_t>(static_cast<int>(date.year())),
                 static_cast<std::int16_t>(static_cast<unsigned>(date.month())),
                 static_cast<std::int16_t>(static_cast<unsigned>(date.day()))};
}

}  // namespace dates
