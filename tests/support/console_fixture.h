#pragma once
// A MemoryConsole installed as the active console, with the program's state at its
// start values.
#include <gtest/gtest.h>

#include "console/colors.h"
#include "console/commands.h"
#include "console/console.h"
#include "console/memory_console.h"
#include "console/navigation.h"
#include "console/program_state.h"

namespace ui {

class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() {
    ResetProgramState();
    SetActiveConsole(&console);
    NormalVideo();
  }
  ~ConsoleTest() override { ResetProgramState(); }

  MemoryConsole console;
};

}  // namespace ui
