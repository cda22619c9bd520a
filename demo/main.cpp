#include <cstdio>

#include "console/console.h"
#include "demo/program.h"
#include "terminal/terminal_console.h"
#include "terminal/terminal_error.h"

int main() {
  try {
    ui::TerminalConsole console;
    ui::SetActiveConsole(&console);
    ui::RunProgram();
  } catch (const ui::TerminalError& error) {
    ui::SetActiveConsole(nullptr);
    std::fprintf(stderr, "uidemo: %s\n", error.what());
    return 1;
  }
}
