#include "dataentry/datefield/date_form_field.h"

#include <gtest/gtest.h>

#include <string>

#include "dataentry/console/screen_model.h"
#include "dates/date_arith.h"
#include "dates/today.h"
#include "support/console_fixture.h"
#include "support/keys.h"

namespace dataentry {
namespace {

using namespace dates;
using namespace test;

constexpr Place kAt{30, 8};

// A birth date that may not be later than today (the memory console's 7/4/2024), and
// must be given.
class DateFormFieldTest : public ConsoleTest {
 protected:
  FormScreen Screen() {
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

TEST_F(DateFormFieldTest, ShowsNoDateAsTheEmptyPictureAndRequiresADate) {
  console.Type(kEnter);
  EXPECT_THROW(RunFormScreen(Screen()), KeysExhausted);
  EXPECT_EQ(console.Text({20, 8}, 20), "Born:     MM/DD/YYYY");
  EXPECT_NE(console.Row(kErrorRow).find("THIS FIELD IS REQUIRED"), std::string::npos);
}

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
  screen.fields.insert(
      screen.fields.begin(),
      {.label = "Name:", .label_at = {20, 6}, .at = {30, 6}, .editor = TextField(name, 10)});
  console.Type(kPgDn + kSpace);
  EXPECT_THROW(RunFormScreen(screen), KeysExhausted);
  EXPECT_EQ(FieldNo, 2);
  EXPECT_EQ(console.Screen().Cursor(), (Place{40, 8}));
  EXPECT_EQ(console.BeepCount(), 1);
}

}  // namespace
}  // namespace dataentry
