/*
 * Binds a caller's date to a form field by callbacks that hold it by reference, so editing,
 * showing, testing for empty and clearing all act on that one object. EditDate and WriteDateAt
 * know only NullDate as "no date", so the optional form translates between NullDate and
 * std::nullopt on the way in and out.
 */
#include "dataentry/datefield/date_form_field.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "dataentry/datefield/date_field.h"
#include "dataentry/datefield/write_date_at.h"
#include "dates/date_arith.h"

namespace dataentry {

FieldEditor DateField(dates::DateRec& date, Check<dates::DateRec> check) {
  return {.edit = [&date](Place at) { return EditDate(date, at); },
          .show = [&date](Place at) { WriteDateAt(date, at); },
          .check = BindCheck(date, std::move(check)),
          .is_empty = [&date] { return dates::SameDate(date, dates::NullDate); },
          .clear = [&date] { date = dates::NullDate; },
          .columns = 10};
}

FieldEditor DateField(std::optional<dates::DateRec>& date, Check<dates::DateRec> check) {
  return {.edit =
              [&date](Place at) {
                dates::DateRec entered = date.value_or(dates::NullDate);
                const FieldExit exit = EditDate(entered, at);
                // Reset first, so an entry left empty, or dropped by EditDate as NullDate, ends as
                // std::nullopt.
                date.reset();
                if (!dates::SameDate(entered, dates::NullDate)) date = entered;
                return exit;
              },
          .show = [&date](Place at) { WriteDateAt(date.value_or(dates::NullDate), at); },
          .check = BindCheck(date, std::move(check)),
          .is_empty = [&date] { return !date.has_value(); },
          .clear = [&date] { date.reset(); },
          .columns = 10};
}

}  // namespace dataentry
