/*
 * Builds a screen's heading from the shared ScreenNo, which must be set before the call, and
 * leaves normal colours in force.
 */
#include "demo/screen_header.h"

#include <string>

#include "console/colors.h"
#include "console/console.h"
#include "console/navigation.h"

namespace ui {

void WriteScreenHeader(std::string_view title) {
  ClearScreen();
  ReverseVideo();
  WriteText("SCREEN " + std::to_string(ScreenNo));
  WriteText(title);
  NormalVideo();
}

}  // namespace ui
