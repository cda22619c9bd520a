/*
 * Checks the date arithmetic in two ways: small tables pin the edge cases, and longer runs compare
 * the results with std::chrono. ForEveryDate hands each calendar day to a visitor, together with a
 * day of the year and a weekday that it counts itself. The visitors pass their verdicts to
 * Mismatches, so a fault that hits many dates is reported once, with the first date as the
 * example. DaysBetween is compared on a repeatable sample of pairs.
 */
#include "dates/date_arith.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/mdy.h"

namespace dates {
namespace {

namespace chr = std::chrono;

using test::Mdy;
using test::Show;

TEST(DateArith, IsLeapYearFollowsTheGregorianRule) {
  struct Row {
    std::int16_t year;
    bool leap;
  };
  // The rule carries on through 0 and the negative years: -400 is a multiple of 400 and leap, -100
  // is not.
  const Row rows[] = {{1600, true},  {2000, true},  {2024, true},  {0, true},
                      {-400, true},  {-4, true},    {1700, false}, {1800, false},
                      {1900, false}, {2023, false}, {-100, false}};
  for (const Row& r : rows) EXPECT_EQ(IsLeapYear(r.year), r.leap) << r.year;
}

TEST(DateArith, ToJulianCountsTheDayOfTheYear) {
  struct Row {
    DateRec date;
    JulianRec julian;
  };
  // March 1 is 31 + 28 + 1 = 60, or 61 after a leap day. Month 13 stands for the 365 days of a
  // full common year, so its day 1 gives 366.
  const Row rows[] = {
      {Mdy(12, 31, 2024), {2024, 366}}, {Mdy(3, 1, 2023), {2023, 60}},
      {Mdy(3, 1, 2024), {2024, 61}},    {Mdy(2, 29, 2024), {2024, 60}},
      {Mdy(1, 1, 2024), {2024, 1}},     {NullDate, {0, 0}},
      {Mdy(20, 1, 2023), {2023, 366}},  // a month past 13 counts as 13, inside the table
  };
  for (const Row& r : rows) {
    // The -1 values show that ToJulian writes both fields, also for NullDate.
    JulianRec julian{-1, -1};
    ToJulian(r.date, julian);
    EXPECT_EQ(julian, r.julian) << Show(r.date);
  }
}

TEST(DateArith, FromJulianFindsMonthAndDay) {
  struct Row {
    JulianRec julian;
    DateRec date;
  };
  // Day 60 is where the two kinds of year part. Day 400 of 2023 lies past the 334 days before
  // December, which leaves 400 - 334 = 66. Day 0 means no date only when the year is 0 too.
  const Row rows[] = {
      {{2024, 60}, Mdy(2, 29, 2024)},
      {{2023, 60}, Mdy(3, 1, 2023)},
      {{2024, 59}, Mdy(2, 28, 2024)},
      {{2024, 61}, Mdy(3, 1, 2024)},
      {{2024, 366}, Mdy(12, 31, 2024)},
      {{2023, 365}, Mdy(12, 31, 2023)},
      {{0, 0}, NullDate},
      // outside the year the search stops at its ends: December or January
      {{2023, 400}, Mdy(12, 66, 2023)},
      {{2023, 0}, Mdy(1, 0, 2023)},
  };
  for (const Row& r : rows) {
    DateRec date{-1, -1, -1};
    FromJulian(r.julian, date);
    EXPECT_EQ(date, r.date) << r.julian.Year << '/' << r.julian.DayOfYear;
  }
}

TEST(DateArith, NextAndPrevDayCrossMonthsYearsAndLeapDays) {
  struct Row {
    DateRec day;
    DateRec next;
  };
  const Row rows[] = {
      {Mdy(12, 31, 1999), Mdy(1, 1, 2000)}, {Mdy(2, 28, 2024), Mdy(2, 29, 2024)},
      {Mdy(2, 29, 2024), Mdy(3, 1, 2024)},  {Mdy(2, 28, 2023), Mdy(3, 1, 2023)},
      {Mdy(2, 28, 1900), Mdy(3, 1, 1900)},  {Mdy(12, 31, 2024), Mdy(1, 1, 2025)},
      {Mdy(12, 31, 2023), Mdy(1, 1, 2024)}, {Mdy(12, 31, 9999), Mdy(1, 1, 10000)},
  };
  for (const Row& r : rows) {
    DateRec next = r.day;
    NextDay(next);
    EXPECT_EQ(next, r.next) << "NextDay of " << Show(r.day);
    // PrevDay starts from the table's date and not from NextDay's result, so each is judged on its
    // own.
    DateRec prev = r.next;
    PrevDay(prev);
    EXPECT_EQ(prev, r.day) << "PrevDay of " << Show(r.next);
  }
}

TEST(DateArith, CompareDatesOrdersByTheirTextKeys) {
  struct Row {
    DateRec date1;
    DateRec date2;
    std::int16_t result;
  };
  // The result tells which date is later: 1 for date1, 2 for date2, 0 for neither. The blank
  // padding matters, since a blank sorts below the digits and so puts ' 9' before '10'.
  const Row rows[] = {
      {Mdy(10, 1, 2024), Mdy(9, 30, 2024), 1},  // '202410 1' against '2024 930'
      {Mdy(9, 30, 2024), Mdy(10, 1, 2024), 2},
      {Mdy(1, 5, 2024), Mdy(12, 31, 2023), 1},  // '2024 1 5' against '20231231'
      {Mdy(7, 4, 2024), Mdy(7, 4, 2024), 0},
      {NullDate, Mdy(1, 1, 1), 2},               // '   0 0 0' sorts first
      {Mdy(1, 1, 10000), Mdy(12, 31, 9999), 2},  // a five-digit year is cut to '1000'
  };
  for (const Row& r : rows) {
    EXPECT_EQ(CompareDates(r.date1, r.date2), r.result) << Show(r.date1) << " vs " << Show(r.date2);
  }
}

TEST(DateArith, SameDateNeedsAllThreeFieldsEqual) {
  EXPECT_TRUE(SameDate(Mdy(7, 4, 2024), Mdy(7, 4, 2024)));
  EXPECT_FALSE(SameDate(Mdy(7, 4, 2024), Mdy(7, 5, 2024)));
  EXPECT_FALSE(SameDate(Mdy(7, 4, 2024), Mdy(8, 4, 2024)));
  EXPECT_FALSE(SameDate(Mdy(7, 4, 2024), Mdy(7, 4, 2023)));
  EXPECT_FALSE(SameDate(DateRec{0, 0, 1}, NullDate));
}

TEST(DateArith, DayOfWeekKeepsNegativeSumsInRange) {
  struct Row {
    DateRec date;
    std::int16_t weekday;
  };
  // Sunday is 0 and Saturday 6. The remainder in C++ takes the sign of the sum, so -32 % 7 is -4,
  // and 7 must be added to reach 3, Wednesday.
  const Row rows[] = {
      {Mdy(1, 1, 2024), 1},   {Mdy(2, 29, 2000), 2}, {Mdy(3, 1, 1900), 4},
      {Mdy(12, 31, 1999), 5}, {Mdy(3, 1, 2000), 3},  // sum -32
      {Mdy(3, 1, 1600), 3},                          // the first negative sum
      {Mdy(1, 7, 2024), 0},   {Mdy(1, 6, 2024), 6},
  };
  for (const Row& r : rows) EXPECT_EQ(DayOfWeek(r.date), r.weekday) << Show(r.date);
}

TEST(DateArith, DaysBetweenCountsSignedDays) {
  struct Row {
    DateRec date1;
    DateRec date2;
    double days;
  };
  // The result is date2 minus date1, so swapping the dates flips the sign. Four hundred years hold
  // 400 * 365 + 97 leap days = 146097.
  const Row rows[] = {
      {Mdy(1, 1, 2024), Mdy(12, 31, 2024), 365},     {Mdy(3, 15, 1987), Mdy(7, 4, 2024), 13626},
      {Mdy(12, 31, 2024), Mdy(1, 1, 2024), -365},    {Mdy(1, 1, 1600), Mdy(1, 1, 2000), 146097},
      {Mdy(1, 1, 2000), Mdy(1, 1, 1600), -146097},   {Mdy(7, 4, 2024), Mdy(7, 4, 2024), 0},
      {Mdy(12, 31, 2023), Mdy(1, 1, 2024), 1},       {Mdy(12, 31, 2023), Mdy(12, 31, 2024), 366},
      {Mdy(1, 1, 1563), Mdy(12, 31, 9999), 3081550},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(DaysBetween(r.date1, r.date2), r.days) << Show(r.date1) << " to " << Show(r.date2);
  }
}

TEST(DateArith, MonthsBetweenRoundsDaysPlusOneOverTheMonthLength) {
  struct Row {
    DateRec date1;
    DateRec date2;
    std::int32_t months;
  };
  // January 1 to 15 is 14 days, and 15 / 30.4167 = 0.49 rounds to 0; one day more gives 16 /
  // 30.4167 = 0.53 and 1. The added day is not mirrored for swapped dates: -15 + 1 = -14 gives
  // -0.46 and so 0, not -1.
  const Row rows[] = {
      {Mdy(1, 1, 2024), Mdy(1, 15, 2024), 0},
      {Mdy(1, 1, 2024), Mdy(1, 16, 2024), 1},
      {Mdy(1, 16, 2024), Mdy(1, 1, 2024), 0},
      {Mdy(3, 15, 1987), Mdy(7, 4, 2024), 448},
      {Mdy(12, 31, 2024), Mdy(1, 1, 2024), -12},
      {Mdy(7, 4, 2024), Mdy(7, 4, 2024), 0},
      // 996,678 and 996,679 days apart: the count passes the 16-bit range.
      {Mdy(1, 1, 2000), Mdy(10, 24, 4728), 32767},
      {Mdy(1, 1, 2000), Mdy(10, 25, 4728), 32768},
      {Mdy(1, 1, 1563), Mdy(12, 31, 9999), 101311},
      {Mdy(12, 31, 9999), Mdy(1, 1, 1563), -101311},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(MonthsBetween(r.date1, r.date2), r.months)
        << Show(r.date1) << " to " << Show(r.date2);
  }
}

// The reference: std::chrono's calendar, over every date from 1/1/1563 to 12/31/9999.
constexpr chr::sys_days kFirst = chr::sys_days{chr::year{1563} / 1 / 1};
// This day belongs to the range, which therefore holds 3,081,550 + 1 days.
constexpr chr::sys_days kLast = chr::sys_days{chr::year{9999} / 12 / 31};

// Builds the record through Mdy, so these tests do not depend on the library's own chrono
// conversion.
DateRec FromChrono(chr::sys_days day) {
  const chr::year_month_day ymd{day};
  return Mdy(static_cast<int>(static_cast<unsigned>(ymd.month())),
             static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(ymd.year()));
}

struct CalendarDay {
  DateRec date;
  std::int16_t day_of_year;
  chr::weekday weekday;
};

// Walks the range by chrono's month lengths and weekday steps, which is much cheaper than
// converting each day and keeps the full walk fast under the sanitizers.
template <typename Visit>
void ForEveryDate(Visit visit) {
  chr::weekday weekday{kFirst};
  // These years must agree with kFirst and kLast: the weekday starts from kFirst, and the test of
  // the walk compares its end with kLast.
  for (int y = 1563; y <= 9999; ++y) {
    std::int16_t day_of_year = 0;
    for (unsigned m = 1; m <= 12; ++m) {
      const auto length = static_cast<unsigned>((chr::year{y} / chr::month{m} / chr::last).day());
      for (unsigned d = 1; d <= length; ++d) {
        // The counter starts each year at 0 and is raised before use, so January 1 gets 1.
        visit(
            CalendarDay{Mdy(static_cast<int>(m), static_cast<int>(d), y), ++day_of_year, weekday});
        // chr::weekday counts modulo 7, so Saturday steps to Sunday without a reset.
        ++weekday;
      }
    }
  }
}

// Counts the dates where a check fails and names the first of them.
struct Mismatches {
  long count = 0;
  std::string first;
  void Note(bool ok, DateRec date) {
    // The count moves only on a failed check, and Show runs only for the first one, which keeps
    // millions of passing calls cheap.
    if (!ok && count++ == 0) first = Show(date);
  }
};

// The tests below rely on this one: a skipped or repeated day would shift the count or the weekday
// at the end.
TEST(DateArith, TheReferenceWalkEndsOnChronosLastDayAndWeekday) {
  long days = 0;
  CalendarDay last{};
  ForEveryDate([&](const CalendarDay& day) {
    ++days;
    last = day;
  });
  EXPECT_EQ(days, (kLast - kFirst).count() + 1);
  EXPECT_EQ(last.date, FromChrono(kLast));
  EXPECT_EQ(last.weekday, chr::weekday{kLast});
}

TEST(DateArith, JulianRoundTripMatchesChronoForEveryDate) {
  Mismatches julian_day;
  Mismatches round_trip;
  ForEveryDate([&](const CalendarDay& day) {
    JulianRec julian;
    ToJulian(day.date, julian);
    julian_day.Note(julian == JulianRec{day.date.Year, day.day_of_year}, day.date);
    // FromJulian is fed ToJulian's own result, so an error there can show up in both counts; look
    // at julian_day first.
    DateRec back;
    FromJulian(julian, back);
    round_trip.Note(back == day.date, day.date);
  });
  EXPECT_EQ(julian_day.count, 0) << "first at " << julian_day.first;
  EXPECT_EQ(round_trip.count, 0) << "first at " << round_trip.first;
}

TEST(DateArith, NextPrevDayAndWeekdayMatchChronoForEveryDate) {
  Mismatches next;
  Mismatches prev;
  Mismatches weekday;
  // The day before the range, so that the first NextDay has to land on 1/1/1563.
  DateRec before = Mdy(12, 31, 1562);
  ForEveryDate([&](const CalendarDay& day) {
    DateRec stepped = before;
    NextDay(stepped);
    next.Note(stepped == day.date, before);
    // This steps back from NextDay's result, so a wrong NextDay can also raise the prev count.
    PrevDay(stepped);
    prev.Note(stepped == before, day.date);
    // c_encoding gives 0 for Sunday through 6 for Saturday, the same numbering as DayOfWeek.
    weekday.Note(DayOfWeek(day.date) == static_cast<int>(day.weekday.c_encoding()), day.date);
    before = day.date;
  });
  EXPECT_EQ(next.count, 0) << "first after " << next.first;
  EXPECT_EQ(prev.count, 0) << "first before " << prev.first;
  EXPECT_EQ(weekday.count, 0) << "first at " << weekday.first;
}

// DaysBetween of pairs of dates spread over first..last, in both directions.
Mismatches DaysBetweenAgainstChrono(chr::sys_days first, chr::sys_days last) {
  // The fixed seed makes a failing run repeatable.
  std::mt19937 random(1987);
  std::uniform_int_distribution<int> offset(0, static_cast<int>((last - first).count()));
  // Both ends go in first, so they are tested whatever the random draw gives.
  std::vector<chr::sys_days> days{first, last};
  while (days.size() < 4000) days.push_back(first + chr::days{offset(random)});
  Mismatches wrong;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const chr::sys_days a = days[i];
    // 7 has no common factor with 4000, so each entry serves as partner exactly once. No entry
    // meets itself either, as 6 * i + 3 is odd and cannot be a multiple of 4000.
    const chr::sys_days b = days[(i * 7 + 3) % days.size()];
    // Whole day counts of this size are exact in a double, so comparing with == is sound.
    const double expected = static_cast<double>((b - a).count());
    wrong.Note(DaysBetween(FromChrono(a), FromChrono(b)) == expected, FromChrono(a));
  }
  return wrong;
}

TEST(DateArith, DaysBetweenMatchesChronoForPairsOverTheRange) {
  const Mismatches wrong = DaysBetweenAgainstChrono(kFirst, kLast);
  EXPECT_EQ(wrong.count, 0) << "first from " << wrong.first;
}

// Years before 1 and spans wider than the 16-bit range of year differences stay exact.
TEST(DateArith, DaysBetweenMatchesChronoForEveryYearChronoHolds) {
  const Mismatches wrong = DaysBetweenAgainstChrono(chr::sys_days{chr::year{-32767} / 1 / 1},
                                                    chr::sys_days{chr::year{32767} / 12 / 31});
  EXPECT_EQ(wrong.count, 0) << "first from " << wrong.first;
}

TEST(DateArith, IsLeapYearMatchesChronoFromMinus400To10000) {
  for (int y = -400; y <= 10000; ++y) {
    // ASSERT stops at the first wrong year instead of reporting thousands.
    ASSERT_EQ(IsLeapYear(static_cast<std::int16_t>(y)), chr::year{y}.is_leap()) << y;
  }
}

}  // namespace
}  // namespace dates
