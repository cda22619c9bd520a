// The golden-screen check itself: it must see a single wrong cell and say where.
#include "golden_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "dataentry/console/screen_model.h"

namespace dataentry {
namespace {

// The rows written into a model one by one; the last cell of row 25 is left blank, as
// writing it would scroll the screen.
ScreenModel ModelOf(const test::ScreenRows& rows) {
  ScreenModel model;
  for (int row = 1; row <= kScreenRows; ++row) {
    model.MoveCursor({1, row});
    model.WriteText(rows[row - 1].substr(0, row == kScreenRows ? 79 : 80));
  }
  return model;
}

class GoldenScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::ReadGoldenScreen("title", golden)); }
  test::ScreenRows golden;
};

TEST_F(GoldenScreenTest, MatchesAModelThatShowsItsRows) {
  EXPECT_TRUE(test::MatchesGoldenScreen(ModelOf(golden), "title"));
}

TEST_F(GoldenScreenTest, FailsOnOneWrongCellAndMarksOnlyItsRow) {
  test::ScreenRows rows = golden;
  rows[9][40] = 'X';
  const ::testing::AssertionResult result = test::MatchesGoldenRows(rows, "title");
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("* 10 |" + golden[9] + "| |" + rows[9] + "|"), std::string::npos)
      << message;
  EXPECT_NE(message.find("   9 |" + golden[8] + "|"), std::string::npos) << message;
  EXPECT_EQ(message.find("*  9 "), std::string::npos) << message;
}

TEST_F(GoldenScreenTest, FailsOnABlankLeftWhereTheGoldenHasText) {
  test::ScreenRows rows = golden;
  rows[23] = std::string(80, ' ');  // the prompt row left empty
  EXPECT_FALSE(test::MatchesGoldenRows(rows, "title"));
}

TEST(GoldenScreenFile, ThatIsMissingIsAFailureNamingIt) {
  test::ScreenRows rows;
  const ::testing::AssertionResult result = test::ReadGoldenScreen("no_such_screen", rows);
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("no_such_screen.txt"), std::string::npos);
  EXPECT_FALSE(test::MatchesGoldenRows(rows, "no_such_screen"));
}

}  // namespace
}  // namespace dataentry
