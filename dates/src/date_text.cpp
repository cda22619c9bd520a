/*
 * Builds the three fixed-width texts of a date. Each function answers the no-date value first,
 * with a text of the same width as a real date, so that a new text written at the same place
 * covers the old one.
 */
#include "dates/date_text.h"

#include "dataentry/text/line_text.h"
#include "dataentry/text/right_aligned.h"
#include "dates/date_arith.h"

namespace dates {

// Stems only: LongDate appends "day, ", so entry 3 becomes "Wednesday, ".
const std::array<std::string_view, 7> WeekdayStems{"Sun",   "Mon", "Tues", "Wednes",
                                                   "Thurs", "Fri", "Satur"};

const std::array<std::string_view, 13> MonthNames{
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

namespace {

// The longest weekday and month with a two-digit day and four-digit year: 9 + 2 + 9 + 1 + 2 + 2 +
// 4 = 29.
constexpr int kLongDateLength = 29;

// The day or year of the long form: the decimal form without padding, its minus sign kept
// and never cut, so that a five-digit year shows whole.
std::string Unpadded(std::int16_t value) { return std::to_string(value); }

std::string_view MonthName(std::int16_t month) {
  // Entry 0 stands in for a month that would index outside the array.
  return month >= 1 && month <= 12 ? MonthNames[month] : MonthNames[0];
}

}  // namespace

std::string DateText(DateRec date) {
  if (SameDate(date, NullDate)) return "MM/DD/YYYY";
  return dataentry::FixedWidth(date.Month, 2) + "/" + dataentry::FixedWidth(date.Day, 2) + "/" +
         dataentry::FixedWidth(date.Year, 4);
}

std::string JulianText(JulianRec julian) {
  if (julian.Year == 0 && julian.DayOfYear == 0) return "YYYY/DDD";
  return dataentry::FixedWidth(julian.Year, 4) + "/" + dataentry::FixedWidth(julian.DayOfYear, 3);
}

std::string LongDate(DateRec date) {
  std::string text = "No Date";
  if (!SameDate(date, NullDate)) {
    text = std::string(WeekdayStems[DayOfWeek(date)]) + "day, " +
           std::string(MonthName(date.Month)) + " " + Unpadded(date.Day) + ", " +
           Unpadded(date.Year);
  }
  return dataentry::PadRight(text.substr(0, kLongDateLength), ' ', kLongDateLength);
}

}  // namespace dates
