#pragma once
// The text forms of a date: short "MM/DD/YYYY" (10 characters), Julian "YYYY/DDD"
// (8 characters) and the long form with weekday and month names (29 characters).
#include <array>
#include <string>
#include <string_view>

#include "dates/date_rec.h"

namespace ui {

extern const std::array<std::string_view, 7> WeekdayStems;  // by DayOfWeek, 0 Sunday
extern const std::array<std::string_view, 13> MonthNames;   // 1..12; entry 0 is empty

std::string DateText(DateRec date);
std::string JulianText(JulianRec julian);
// A month outside 1..12 shows an empty month name.
std::string LongDate(DateRec date);

}  // namespace ui
