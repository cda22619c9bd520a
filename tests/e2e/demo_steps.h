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

// At the title, the terminal made too small for it and then large enough again: the size
// notice, then the title redrawn whole with no trace of the notice. keys_while_small are typed
// while the notice shows.
inline bool ResizedAwayAndBackAtTitle(Terminal& t, const std::string& keys_while_small = "") {
  return t.Resize(60, 20) && t.WaitForText("80 columns by 25 rows") &&
         (keys_while_small.empty() || t.Type(keys_while_small)) && t.Resize(80, 25) &&
         t.WaitForRow(10, "                                 Brackenfield") && t.WaitForIdle() &&
         !t.Screen().Contains("80 columns by 25 rows");
}

}  // namespace e2e
