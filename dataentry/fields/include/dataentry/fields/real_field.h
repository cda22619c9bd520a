#pragma once
#include <cstdint>

#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"
#include "dataentry/fields/fixed_point.h"

namespace dataentry {

// Writes the fixed-point form of value (FixedPoint: decimals digits after the point,
// right-aligned in width columns) at (col, row).
void WriteRealAt(double value, std::uint8_t width, std::uint8_t decimals, std::uint8_t col,
                 std::uint8_t row);
void WriteRealAt(double value, std::uint8_t width, std::uint8_t decimals, Place at);

// Edits the caller's real number in place in a field of width columns (1-21) at (col, row)
// with decimals digits after the point (0 to width - 1). The entry starts as the value's
// fixed-point form without blanks, leading zeros and, behind a point, trailing zeros
// (0 starts empty, 0.25 as ".25", 1.5 as "1.5"). Digits, one point and one leading "-" go
// in, only as many before the point as width - decimals - 1 (the "-" counts) and behind it
// as decimals: a digit or "-" without room buzzes, a point without room is ignored without a
// tone. An entry that an edit leaves too long for the field (Delete on the point) is erased
// with a beep before the next key; so is a starting value that does not fit. The edit
// commands work as ApplyEditCommand says; every other key buzzes.
// Every key of ExitCommands, Esc too, converts and stores the entry (empty, ".", "-" and
// "-." as 0; ".5" as 0.5, "12." as 12), leaves it as WriteRealAt shows it, and steps FieldNo
// by StepField: Enter and Down +1, Up -1, PgDn PageForwardMark, PgUp PageBackMark, Esc
// CancelMark. An entry that does not convert (digits typed after Home ahead of a "-") is
// reported on row 23 with "** CONVERSION ERROR " and the position of its first bad
// character; the field then stays open, FieldNo unchanged. Returns how the field was left.
// A starting value too long for the field is erased with its beep, every column its text
// took cleared: underscores in the field, blanks behind it. An infinite or NaN value is
// kept as it is unless the user edits it: the field shows width "#" and the cursor behind
// them, and so it is left. The first key that edits (a digit, "-", ".", Backspace, Delete,
// Erase) starts from the empty entry, where a digit, "-" or "." then goes in; Home, End,
// Left and Right change nothing, and every key of ExitCommands leaves the value as it was,
// stepping FieldNo as above.
FieldExit EditReal(double& value, std::uint8_t width, std::uint8_t decimals, std::uint8_t col,
                   std::uint8_t row);
FieldExit EditReal(double& value, std::uint8_t width, std::uint8_t decimals, Place at);

}  // namespace dataentry
