/*
 * Checks the date field as part of a form screen, where a caller's check and the required flag
 * decide together with the editor whether the user may leave. The form runs on scripted keys and
 * either ends, with the date stored in the variable the field was built on, or throws
 * KeysExhausted while a message or field still waits. The same rules are tried on a plain DateRec,
 * where NullDate means none, and on an optional, where none is an empty value.
 */
#include "dataentry/datefield/date_form_field.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_table.h"
#include "dataentry/console/screen_model.h"
#include "dates/date_arith.h"
#include "dates/today.h"
#include "support/console_fixture.h"
#include "support/keys.h"

namespace dataentry {
namespace {

using namespace dates;
using namespace test;
using test::PrintTo;

constexpr Place kAt{30, 8};

// A birth date that may not be later than today (the memory console's 7/4/2024), and
// must be given.
class DateFormFieldTest : public ConsoleTest {
 protected:
  FormScreen Screen() {
    // An empty Refusal accepts the date and a text refuses it with that message. CompareDates
    // gives 1 for a later first date, so 7/5/2024 is refused and today itself passes.
    const Check<DateRec> not_in_future = [](const DateRec& date) -> Refusal {
      DateRec today;
      Today(today);
      if (CompareDates(date, today) == 1) return "THE DATE IS IN THE FUTURE";
      return {};
    };
    return {.fields = {{.label = "Born:",
                        .label_at = {20, 8},
                        .at = kAt,
                        .editor = DateField(born, not_in_future),
                        .required = true}}};
  }

  DateRec born = NullDate;
};

// Enter is the only key, so the run stops at the message and its row can still be read.
TEST_F(DateFormFieldTest, ShowsNoDateAsTheEmptyPictureAndRequiresADate) {
  console.Type(kEnter);
  EXPECT_THROW(RunFormScreen(Screen()), KeysExhausted);
  EXPECT_EQ(console.Text({20, 8}, 20), "Born:     MM/DD/YYYY");
  EXPECT_NE(console.Row(kErrorRow).find("THIS FIELD IS REQUIRED"), std::string::npos);
}

// The first date is refused, the space closes the message, and the erase makes room for the second
// date, which is accepted. The one beep belongs to the refusal.
TEST_F(DateFormFieldTest, RefusesAFutureDateAndTakesToday) {
  console.Type("07052024" + kEnter + kSpace + kErase + "07042024" + kEnter);
  RunFormScreen(Screen());
  EXPECT_TRUE(SameDate(born, DateRec{2024, 7, 4}));
  EXPECT_EQ(console.BeepCount(), 1);
  EXPECT_EQ(ScreenNo, 1);
}

TEST_F(DateFormFieldTest, PageForwardFromAnEarlierFieldRunsTheDatesCheck) {
  born = {2030, 1, 1};
  LineText name = "Ann";
  FormScreen screen = Screen();
  // Put in front, the name becomes field 1 and the date field 2, so the date is never visited
  // before PgDn.
  screen.fields.insert(
      screen.fields.begin(),
      {.label = "Name:", .label_at = {20, 6}, .at = {30, 6}, .editor = TextField(name, 10)});
  console.Type(kPgDn + kSpace);
  EXPECT_THROW(RunFormScreen(screen), KeysExhausted);
  EXPECT_EQ(FieldNo, 2);
  // Column 30 plus the 10 columns of a full entry: the user is left behind the offending date.
  EXPECT_EQ(console.Screen().Cursor(), (Place{40, 8}));
  EXPECT_EQ(console.BeepCount(), 1);
}

// A date that may be absent, in a screen where it is required or not, with the same check.
struct OptionalDateCase {
  const char* name;
  std::optional<DateRec> start;
  bool required;
  std::string keys;
  bool ended;
  // What the variable holds afterwards, also when the screen did not end: a date refused by the
  // check has already been stored.
  std::optional<DateRec> stored;
  const char* error;  // on the error line, or nullptr for none
};

class OptionalDateField : public DateFormFieldTest,
                          public ::testing::WithParamInterface<OptionalDateCase> {};

TEST_P(OptionalDateField, StoresNoDateForAnEmptyField) {
  const OptionalDateCase& c = GetParam();
  std::optional<DateRec> date = c.start;
  const Check<DateRec> not_in_future = [](const DateRec& d) -> Refusal {
    DateRec today;
    Today(today);
    if (CompareDates(d, today) == 1) return "THE DATE IS IN THE FUTURE";
    return {};
  };
  const FormScreen screen{
      .fields = {{.at = kAt, .editor = DateField(date, not_in_future), .required = c.required}}};
  console.Type(c.keys);
  bool ended = true;
  // Either outcome may be the expected one, so the exception is caught and noted instead of being
  // required.
  try {
    RunFormScreen(screen);
  } catch (const KeysExhausted&) {
    ended = false;
  }
  EXPECT_EQ(ended, c.ended);
  // Presence is compared first and the dates only if both exist, because an empty optional must
  // not be dereferenced.
  EXPECT_EQ(date.has_value(), c.stored.has_value());
  if (date && c.stored) {
    EXPECT_TRUE(SameDate(*date, *c.stored));
  }
  if (c.error != nullptr) {
    EXPECT_NE(console.Row(kErrorRow).find(c.error), std::string::npos) << console.Row(kErrorRow);
  } else {
    EXPECT_EQ(console.BeepCount(), 0);
  }
}

// The check does not run without a date, so an empty field that is not required ends the screen.
// The field must be erased to become empty; Enter alone keeps the date it had.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionalDateField,
    ::testing::Values(OptionalDateCase{"NoneRequired", std::nullopt, true, kEnter, false,
                                       std::nullopt, "THIS FIELD IS REQUIRED"},
                      OptionalDateCase{"NoneNotRequired", std::nullopt, false, kEnter, true,
                                       std::nullopt, nullptr},
                      OptionalDateCase{"Typed", std::nullopt, true, "07042024" + kEnter, true,
                                       DateRec{2024, 7, 4}, nullptr},
                      OptionalDateCase{"CheckedWhenPresent", std::nullopt, false,
                                       "07052024" + kEnter, false, DateRec{2024, 7, 5},
                                       "THE DATE IS IN THE FUTURE"},
                      OptionalDateCase{"Erased", DateRec{2020, 1, 2}, false, kErase + kEnter, true,
                                       std::nullopt, nullptr},
                      OptionalDateCase{"Kept", DateRec{2020, 1, 2}, true, kEnter, true,
                                       DateRec{2020, 1, 2}, nullptr}),
    test::CaseName());

// Uses the editor without a form. The same editor follows later changes to the variable, so that
// variable must outlive it.
TEST_F(DateFormFieldTest, OptionalDateShowsNoneAsTheEmptyFieldAndClearsToNone) {
  std::optional<DateRec> date;
  const FieldEditor editor = DateField(date);
  EXPECT_EQ(editor.columns, 10);
  editor.show(kAt);
  EXPECT_EQ(console.Text(kAt, 10), "MM/DD/YYYY");
  EXPECT_TRUE(editor.is_empty());
  date = DateRec{2024, 3, 5};
  editor.show(kAt);
  EXPECT_EQ(console.Text(kAt, 10), " 3/ 5/2024");
  EXPECT_FALSE(editor.is_empty());
  editor.clear();
  EXPECT_FALSE(date.has_value());
}

}  // namespace
}  // namespace dataentry
