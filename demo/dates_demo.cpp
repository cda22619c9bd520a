/*
 * Runs the two-date screen as a loop over the shared FieldNo: 1 and 2 edit a date, 3 is the
 * prompt, and CancelMark ends it. After each edit the items under that date are redrawn or
 * blanked, then the comparison of both dates is redrawn. The two dates live only as long as one
 * call of DatesDemo.
 */
#include "demo/dates_demo.h"

#include <array>
#include <cstdint>
#include <string>

#include "dataentry/console/console.h"
#include "dataentry/console/error_line.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/prompts.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/datefield/date_field.h"
#include "dataentry/datefield/write_date_at.h"
#include "dates/date_arith.h"
#include "dates/date_text.h"
#include "demo/screen_text.h"
#include "dataentry/fields/real_field.h"
#include "dataentry/fields/yes_no.h"
#include "dataentry/text/line_text.h"

namespace ui {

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

// Julian texts start two columns right of the field, so that their 8 characters end where a
// 10-character date ends: column 39 or 60.
constexpr std::array<DateColumns, 2> kColumns{{{30, 16, 32, 32}, {51, 47, 53, 53}}};

constexpr std::uint8_t kFieldRow = 6;
constexpr std::int16_t kPromptField = 3;
constexpr std::int16_t kFirstYear = 1563;

// The blanks match the widths written by ShowItems: 29 for the long form, and 10 from the field
// column, which also cover the Julian text.
void BlankItems(const DateColumns& at) {
  MoveCursor(at.long_form, 8);
  WriteText(std::string(29, ' '));
  for (std::uint8_t row = 10; row <= 16; ++row) WriteAt(std::string(10, ' '), at.field, row);
}

void ShowItems(DateRec date, const DateColumns& at) {
  WriteAt(LongDate(date), at.long_form, 8);
  JulianRec julian;
  ToJulian(date, julian);
  WriteAt(JulianText(julian), at.julian, 10);
  DateRec working = date;
  NextDay(working);
  WriteDateAt(working, at.field, 12);
  // NextDay changed the copy in place, so it starts again from the date itself.
  working = date;
  PrevDay(working);
  WriteDateAt(working, at.field, 14);
  WriteYesNoAt(IsLeapYear(date.Year) ? 1 : 0, at.leap, 16);
}

// Field k (1 or 2) on its date; an early year keeps the user in the field, however it
// was left.
void RunDateField(std::int16_t k, std::array<DateRec, 2>& dates) {
  DateRec& date = dates[k - 1];
  const DateColumns& at = kColumns[k - 1];
  EditDate(date, at.field, kFieldRow);
  // Year 0 passes, so NullDate draws no error.
  if (date.Year > 0 && date.Year < kFirstYear) {
    ShowError("CAN'T HANDLE YEAR LESS THAN 1563");
    date = NullDate;
    WriteDateAt(date, at.field, kFieldRow);
    // Replaces whatever FieldNo holds by now, CancelMark included, so the loop in DatesDemo comes
    // back to this field.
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
  // CancelMark is let through unchanged because the loop ends on it. Otherwise 4 becomes 1 when
  // the prompt was left, and 3 when a date field was.
  if (field_no > kPromptField && field_no != CancelMark) {
    return last_field == kPromptField ? std::int16_t{1} : kPromptField;
  }
  return field_no;
}

// The day count without decimals and without blanks.
std::string DayCount(double days) { return RemoveChar(FixedPoint(days, 7, 0).substr(0, 7), ' '); }

}  // namespace

void ShowComparison(DateRec date1, DateRec date2) {
  // A long row 21 runs on into row 22, which holds nothing else.
  ClearToEol(1, 22);
  if (SameDate(date1, NullDate) || SameDate(date2, NullDate)) {
    ClearToEol(16, 20);
    ClearToEol(16, 21);
    return;
  }
  if (SameDate(date1, date2)) {
    WriteAt("The dates are equal", 16, 20);
    // Text and blanks fill 19 + 20 = 39 columns, enough to cover an older comparison of at most 10
    // + 17 + 10 = 37.
    WriteText(std::string(20, ' '));
    ClearToEol(16, 21);
    return;
  }
  WriteDateAt(date1, 16, 20);
  const bool later = CompareDates(date1, date2) == 1;
  WriteText(later ? " is later than " : " is earlier than ");
  // The sentence above keeps the order of entry, but the counts run from the first argument to the
  // second, so the earlier date goes first.
  const DateRec earlier = later ? date2 : date1;
  const DateRec later_date = later ? date1 : date2;
  WriteText(DateText(date2));
  WriteText(std::string(20, ' '));

  WriteAt("There are ", 16, 21);
  WriteText(DayCount(DaysBetween(earlier, later_date)));
  WriteText(" days (about ");
  WriteText(std::to_string(MonthsBetween(earlier, later_date)));
  WriteText(" months) between the two dates.");
  WriteText(std::string(10, ' '));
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
      // Noted before the field runs, since FieldNo may change during it.
      last_field = FieldNo;
      RunDateField(FieldNo, dates);
    }
    FieldNo = FoldFieldNo(FieldNo, last_field);
  } while (FieldNo != CancelMark);
  // Leaves no CancelMark behind for the next reader of FieldNo.
  FieldNo = 1;
}

}  // namespace ui
