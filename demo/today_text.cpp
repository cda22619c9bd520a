/*
 * Makes the date text on request and registers a reset that empties it again.
 */
#include "demo/today_text.h"

#include "console/program_state.h"
#include "dates/date_arith.h"
#include "dates/date_text.h"

namespace ui {

std::string TodayText;

namespace {
const StateReset kReset{[] { TodayText.clear(); }};
}  // namespace

void SetTodayText() {
  DateRec today;
  Today(today);
  // Cuts the text to its first 10 characters at most.
  TodayText = DateText(today).substr(0, 10);
}

}  // namespace ui
