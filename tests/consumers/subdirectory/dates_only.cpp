// The date library alone, with no console: today's date and a day count.
#include <dates/date_arith.h>
#include <dates/date_text.h>
#include <dates/today.h>

#include <cstdio>

int main() {
  ui::DateRec today;
  ui::Today(today);
  const ui::DateRec christmas{today.Year, 12, 25};
  std::printf("%s: %.0f days to Christmas\n", ui::DateText(today).c_str(),
              ui::DaysBetween(today, christmas));
}
