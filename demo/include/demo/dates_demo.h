#pragma once
#include "dates/date_rec.h"

namespace demo {

// Menu item 3: two date fields with each date's long and Julian forms, next and
// previous day and leap year, and how the dates compare. Esc ends it; FieldNo is 1 then.
void DatesDemo();

// Rows 20 and 21 from column 16: the order of the two dates and the days and months
// between them; empty when either is no date.
void ShowComparison(dates::DateRec date1, dates::DateRec date2);

}  // namespace demo
