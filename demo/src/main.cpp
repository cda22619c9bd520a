#include <csignal>
#include <cstdio>

#include "dataentry/console/console.h"
#include "dataentry/terminal/terminal_console.h"
#include "demo/program.h"

int main() {
  // A file-size limit then fails the write with EFBIG, a disk write error, instead of
  // ending the program unreported.
  std::signal(SIGXFSZ, SIG_IGN);
  dataentry::SetSignalEndHook(demo::EndBySignal);
  try {
    dataentry::TerminalConsole console;
    const dataentry::ActiveConsoleScope active(console);
    demo::RunProgram();
  } catch (const dataentry::ProgramHalt& halt) {
    // The console has given the terminal back and is gone, no longer the active one: the
    // report goes to the normal screen.
    if (!halt.report.empty()) std::printf("%s\n", halt.report.c_str());
    return halt.exit_code;
  } catch (const dataentry::Error& error) {  // no terminal to work on, or it went away
    std::fprintf(stderr, "uidemo: %s\n", error.what());
    return 1;
  }
}
