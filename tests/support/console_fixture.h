#pragma once
// Fixtures with the program's state at its start values, and with a MemoryConsole
// installed as the active console.
#include <gtest/gtest.h>

#include "dataentry/console/colors.h"
#include "dataentry/console/commands.h"
#include "dataentry/console/console.h"
#include "dataentry/console/memory_console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/program_state.h"

namespace dataentry {

// The program's state at its start values for a test, and again after it.
class ProgramStateTest : public ::testing::Test {
 protected:
  ProgramStateTest() { ResetProgramState(); }
  ~ProgramStateTest() override { ResetProgramState(); }
};

class ConsoleTest : public ProgramStateTest {
 protected:
  ConsoleTest() {
    SetActiveConsole(&console);
    NormalVideo();
  }
  ~ConsoleTest() override { SetActiveConsole(nullptr); }

  MemoryConsole console;
};

}  // namespace dataentry
