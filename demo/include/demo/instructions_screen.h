#pragma once

namespace demo {

// The table of editing keys; waits for the space bar or Esc and returns with
// FieldNo 1 either way.
void InstructionsScreen();

}  // namespace demo
