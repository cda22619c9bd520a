#include "demo/today_text.h"

#include "dataentry/console/console.h"
#include "dataentry/console/program_state.h"
#include "dates/date_text.h"
#include "dates/today.h"

namespace demo {

using namespace dataentry;
using namespace dates;

std::string TodayText;

namespace {

// The program's one system-date service is its console.
DateRec ConsoleDate() {
  const SystemDate now = GetSystemDate();
  return DateRec{now.year, now.month, now.day};
}

const NamedGlobalReset kReset{TodayText};
}  // namespace

void SetTodayText() {
  SetDateSource(ConsoleDate);
  DateRec today;
  Today(today);
  TodayText = DateText(today).substr(0, 10);
}

}  // namespace demo
