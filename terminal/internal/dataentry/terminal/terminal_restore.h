// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// Undoing everything the console did to the terminal, on every way out, in one place: the
// saved tty modes, the bytes that leave full-screen mode, and the signal handlers. The
// handlers that must not end the program (a stop, a return from it, a new window size)
// report to the console's wait through a descriptor.
#include <string>

#include "dataentry/terminal/signals.h"

namespace dataentry {

// Saves the modes of the terminal on `fd`; call before anything changes them. False when
// `fd` has no modes to save.
bool SaveTerminalModes(int fd);
// The saved modes made raw: no echo, no line editing, no signal or flow-control keys (Ctrl-C,
// Ctrl-Z, Ctrl-S and Ctrl-Q are keys), Enter and Ctrl-J apart, no output processing, 8 bits.
bool SetRawModes();
// Puts the saved modes back (safe inside a signal handler).
void RestoreTerminalModes();

// Installs the handlers, saving those they replace. `leave` is what a handler writes to `fd`
// before it restores the modes, when a signal would end or stop the program: the bytes that
// leave full-screen mode. It writes without blocking, and gives up what a terminal that
// takes no more has not taken within half a second. For every signal that ends a process by
// default (SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGUSR1, the real-time signals...), for the
// crash signals (SIGSEGV, SIGABRT...) and for the stops (SIGTSTP, SIGTTIN, SIGTTOU), the
// handler gives the terminal back and then does what was
// there before: the program's own handler, after which the console takes the terminal back,
// or else the default action (the end, or the stop), with the signal end hook called first
// for an end. A signal the program ignores stays ignored. SIGCONT and SIGWINCH become events
// (and reach a handler of the program's own as well). Throws TerminalError when the event
// descriptor cannot be made.
void ArmTerminalRestore(const std::string& leave, int fd);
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

}  // namespace dataentry
