#pragma once
// The state that lives for the whole run, put back to its start values in one call: the
// library's globals, and those of every unit above that registers a reset of its own.

namespace dataentry {

// Navigation numbers, ExitCommands, the colour state and the active console (none), then
// every registered reset.
void ResetProgramState();

// Registers how a unit's own globals go back to their start values. Define one at
// namespace scope beside the globals, so that it exists wherever they are linked in.
class StateReset {
 public:
  explicit StateReset(void (*reset)());
};

}  // namespace dataentry
