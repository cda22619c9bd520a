#include "dataentry/datefield/write_date_at.h"

#include <gtest/gtest.h>

#include "support/console_fixture.h"

namespace dataentry {

using namespace dates;
namespace {

using WriteDateAtTest = ConsoleTest;

TEST_F(WriteDateAtTest, WritesTheShortFormAndLeavesTheCursorBehindIt) {
  WriteDateAt(DateRec{2024, 3, 5}, 20, 7);
  WriteDateAt(NullDate, 40, 7);
  EXPECT_EQ(console.Text({20, 7}, 10), " 3/ 5/2024");
  EXPECT_EQ(console.Text({40, 7}, 10), "MM/DD/YYYY");
  EXPECT_EQ(console.Screen().Cursor().col, 50);
  EXPECT_EQ(console.Screen().Cursor().row, 7);
}

}  // namespace
}  // namespace dataentry
