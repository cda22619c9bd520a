/*
 * Draws the title from a table of rows, then waits at a prompt where Esc halts the program and
 * anything else that ends the prompt returns to the caller. The display mode is set anew for each
 * row, so no row depends on the one before it.
 */
#include "demo/title_screen.h"

#include <array>
#include <cstdint>

#include "console/colors.h"
#include "console/console.h"
#include "console/navigation.h"
#include "console/prompts.h"
#include "console/screen_writer.h"

namespace ui {

namespace {

// Row comes before column here, while WriteAt takes the column first.
struct TitleLine {
  std::uint8_t row;
  std::uint8_t col;
  const char* text;
  bool reverse;
};

constexpr std::array<TitleLine, 11> kTitle{{
    {6, 31, "------------------", false},
    {7, 31, "                  ", false},
    {8, 31, "   Demonstration  ", true},
    {9, 31, "        of        ", true},
    {10, 31, "   Brackenfield   ", true},
    {11, 31, "  User Interface  ", true},
    {12, 31, "                  ", false},
    {13, 31, "------------------", false},
    {18, 23, "    Corvanta Software Services", false},
    {19, 23, "    1 Sample Street, Example City", false},
    {21, 23, "    Free to copy and pass on unchanged", false},
}};

}  // namespace

void TitleScreen() {
  ClearScreen();
  for (const TitleLine& line : kTitle) {
    if (line.reverse) {
      ReverseVideo();
    } else {
      NormalVideo();
    }
    WriteAt(line.text, line.col, line.row);
  }
  // Leaves normal video on for the prompt, whatever mode the table's last row used.
  NormalVideo();
  // Removes an old CancelMark that the check below would otherwise take for Esc at this prompt.
  FieldNo = 0;
  PromptSpace();
  if (FieldNo == CancelMark) {
    MoveCursor(1, 23);
    HaltProgram(0);
  }
}

}  // namespace ui
