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

// A key against a PC code: the code the key gives (ReadKeyCode's).
inline bool operator==(const Key& key, const PcKeyCode& code) { return key.Pc() == code; }

inline void PrintTo(const Key& key, std::ostream* os) {
  *os << "kind " << static_cast<int>(key.Kind()) << " code point "
      << static_cast<std::uint32_t>(key.CodePoint());
  if (key.Name()) *os << " name " << static_cast<int>(*key.Name());
  const Modifiers held = key.Held();
  *os << (held.shift ? " shift" : "") << (held.ctrl ? " ctrl" : "") << (held.alt ? " alt" : "")
      << " (PC code ";
  PrintTo(key.Pc(), os);
  *os << ")";
}

}  // namespace dataentry

namespace test {

using dataentry::PcKeyCode;
namespace pc = dataentry::pc;

// A PC code that stands for its key (Key::OfPcCode) where a key is wanted: a terminal key
// in a table, say.
struct Code : PcKeyCode {
  operator dataentry::Key() const { return dataentry::Key::OfPcCode(*this); }  // NOLINT
};

constexpr Code Key(char c) { return Code{{false, static_cast<std::uint8_t>(c)}}; }
constexpr Code Scan(std::uint8_t scan) { return Code{{true, scan}}; }
constexpr Code kEscKey{{false, pc::kEsc}};
constexpr Code kRefused{{false, pc::kForeign}};

}  // namespace test
