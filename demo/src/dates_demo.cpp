#include "demo/dates_demo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "dataentry/console/console.h"
#include "dataentry/console/error_line.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/prompts.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/datefield/date_field.h"
#include "dataentry/datefield/write_date_at.h"
#include "dataentry/fields/real_field.h"
#include "dataentry/fields/yes_no.h"
#include "dataentry/text/line_text.h"
#include "dates/date_arith.h"
#include "dates/date_text.h"
#include "demo/screen_text.h"

namespace demo {

using namespace dataentry;
using namespace dates;

namespace {

constexpr std::array<ScreenText, 9> kFixedTexts{{
    {1, 16, "Enter two dates, press ESC to quit."},
    {3, 32, "DATE 1               DATE 2"},
    {4, 32, "------               ------"},
    {6, 26, "==>                  ==>"},
    {10, 17, "Julian date:"},
    {12, 20, "Next day:"},
    {14, 16, "Previous day:"},
    {16, 19, "Leap year?"},
    {18, 16, "============================================="},
}};

// Where one date's field and items stand; next and previous day use the field column.
struct DateColumns {
  std::uint8_t field;
  std::uint8_t long_form;
  std::uint8_t julian;
  std::uint8_t leap;
};

constexpr std::array<DateColumns, 2> kColumns{{{30, 16, 32, 32}, {51, 47, 53, 53}}};

// The rows of both dates' fields and items.
struct ItemRows {
  std::uint8_t field;
  std::uint8_t long_form;
  std::uint8_t julian;
  std::uint8_t next_day;
  std::uint8_t prev_day;
  std::uint8_t leap;
};

constexpr ItemRows kRows{
    .field = 6, .long_form = 8, .julian = 10, .next_day = 12, .prev_day = 14, .leap = 16};

// The widths of a date's long and short forms, blanked when the date is gone.
constexpr std::size_t kLongFormWidth = 29;
constexpr std::size_t kShortFormWidth = 10;

// How the two dates compare: from a column on two rows; a long second row runs on into
// the third, which holds nothing else. Each row ends in blanks that cover a longer one
// written before.
struct ComparisonLayout {
  std::uint8_t col;
  std::uint8_t order_row;
  std::uint8_t between_row;
  std::uint8_t run_on_row;
  std::size_t order_blanks;
  std::size_t between_blanks;
  std::uint8_t day_count_width;
};

constexpr ComparisonLayout kComparison{.col = 16,
                                       .order_row = 20,
                                       .between_row = 21,
                                       .run_on_row = 22,
                                       .order_blanks = 20,
                                       .between_blanks = 10,
                                       .day_count_width = 7};

constexpr std::int16_t kPromptField = 3;
constexpr std::int16_t kFirstYear = 1563;

void BlankItems(const DateColumns& at) {
  MoveCursor(at.long_form, kRows.long_form);
  WriteText(std::string(kLongFormWidth, ' '));
  for (std::uint8_t row = kRows.julian; row <= kRows.leap; ++row) {
    WriteAt(std::string(kShortFormWidth, ' '), at.field, row);
  }
}

void ShowItems(DateRec date, const DateColumns& at) {
  WriteAt(LongDate(date), at.long_form, kRows.long_form);
  JulianRec julian;
  ToJulian(date, julian);
  WriteAt(JulianText(julian), at.julian, kRows.julian);
  DateRec working = date;
  NextDay(working);
  WriteDateAt(working, at.field, kRows.next_day);
  working = date;
  PrevDay(working);
  WriteDateAt(working, at.field, kRows.prev_day);
  WriteYesNoAt(IsLeapYear(date.Year) ? 1 : 0, at.leap, kRows.leap);
}

// Field k (1 or 2) on its date; an early year keeps the user in the field, however it
// was left.
void RunDateField(std::int16_t k, std::array<DateRec, 2>& dates) {
  DateRec& date = dates[k - 1];
  const DateColumns& at = kColumns[k - 1];
  EditDate(date, at.field, kRows.field);
  if (date.Year > 0 && date.Year < kFirstYear) {
    ShowError("CAN'T HANDLE YEAR LESS THAN 1563");
    date = NullDate;
    WriteDateAt(date, at.field, kRows.field);
    FieldNo = k;
  }
  if (SameDate(date, NullDate)) {
    BlankItems(at);
  } else {
    ShowItems(date, at);
  }
  ShowComparison(dates[0], dates[1]);
}

// Past the prompt goes to the first date; past a date field, to the prompt.
std::int16_t FoldFieldNo(std::int16_t field_no, std::int16_t last_field) {
  if (field_no < 1) return 1;
  if (field_no > kPromptField && field_no != CancelMark) {
    return last_field == kPromptField ? std::int16_t{1} : kPromptField;
  }
  return field_no;
}

// The day count without decimals and without blanks.
std::string DayCount(double days) {
  const std::uint8_t width = kComparison.day_count_width;
  return RemoveChar(FixedPoint(days, width, 0).substr(0, width), ' ');
}

}  // namespace

void ShowComparison(DateRec date1, DateRec date2) {
  const ComparisonLayout& at = kComparison;
  ClearToEol(1, at.run_on_row);
  // NOLINTNEXTLINE(readability-suspicious-call-argument): each date against the empty one
  if (SameDate(date1, NullDate) || SameDate(date2, NullDate)) {
    ClearToEol(at.col, at.order_row);
    ClearToEol(at.col, at.between_row);
    return;
  }
  if (SameDate(date1, date2)) {
    WriteAt("The dates are equal", at.col, at.order_row);
    WriteText(std::string(at.order_blanks, ' '));
    ClearToEol(at.col, at.between_row);
    return;
  }
  WriteDateAt(date1, at.col, at.order_row);
  const bool later = CompareDates(date1, date2) == 1;
  WriteText(later ? " is later than " : " is earlier than ");
  const DateRec earlier = later ? date2 : date1;
  const DateRec later_date = later ? date1 : date2;
  WriteText(DateText(date2));
  WriteText(std::string(at.order_blanks, ' '));

  WriteAt("There are ", at.col, at.between_row);
  WriteText(DayCount(DaysBetween(earlier, later_date)));
  WriteText(" days (about ");
  WriteText(std::to_string(MonthsBetween(earlier, later_date)));
  WriteText(" months) between the two dates.");
  WriteText(std::string(at.between_blanks, ' '));
}

void DatesDemo() {
  ClearScreen();
  WriteScreenTexts(kFixedTexts);
  std::array<DateRec, 2> dates{NullDate, NullDate};
  std::int16_t last_field = 1;
  FieldNo = 1;
  do {
    if (FieldNo == kPromptField) {
      last_field = kPromptField;
      PromptSpaceOrUp();
    } else {
      last_field = FieldNo;
      RunDateField(FieldNo, dates);
    }
    FieldNo = FoldFieldNo(FieldNo, last_field);
  } while (FieldNo != CancelMark);
  FieldNo = 1;
}

}  // namespace demo
