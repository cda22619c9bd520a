// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// The PC codes of the keys a terminal sends as sequences, and the terminal's own
// sequences for them from its terminfo capability names. Pure: no terminfo or curses here.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dataentry {

struct PcKeyCode {
  bool extended = false;  // true: 0 followed by code (a PC scan code)
  std::uint8_t code = 0;
  friend bool operator==(const PcKeyCode&, const PcKeyCode&) = default;
};

struct KeySequence {
  std::string bytes;
  PcKeyCode key;
};

// The keys that terminals send as sequences and that have PC codes with modifiers.
enum class TerminalKey : std::uint8_t {
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPgUp,
  kPgDn,
  kIns,
  kDel,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
};

// The PC code of a key with xterm's modifier parameter (1 + Shift 1 + Alt 2 + Ctrl 4 +
// Meta 8; 0 or 1: none). As on the PC keyboard Alt counts before Ctrl and Ctrl before
// Shift, and Shift with a cursor or editing key is the plain key. A combination the PC
// keyboard has no code for (Meta, a parameter above 16) gives a code no field takes.
PcKeyCode ModifiedKey(TerminalKey key, int modifier);

// Alt with an ordinary key (the terminal sends Esc and the key): 0 and the PC scan code of
// Alt with that letter or digit; any other Alt key is a code no field takes (pc::kForeign).
PcKeyCode AltKey(std::uint8_t byte);

// A byte that is a key by itself, as the PC reads it: a character or a control code, NUL
// Ctrl-@, DEL Backspace; a byte outside ASCII is refused (pc::kForeign).
PcKeyCode ByteKey(std::uint8_t byte);

// The key with the ASCII code `code` and xterm's modifier parameter, as xterm's
// modifyOtherKeys (CSI 27;m;code~) and the CSI code;m u form name it. Shift gives the
// character (a letter in upper case; Shift-Tab the PC's Shift-Tab), Ctrl the PC's control
// code (Ctrl-A 1, Ctrl-[ Esc, Ctrl-2 Ctrl-@, Ctrl-Enter 10, Ctrl-Backspace 127), Alt what
// AltKey gives. Meta, Ctrl with Alt, any other Ctrl key and a code outside ASCII are refused.
PcKeyCode ModifiedCharacter(int code, int modifier);

// The terminal's key sequences, from the terminfo capability names it knows (kcuu1, khome,
// kf1..., kPRV5...), looked up through `lookup` (tigetstr in the terminal backend; a fake in
// tests). lookup gives nullptr for a capability the terminal lacks. One-byte keys (kbs=^H,
// kdch1=DEL, d200's kcub1=^Y) are given too; the key decoder says which of them it honours.
std::vector<KeySequence> TerminalKeySequences(
    const std::function<const char*(const char*)>& lookup);

}  // namespace dataentry
