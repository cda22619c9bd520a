#pragma once
// The program's part in the terminal console's signal handling (see TerminalConsole).

namespace dataentry {

// Called for a signal whose default action follows (the program had no handler of its own
// for it), once the terminal is given back and before that action: crash is true for
// SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP and SIGSYS, false for a signal that ends
// the program (SIGTERM, SIGINT, SIGHUP...). It runs inside the signal handler, so it may
// only make async-signal-safe calls; it may end the process itself (_exit) with a code of
// the program's choice. If it returns, the signal's default action follows.
using SignalEndHook = void (*)(int sig, bool crash);
// Sets the hook (nullptr: none); it may be set before or while a console is open.
void SetSignalEndHook(SignalEndHook hook);

}  // namespace dataentry
