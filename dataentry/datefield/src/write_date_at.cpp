/*
 * Formats a date with DateText and hands it to WriteAt, which moves the cursor before writing the
 * text.
 */
#include "dataentry/datefield/write_date_at.h"

#include "dataentry/console/screen_writer.h"
#include "dates/date_text.h"

namespace dataentry {

using namespace dates;

void WriteDateAt(DateRec date, std::uint8_t col, std::uint8_t row) {
  WriteAt(DateText(date), col, row);
}

void WriteDateAt(DateRec date, Place at) { WriteAt(DateText(date), at); }

}  // namespace dataentry
