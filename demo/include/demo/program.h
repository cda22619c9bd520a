#pragma once

namespace demo {

// Start-up: the library's screen start-up, Ctrl-Break off, the colours from the
// configuration file, today's text for the menu.
void StartUp();
// The whole program on the active console: start-up, title screen, main loop. It ends by
// throwing ProgramHalt (the farewell, Esc at the title, a run-time error stop).
[[noreturn]] void RunProgram();
// The program's end by a signal, once the console has given the terminal back (its signal
// end hook): an unfinished colours file is removed, and the program ends with exit code
// 128 + sig, as a shell reports such an end; after a crash signal the signal's own action
// (a core dump) follows instead. Async-signal-safe.
void EndBySignal(int sig, bool crash);

}  // namespace demo
