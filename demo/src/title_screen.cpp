/*
 * Shows the title screen and waits at a prompt, where Esc ends the program before the main menu is
 * reached. Otherwise TitleScreen returns and the caller goes on.
 */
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

// The blank entries on rows 7 and 12 are in normal mode, so the reverse block covers rows 8 to 11
// only.
constexpr std::array<ScreenText, 11> kTitle{{
    {{31, 6}, "------------------"},
    {{31, 7}, "                  "},
    {{31, 8}, "   Demonstration  ", TextMode::kReverse},
    {{31, 9}, "        of        ", TextMode::kReverse},
    {{31, 10}, "   Brackenfield   ", TextMode::kReverse},
    {{31, 11}, "  User Interface  ", TextMode::kReverse},
    {{31, 12}, "                  "},
    {{31, 13}, "------------------"},
    {{23, 18}, "    Corvanta Software Services"},
    {{23, 19}, "    1 Sample Street, Example City"},
    {{23, 21}, "    Free to copy and pass on unchanged"},
}};

}  // namespace

void TitleScreen() {
  ClearScreen();
  WriteScreenTexts(kTitle);
  // Cleared first, so that a CancelMark found below comes from this prompt and not from earlier
  // input.
  FieldNo = 0;
  PromptSpace();
  if (FieldNo == CancelMark) {
    // Row 23 lies below the last title text on row 21.
    MoveCursor(1, 23);
    HaltProgram(0);
  }
}

}  // namespace demo
