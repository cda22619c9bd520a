#pragma once
// The error line: a message on row 23 that waits for the space bar on row 24.
#include <string_view>

namespace dataentry {

// Beeps (silent for a key typed ahead during the previous tone, see Beep) and shows the
// first 80 columns of msg centred on row 23 (from column (80 - columns) / 2, column 1 for
// 79 or 80 columns), with "PRESS SPACE BAR TO CONTINUE" on row 24 (PromptSpace). The
// space bar or Esc ends the wait, every other key buzzes; Esc does not cancel anything.
// Afterwards rows 23 and 24 are clear in the current colours, the cursor is at column 1 of
// row 23, and FieldNo is as it was (PrevFieldNo equals it). The caller decides what follows,
// as a rule by setting FieldNo back to the wrong field.
void ShowError(std::string_view msg);

}  // namespace dataentry
