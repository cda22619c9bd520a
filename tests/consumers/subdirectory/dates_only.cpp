// The date library alone, with no console: today's date and a day count.
#include <dates/dates.h>

#include <cstdio>

int main() {
  dates::DateRec today;
  dates::Today(today);
  const dates::DateRec christmas{today.Year, 12, 25};
  std::printf("%s: %.0f days to Christmas\n", dates::DateText(today).c_str(),
              dates::DaysBetween(today, christmas));
}
