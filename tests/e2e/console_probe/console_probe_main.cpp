// The terminal console on its own: draws the PC palette and shows the codes that the
// console gives for each key, so that a test can check both under any TERM.
// 'q' ends it with exit code 0.
#include <cstdint>
#include <string>

#include "console/console.h"
#include "console/screen_writer.h"
#include "terminal/terminal_console.h"

namespace {

void DrawPalette() {
  using namespace ui;
  // Row 1: text colours 0-15 on black ("F0".."F15" as single letters A-P).
  for (int fore = 0; fore < 16; ++fore) {
    SetBackground(0);
    SetTextColor(static_cast<std::uint8_t>(fore));
    WriteAt(std::string(1, static_cast<char>('A' + fore)), static_cast<std::uint8_t>(1 + fore), 1);
  }
  // Row 2: backgrounds 0-7 under light grey text.
  for (int back = 0; back < 8; ++back) {
    SetTextColor(7);
    SetBackground(static_cast<std::uint8_t>(back));
    WriteAt(std::string(1, static_cast<char>('a' + back)), static_cast<std::uint8_t>(1 + back), 2);
  }
  // Row 3: a blinking text colour (16 and above).
  SetTextColor(16 + 7);
  SetBackground(0);
  WriteAt("B", 1, 3);
  SetTextColor(7);
  WriteAt("MODE " + std::to_string(GetVideoMode()), 1, 4);
}

}  // namespace

int main() {
  ui::TerminalConsole console;
  ui::SetActiveConsole(&console);
  DrawPalette();
  int count = 0;
  for (;;) {
    const std::uint8_t code = ui::ReadKeyCode();
    if (code == 'q') ui::HaltProgram(0);
    std::string shown = std::to_string(code);
    if (code == 0) {
      shown += ' ';
      shown += std::to_string(ui::ReadKeyCode());
    }
    ++count;
    ui::ClearToEol(1, 5);
    ui::WriteAt("KEY #" + std::to_string(count) + ": " + shown + ".", 1, 5);
  }
}
