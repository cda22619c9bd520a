#pragma once
// Calendar arithmetic on DateRec: leap years, year and day of the year, next and previous
// day, comparison, weekday, days and months between two dates.
// The Gregorian rule applies to every year. Apart from ToJulian and FromJulian of no date,
// the operations expect valid dates.
#include <cstdint>

#include "dates/date_rec.h"

namespace ui {

bool IsLeapYear(std::int16_t year);
// Expects a month 1..12; any other month is read as the nearest of 1..13, never past the table.
void ToJulian(DateRec date, JulianRec& julian);
// Defined for a DayOfYear from 1 to the length of the year; beyond that the month search
// stops at December (or January) and the day runs past the month's end (or below 1).
void FromJulian(JulianRec julian, DateRec& date);
void NextDay(DateRec& date);
void PrevDay(DateRec& date);
// 0 equal, 1 date1 is later, 2 date1 is earlier, by their 8-character "YYYYMMDD" keys.
std::int16_t CompareDates(DateRec date1, DateRec date2);
bool SameDate(DateRec date1, DateRec date2);
std::int16_t DayOfWeek(DateRec date);  // 0 Sunday .. 6 Saturday
// Days from date1 to date2, negative when date2 is earlier.
double DaysBetween(DateRec date1, DateRec date2);
// (days + 1) / 30.4167 rounded half away from zero; 32 bits, as wide spans exceed 16.
std::int32_t MonthsBetween(DateRec date1, DateRec date2);

}  // namespace ui
