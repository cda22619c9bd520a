#pragma once
// The two row-24 prompts. Each clears row 24 from column 1 before and after its wait, in
// the current colours.

namespace dataentry {

// "PRESS SPACE BAR TO CONTINUE" from column 26: copies FieldNo to PrevFieldNo, then waits
// for the space bar (FieldNo + 1) or Esc (CancelMark); every other key buzzes.
void PromptSpace();
// "PRESS SPACE BAR TO CONTINUE OR UP-ARROW TO GO BACK" from column 14, the last field of a
// screen: the space bar gives FieldNo + 1; Up, Ctrl-E, F3 and Ctrl-K FieldNo - 1; PgUp,
// Ctrl-R and F7 PageBackMark; Esc CancelMark, each through StepField. Enter, Down, PgDn
// and every other key buzz. ExitCommands lacks CmdPageForward and CmdEnter while it waits
// and is whole again when it returns.
void PromptSpaceOrUp();

}  // namespace dataentry
