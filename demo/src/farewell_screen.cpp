#include "demo/farewell_screen.h"

#include <array>
#include <cstdint>

#include "dataentry/console/console.h"
#include "dataentry/console/screen_writer.h"
#include "demo/screen_text.h"

namespace demo {

using namespace dataentry;

namespace {

constexpr std::array<ScreenText, 6> kFarewell{{
    {{12, 5}, "Thank you for trying the Corvanta User Interface Demonstration"},
    {{12, 6}, "Program.  Please send me your comments and suggestions."},
    {{30, 10}, "A. N. Author"},
    {{24, 11}, "Corvanta Software Services"},
    {{29, 12}, "1 Sample Street"},
    {{28, 13}, "Example City"},
}};

}  // namespace

void FarewellScreen() {
  ClearScreen();
  WriteScreenTexts(kFarewell);
  // From behind row 13 to column 1 of row 15, where the shell goes on.
  WriteNewLine();
  WriteNewLine();
  HaltProgram(0);
}

}  // namespace demo
