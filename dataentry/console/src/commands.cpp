#include "dataentry/console/commands.h"

#include <array>
#include <utility>

#include "dataentry/console/console.h"
#include "dataentry/console/pc_keys.h"

namespace dataentry {

const CommandSet InitialExitCommands{CmdPageForward, CmdFieldBack,    CmdEnter,
                                     CmdPageBack,    CmdFieldForward, CmdCancel};
CommandSet ExitCommands = InitialExitCommands;
const CommandSet EditCommands{CmdHome,      CmdRight, CmdEnd,  CmdDelete,
                              CmdBackspace, CmdLeft,  CmdErase};

namespace {

// The value of an extended key: 128 + its scan code.
constexpr std::uint8_t kExtendedBase = 128;
constexpr std::uint8_t Extended(pc::Scan scan) {
  return static_cast<std::uint8_t>(kExtendedBase + scan);
}

// Value (an ordinary code, or 128 + the scan code of an extended key) -> command.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 19> kTranslation{{
    {pc::kLineFeed, CmdFieldForward},  // Ctrl-J
    {pc::Ctrl('K'), CmdFieldBack},         {pc::Ctrl('L'), CmdRight},
    {Extended(pc::kF2), CmdErase},         {Extended(pc::kF3), CmdFieldBack},
    {Extended(pc::kF4), CmdFieldForward},  {Extended(pc::kF5), CmdLeft},
    {Extended(pc::kF6), CmdRight},         {Extended(pc::kF7), CmdPageBack},
    {Extended(pc::kF8), CmdPageForward},   {Extended(pc::kHome), CmdHome},
    {Extended(pc::kUp), CmdFieldBack},     {Extended(pc::kPgUp), CmdPageBack},
    {Extended(pc::kLeft), CmdLeft},        {Extended(pc::kRight), CmdRight},
    {Extended(pc::kEnd), CmdEnd},          {Extended(pc::kDown), CmdFieldForward},
    {Extended(pc::kPgDn), CmdPageForward}, {Extended(pc::kDel), CmdDelete},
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
    value = scan < kExtendedBase ? static_cast<std::uint8_t>(scan + kExtendedBase) : scan;
  }
  code = TranslateKey(value);
}

}  // namespace dataentry
