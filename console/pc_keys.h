#pragma once
// PC keyboard codes: the scan codes that follow a 0 for extended keys, and the
// control codes of keys that arrive as single characters.
#include <cstdint>

namespace ui::pc {

enum Scan : std::uint8_t {
  kCtrlAt = 3,  // Ctrl-@ (Ctrl-2)
  kShiftTab = 15,
  kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63,
  kF6 = 64, kF7 = 65, kF8 = 66, kF9 = 67, kF10 = 68,
  kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77,
  kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83,
  kCtrlPgUp = 132,
};

enum Char : std::uint8_t {
  kBackspace = 8,
  kTab = 9,
  kLineFeed = 10,
  kEnter = 13,
  kEsc = 27,
  kSpace = 32,
  // What a character outside ASCII arrives as: no PC command and not printable, so every
  // field refuses it.
  kForeign = 255,
};

constexpr std::uint8_t Ctrl(char letter) { return static_cast<std::uint8_t>(letter & 0x1f); }

}  // namespace ui::pc
