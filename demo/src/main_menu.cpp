#include "demo/main_menu.h"

#include <array>

#include "dataentry/console/console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"
#include "dataentry/console/program_state.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/fields/integer_field.h"
#include "dataentry/fields/yes_no.h"
#include "demo/color_screen.h"
#include "demo/data_entry_demo.h"
#include "demo/dates_demo.h"
#include "demo/farewell_screen.h"
#include "demo/instructions_screen.h"
#include "demo/screen_text.h"
#include "demo/today_text.h"

namespace demo {

using namespace dataentry;
using namespace dates;

std::int16_t Choice = 0;
bool QuitAnswer = false;

namespace {

const NamedGlobalReset kChoiceReset{Choice};
const NamedGlobalReset kQuitAnswerReset{QuitAnswer};

constexpr std::array<ScreenText, 10> kMenu{{
    {{26, 3}, "USER INTERFACE DEMONSTRATION"},
    {{36, 4}, "MAIN MENU"},
    {{26, 6}, "Please select:"},
    {{26, 8}, "1    Display instructions"},
    {{26, 10}, "2    Data entry and display demo for"},
    {{31, 11}, "Strings, Integers, Reals and Booleans"},
    {{26, 13}, "3    Data entry and display demo for Dates"},
    {{26, 15}, "4    Change colors"},
    {{26, 17}, "ESC  Exit the program"},
    {{26, 19}, "==>"},
}};

// Menu item n runs kActions[n - 1].
constexpr std::array<void (*)(), 4> kActions{InstructionsScreen, DataEntryDemo, DatesDemo,
                                             ColorScreen};

constexpr Place kToday{35, 1};
constexpr Place kChoice{31, 19};
constexpr Place kQuestion{26, 21};
constexpr Place kAnswer{42, 21};

bool IsMenuItem(std::int16_t choice) { return choice >= 1 && choice <= 4; }

// Esc in the choice field: only Y quits; N removes the question and the field goes on.
void AskQuit() {
  WriteAt(" ", kChoice);
  WriteAt("QUIT NOW? (Y/N)", kQuestion);
  AskYesNo(QuitAnswer, kAnswer.col, kAnswer.row);
  if (!QuitAnswer) {
    FieldNo = 1;
    Choice = 0;
    ClearToEol(kQuestion);
  }
}

// Edits the choice until it names a menu item or quitting is confirmed; any other
// choice starts the field over, empty and without a tone.
void ReadChoice() {
  do {
    FieldNo = 1;
    Choice = 0;
    EditInteger(Choice, 1, kChoice.col, kChoice.row);
    if (FieldNo < 1) Choice = 0;
    if (FieldNo == CancelMark) AskQuit();
  } while (!IsMenuItem(Choice) && FieldNo != CancelMark);
}

}  // namespace

void DrawMainMenu() {
  ClearScreen();
  WriteAt(TodayText, kToday);
  WriteScreenTexts(kMenu);
}

void MainLoop() {
  for (;;) {
    DrawMainMenu();
    ReadChoice();
    if (FieldNo == CancelMark) break;  // a choice typed before Esc is not carried out
    kActions[Choice - 1]();
    if (FieldNo == CancelMark) break;
  }
  FarewellScreen();
}

}  // namespace demo
