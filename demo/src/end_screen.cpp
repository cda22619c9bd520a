/*
 * Ends a round of the demonstration by asking whether to repeat it and turning the answer into the
 * next screen number.
 */
#include "demo/end_screen.h"

#include <cstdint>

#include "dataentry/console/console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/fields/yes_no.h"

namespace demo {

using namespace dataentry;

void EndScreen() {
  ClearScreen();
  WriteAt("End of demonstration.", 20, 10);
  WriteAt("Do it again?", 20, 12);
  bool again = false;
  AskYesNo(again, 34, 12);
  // Y goes back to screen 1; otherwise the number moves one on, for example from 5 to 6.
  ScreenNo = again ? std::int16_t{1} : static_cast<std::int16_t>(ScreenNo + 1);
}

}  // namespace demo
