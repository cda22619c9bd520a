// The date arithmetic against the reference implementation it replaced, bit for bit, over
// millions of inputs: valid dates, no date, months and days outside their ranges, negative
// years and the ends of the 16-bit range.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "dates/date_arith.h"
#include "reference_date_arith.h"
#include "support/mdy.h"

namespace dates {
namespace {

using test::Show;

std::vector<std::int16_t> Span(int first, int last) {
  std::vector<std::int16_t> values;
  for (int v = first; v <= last; ++v) values.push_back(static_cast<std::int16_t>(v));
  return values;
}

std::vector<std::int16_t> Joined(std::initializer_list<std::vector<std::int16_t>> parts) {
  std::vector<std::int16_t> values;
  for (const auto& part : parts) values.insert(values.end(), part.begin(), part.end());
  return values;
}

const std::vector<std::int16_t> kEveryValue = Span(INT16_MIN, INT16_MAX);

// Years around the leap rules and the century split, negative years, and both ends.
const std::vector<std::int16_t> kYears =
    Joined({Span(INT16_MIN, INT16_MIN + 400), Span(-1200, 2800), Span(INT16_MAX - 400, INT16_MAX)});
const std::vector<std::int16_t> kMonths =
    Joined({{INT16_MIN, INT16_MIN + 1, -1000, -13}, Span(-2, 15), {100, 255, 256, INT16_MAX}});
const std::vector<std::int16_t> kDays =
    Joined({{INT16_MIN, INT16_MIN + 1, -1000, -400, -367, -366, -365, -334, -60, -59, -32, -31},
            Span(-2, 41),
            {59, 60, 61, 300, 334, 365, 366, 367, 1000, 32400, 32431, 32432, 32433, 32434},
            {INT16_MAX - 1, INT16_MAX}});

// The leap-year cases and both ends: what FromJulian and IsLeapYear can tell apart.
const std::vector<std::int16_t> kYearKinds = {
    INT16_MIN, -1600, -400, -100, -4, -1, 0, 1, 4, 100, 400, 1900, 2000, 2023, 2024, INT16_MAX};

template <typename Visit>
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): years, months and days in a date's order
void ForEachDate(const std::vector<std::int16_t>& years, const std::vector<std::int16_t>& months,
                 const std::vector<std::int16_t>& days, Visit visit) {
  for (std::int16_t y : years) {
    for (std::int16_t m : months) {
      for (std::int16_t d : days) visit(DateRec{y, m, d});
    }
  }
}

// Counts the inputs and the mismatches and keeps the first of them, shown only on failure.
template <typename Input>
struct Tally {
  long inputs = 0;
  long wrong = 0;
  Input first{};
  void Note(bool same, const Input& input) {
    ++inputs;
    if (!same && wrong++ == 0) first = input;
  }
};

std::string Show(JulianRec j) { return std::to_string(j.Year) + "/" + std::to_string(j.DayOfYear); }
std::string Show(std::int16_t year) { return std::to_string(year); }

struct Pair {
  DateRec from;
  DateRec to;
};
std::string Show(Pair p) { return Show(p.from) + " to " + Show(p.to); }

// The inputs counted go into the test's report.
template <typename Input>
void ExpectNoMismatch(const std::string& name, const Tally<Input>& tally) {
  ::testing::Test::RecordProperty(name + "_inputs", std::to_string(tally.inputs));
  EXPECT_GT(tally.inputs, 0) << name;
  EXPECT_EQ(tally.wrong, 0) << name << ": " << tally.wrong << " wrong, the first at "
                            << Show(tally.first);
}

// Every check on one date: day of the year, next and previous day, weekday.
struct DateChecks {
  Tally<DateRec> julian, next, prev, weekday;
  void Check(DateRec date) {
    JulianRec got{-7, -7};
    JulianRec want{-7, -7};
    ToJulian(date, got);
    reference::ToJulian(date, want);
    julian.Note(got == want, date);
    DateRec got_date = date;
    DateRec want_date = date;
    NextDay(got_date);
    reference::NextDay(want_date);
    next.Note(got_date == want_date, date);
    got_date = want_date = date;
    PrevDay(got_date);
    reference::PrevDay(want_date);
    prev.Note(got_date == want_date, date);
    weekday.Note(DayOfWeek(date) == reference::DayOfWeek(date), date);
  }
  void Expect() const {
    ExpectNoMismatch("julian", julian);
    ExpectNoMismatch("next", next);
    ExpectNoMismatch("prev", prev);
    ExpectNoMismatch("weekday", weekday);
  }
};

TEST(DateArithEquivalence, IsLeapYearForEveryYear) {
  Tally<std::int16_t> leap;
  for (std::int16_t y : kEveryValue) leap.Note(IsLeapYear(y) == reference::IsLeapYear(y), y);
  ExpectNoMismatch("leap", leap);
}

TEST(DateArithEquivalence, DateOperationsOverYearsMonthsAndDays) {
  DateChecks checks;
  ForEachDate(kYears, kMonths, kDays, [&](DateRec date) { checks.Check(date); });
  checks.Check(NullDate);
  checks.Expect();
}

// Every day value, where 16-bit sums wrap, for each kind of year and month.
TEST(DateArithEquivalence, DateOperationsForEveryDay) {
  DateChecks checks;
  ForEachDate(kYearKinds, {INT16_MIN, -1, 0, 1, 2, 3, 12, 13, INT16_MAX}, kEveryValue,
              [&](DateRec date) { checks.Check(date); });
  checks.Expect();
}

// Every year, each month and the days at the month ends.
TEST(DateArithEquivalence, DateOperationsForEveryYear) {
  DateChecks checks;
  ForEachDate(kEveryValue, Span(-1, 14), {INT16_MIN, -1, 0, 1, 15, 28, 29, 30, 31, 32, INT16_MAX},
              [&](DateRec date) { checks.Check(date); });
  checks.Expect();
}

// FromJulian looks at the year only for no date and for the leap rule, so each kind of
// year with every day of the year covers every input.
TEST(DateArithEquivalence, FromJulianForEveryDayOfTheYear) {
  Tally<JulianRec> from;
  auto check = [&](JulianRec julian) {
    DateRec got{-7, -7, -7};
    DateRec want{-7, -7, -7};
    FromJulian(julian, got);
    reference::FromJulian(julian, want);
    from.Note(got == want, julian);
  };
  for (std::int16_t y : kYearKinds) {
    for (std::int16_t d : kEveryValue) check(JulianRec{y, d});
  }
  for (std::int16_t y : kEveryValue) {
    for (int d : {INT16_MIN, -1, 0, 1, 59, 60, 61, 365, 366, 367, INT16_MAX}) {
      check(JulianRec{y, static_cast<std::int16_t>(d)});
    }
  }
  ExpectNoMismatch("from", from);
}

// DaysBetween and MonthsBetween of each date with a partner picked across the whole set.
TEST(DateArithEquivalence, DaysAndMonthsBetweenForPairs) {
  std::vector<DateRec> dates{NullDate};
  ForEachDate(kYears, kMonths, kDays, [&](DateRec date) { dates.push_back(date); });
  Tally<Pair> days;
  Tally<Pair> months;
  std::uint64_t pick = 1987;
  for (const DateRec& date : dates) {
    pick = pick * 6364136223846793005ULL + 1442695040888963407ULL;
    const DateRec& other = dates[(pick >> 33) % dates.size()];
    const Pair pair{date, other};
    days.Note(std::bit_cast<std::uint64_t>(DaysBetween(date, other)) ==
                  std::bit_cast<std::uint64_t>(reference::DaysBetween(date, other)),
              pair);
    months.Note(MonthsBetween(date, other) == reference::MonthsBetween(date, other), pair);
  }
  ExpectNoMismatch("days", days);
  ExpectNoMismatch("months", months);
}

// Each date of a smaller set against every other: valid, no date and out of range mixed.
TEST(DateArithEquivalence, DaysAndMonthsBetweenForEveryPairOfASmallSet) {
  std::vector<DateRec> dates{NullDate};
  ForEachDate(kYearKinds, {INT16_MIN, -1, 0, 1, 2, 3, 12, 13, INT16_MAX},
              {INT16_MIN, -1, 0, 1, 28, 29, 31, 40, 32432, 32433, INT16_MAX},
              [&](DateRec date) { dates.push_back(date); });
  Tally<Pair> days;
  Tally<Pair> months;
  for (const DateRec& a : dates) {
    for (const DateRec& b : dates) {
      const Pair pair{a, b};
      days.Note(std::bit_cast<std::uint64_t>(DaysBetween(a, b)) ==
                    std::bit_cast<std::uint64_t>(reference::DaysBetween(a, b)),
                pair);
      months.Note(MonthsBetween(a, b) == reference::MonthsBetween(a, b), pair);
    }
  }
  ExpectNoMismatch("days", days);
  ExpectNoMismatch("months", months);
}

}  // namespace
}  // namespace dates
