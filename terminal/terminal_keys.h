#pragma once
// Translation of the keys that ncurses reads into PC key codes.
#include <cstdint>

namespace ui {

struct PcKeyCode {
  bool extended = false;   // true: 0 followed by code (a scan code)
  std::uint8_t code = 0;
};

// Looks up the terminal's own keys (from its terminfo) that ncurses has no fixed
// number for; called once after the terminal is set up.
void LearnTerminalKeys();
// The PC code of an ncurses key; a key the PC keyboard has no code for (Ctrl-F5, say)
// gives a code that no field takes, so that it is refused like any wrong key.
PcKeyCode TranslateTerminalKey(int key);
// Alt with an ordinary key (sent by the terminal as Esc and the key): 0 and the PC scan
// code of Alt with a letter or digit; any other Alt key is a code no field takes.
PcKeyCode AltKey(int key);
// How many continuation bytes follow a byte that starts a UTF-8 character (0 for any
// other byte).
int Utf8ContinuationBytes(int key);

}  // namespace ui
