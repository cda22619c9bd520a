#pragma once
// A MemoryConsole installed as the active console, with the library's globals at
// their start-up values.
#include <gtest/gtest.h>

#include "console/colors.h"
#include "console/commands.h"
#include "console/console.h"
#include "console/memory_console.h"
#include "console/navigation.h"

namespace ui {

class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() {
    FieldNo = ScreenNo = PrevFieldNo = PrevScreenNo = 0;
    ExitCommands = InitialExitCommands;
    BackColor = 0;
    ForeColor = 7;
    MonoScreen = false;
    SetActiveConsole(&console);
    NormalVideo();
  }
  ~ConsoleTest() override { SetActiveConsole(nullptr); }

  MemoryConsole console;
};

}  // namespace ui
