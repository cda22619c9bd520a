#include "demo/dates_demo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "dataentry/console/console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/datefield/date_form_field.h"
#include "dataentry/datefield/write_date_at.h"
#include "dataentry/fields/form_screen.h"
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
    {{16, 1}, "Enter two dates, press ESC to quit."},
    {{32, 3}, "DATE 1               DATE 2"},
    {{32, 4}, "------               ------"},
    {{26, 6}, "==>                  ==>"},
    {{17, 10}, "Julian date:"},
    {{20, 12}, "Next day:"},
    {{16, 14}, "Previous day:"},
    {{19, 16}, "Leap year?"},
    {{16, 18}, "============================================="},
}};

// Where one date's field and items stand; next and previous day below the field.
struct DateLayout {
  Place field;
  Place long_form;
  Place julian;
  Place next_day;
  Place prev_day;
  Place leap;
};

constexpr std::array<DateLayout, 2> kDateLayouts{{
    // field, long form, julian date, next day, previous day, leap year
    {{30, 6}, {16, 8}, {32, 10}, {30, 12}, {30, 14}, {32, 16}},
    {{51, 6}, {47, 8}, {53, 10}, {51, 12}, {51, 14}, {53, 16}},
}};

// The widths of a date's long and short forms, blanked when the date is gone.
constexpr std::size_t kLongFormWidth = 29;
constexpr std::size_t kShortFormWidth = 10;

// How the two dates compare: from a column on two rows; a long second row runs on into
// the third, which holds nothing else and is cleared from column 1. Each row ends in
// blanks that cover a longer one written before.
struct ComparisonLayout {
  Place order;
  Place between;
  Place run_on;
  std::size_t order_blanks;
  std::size_t between_blanks;
  std::uint8_t day_count_width;
};

constexpr ComparisonLayout kComparison{.order = {16, 20},
                                       .between = {16, 21},
                                       .run_on = {1, 22},
                                       .order_blanks = 20,
                                       .between_blanks = 10,
                                       .day_count_width = 7};

constexpr std::int16_t kFirstYear = 1563;

// The items go; the short forms' blanks are in the field's column on every row from the
// Julian date's to the leap year's.
void BlankItems(const DateLayout& at) {
  MoveCursor(at.long_form);
  WriteText(std::string(kLongFormWidth, ' '));
  for (int row = at.julian.row; row <= at.leap.row; ++row) {
    WriteAt(std::string(kShortFormWidth, ' '), Place{at.field.col, row});
  }
}

void ShowItems(DateRec date, const DateLayout& at) {
  WriteAt(LongDate(date), at.long_form);
  JulianRec julian;
  ToJulian(date, julian);
  WriteAt(JulianText(julian), at.julian);
  DateRec working = date;
  NextDay(working);
  WriteDateAt(working, at.next_day);
  working = date;
  PrevDay(working);
  WriteDateAt(working, at.prev_day);
  WriteYesNoAt(IsLeapYear(date.Year) ? 1 : 0, at.leap.col, at.leap.row);
}

Refusal CheckFirstYear(const DateRec& date) {
  if (date.Year > 0 && date.Year < kFirstYear) return "CAN'T HANDLE YEAR LESS THAN 1563";
  return {};
}

// Date k (0 or 1) of the two. An early year is refused whichever way the field is left,
// Esc too, and emptied; the field shows nothing until it is first edited. Every edit writes the
// date's items and the comparison again.
FormField DateFormField(std::array<DateRec, 2>& dates, std::size_t k) {
  DateRec& date = dates[k];
  const DateLayout& at = kDateLayouts[k];
  FieldEditor editor = DateField(date, CheckFirstYear);
  editor.show = {};
  return {.at = at.field,
          .editor = std::move(editor),
          .check_when = CheckWhen::kLeavingAnyWay,
          .clear_when_refused = true,
          .after_edit = [&dates, &date, &at] {
            if (SameDate(date, NullDate)) {
              BlankItems(at);
            } else {
              ShowItems(date, at);
            }
            ShowComparison(dates[0], dates[1]);
          }};
}

// The day count without decimals and without blanks.
std::string DayCount(double days) {
  const std::uint8_t width = kComparison.day_count_width;
  return RemoveChar(FixedPoint(days, width, 0).substr(0, width), ' ');
}

}  // namespace

void ShowComparison(DateRec date1, DateRec date2) {
  const ComparisonLayout& at = kComparison;
  ClearToEol(at.run_on);
  // NOLINTNEXTLINE(readability-suspicious-call-argument): each date against the empty one
  if (SameDate(date1, NullDate) || SameDate(date2, NullDate)) {
    ClearToEol(at.order);
    ClearToEol(at.between);
    return;
  }
  if (SameDate(date1, date2)) {
    WriteAt("The dates are equal", at.order);
    WriteText(std::string(at.order_blanks, ' '));
    ClearToEol(at.between);
    return;
  }
  WriteDateAt(date1, at.order);
  const bool later = CompareDates(date1, date2) == 1;
  WriteText(later ? " is later than " : " is earlier than ");
  const DateRec earlier = later ? date2 : date1;
  const DateRec later_date = later ? date1 : date2;
  WriteText(DateText(date2));
  WriteText(std::string(at.order_blanks, ' '));

  WriteAt("There are ", at.between);
  WriteText(DayCount(DaysBetween(earlier, later_date)));
  WriteText(" days (about ");
  WriteText(std::to_string(MonthsBetween(earlier, later_date)));
  WriteText(" months) between the two dates.");
  WriteText(std::string(at.between_blanks, ' '));
}

void DatesDemo() {
  std::array<DateRec, 2> dates{NullDate, NullDate};
  // Up and page back on the first date stay there, page forward goes to the prompt and
  // forward past the prompt to the first date: only Esc ends the screen.
  const FormScreen screen{
      .fields = {DateFormField(dates, 0), DateFormField(dates, 1), {.editor = SpaceOrUpPrompt()}},
      .draw =
          [] {
            ClearScreen();
            WriteScreenTexts(kFixedTexts);
          },
      .back_edge = AtEdge::kStay,
      .page_forward_edge = AtEdge::kStay,
      .past_last = PastLast::kFirstField,
      .steps_screen = false};
  RunFormScreen(screen);
  FieldNo = 1;
}

}  // namespace demo
