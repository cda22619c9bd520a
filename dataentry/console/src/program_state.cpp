#include "dataentry/console/program_state.h"

#include "dataentry/console/colors.h"
#include "dataentry/console/commands.h"
#include "dataentry/console/navigation.h"
#include "dates/today.h"

namespace dataentry {

namespace {

struct Registered {
  void* state;
  void (*reset)(void* state);
  bool (*at_start)(const void* state);
  DefinedAt where;
};

// Built on first use, since registrations run during static initialisation.
std::vector<Registered>& Registry() {
  static std::vector<Registered> states;
  return states;
}

// The source of today's date, the date library's, which knows nothing of the program's
// state: the system clock at the start. Registered here, so that it is reset wherever
// ResetProgramState is linked in.
const StateRegistration kDateSource{nullptr,
                                    [](void*) { dates::SetDateSource(nullptr); },
                                    [](const void*) { return !dates::DateSourceInstalled(); },
                                    {__FILE__, __LINE__}};

}  // namespace

StateRegistration::StateRegistration(void* state, void (*reset)(void* state),
                                     bool (*at_start)(const void* state), DefinedAt where) {
  Registry().push_back({state, reset, at_start, where});
}

void ResetProgramState() {
  FieldNo = ScreenNo = PrevFieldNo = PrevScreenNo = 0;
  ExitCommands = InitialExitCommands;
  BackColor = 0;
  ForeColor = 7;
  MonoScreen = false;
  for (const Registered& entry : Registry()) entry.reset(entry.state);
}

std::vector<std::string> StatesAwayFromStart() {
  std::vector<std::string> away;
  for (const Registered& entry : Registry()) {
    if (!entry.at_start(entry.state)) {
      away.push_back(std::string(entry.where.file) + ":" + std::to_string(entry.where.line));
    }
  }
  return away;
}

}  // namespace dataentry
