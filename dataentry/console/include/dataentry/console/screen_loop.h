#pragma once
// The field loop of a data-entry screen: its fields run by FieldNo, and the way the screen
// was left stepped into ScreenNo.
#include <cstdint>

#include "dataentry/console/navigation.h"

namespace dataentry {

// Sets FieldNo to 1 and calls run_field(FieldNo) (an editor or a prompt that steps FieldNo)
// while FieldNo is within 1..count: stepping back past field 1, past field count, or one of
// the marks (PgDn, PgUp, Esc) ends the loop. Then StepScreen: ScreenNo goes one back after
// field 1 or PgUp, becomes CancelMark after Esc, and one on otherwise. A field whose value
// is wrong is run again by setting FieldNo back to its number (after ShowError) in
// run_field.
template <typename RunField>
void RunScreenFields(std::int16_t count, RunField run_field) {
  FieldNo = 1;
  do {
    run_field(FieldNo);
  } while (FieldNo >= 1 && FieldNo <= count);
  StepScreen();
}

}  // namespace dataentry
