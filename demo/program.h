#pragma once

namespace ui {

// Start-up: the library's screen start-up, Ctrl-Break off, the colours from the
// configuration file, today's text for the menu.
void StartUp();
// The whole program on the active console: start-up, title screen, main loop.
[[noreturn]] void RunProgram();

}  // namespace ui
