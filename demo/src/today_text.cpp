/*
 * Holds today's date as text for the menu, filled when SetTodayText runs and empty until then.
 */
#include "demo/today_text.h"

#include "dataentry/console/program_state.h"
#include "dates/date_text.h"
#include "dates/today.h"

namespace demo {

using namespace dataentry;
using namespace dates;

std::string TodayText;

namespace {
const NamedGlobalReset kReset{TodayText};
}  // namespace

void SetTodayText() {
  DateRec today;
  Today(today);
  // Keeps at most 10 characters; a shorter text passes whole.
  TodayText = DateText(today).substr(0, 10);
}

}  // namespace demo
