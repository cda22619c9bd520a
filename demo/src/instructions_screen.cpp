/*
 * Shows the table of editing keys as a full screen of fixed rows and waits at a prompt before
 * going back to the menu. The first two rows are placed by coordinates in reverse video, and the
 * others follow line by line from wherever the cursor stands, so the order of the writes decides
 * the layout.
 */
#include "demo/instructions_screen.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "dataentry/console/colors.h"
#include "dataentry/console/console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/prompts.h"
#include "dataentry/console/screen_writer.h"

namespace demo {

using namespace dataentry;

namespace {

// Rows 1 and 2 are the reverse heading from column 6; rows 3 to 22 are lines from
// column 1, the empty ones included. The keys line up under the heading only through
// the inner spaces.
constexpr std::array<std::string_view, 22> kRows{{
    "                              Labelled     Arrow   Ctrl     Function ",
    "COMMAND                         key         key    key      key (IBM)",
    "     --------------------------    --------     -----   ----     ---------",
    "  *  DELETE character at cursor      Del                  G",
    "  *  DELETE character to left      Backspace",
    "  *  DELETE entire entry                                  Y         F2",
    "",
    "  *  MOVE LEFT one character                    left      S         F5",
    "  *  MOVE RIGHT one character                   right     D         F6",
    "",
    "  *  MOVE FORWARD to next field     Enter       down      X         F4",
    "  *  MOVE BACK to previous field                 up       E         F3",
    "",
    "  *  PAGE FORWARD to next screen                PgDn      C         F8",
    "  *  PAGE BACK to previous screen               PgUp      R         F7",
    "",
    "  *  CANCEL data entry               Esc",
    "",
    "  *  TO ENTER DATA:   Type the data & press Enter or a field or page key.",
    R"(  *  TO ENTER YES/NO: Type "Y" or "N;" don't press Enter.)",
    "  *  TO ENTER A DATE: Type the month, 2 digits, the day, 2 digits,",
    "                      and the year, 2 or 4 digits, and press Enter.",
}};

constexpr std::uint8_t kHeadingCol = 6;

}  // namespace

void InstructionsScreen() {
  ClearScreen();
  ReverseVideo();
  WriteAt(kRows[0], kHeadingCol, 1);
  WriteAt(kRows[1], kHeadingCol, 2);
  // Switched back before the list, or the remaining rows would come out in reverse too.
  NormalVideo();
  // The cursor still stands behind the second heading row; this takes it to the start of row 3,
  // where the list begins.
  WriteNewLine();
  // Entry i lands on row i + 1: kRows[2] on row 3 and kRows[21] on row 22. An empty entry still
  // uses up its row through the new line, so adding or removing one shifts everything below it.
  for (std::size_t i = 2; i < kRows.size(); ++i) {
    WriteText(kRows[i]);
    WriteNewLine();
  }
  PromptSpace();
  // MainLoop ends the program when it finds CancelMark in FieldNo after a menu action. Overwriting
  // what the prompt left there makes Esc on this screen lead back to the menu.
  FieldNo = 1;
}

}  // namespace demo
