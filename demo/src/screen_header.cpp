/*
 * Starts a screen afresh with a reverse-video heading made of the current ScreenNo and the given
 * title.
 */
#include "demo/screen_header.h"

#include <string>

#include "dataentry/console/colors.h"
#include "dataentry/console/console.h"
#include "dataentry/console/navigation.h"

namespace demo {

using namespace dataentry;

void WriteScreenHeader(std::string_view title) {
  ClearScreen();
  ReverseVideo();
  // The title brings its own separator, as in "SCREEN 2 -- REALS".
  WriteText("SCREEN " + std::to_string(ScreenNo));
  WriteText(title);
  NormalVideo();
}

}  // namespace demo
