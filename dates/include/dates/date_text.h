#pragma once
// The text forms of a date: short "MM/DD/YYYY" (10 characters), Julian "YYYY/DDD"
// (8 characters) and the long form with weekday and month names (29 characters).
#include <array>
#include <string>
#include <string_view>

#include "dates/date_rec.h"

namespace dates {

extern const std::array<std::string_view, 7> WeekdayStems;  // by DayOfWeek, 0 Sunday
extern const std::array<std::string_view, 13> MonthNames;   // 1..12; entry 0 is empty

// "MM/DD/YYYY" for no date; else month and day in 2 columns and the year in 4, padded
// with blanks (" 3/ 5/2024"), a longer number cut to its first characters (1/1/10000
// gives " 1/ 1/1000"). Always 10 characters.
std::string DateText(DateRec date);
// "YYYY/DDD" for (0, 0) only; else the year in 4 columns and the day of the year in 3
// ("2024/  1"), padded and cut as in DateText. Always 8 characters.
std::string JulianText(JulianRec julian);
// "Wednesday, September 25, 2024": weekday, month name, day and year without padding (a
// five-digit year whole), cut or padded with blanks to 29 characters; "No Date" and
// blanks for no date. A month outside 1..12 shows an empty month name.
std::string LongDate(DateRec date);

}  // namespace dates
