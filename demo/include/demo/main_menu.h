#pragma once
// The main loop: the menu with today's date, the choice field, the quit question and
// the four menu items.
#include <cstdint>

namespace demo {

extern std::int16_t Choice;  // the choice being typed; 0 means none
extern bool QuitAnswer;      // the answer to "QUIT NOW? (Y/N)"

// Clears the screen and draws the menu in the current colours.
void DrawMainMenu();
// Runs until quitting is confirmed, then shows the farewell screen (exit code 0).
[[noreturn]] void MainLoop();

}  // namespace demo
