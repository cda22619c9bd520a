#pragma once
// The date field: a fixed "__/__/____" picture that takes digits only, places the slashes
// itself, completes a two-digit year, and checks the date when the field is left.
#include <cstdint>

#include "dates/date_rec.h"

namespace ui {

// Edits the caller's date in place at (col, row) and returns after an exit key has stepped
// FieldNo. On return date is a valid date or no date, and the field shows its short form.
// A bad date is refused with a message when the user moves forward, and dropped silently
// for a backward step or Esc; an entry part that is not a number is reported whichever
// key left the field, and the user stays in it.
void EditDate(DateRec& date, std::uint8_t col, std::uint8_t row);

}  // namespace ui
