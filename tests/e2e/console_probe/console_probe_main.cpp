// The terminal console on its own: draws the PC palette and shows the codes that the
// console gives for each key, so that a test can check both under any TERM.
// 'q' ends it with exit code 0; 'r' writes on row 25.
// With the argument "own-sigusr1" it first installs a SIGUSR1 handler of its own, shows on
// row 6 how often it ran, and after 'q' ends with code 0 only if the handler is in place
// again once the console has closed (3 otherwise).
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "dataentry/console/console.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/terminal/terminal_console.h"
#include "dataentry/terminal/terminal_error.h"

namespace {

void DrawPalette() {
  using namespace dataentry;
  // Row 1: text colours 0-15 on black ("F0".."F15" as single letters A-P).
  for (int fore = 0; fore < 16; ++fore) {
    SetBackground(0);
    SetTextColor(static_cast<std::uint8_t>(fore));
    WriteAt(std::string(1, static_cast<char>('A' + fore)), static_cast<std::uint8_t>(1 + fore), 1);
  }
  // Row 2: backgrounds 0-7 under light grey text.
  for (int back = 0; back < 8; ++back) {
    SetTextColor(7);
    SetBackground(static_cast<std::uint8_t>(back));
    WriteAt(std::string(1, static_cast<char>('a' + back)), static_cast<std::uint8_t>(1 + back), 2);
  }
  // Row 3: a blinking text colour (16 and above).
  SetTextColor(16 + 7);
  SetBackground(0);
  WriteAt("B", 1, 3);
  SetTextColor(7);
  WriteAt("MODE " + std::to_string(GetVideoMode()), 1, 4);
}

volatile std::sig_atomic_t usr1_count = 0;
void OnUsr1(int) { usr1_count = usr1_count + 1; }

bool OwnHandlerInPlace() {
  struct sigaction now {};
  sigaction(SIGUSR1, nullptr, &now);
  return (now.sa_flags & SA_SIGINFO) == 0 && now.sa_handler == OnUsr1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool own_handler = argc > 1 && std::strcmp(argv[1], "own-sigusr1") == 0;
  if (own_handler) std::signal(SIGUSR1, OnUsr1);
  try {
    dataentry::TerminalConsole console;
    dataentry::SetActiveConsole(&console);
    DrawPalette();
    int count = 0;
    for (;;) {
      const std::uint8_t code = dataentry::ReadKeyCode();
      if (code == 'q') dataentry::HaltProgram(0);
      if (code == 'r') dataentry::WriteAt("ROW 25", 1, 25);
      if (own_handler) dataentry::WriteAt("USR1 " + std::to_string(usr1_count), 1, 6);
      std::string shown = std::to_string(code);
      if (code == 0) {
        shown += ' ';
        shown += std::to_string(dataentry::ReadKeyCode());
      }
      ++count;
      dataentry::ClearToEol(1, 5);
      dataentry::WriteAt("KEY #" + std::to_string(count) + ": " + shown + ".", 1, 5);
    }
  } catch (const dataentry::ProgramHalt& halt) {
    dataentry::SetActiveConsole(nullptr);
    if (own_handler && !OwnHandlerInPlace()) return 3;
    return halt.exit_code;
  } catch (const dataentry::TerminalError& error) {
    dataentry::SetActiveConsole(nullptr);
    std::fprintf(stderr, "console_probe: %s\n", error.what());
    return 1;
  }
}
