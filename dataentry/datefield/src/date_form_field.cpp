#include "dataentry/datefield/date_form_field.h"

#include <cstdint>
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

}  // namespace dataentry
