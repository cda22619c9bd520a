#pragma once
// Conversions between DateRec and std::chrono's calendar date.
#include <chrono>

#include "dates/date_rec.h"

namespace dates {

// The same year, month and day, so the result is ok() exactly when date is a valid date.
// A field that year_month_day cannot hold is made one that is not ok(): a month or day below
// 0 or above 255 becomes 0, and the year -32768 becomes year 0 with month 0.
std::chrono::year_month_day ToYearMonthDay(DateRec date);

// The same year, month and day; every year_month_day fits, whether ok() or not.
DateRec FromYearMonthDay(std::chrono::year_month_day date);

}  // namespace dates
