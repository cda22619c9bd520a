/*
 * Checks the text a date leaves on the memory console and where the cursor stands afterwards. One
 * test compares fixed columns with literal text; the table test instead writes the same date
 * through both overloads and compares the resulting screens.
 */
#include "dataentry/datefield/write_date_at.h"

#include <gtest/gtest.h>

#include "support/case_table.h"
#include "support/console_fixture.h"
#include "support/place_cases.h"

namespace dataentry {

using namespace dates;
namespace {

using WriteDateAtTest = ConsoleTest;

TEST_F(WriteDateAtTest, WritesTheShortFormAndLeavesTheCursorBehindIt) {
  WriteDateAt(DateRec{2024, 3, 5}, 20, 7);
  // Written last, so the cursor check below belongs to this call: ten columns from 40 leave it at
  // 50. The first date shows that month and day are padded with blanks, not zeros.
  WriteDateAt(NullDate, 40, 7);
  EXPECT_EQ(console.Text({20, 7}, 10), " 3/ 5/2024");
  EXPECT_EQ(console.Text({40, 7}, 10), "MM/DD/YYYY");
  EXPECT_EQ(console.Screen().Cursor().col, 50);
  EXPECT_EQ(console.Screen().Cursor().row, 7);
}

class WriteDateAtPlaceTest : public ConsoleTest,
                             public ::testing::WithParamInterface<test::PlaceCase> {};

// The Place form writes where the (col, row) form does, at the cursor for a place off the
// screen however far off.
TEST_P(WriteDateAtPlaceTest, LeavesTheScreenTheColRowFormLeaves) {
  const test::PlaceCase& c = GetParam();
  const DateRec date{2024, 12, 31};
  // Both shots go through the same helper, so a difference between them can come only from the
  // overload used.
  const test::ScreenShot by_place = test::AfterWrite(console, [&] { WriteDateAt(date, c.given); });
  const test::ScreenShot by_col_row =
      test::AfterWrite(console, [&] { WriteDateAt(date, c.col, c.row); });
  EXPECT_EQ(by_place.rows, by_col_row.rows);
  EXPECT_EQ(by_place.cursor, by_col_row.cursor);
}

INSTANTIATE_TEST_SUITE_P(Places, WriteDateAtPlaceTest, ::testing::ValuesIn(test::kPlaceCases),
                         test::CaseName{});

}  // namespace
}  // namespace dataentry
