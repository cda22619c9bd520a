#pragma once
// PC keyboard codes: the scan codes that follow a 0 for extended keys, and the
// control codes of keys that arrive as single characters.
#include <cstdint>

namespace ui::pc {

enum Scan : std::uint8_t {
  kCtrlAt = 3,  // Ctrl-@ (Ctrl-2)
  kShiftTab = 15,
  // Alt with a letter gives the scan code of the letter's key.
  kAltQ = 16, kAltW = 17, kAltE = 18, kAltR = 19, kAltT = 20,
  kAltY = 21, kAltU = 22, kAltI = 23, kAltO = 24, kAltP = 25,
  kAltA = 30, kAltS = 31, kAltD = 32, kAltF = 33, kAltG = 34,
  kAltH = 35, kAltJ = 36, kAltK = 37, kAltL = 38,
  kAltZ = 44, kAltX = 45, kAltC = 46, kAltV = 47, kAltB = 48, kAltN = 49, kAltM = 50,
  kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63,
  kF6 = 64, kF7 = 65, kF8 = 66, kF9 = 67, kF10 = 68,
  kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77,
  kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83,
  kShiftF1 = 84, kShiftF2 = 85, kShiftF3 = 86, kShiftF4 = 87, kShiftF5 = 88,
  kShiftF6 = 89, kShiftF7 = 90, kShiftF8 = 91, kShiftF9 = 92, kShiftF10 = 93,
  kCtrlF1 = 94, kCtrlF2 = 95, kCtrlF3 = 96, kCtrlF4 = 97, kCtrlF5 = 98,
  kCtrlF6 = 99, kCtrlF7 = 100, kCtrlF8 = 101, kCtrlF9 = 102, kCtrlF10 = 103,
  kAltF1 = 104, kAltF2 = 105, kAltF3 = 106, kAltF4 = 107, kAltF5 = 108,
  kAltF6 = 109, kAltF7 = 110, kAltF8 = 111, kAltF9 = 112, kAltF10 = 113,
  kCtrlLeft = 115, kCtrlRight = 116, kCtrlEnd = 117, kCtrlPgDn = 118, kCtrlHome = 119,
  kAlt1 = 120, kAlt9 = 128, kAlt0 = 129,  // Alt-1 to Alt-9 in order
  kCtrlPgUp = 132,
  kF11 = 133, kF12 = 134, kShiftF11 = 135, kShiftF12 = 136,
  kCtrlF11 = 137, kCtrlF12 = 138, kAltF11 = 139, kAltF12 = 140,
  kCtrlUp = 141, kCtrlDown = 145, kCtrlIns = 146, kCtrlDel = 147,
  kAltHome = 151, kAltUp = 152, kAltPgUp = 153, kAltLeft = 155, kAltRight = 157,
  kAltEnd = 159, kAltDown = 160, kAltPgDn = 161, kAltIns = 162, kAltDel = 163,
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
