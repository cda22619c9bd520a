#pragma once
// The PC palette on the terminal's colours.
#include <curses.h>

#include <cstdint>

namespace ui {

// Sets up the colour pairs; gives false when the terminal has no colours (the
// monochrome display).
bool StartTerminalColors();
// The curses attributes of a cell with the PC text colour fore and background back.
chtype CellAttributes(std::uint8_t fore, std::uint8_t back, bool monochrome);
// The terminal's colour number for a PC colour 0-7.
short CursesColor(int pc_color);

}  // namespace ui
