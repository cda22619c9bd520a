#include <csignal>
#include <cstdio>

#include "console/console.h"
#include "demo/program.h"
#include "demo/unfinished_file.h"
#include "terminal/terminal_console.h"
#include "terminal/terminal_error.h"

int main() {
  // A file-size limit then fails the write with EFBIG, a disk write error, instead of
  // ending the program unreported.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    ui::TerminalConsole console;
    ui::SetActiveConsole(&console);
    ui::InstallUnfinishedFileRemoval();  // in front of the handlers the console installed
    ui::RunProgram();
  } catch (const ui::TerminalError& error) {
    ui::SetActiveConsole(nullptr);
    std::fprintf(stderr, "uidemo: %s\n", error.what());
    return 1;
  }
}
