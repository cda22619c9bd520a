#pragma once
// Command codes, the two command sets, and the reading of one keystroke as a code. Each
// command has the code of its Ctrl letter, so Ctrl-A to Ctrl-Y, Backspace, Enter and Esc
// arrive as commands as they are; the other keys are translated (TranslateKey).
#include <bitset>
#include <cstdint>
#include <initializer_list>

#include "dataentry/console/key.h"

namespace dataentry {

constexpr std::uint8_t CmdHome = 1;           // Home, Ctrl-A: cursor to the entry's start
constexpr std::uint8_t CmdPageForward = 3;    // PgDn, Ctrl-C, F8: the next screen
constexpr std::uint8_t CmdRight = 4;          // Right, Ctrl-D, F6, Ctrl-L
constexpr std::uint8_t CmdFieldBack = 5;      // Up, Ctrl-E, F3, Ctrl-K: the previous field
constexpr std::uint8_t CmdEnd = 6;            // End, Ctrl-F: cursor to the entry's end
constexpr std::uint8_t CmdDelete = 7;         // Del, Ctrl-G: the character at the cursor
constexpr std::uint8_t CmdBackspace = 8;      // Backspace, Ctrl-H: the character left of it
constexpr std::uint8_t CmdEnter = 13;         // Enter, Ctrl-M: accept, on to the next field
constexpr std::uint8_t CmdPageBack = 18;      // PgUp, Ctrl-R, F7: the previous screen
constexpr std::uint8_t CmdLeft = 19;          // Left, Ctrl-S, F5
constexpr std::uint8_t CmdFieldForward = 24;  // Down, Ctrl-X, F4, Ctrl-J: the next field
constexpr std::uint8_t CmdErase = 25;         // Ctrl-Y, F2: delete the whole entry
constexpr std::uint8_t CmdCancel = 27;        // Esc: cancel data entry

// A set of 8-bit codes (0-255).
class CommandSet {
 public:
  CommandSet() = default;
  CommandSet(std::initializer_list<std::uint8_t> codes) {
    for (auto c : codes) bits_.set(c);
  }
  // False for every code above 255.
  bool Contains(unsigned code) const { return code < 256 && bits_.test(code); }
  bool Contains(Command command) const { return Contains(static_cast<unsigned>(command)); }
  // A copy of the set without the codes.
  CommandSet Without(std::initializer_list<std::uint8_t> codes) const {
    CommandSet rest = *this;
    for (auto c : codes) rest.bits_.reset(c);
    return rest;
  }
  bool operator==(const CommandSet&) const = default;

 private:
  std::bitset<256> bits_;
};

// The commands that end a field, {3, 5, 13, 18, 24, 27}, and those an editor carries out
// inside its field, {1, 4, 6, 7, 8, 19, 25}. The two share no code and hold no printable
// character. ExitCommands holds InitialExitCommands except while PromptSpaceOrUp waits.
extern const CommandSet InitialExitCommands;
extern CommandSet ExitCommands;
extern const CommandSet EditCommands;

// Takes the codes out of ExitCommands for as long as it lives, and puts the set it found
// back on every way out of its scope, an exception's too.
class NarrowedExitCommands {
 public:
  explicit NarrowedExitCommands(std::initializer_list<std::uint8_t> codes) : saved_(ExitCommands) {
    ExitCommands = ExitCommands.Without(codes);
  }
  ~NarrowedExitCommands() { ExitCommands = saved_; }
  NarrowedExitCommands(const NarrowedExitCommands&) = delete;
  NarrowedExitCommands& operator=(const NarrowedExitCommands&) = delete;

 private:
  CommandSet saved_;
};

// A key's value (an ordinary code, or 128 + the scan code of an extended key) as a
// command: Ctrl-J 24, Ctrl-K 5, Ctrl-L 4, F2-F8, Home, Up, PgUp, Left, Right, End, Down,
// PgDn and Del as their commands above. Every other value is given back unchanged (Tab 9,
// F1 187, Ins 210), a code no set holds, which the editors refuse.
std::uint8_t TranslateKey(std::uint8_t value);

// Waits for one keystroke, without echo, and gives its code by TranslateKey: a command or
// a character. An extended key (0, then its scan code) counts as 128 + a scan code below
// 128, a scan code of 128 or more as it is. It never looks at the sets.
void ReadCommand(std::uint8_t& code);

}  // namespace dataentry
