/*
 * Runs start-up, which loads the colours, before the title screen, then moves the cursor to row 23
 * and halts with exit code 0.
 */
#include "demo/program.h"

#include <cstdlib>

#include "console/colors.h"
#include "console/console.h"
#include "demo/config_file.h"
#include "demo/title_screen.h"

namespace ui {

void StartUp() {
  InitScreen();
  BreakCheck(false);
  LoadConfig();
}

void RunProgram() {
  StartUp();
  TitleScreen();
  MoveCursor(1, 23);
  HaltProgram(0);
}

}  // namespace ui
