#pragma once
// The two row-24 prompts. Each clears row 24 from column 1 before and after its wait, in
// the current colours, and returns how it was left.
#include <string_view>

#include "dataentry/console/navigation.h"

namespace dataentry {

// "PRESS SPACE BAR TO CONTINUE" from column 26: waits for the space bar (next) or Esc
// (cancel); every other key buzzes. FieldNo and PrevFieldNo are not touched.
FieldExit WaitForSpace();
// WaitForSpace, and FieldNo stepped by its exit (StepField: the space bar FieldNo + 1, Esc
// CancelMark).
FieldExit PromptSpace();
// "PRESS SPACE BAR TO CONTINUE OR UP-ARROW TO GO BACK" from column 14, the last field of a
// screen: the space bar gives FieldNo + 1; Up, Ctrl-E, F3 and Ctrl-K FieldNo - 1; PgUp,
// Ctrl-R and F7 PageBackMark; Esc CancelMark, each through StepField. Enter, Down, PgDn
// and every other key buzz. ExitCommands lacks CmdPageForward and CmdEnter while it waits
// and is whole again when it returns.
FieldExit PromptSpaceOrUp();
// PromptSpaceOrUp with a text of the caller's, centred on row 24 as ShowError centres its
// message.
FieldExit PromptSpaceOrUp(std::string_view text);
// A question that ends a screen ("SAVE THIS VISIT? (Y/N)"), centred on row 24 with the cursor
// behind it: Y or N (either case) sets yes and gives FieldNo + 1; the back keys and Esc go
// as at PromptSpaceOrUp. The space bar, Enter, Down, PgDn and every other key buzz.
FieldExit PromptYesNoOrUp(std::string_view text, bool& yes);

}  // namespace dataentry
