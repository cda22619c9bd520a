#pragma once
// The date arithmetic as it stood before it was rewritten for speed: loops, one signed
// division after another and 16-bit steps. Kept as the oracle that the rewrite must match
// bit for bit, for every input, valid or not.
#include <cstdint>

#include "dates/date_rec.h"

namespace dates::reference {

bool IsLeapYear(std::int16_t year);
void ToJulian(DateRec date, JulianRec& julian);
void FromJulian(JulianRec julian, DateRec& date);
void NextDay(DateRec& date);
void PrevDay(DateRec& date);
std::int16_t DayOfWeek(DateRec date);
double DaysBetween(DateRec date1, DateRec date2);
std::int32_t MonthsBetween(DateRec date1, DateRec date2);

}  // namespace dates::reference
