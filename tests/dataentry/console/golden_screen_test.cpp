// The golden-screen check itself: it must see a single wrong cell and say where.
#include "golden_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "case_table.h"
#include "dataentry/console/screen_model.h"
#include "dataentry/console/unicode.h"
#include "temp_dir.h"

namespace dataentry {
namespace {

using test::PrintTo;

// The rows written into a model one by one; the last column of row 25 is left blank, as
// writing it would scroll the screen.
ScreenModel ModelOf(const test::ScreenRows& rows) {
  // The rows of a golden screen count from 0 and those of the model from 1, hence the row - 1
  // below.
  ScreenModel model;
  for (int row = 1; row <= kScreenRows; ++row) {
    model.MoveCursor({1, row});
    model.WriteText(FirstColumns(rows[row - 1], row == kScreenRows ? 79 : 80));
  }
  return model;
}

class GoldenScreenTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests can rely on golden
  // being filled.
  void SetUp() override { ASSERT_TRUE(test::ReadGoldenScreen("title", golden)); }
  test::ScreenRows golden;
};

TEST_F(GoldenScreenTest, MatchesAModelThatShowsItsRows) {
  EXPECT_TRUE(test::MatchesGoldenScreen(ModelOf(golden), "title"));
}

TEST_F(GoldenScreenTest, FailsOnOneWrongCellAndMarksOnlyItsRow) {
  test::ScreenRows rows = golden;
  // This is row 10, column 41. The index counts bytes, so it names that column only while the
  // row's text before it is plain ASCII.
  rows[9][40] = 'X';
  const ::testing::AssertionResult result = test::MatchesGoldenRows(rows, "title");
  ASSERT_FALSE(result);
  const std::string message = result.message();
  // A marked line has the star, the row number, the golden row and then the actual one. Row 9 is
  // the same in both, so it must appear with a blank in place of the star.
  EXPECT_NE(message.find("* 10 |" + golden[9] + "| |" + rows[9] + "|"), std::string::npos)
      << message;
  EXPECT_NE(message.find("   9 |" + golden[8] + "|"), std::string::npos) << message;
  EXPECT_EQ(message.find("*  9 "), std::string::npos) << message;
}

TEST_F(GoldenScreenTest, FailsOnABlankLeftWhereTheGoldenHasText) {
  test::ScreenRows rows = golden;
  // Blanks count as content: a comparison of only the cells that hold text would let this row
  // pass.
  rows[23] = std::string(80, ' ');  // the prompt row left empty
  EXPECT_FALSE(test::MatchesGoldenRows(rows, "title"));
}

TEST(GoldenScreenFile, ThatIsMissingIsAFailureNamingIt) {
  test::ScreenRows rows;
  const ::testing::AssertionResult result = test::ReadGoldenScreen("no_such_screen", rows);
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("no_such_screen.txt"), std::string::npos);
  // A comparison with a file that is not there has to fail as well, whatever the rows hold, or a
  // misspelt name would pass unnoticed.
  EXPECT_FALSE(test::MatchesGoldenRows(rows, "no_such_screen"));
}

// A golden file of this test's own with accented, combining, wide and emoji text.
const std::filesystem::path kUnicodeScreen =
    std::filesystem::path(DATAENTRY_CONSOLE_TEST_SCREENS) / "unicode_text.txt";

// The screen that file shows, written into a model.
ScreenModel UnicodeModel() {
  ScreenModel model;
  model.WriteText("Unicode text on the screen");
  model.MoveCursor({1, 3});
  model.WriteText("Name: Zo\u00EB M\u00FCller-\u0141ukasiewicz");
  model.MoveCursor({1, 4});
  // The combining marks take no column of their own: the second word is five code points in four
  // columns, the third six in five.
  model.WriteText("Decomposed: Cafe\u0301 nai\u0308ve");
  model.MoveCursor({1, 5});
  // The nine characters after the label take two columns each, so the text is 17 characters in 26
  // columns.
  model.WriteText("Wide: \u6771\u4EAC\u90FD \u4E2D\u592E\u533A \uFF21\uFF22\uFF23");
  model.MoveCursor({1, 6});
  // The thumb with its skin tone and the heart with its variation selector are two code points
  // each, shown as one picture.
  model.WriteText("Emoji: \U0001F600 \U0001F44D\U0001F3FD \u2764\uFE0F");
  model.MoveCursor({1, 7});
  model.WriteText("Greek: \u03B1\u03B2\u03B3 \u00A7 Cyrillic: \u0416");
  // A wide character at column 79 fills 79 and 80, the last place in a row where one fits.
  model.MoveCursor({79, 8});
  model.WriteText("\u4E2D");
  return model;
}

TEST(GoldenScreenUnicode, ReadsRowsOfEightyColumnsThatAreLongerInBytes) {
  test::ScreenRows rows;
  ASSERT_TRUE(test::ReadGoldenFile(kUnicodeScreen, rows));
  // The text is 35 bytes in 26 columns, and 54 blanks fill the row, which makes 89 bytes for 80
  // columns.
  EXPECT_GT(rows[4].size(), 80u);  // the wide row
  EXPECT_TRUE(rows[4].starts_with("Wide: \u6771\u4EAC\u90FD "));
  EXPECT_TRUE(rows[7].ends_with("\u4E2D"));
  for (const std::string& row : rows) EXPECT_EQ(TextColumns(row), 80);
}

TEST(GoldenScreenUnicode, MatchesTheModelThatShowsIt) {
  EXPECT_TRUE(test::MatchesGoldenFile(test::RowsOf(UnicodeModel()), kUnicodeScreen));
}

TEST(GoldenScreenUnicode, FailsOnOneOtherWideCharacterAndLinesTheScreensUp) {
  ScreenModel model = UnicodeModel();
  // The label takes six columns, so column 7 is where the first wide character begins. One wide
  // character replaces another, and nothing after it moves.
  model.MoveCursor({7, 5});
  model.WriteText("\u897F");  // 西 for 東
  const ::testing::AssertionResult result =
      test::MatchesGoldenFile(test::RowsOf(model), kUnicodeScreen);
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("*  5 |Wide: \u6771"), std::string::npos) << message;
  EXPECT_NE(message.find("| |Wide: \u897F"), std::string::npos) << message;
  EXPECT_EQ(message.find("*  6 "), std::string::npos) << message;
}

TEST(GoldenScreenUnicode, SideBySideFillsShortRowsUpByColumns) {
  test::ScreenRows expected;
  ASSERT_TRUE(test::ReadGoldenFile(kUnicodeScreen, expected));
  test::ScreenRows actual = expected;
  // Filling up by bytes would add 68 blanks to the 12 bytes and end at column 78; counted by
  // columns it takes 70.
  actual[4] = "Wide: \u6771\u4EAC";  // 10 columns in 12 bytes
  actual[9] = "";
  std::istringstream lines(test::SideBySide(expected, actual));
  std::string line;
  std::getline(lines, line);  // the heading
  // The heading gives the width that the lines below must share, so the test need not know the
  // full layout.
  const int heading_columns = TextColumns(line);
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    EXPECT_EQ(TextColumns(line), heading_columns) << "line " << count << ": " << line;
    // The bar between the screens after the mark, the row number and a bar (6 columns)
    // and the row's 80.
    EXPECT_EQ(TextColumns(line.substr(0, line.find("| |"))), 6 + 80) << line;
  }
  // Without this count, a text with no lines after the heading would pass, as the loop would check
  // nothing.
  EXPECT_EQ(count, test::kGoldenRows);
}

struct BadFileCase {
  const char* name;
  std::string line;       // in place of the third line of a good file
  std::string complaint;  // in the message
};

class GoldenFileShapeTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(GoldenFileShapeTest, IsRefusedSayingWhy) {
  const BadFileCase& c = GetParam();
  std::string bytes;
  for (int row = 1; row <= test::kGoldenRows; ++row) {
    // The parentheses matter: without them the line end would go only to the blank rows, and the
    // third would run into the fourth.
    bytes += (row == 3 ? c.line : std::string(80, ' ')) + "\n";
  }
  test::TempDir dir;
  const std::filesystem::path path = dir.path() / "bad.txt";
  // Asserted, so that a file that could not be written is not taken for one that was refused.
  ASSERT_TRUE(test::WriteFile(path, bytes));
  test::ScreenRows rows;
  const ::testing::AssertionResult result = test::ReadGoldenFile(path, rows);
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find(c.complaint), std::string::npos) << result.message();
}

// Each line has the right size by some wrong measure: the first and last are 80 bytes long, the
// middle one 80 characters. In the last, ten good bytes come before the broken one, which is
// therefore byte 11.
INSTANTIATE_TEST_SUITE_P(Lines, GoldenFileShapeTest,
                         ::testing::Values(
                             // 80 bytes but 40 columns
                             BadFileCase{"EightyBytesOfFortyColumns",
                                         [] {
                                           // Built in a loop because the repeating constructor of
                                           // std::string takes a single char, and this letter is
                                           // two bytes in UTF-8.
                                           std::string line;
                                           for (int i = 0; i < 40; ++i) line += "\u00E9";
                                           return line;
                                         }(),
                                         "line 3 has 40 columns, not 80"},
                             // 80 characters but 81 columns
                             BadFileCase{"OneWideTooMany", "\u4E2D" + std::string(79, 'x'),
                                         "line 3 has 81 columns, not 80"},
                             BadFileCase{"BrokenUtf8",
                                         std::string(10, 'x') + "\xff" + std::string(69, 'x'),
                                         "line 3 is not UTF-8 from byte 11 on"}),
                         test::CaseName{});

}  // namespace
}  // namespace dataentry
