#pragma once
// The state that lives for the whole run, put back to its start values in one call: the
// library's named globals, and the state of every unit that registers its own.
#include <string>
#include <vector>

namespace dataentry {

// FieldNo, ScreenNo, PrevFieldNo, PrevScreenNo, ExitCommands and the colour state, then
// every registered state: among them the active console (none) and the source of today's
// date (the system clock).
void ResetProgramState();

// Where each registered state that is not at its start value is defined ("file:line");
// empty right after ResetProgramState.
std::vector<std::string> StatesAwayFromStart();

// Where a registered state is defined. The registrations below take their caller's file
// and line by default (__builtin_FILE and __builtin_LINE, which GCC and clang both have,
// where std::source_location is missing from clang 14 with libstdc++).
struct DefinedAt {
  const char* file;
  int line;
};

// Records one state for ResetProgramState: how it goes back to its start value, and whether
// it is there. Registrations run during static initialisation; state is handed to reset and
// at_start as it is (nullptr for a state that is reached through functions).
class StateRegistration {
 public:
  StateRegistration(void* state, void (*reset)(void* state), bool (*at_start)(const void* state),
                    DefinedAt where);
};

// The state of one unit, in one struct whose default member initialisers give its start
// values. ResetProgramState puts it back with `= {}`, so a member added to the struct is
// reset with the rest; the struct compares with `bool operator==(const State&) const =
// default`. Define one at namespace scope in the unit: it registers itself as it is built.
template <class State>
class UnitState {
 public:
  explicit UnitState(const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : registration_(
            &state_, [](void* state) { *static_cast<State*>(state) = {}; },
            [](const void* state) { return *static_cast<const State*>(state) == State{}; },
            {file, line}) {}
  UnitState(const UnitState&) = delete;
  UnitState& operator=(const UnitState&) = delete;

  State& operator*() { return state_; }
  State* operator->() { return &state_; }

 private:
  State state_{};
  StateRegistration registration_;
};

// Registers a global that the interface names, and whose start value is T{}, beside its
// definition: ResetProgramState puts it back to T{} with the unit states.
template <class T>
class NamedGlobalReset {
 public:
  explicit NamedGlobalReset(T& global, const char* file = __builtin_FILE(),
                            int line = __builtin_LINE())
      : registration_(
            &global, [](void* state) { *static_cast<T*>(state) = T{}; },
            [](const void* state) { return *static_cast<const T*>(state) == T{}; }, {file, line}) {}

 private:
  StateRegistration registration_;
};

}  // namespace dataentry
