#pragma once
#include <cstdint>

#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"

namespace dataentry {

// Edits the caller's 16-bit integer in place in a field of width columns (1-5) at
// (col, row). The field shows the entry, the value's decimal form (empty for 0), with
// underscores to its width and the cursor behind it. Digits go in while the entry is
// shorter than width, and so does one "-" typed at the start of the entry; a digit that
// makes a five-character entry greater than 32767 is taken out again with a buzz, so
// -9999 to 32767 can be typed. The edit commands work as ApplyEditCommand says; every other
// key buzzes.
// Every key of ExitCommands, Esc too, converts and stores the entry (empty or "-" as 0),
// leaves it right-aligned as WriteIntAt shows it, and steps FieldNo by StepField: Enter and
// Down +1, Up -1, PgDn PageForwardMark, PgUp PageBackMark, Esc CancelMark. An entry that
// does not convert (a "-" behind a digit typed after Home) is reported on row 23 with
// "** CONVERSION ERROR " and the position of its first bad character; the field then stays
// open, FieldNo unchanged. Returns how the field was left.
// A value whose decimal form is longer than five characters or than width (-10000 in a
// field of 5, 12345 in one of 4) is kept as it is unless the user edits it: the field shows
// width "#" and the cursor behind them, and so it is left. The first key that edits (a
// digit, "-", Backspace, Delete, Erase) starts from the empty entry, where a digit or "-"
// then goes in; Home, End, Left and Right change nothing, and every key of ExitCommands
// leaves the value as it was, stepping FieldNo as above.
FieldExit EditInteger(std::int16_t& value, std::uint8_t width, std::uint8_t col, std::uint8_t row);
FieldExit EditInteger(std::int16_t& value, std::uint8_t width, Place at);

}  // namespace dataentry
