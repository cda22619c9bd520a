#pragma once
// Today's date, from a replaceable date source: the system clock in the local time zone
// unless a program or a test installs a source of its own.
#include "dates/date_rec.h"

namespace dates {

using DateSource = DateRec (*)();

// Today's date from the system clock in the local time zone (in UTC should the local
// time not be known).
DateRec SystemClockDate();

// Installs the source that Today reads; nullptr puts the system clock back. Gives the
// source installed before.
DateSource SetDateSource(DateSource source);

// Today's date from the installed source.
void Today(DateRec& date);

}  // namespace dates
