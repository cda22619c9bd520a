#pragma once
// Steps through the demonstration program that many end-to-end tests take.
#include <filesystem>
#include <string>

#include "terminal.h"

namespace e2e {

// The program started in dir, under terminal type term.
inline RunOptions In(const std::filesystem::path& dir, const std::string& term = "xterm-256color") {
  RunOptions options;
  options.term = term;
  options.workdir = dir;
  return options;
}

// The title is complete, and the program waits for the space bar.
inline bool AtTitle(Terminal& t) {
  return t.WaitForRow(24, "                         PRESS SPACE BAR TO CONTINUE") &&
         t.WaitForIdle();
}

// From the start to the main menu, waiting in its choice field.
inline bool ToMenu(Terminal& t) {
  return AtTitle(t) && t.Type(" ") &&
         t.WaitForRow(4, "                                   MAIN MENU") && t.WaitForIdle();
}

// From the main menu's choice field: Esc, and Y to "QUIT NOW? (Y/N)".
inline bool QuitFromMenu(Terminal& t) {
  return t.Press("Esc") && t.WaitForText("QUIT NOW? (Y/N)") && t.WaitForIdle() && t.Type("y");
}

}  // namespace e2e
