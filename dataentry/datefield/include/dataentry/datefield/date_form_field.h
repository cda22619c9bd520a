#pragma once
// The date field bound to a date, for a declared screen (form_screen.h).
#include <optional>

#include "dataentry/fields/form_screen.h"
#include "dates/date_rec.h"

namespace dataentry {

// EditDate on the caller's date, with an optional check; the date shows as WriteDateAt
// writes it, and no date (NullDate) is the empty field. The date must outlive the screen.
FieldEditor DateField(dates::DateRec& date, Check<dates::DateRec> check = {});
// EditDate on a date that may be absent: no date on entry starts with the empty picture,
// and an empty field stores std::nullopt. Empty is no value, clear resets to none, the
// check sees a present date only, and no value shows as WriteDateAt shows no date.
FieldEditor DateField(std::optional<dates::DateRec>& date, Check<dates::DateRec> check = {});

}  // namespace dataentry
