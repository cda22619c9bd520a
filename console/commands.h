#pragma once
// Command codes, the two command sets, and the reading of one keystroke as a code.
#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace ui {

constexpr std::uint8_t CmdHome = 1;
constexpr std::uint8_t CmdPageForward = 3;
constexpr std::uint8_t CmdRight = 4;
constexpr std::uint8_t CmdFieldBack = 5;
constexpr std::uint8_t CmdEnd = 6;
constexpr std::uint8_t CmdDelete = 7;
constexpr std::uint8_t CmdBackspace = 8;
constexpr std::uint8_t CmdEnter = 13;
constexpr std::uint8_t CmdPageBack = 18;
constexpr std::uint8_t CmdLeft = 19;
constexpr std::uint8_t CmdFieldForward = 24;
constexpr std::uint8_t CmdErase = 25;
constexpr std::uint8_t CmdCancel = 27;

// A set of 8-bit codes.
class CommandSet {
 public:
  CommandSet() = default;
  CommandSet(std::initializer_list<std::uint8_t> codes) {
    for (auto c : codes) bits_.set(c);
  }
  bool Contains(unsigned code) const { return code < 256 && bits_.test(code); }
  CommandSet Without(std::initializer_list<std::uint8_t> codes) const {
    CommandSet rest = *this;
    for (auto c : codes) rest.bits_.reset(c);
    return rest;
  }
  bool operator==(const CommandSet&) const = default;

 private:
  std::bitset<256> bits_;
};

extern const CommandSet InitialExitCommands;  // {3, 5, 13, 18, 24, 27}
extern CommandSet ExitCommands;               // narrowed only inside PromptSpaceOrUp
extern const CommandSet EditCommands;         // {1, 4, 6, 7, 8, 19, 25}

// The translation of step 3: value (an ordinary code, or 128 + scan code) to code.
std::uint8_t TranslateKey(std::uint8_t value);

// Waits for one keystroke and gives its command or character code.
void ReadCommand(std::uint8_t& code);

}  // namespace ui
