#pragma once
// The date field: a fixed "__/__/____" picture that takes digits only, places the slashes
// itself, completes a two-digit year, and checks the date when the field is left.
#include <cstdint>

#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"
#include "dates/date_rec.h"

namespace dataentry {

// Edits the caller's date in place in the 10 columns from (col, row). No date shows the
// empty picture with the cursor on its first column; a date shows as "03/05/2024", full,
// the cursor behind it. Digits fill month, day and year, the slashes coming with the
// second digit of the month and of the day; a digit into a full entry, "/" and every
// other character buzz. Backspace and Left take the last digit back (with its slash),
// buzzing on an empty entry; Erase brings the empty picture back; Home, End, Right and Del
// do nothing, silently.
// At a key of ExitCommands the entry is read: month, day and year by position (a missing
// part is 0), a year below 80 taken as 2000-2079, 80-99 as 1980-1999, 100 and above as it
// is ("12/25" gives 12/25/2000, "02/29/00" a leap day); an empty field is no date. FieldNo
// is stepped by StepField (Enter and Down +1, Up -1, PgDn PageForwardMark, PgUp
// PageBackMark, Esc CancelMark). A month outside 1-12 or a day the month lacks shows
// "INVALID MONTH" or "INVALID DAY" on row 23 when the user moved forward, and the user
// stays in the field with the entry as typed (FieldNo back to where it was); moving back
// or Esc drops such a date silently. An entry part that is not a number (only from a date
// on entry whose short form does not fit the picture) is reported with
// "** CONVERSION ERROR " and its position whichever key left the field, and the user stays.
// On return date is a valid date (year 100 or later) or no date, the field shows its short
// form (DateText: " 3/ 5/2024", "MM/DD/YYYY" for no date), and FieldNo differs from what
// it was on entry. Returns how the field was left.
FieldExit EditDate(dates::DateRec& date, std::uint8_t col, std::uint8_t row);
FieldExit EditDate(dates::DateRec& date, Place at);

}  // namespace dataentry
