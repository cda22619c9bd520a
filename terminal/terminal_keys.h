#pragma once
// Translation of the keys that ncurses reads into PC key codes.
#include <cstdint>

#include "terminal/key_table.h"  // PcKeyCode, AltKey

namespace ui {

// Looks up the terminal's own keys (from its terminfo) that ncurses has no fixed
// number for; called once after the terminal is set up.
void LearnTerminalKeys();
// The PC code of an ncurses key; a key the PC keyboard has no code for (Ctrl-F5, say)
// gives a code that no field takes, so that it is refused like any wrong key.
PcKeyCode TranslateTerminalKey(int key);
// How many continuation bytes follow a byte that starts a UTF-8 character (0 for any
// other byte).
int Utf8ContinuationBytes(int key);

}  // namespace ui
