#pragma once
// PC key codes as the terminal tests write and print them.
#include <cstdint>
#include <ostream>

#include "dataentry/console/pc_keys.h"
#include "dataentry/terminal/key_table.h"

namespace dataentry {

inline void PrintTo(const PcKeyCode& key, std::ostream* os) {
  *os << (key.extended ? "0 " : "") << static_cast<int>(key.code);
}

}  // namespace dataentry

namespace test {

using dataentry::PcKeyCode;
namespace pc = dataentry::pc;

constexpr PcKeyCode Key(char c) { return PcKeyCode{false, static_cast<std::uint8_t>(c)}; }
constexpr PcKeyCode Scan(std::uint8_t scan) { return PcKeyCode{true, scan}; }
constexpr PcKeyCode kEscKey{false, pc::kEsc};
constexpr PcKeyCode kRefused{false, pc::kForeign};

}  // namespace test
