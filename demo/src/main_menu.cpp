#include "demo/main_menu.h"

#include <array>

#include "dataentry/console/console.h"
#include "dataentry/console/navigation.h"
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
    {3, 26, "USER INTERFACE DEMONSTRATION"},
    {4, 36, "MAIN MENU"},
    {6, 26, "Please select:"},
    {8, 26, "1    Display instructions"},
    {10, 26, "2    Data entry and display demo for"},
    {11, 31, "Strings, Integers, Reals and Booleans"},
    {13, 26, "3    Data entry and display demo for Dates"},
    {15, 26, "4    Change colors"},
    {17, 26, "ESC  Exit the program"},
    {19, 26, "==>"},
}};

// Menu item n runs kActions[n - 1].
constexpr std::array<void (*)(), 4> kActions{InstructionsScreen, DataEntryDemo, DatesDemo,
                                             ColorScreen};

constexpr std::uint8_t kChoiceCol = 31;
constexpr std::uint8_t kChoiceRow = 19;
constexpr std::uint8_t kQuestionRow = 21;

bool IsMenuItem(std::int16_t choice) { return choice >= 1 && choice <= 4; }

// Esc in the choice field: only Y quits; N removes the question and the field goes on.
void AskQuit() {
  WriteAt(" ", kChoiceCol, kChoiceRow);
  WriteAt("QUIT NOW? (Y/N)", 26, kQuestionRow);
  AskYesNo(QuitAnswer, 42, kQuestionRow);
  if (!QuitAnswer) {
    FieldNo = 1;
    Choice = 0;
    ClearToEol(26, kQuestionRow);
  }
}

// Edits the choice until it names a menu item or quitting is confirmed; any other
// choice starts the field over, empty and without a tone.
void ReadChoice() {
  do {
    FieldNo = 1;
    Choice = 0;
    EditInteger(Choice, 1, kChoiceCol, kChoiceRow);
    if (FieldNo < 1) Choice = 0;
    if (FieldNo == CancelMark) AskQuit();
  } while (!IsMenuItem(Choice) && FieldNo != CancelMark);
}

}  // namespace

void DrawMainMenu() {
  ClearScreen();
  WriteAt(TodayText, 35, 1);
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
