#pragma once
// One keystroke as a value: a character, one of the thirteen commands, a named key with the
// modifiers held, or a refused key. Every key also has its PC code (an ordinary code, or 0
// followed by a scan code), which ReadKeyCode gives, and through that code the command it
// stands for (Up is the previous field, F2 erases), which ReadCommand gives.
#include <cstdint>
#include <optional>

namespace dataentry {

// The thirteen commands, each with its code (CmdHome ... CmdCancel in commands.h).
enum class Command : std::uint8_t {
  kHome = 1,
  kPageForward = 3,
  kRight = 4,
  kFieldBack = 5,
  kEnd = 6,
  kDelete = 7,
  kBackspace = 8,
  kEnter = 13,
  kPageBack = 18,
  kLeft = 19,
  kFieldForward = 24,
  kErase = 25,
  kCancel = 27,
};

// The keys with a name: the function, cursor and editing keys, and the keys that are
// commands or characters by themselves but also come with modifiers (Tab, Enter,
// Backspace, Esc).
enum class NamedKey : std::uint8_t {
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kInsert,
  kDelete,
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
  kTab,
  kEnter,
  kBackspace,
  kEscape,
};

// The modifiers held with a key.
struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool Any() const { return shift || ctrl || alt; }
  bool operator==(const Modifiers&) const = default;
};

// A PC key code: an ordinary code, or (extended) 0 followed by the scan code `code`.
struct PcKeyCode {
  bool extended = false;
  std::uint8_t code = 0;
  friend bool operator==(const PcKeyCode&, const PcKeyCode&) = default;
};

enum class KeyKind : std::uint8_t {
  kRefused,    // a key that no field takes: a sequence nobody knows, Meta with a key
  kCharacter,  // a Unicode character, perhaps with Ctrl or Alt
  kCommand,    // a control code that is a command by itself (Ctrl-A, Enter, Esc ...)
  kNamed,      // a named key with its modifiers
  kPcCode,     // a PC code that names none of the above (only a script of PC codes has it)
};

class Key {
 public:
  constexpr Key() = default;  // refused
  // A character. Shift is in the character already (Shift-a is 'A') and is not kept.
  static constexpr Key Character(char32_t code_point, Modifiers held = {}) {
    return Key(KeyKind::kCharacter, code_point, {.ctrl = held.ctrl, .alt = held.alt});
  }
  static constexpr Key Of(Command command) {
    return Key(KeyKind::kCommand, static_cast<char32_t>(command), {});
  }
  static constexpr Key Named(NamedKey name, Modifiers held = {}) {
    return Key(KeyKind::kNamed, static_cast<char32_t>(name), held);
  }
  static constexpr Key Refused() { return Key(); }
  // The key that a PC code stands for: Pc() of it gives the code back, for every code.
  static Key OfPcCode(PcKeyCode code);
  // A byte that a terminal sends as a key by itself: a character, a command (Ctrl-A, Enter,
  // Esc, Backspace ...), Tab, another Ctrl letter; NUL is Ctrl-@, DEL Backspace. A byte
  // outside ASCII is refused (it belongs to no key by itself).
  static Key OfByte(std::uint8_t byte);

  KeyKind Kind() const { return kind_; }
  // The character of a character key typed without Ctrl or Alt; 0 for every other key.
  char32_t Character() const {
    return kind_ == KeyKind::kCharacter && (bits_ & (kCtrlBit | kAltBit)) == 0 ? value_ : 0;
  }
  // The character of a character key, also with Ctrl or Alt; 0 for every other key.
  char32_t CodePoint() const { return kind_ == KeyKind::kCharacter ? value_ : 0; }
  std::optional<NamedKey> Name() const;
  Modifiers Held() const {
    return {.shift = (bits_ & kShiftBit) != 0,
            .ctrl = (bits_ & kCtrlBit) != 0,
            .alt = (bits_ & kAltBit) != 0};
  }
  // The command the key gives, by the key's PC code: the command keys of the PC keyboard
  // (Up, PgDn, F2-F8, Home, End, Del ...), Ctrl-J, Ctrl-K and Ctrl-L, and the control codes
  // that are commands. A character typed without Ctrl is never a command.
  std::optional<Command> AsCommand() const;
  // The key's PC code: a character outside ASCII, and any key the PC keyboard has no code
  // for (Ctrl-Alt with a key, Alt with a key other than a letter, a digit, a function,
  // cursor or editing key), is the refused code 255, which no field takes.
  PcKeyCode Pc() const;

  bool operator==(const Key&) const = default;

 private:
  // The modifiers and a PC code's extended flag, in one byte: a key is as small as the keys
  // typed ahead are many.
  static constexpr std::uint8_t kShiftBit = 1, kCtrlBit = 2, kAltBit = 4, kExtendedBit = 8;

  constexpr Key(KeyKind kind, char32_t value, Modifiers held)
      : kind_(kind),
        bits_(static_cast<std::uint8_t>((held.shift ? kShiftBit : 0) | (held.ctrl ? kCtrlBit : 0) |
                                        (held.alt ? kAltBit : 0))),
        value_(value) {}

  KeyKind kind_ = KeyKind::kRefused;
  std::uint8_t bits_ = 0;
  char32_t value_ = 0;  // the code point, the command's code, the name, or the PC code
};

// The code of a refused key: no PC command, not printable, and so taken by no field.
inline constexpr PcKeyCode kRefusedPcCode{false, 255};

// The value a PC code has for ReadCommand: an ordinary code as it is, an extended one as
// 128 + its scan code (a scan code of 128 or more as it is).
std::uint8_t CommandValueOf(PcKeyCode code);

}  // namespace dataentry
