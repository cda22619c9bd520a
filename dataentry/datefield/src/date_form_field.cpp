#include "dataentry/datefield/date_form_field.h"

#include <cstdint>
#include <utility>

#include "dataentry/datefield/date_field.h"
#include "dataentry/datefield/write_date_at.h"
#include "dates/date_arith.h"

namespace dataentry {

FieldEditor DateField(dates::DateRec& date, Check<dates::DateRec> check) {
  const auto col = [](Place at) { return static_cast<std::uint8_t>(at.col); };
  const auto row = [](Place at) { return static_cast<std::uint8_t>(at.row); };
  return {.edit = [&date, col, row](Place at) { EditDate(date, col(at), row(at)); },
          .show = [&date](Place at) { WriteDateAt(date, at); },
          .check = BindCheck(date, std::move(check)),
          .is_empty = [&date] { return dates::SameDate(date, dates::NullDate); },
          .clear = [&date] { date = dates::NullDate; }};
}

}  // namespace dataentry
