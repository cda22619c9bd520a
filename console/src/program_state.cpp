/*
 * Collects the reset functions that units register during static initialisation and calls them
 * after the library's own globals. They run in registration order, which is not fixed between
 * source files, so no reset may rely on another.
 */
#include "dataentry/console/program_state.h"

#include <vector>

#include "dataentry/console/colors.h"
#include "dataentry/console/commands.h"
#include "dataentry/console/console.h"
#include "dataentry/console/navigation.h"

namespace dataentry {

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
  SetActiveConsole(nullptr);
  for (void (*reset)() : Registered()) reset();
}

}  // namespace dataentry
