#pragma once
// The two row-24 prompts.

namespace ui {

// "PRESS SPACE BAR TO CONTINUE": the space bar adds 1 to FieldNo, Esc gives CancelMark.
void PromptSpace();
// "PRESS SPACE BAR TO CONTINUE OR UP-ARROW TO GO BACK": the last field of a screen.
void PromptSpaceOrUp();

}  // namespace ui
