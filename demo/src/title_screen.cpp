#include "demo/title_screen.h"

#include <array>
#include <cstdint>

#include "dataentry/console/colors.h"
#include "dataentry/console/console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/prompts.h"
#include "dataentry/console/screen_writer.h"
#include "demo/screen_text.h"

namespace demo {

using namespace dataentry;

namespace {

constexpr std::array<ScreenText, 11> kTitle{{
    {6, 31, "------------------"},
    {7, 31, "                  "},
    {8, 31, "   Demonstration  ", TextMode::kReverse},
    {9, 31, "        of        ", TextMode::kReverse},
    {10, 31, "   Brackenfield   ", TextMode::kReverse},
    {11, 31, "  User Interface  ", TextMode::kReverse},
    {12, 31, "                  "},
    {13, 31, "------------------"},
    {18, 23, "    Corvanta Software Services"},
    {19, 23, "    1 Sample Street, Example City"},
    {21, 23, "    Free to copy and pass on unchanged"},
}};

}  // namespace

void TitleScreen() {
  ClearScreen();
  WriteScreenTexts(kTitle);
  FieldNo = 0;
  PromptSpace();
  if (FieldNo == CancelMark) {
    MoveCursor(1, 23);
    HaltProgram(0);
  }
}

}  // namespace demo
