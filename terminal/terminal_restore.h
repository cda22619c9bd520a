#pragma once
// Undoing everything the console did to the terminal, on every way out: the saved
// modes, and the terminal's own strings that leave full-screen mode.

namespace ui {

// Saves the terminal's modes; call before anything changes them.
void SaveTerminalModes();
// Records the strings that leave full-screen mode and installs the signal handlers
// (SIGTERM, SIGHUP, SIGINT, SIGQUIT and the crash signals); call once curses runs.
void ArmTerminalRestore();
// Puts the saved modes back (safe inside a signal handler).
void RestoreTerminalModes();
// Ends the handlers' duty at a normal end.
void DisarmTerminalRestore();

}  // namespace ui
