#pragma once
// Today's date, from a replaceable date source: the system clock in the local time zone
// unless a program or a test installs a source of its own. It is the program's one clock:
// the data-entry console's system date reads it too, and its test console fixes today by
// installing a source here.
#include <functional>

#include "dates/date_rec.h"

namespace dates {

// A source may carry state of its own (the date a test console holds, say); what it reads
// must stay alive while the source is installed.
using DateSource = std::function<DateRec()>;

// Today's date from the system clock in the local time zone (in UTC should the local
// time not be known).
DateRec SystemClockDate();

// Installs the source that Today reads; an empty one (nullptr) puts the system clock back.
// Gives the source installed before, to be put back by whoever replaced it.
DateSource SetDateSource(DateSource source);
// Whether a source is installed: false while Today reads the system clock.
bool DateSourceInstalled();

// Today's date from the installed source.
void Today(DateRec& date);

}  // namespace dates
