#include "dataentry/console/commands.h"

#include <array>
#include <utility>

#include "dataentry/console/console.h"

namespace ui {

const CommandSet InitialExitCommands{CmdPageForward, CmdFieldBack,    CmdEnter,
                                     CmdPageBack,    CmdFieldForward, CmdCancel};
CommandSet ExitCommands = InitialExitCommands;
const CommandSet EditCommands{CmdHome,      CmdRight, CmdEnd,  CmdDelete,
                              CmdBackspace, CmdLeft,  CmdErase};

namespace {

// Value (an ordinary code, or 128 + the scan code of an extended key) -> command.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 19> kTranslation{{
    {10, CmdFieldForward},   // Ctrl-J, line feed
    {11, CmdFieldBack},      // Ctrl-K
    {12, CmdRight},          // Ctrl-L
    {188, CmdErase},         // F2
    {189, CmdFieldBack},     // F3
    {190, CmdFieldForward},  // F4
    {191, CmdLeft},          // F5
    {192, CmdRight},         // F6
    {193, CmdPageBack},      // F7
    {194, CmdPageForward},   // F8
    {199, CmdHome},          // Home
    {200, CmdFieldBack},     // Up arrow
    {201, CmdPageBack},      // PgUp
    {203, CmdLeft},          // Left arrow
    {205, CmdRight},         // Right arrow
    {207, CmdEnd},           // End
    {208, CmdFieldForward},  // Down arrow
    {209, CmdPageForward},   // PgDn
    {211, CmdDelete},        // Del
}};

}  // namespace

std::uint8_t TranslateKey(std::uint8_t value) {
  for (const auto& [from, to] : kTranslation) {
    if (from == value) return to;
  }
  return value;
}

void ReadCommand(std::uint8_t& code) {
  std::uint8_t value = ReadKeyCode();
  if (value == 0) {
    const std::uint8_t scan = ReadKeyCode();
    value = scan < 128 ? static_cast<std::uint8_t>(scan + 128) : scan;
  }
  code = TranslateKey(value);
}

}  // namespace ui
