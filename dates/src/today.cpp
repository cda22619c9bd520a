/*
 * Holds one process-wide date source and reads today's date through it, falling back to the system
 * clock while none is installed. The source is kept without a lock, so installing one must not
 * overlap a call to Today.
 */
#include "dates/today.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "dates/chrono_conversion.h"

namespace dates {

namespace {

DateSource installed_source;  // empty: the system clock

}  // namespace

DateRec SystemClockDate() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  tzset();  // the zone as it is now, should TZ have changed
  if (localtime_r(&seconds, &local) == nullptr) {
    // Whole days since the epoch, rounded down, give the UTC date.
    return FromYearMonthDay(std::chrono::floor<std::chrono::days>(now));
  }
  // tm_year counts from 1900 and tm_mon from 0.
  return DateRec{static_cast<std::int16_t>(local.tm_year + 1900),
                 static_cast<std::int16_t>(local.tm_mon + 1),
                 static_cast<std::int16_t>(local.tm_mday)};
}

DateSource SetDateSource(DateSource source) {
  DateSource before = std::move(installed_source);
  installed_source = std::move(source);
  return before;
}

bool DateSourceInstalled() { return static_cast<bool>(installed_source); }

void Today(DateRec& date) { date = installed_source ? installed_source() : SystemClockDate(); }

}  // namespace dates
