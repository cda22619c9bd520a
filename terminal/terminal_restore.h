#pragma once
// Undoing everything the console did to the terminal, on every way out, in one place: the
// saved tty modes, the bytes that leave full-screen mode, and the signal handlers. The
// handlers that must not end the program (a stop, a return from it, a new window size)
// report to the console's wait through a descriptor.
#include <string>

namespace ui {

// Saves the modes of the terminal on `fd`; call before anything changes them. False when
// `fd` has no modes to save.
bool SaveTerminalModes(int fd);
// The saved modes made raw: no echo, no line editing, no signal or flow-control keys (Ctrl-C,
// Ctrl-Z, Ctrl-S and Ctrl-Q are keys), Enter and Ctrl-J apart, no output processing, 8 bits.
bool SetRawModes();
// Puts the saved modes back (safe inside a signal handler).
void RestoreTerminalModes();

// Installs the handlers. `leave` is what a handler writes before it restores the modes, when
// the program ends by a signal or is stopped: the bytes that leave full-screen mode.
// SIGTERM, SIGHUP, SIGINT and SIGQUIT end the program with code 128 + the signal; a crash
// signal is raised again once the terminal is restored; SIGTSTP stops the program with the
// terminal restored. Throws TerminalError when the event descriptor cannot be made.
void ArmTerminalRestore(const std::string& leave);
// Puts back the handlers that were there before and closes the event descriptor.
void DisarmTerminalRestore();

// Readable when an event is waiting, for the console's poll; -1 when not armed.
int TerminalEventFd();
struct TerminalEvents {
  bool resized = false;    // SIGWINCH: the window may have a new size
  bool continued = false;  // SIGCONT: back from a stop, with or without SIGTSTP before it
};
// The events since the last call; empties the descriptor.
TerminalEvents TakeTerminalEvents();

}  // namespace ui
