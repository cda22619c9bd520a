#pragma once
// A MemoryConsole installed as the active console, with the program's state at its
// start values.
#include <gtest/gtest.h>

#include "dataentry/console/colors.h"
#include "dataentry/console/commands.h"
#include "dataentry/console/console.h"
#include "dataentry/console/memory_console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/program_state.h"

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
