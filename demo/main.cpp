#include "console/console.h"
#include "terminal/terminal_console.h"
#include "demo/program.h"

int main() {
  ui::TerminalConsole console;
  ui::SetActiveConsole(&console);
  ui::RunProgram();
}
