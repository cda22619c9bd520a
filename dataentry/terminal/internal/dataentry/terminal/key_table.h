// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// The keys a terminal sends as bytes and sequences, and the terminal's own sequences for
// them from its terminfo capability names. Pure: no terminfo or curses here.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dataentry/console/key.h"

namespace dataentry {

struct KeySequence {
  std::string bytes;
  Key key;
};

// A named key with xterm's modifier parameter (1 + Shift 1 + Alt 2 + Ctrl 4 + Meta 8; 0 or
// 1: none). Meta, and a parameter above 16, make a refused key.
Key ModifiedKey(NamedKey key, int modifier);

// The same key with Alt held too (the terminal sent Esc ahead of it): a character with
// Alt, a command or a Ctrl letter as the named key or the Ctrl letter with Alt. A refused
// key stays refused.
Key WithAlt(Key key);

// Alt with a byte (the terminal sends Esc and the byte): WithAlt of Key::OfByte.
Key AltKey(std::uint8_t byte);

// The key with the code point `code` and xterm's modifier parameter, as xterm's
// modifyOtherKeys (CSI 27;m;code~) and the CSI code;m u form name it. Shift gives the
// character (a letter in upper case; Shift-Tab), Ctrl the Ctrl key (Ctrl-A, Ctrl-[ Esc,
// Ctrl-Enter, Ctrl-Backspace), Alt the key with Alt. Meta, a control code with a modifier
// that is neither Tab, Enter, Backspace nor Esc, and a code that is no character are
// refused.
Key ModifiedCharacter(int code, int modifier);

// The terminal's key sequences, from the terminfo capability names it knows (kcuu1, khome,
// kf1..., kPRV5...), looked up through `lookup` (tigetstr in the terminal backend; a fake in
// tests). lookup gives nullptr for a capability the terminal lacks. One-byte keys (kbs=^H,
// kdch1=DEL, d200's kcub1=^Y) are given too; the key decoder says which of them it honours.
std::vector<KeySequence> TerminalKeySequences(
    const std::function<const char*(const char*)>& lookup);

}  // namespace dataentry
