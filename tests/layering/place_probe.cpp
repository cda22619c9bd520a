// Built by the layering tests with one case macro defined (PLACE_CASE_<name>): a writer that
// takes a Place takes nothing else in its stead, so a bare row given for the place does not
// build, while every Place form does.
#include "dataentry/console/console.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/datefield/write_date_at.h"

namespace {

[[maybe_unused]] void Probe() {
  using dataentry::Place;
  constexpr int kRow = 5;
#if defined(PLACE_CASE_EveryPlaceForm)
  dataentry::MoveCursor(Place{5, kRow});
  dataentry::WriteAt("x", Place{5, kRow});
  dataentry::WriteAt("x", {.col = 5, .row = kRow});
  dataentry::WriteIntAt(7, 3, Place{5, kRow});
  dataentry::ClearToEol(Place{5, kRow});
  dataentry::WriteDateAt(dates::NullDate, Place{5, kRow});
#elif defined(PLACE_CASE_WriteAtRow)
  dataentry::WriteAt("x", kRow);
#elif defined(PLACE_CASE_WriteIntAtRow)
  dataentry::WriteIntAt(7, 3, kRow);
#elif defined(PLACE_CASE_ClearToEolRow)
  dataentry::ClearToEol(kRow);
#elif defined(PLACE_CASE_MoveCursorRow)
  dataentry::MoveCursor(kRow);
#elif defined(PLACE_CASE_WriteDateAtRow)
  dataentry::WriteDateAt(dates::NullDate, kRow);
#else
#error "no PLACE_CASE_<name> is defined"
#endif
}

}  // namespace

int main() { return 0; }
