/*
 * Checks the conversions between DateRec and chrono's year_month_day, first by tables for each
 * direction and then by a round trip over the shared range. The tables compare the raw fields as
 * well as ok(), because year_month_day can hold a date that does not exist.
 */
#include "dates/chrono_conversion.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "support/mdy.h"

namespace dates {
namespace {

namespace chr = std::chrono;

struct Fields {
  int year;
  unsigned month;
  unsigned day;
};

Fields Of(chr::year_month_day ymd) {
  return {static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
          static_cast<unsigned>(ymd.day())};
}

TEST(ChronoConversion, ToYearMonthDayKeepsTheFieldsAndIsOkOnlyForValidDates) {
  struct Row {
    DateRec date;
    Fields fields;
    bool ok;
  };
  // Year -32768 is below chrono's smallest year, -32767, and comes out as 0. Year 0 is valid in
  // chrono, so the month has to become 0 as well for ok() to be false.
  const Row rows[] = {
      {{2024, 2, 29}, {2024, 2, 29}, true},
      {{2023, 2, 29}, {2023, 2, 29}, false},
      {{1563, 1, 1}, {1563, 1, 1}, true},
      {{-32767, 12, 31}, {-32767, 12, 31}, true},
      {{32767, 12, 31}, {32767, 12, 31}, true},
      {NullDate, {0, 0, 0}, false},
      {{2024, 13, 1}, {2024, 13, 1}, false},
      {{2024, 4, 31}, {2024, 4, 31}, false},
      {{2024, 255, 255}, {2024, 255, 255}, false},
      // fields that year_month_day cannot hold
      {{2024, -1, 5}, {2024, 0, 5}, false},
      {{2024, 256, 5}, {2024, 0, 5}, false},
      {{2024, 3, -1}, {2024, 3, 0}, false},
      {{2024, 3, 1000}, {2024, 3, 0}, false},
      {{-32768, 1, 1}, {0, 0, 1}, false},
  };
  for (const Row& r : rows) {
    const chr::year_month_day ymd = ToYearMonthDay(r.date);
    const Fields f = Of(ymd);
    EXPECT_EQ(f.year, r.fields.year) << r.date.Year;
    EXPECT_EQ(f.month, r.fields.month) << r.date.Month;
    EXPECT_EQ(f.day, r.fields.day) << r.date.Day;
    EXPECT_EQ(ymd.ok(), r.ok) << test::Show(r.date);
  }
}

TEST(ChronoConversion, FromYearMonthDayKeepsEveryField) {
  struct Row {
    chr::year_month_day ymd;
    DateRec date;
  };
  // Nothing is normalized on the way: February 30 stays February 30, and only 0/0/0 equals
  // NullDate.
  const Row rows[] = {
      {chr::year{2024} / 2 / 29, {2024, 2, 29}},
      {chr::year{-32767} / 1 / 1, {-32767, 1, 1}},
      {chr::year{32767} / 12 / 31, {32767, 12, 31}},
      {chr::year{2023} / 2 / 30, {2023, 2, 30}},
      {chr::year{0} / 0 / 0, NullDate},
      {chr::year{1} / 255 / 255, {1, 255, 255}},
  };
  for (const Row& r : rows) EXPECT_EQ(FromYearMonthDay(r.ymd), r.date);
}

// Every 13th day over the whole range that both types hold goes there and back unchanged.
TEST(ChronoConversion, ValidDatesGoThereAndBackUnchanged) {
  const chr::sys_days first{chr::year{-32767} / 1 / 1};
  const chr::sys_days last{chr::year{32767} / 12 / 31};
  // Mismatches are counted, so a broken conversion gives one failure and not one for each of some
  // 1.8 million dates.
  long wrong = 0;
  for (chr::sys_days day = first; day <= last; day += chr::days{13}) {
    const chr::year_month_day ymd{day};
    const DateRec date = FromYearMonthDay(ymd);
    if (ToYearMonthDay(date) != ymd || !ToYearMonthDay(date).ok()) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace dates
