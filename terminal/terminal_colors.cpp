#include "terminal/terminal_colors.h"

#include <array>

namespace ui {

namespace {

// PC colour 0-7 (black, blue, green, cyan, red, magenta, brown, light grey).
constexpr std::array<short, 8> kPcToCurses{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                           COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// 16 text colours on 8 backgrounds, or 8 text colours with bold for the bright ones.
bool sixteen = false;

int PairOf(int fore, int back) { return sixteen ? 1 + fore * 8 + back : (fore & 7) * 8 + back; }

}  // namespace

short CursesColor(int pc_color) { return kPcToCurses[pc_color & 7]; }

bool StartTerminalColors() {
  if (!has_colors()) return false;
  start_color();
  sixteen = COLORS >= 16 && COLOR_PAIRS >= 1 + 16 * 8;
  if (sixteen) {
    for (int fore = 0; fore < 16; ++fore) {
      const short fg = static_cast<short>(CursesColor(fore) + (fore >= 8 ? 8 : 0));
      for (int back = 0; back < 8; ++back) {
        init_pair(static_cast<short>(PairOf(fore, back)), fg, CursesColor(back));
      }
    }
  } else {
    // Pair 0 is the terminal's default pair: make it black on black, the combination
    // that PairOf gives number 0.
    assume_default_colors(COLOR_BLACK, COLOR_BLACK);
    for (int fore = 0; fore < 8; ++fore) {
      for (int back = 0; back < 8; ++back) {
        const int pair = PairOf(fore, back);
        if (pair > 0 && pair < COLOR_PAIRS) {
          init_pair(static_cast<short>(pair), CursesColor(fore), CursesColor(back));
        }
      }
    }
  }
  return true;
}

chtype CellAttributes(std::uint8_t fore, std::uint8_t back, bool monochrome) {
  chtype attrs = A_NORMAL;
  if (fore >= 16) attrs |= A_BLINK;
  const int color = fore & 15;
  if (monochrome) {
    // A monochrome display knows normal, bright and reverse.
    if ((back & 7) != 0) attrs |= A_REVERSE;
    if (color >= 8) attrs |= A_BOLD;
    return attrs;
  }
  if (!sixteen && color >= 8) attrs |= A_BOLD;
  return attrs | COLOR_PAIR(PairOf(color, back & 7));
}

}  // namespace ui
