/*
 * Pins the exact characters of the three date texts, which have fixed widths: 10 for the short
 * form, 8 for the Julian form and 29 for the long form. No date gets a text of its own, and what
 * does not fit is cut off on the right.
 */
#include "dates/date_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/mdy.h"

namespace dates {
namespace {

using test::Mdy;

TEST(DateText, ShortFormIsBlankPaddedAndAlwaysTenCharacters) {
  struct Row {
    DateRec date;
    std::string text;
  };
  // The placeholder needs all three fields to be 0; a lone day of 1 is printed as numbers.
  const Row rows[] = {
      {NullDate, "MM/DD/YYYY"},         {Mdy(12, 31, 1999), "12/31/1999"},
      {Mdy(2, 9, 2024), " 2/ 9/2024"},  {Mdy(3, 5, 2024), " 3/ 5/2024"},
      {Mdy(1, 1, 10000), " 1/ 1/1000"}, {Mdy(12, 25, 100), "12/25/ 100"},
      {Mdy(1, 1, -5), " 1/ 1/  -5"},    {DateRec{0, 0, 1}, " 0/ 1/   0"},
  };
  for (const Row& r : rows) EXPECT_EQ(DateText(r.date), r.text);
}

TEST(DateText, JulianFormIsYearAndDayOfYearInEightCharacters) {
  struct Row {
    JulianRec julian;
    std::string text;
  };
  // Day 0 alone is still printed; the placeholder needs year 0 as well.
  const Row rows[] = {
      {{0, 0}, "YYYY/DDD"},     {{2024, 60}, "2024/ 60"}, {{2024, 366}, "2024/366"},
      {{2024, 0}, "2024/  0"},  {{2024, 1}, "2024/  1"},  {{1999, 365}, "1999/365"},
      {{10000, 1}, "1000/  1"},
  };
  for (const Row& r : rows) EXPECT_EQ(JulianText(r.julian), r.text);
}

// The expected long forms, padded with blanks to 29 characters.
std::string Padded(std::string text) { return text + std::string(29 - text.size(), ' '); }

TEST(DateText, LongFormNamesWeekdayAndMonthInTwentyNineCharacters) {
  struct Row {
    DateRec date;
    std::string text;
  };
  // Wednesday and September with a two-digit day and a four-digit year fill exactly 29 characters,
  // so a fifth digit is lost there but kept beside shorter names. Texts over 29 characters must
  // not go through Padded, whose unsigned subtraction would wrap.
  const Row rows[] = {
      {NullDate, Padded("No Date")},
      {Mdy(1, 7, 2024), Padded("Sunday, January 7, 2024")},
      {Mdy(1, 1, 2024), Padded("Monday, January 1, 2024")},
      {Mdy(2, 29, 2000), Padded("Tuesday, February 29, 2000")},
      {Mdy(3, 1, 2000), Padded("Wednesday, March 1, 2000")},
      {Mdy(3, 1, 1900), Padded("Thursday, March 1, 1900")},
      {Mdy(12, 31, 1999), Padded("Friday, December 31, 1999")},
      {Mdy(1, 1, 10000), Padded("Saturday, January 1, 10000")},
      {Mdy(1, 1, -5), Padded("Monday, January 1, -5")},  // the minus sign stays
      {Mdy(9, 25, 2024), "Wednesday, September 25, 2024"},
      {Mdy(9, 27, 10000), "Wednesday, September 27, 1000"},  // cut at 29 characters
  };
  for (const Row& r : rows) EXPECT_EQ(LongDate(r.date), r.text);
}

}  // namespace
}  // namespace dates
