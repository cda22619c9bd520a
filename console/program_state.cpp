/*
 * Returns the run's shared state to its start values: the named globals directly, other state
 * through the reset functions that StateReset objects collected.
 */
#include "console/program_state.h"

#include <vector>

#include "console/colors.h"
#include "console/commands.h"
#include "console/console.h"
#include "console/navigation.h"

namespace ui {

namespace {

// Built on first use, since registrations run during static initialisation.
std::vector<void (*)()>& Registered() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

StateReset::StateReset(void (*reset)()) { Registered().push_back(reset); }

void ResetProgramState() {
  FieldNo = ScreenNo = PrevFieldNo = PrevScreenNo = 0;
  ExitCommands = InitialExitCommands;
  BackColor = 0;
  ForeColor = 7;
  MonoScreen = false;
  // Dropped before the loop, so the registered resets start with no active console.
  SetActiveConsole(nullptr);
  for (void (*reset)() : Registered()) reset();
}

}  // namespace ui
