/*
 * Runs the program from set-up through the title screen into the main loop, and supplies the hook
 * for an end by signal.
 */
#include "demo/program.h"

#include <unistd.h>

#include "dataentry/console/colors.h"
#include "dataentry/console/console.h"
#include "demo/config_file.h"
#include "demo/main_menu.h"
#include "demo/title_screen.h"
#include "demo/today_text.h"
#include "demo/unfinished_file.h"

namespace demo {

using namespace dataentry;

void StartUp() {
  InitScreen();
  BreakCheck(false);
  LoadConfig();
  SetTodayText();
}

void RunProgram() {
  StartUp();
  TitleScreen();
  MainLoop();
}

void EndBySignal(int sig, bool crash) {
  RemoveUnfinishedFile();
  // _exit runs no exit handlers or static destructors, which a signal handler must not do.
  // SIGTERM, 15, gives status 143; after a crash the caller goes on.
  if (!crash) _exit(128 + sig);
}

}  // namespace demo
