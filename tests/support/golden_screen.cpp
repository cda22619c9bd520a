/*
 * Loads the expected rows of a screen from a text file and compares them with the rows a test got.
 * A file's lines are checked one at a time while the caller's array is filled, and a mismatch
 * becomes a failure message that shows both screens. The forms that take a name only turn it into
 * a path and hand over to the forms that take a path.
 */
#include "golden_screen.h"

#include <fstream>
#include <sstream>

#include "dataentry/console/unicode.h"
#include "dataentry/text/utf8.h"

namespace test {

namespace {

// Where the first broken form of UTF-8 in a text starts; npos when there is none.
std::size_t FirstBrokenByte(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const dataentry::Utf8Character c = dataentry::FirstUtf8Character(text.substr(at));
    if (!c.valid) return at;
    at += c.length;
  }
  return std::string_view::npos;
}

// A row filled up with blanks to 80 columns.
std::string Filled(const std::string& row) {
  const int columns = dataentry::TextColumns(row);
  // A row of 80 columns or more stays as it is; a negative difference would turn into a huge
  // length in the cast.
  return columns >= kGoldenCols
             ? row
             : row + std::string(static_cast<std::size_t>(kGoldenCols - columns), ' ');
}

}  // namespace

std::filesystem::path GoldenScreenPath(std::string_view name) {
  return std::filesystem::path(DATAENTRY_GOLDEN_SCREEN_DIR) / (std::string(name) + ".txt");
}

::testing::AssertionResult ReadGoldenScreen(std::string_view name, ScreenRows& rows) {
  return ReadGoldenFile(GoldenScreenPath(name), rows);
}

::testing::AssertionResult ReadGoldenFile(const std::filesystem::path& path, ScreenRows& rows) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden screen " << path;
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    // Checked before the line is stored, since a 26th line would be written past the end of rows.
    if (count == kGoldenRows) {
      return ::testing::AssertionFailure() << path << " has more than " << kGoldenRows << " lines";
    }
    if (const std::size_t broken = FirstBrokenByte(line); broken != std::string_view::npos) {
      return ::testing::AssertionFailure()
             << path << " line " << count + 1 << " is not UTF-8 from byte " << broken + 1 << " on";
    }
    if (const int columns = dataentry::TextColumns(line); columns != kGoldenCols) {
      return ::testing::AssertionFailure() << path << " line " << count + 1 << " has " << columns
                                           << " columns, not " << kGoldenCols;
    }
    rows[count++] = line;
  }
  if (count != kGoldenRows) {
    return ::testing::AssertionFailure()
           << path << " has " << count << " lines, not " << kGoldenRows;
  }
  return ::testing::AssertionSuccess();
}

std::string SideBySide(const ScreenRows& expected, const ScreenRows& actual) {
  std::ostringstream out;
  // The heading "expected" has 8 letters, so 72 blanks bring it to 80; "actual" has 6 and gets two
  // more before its bar.
  const std::string gap(kGoldenCols - 8, ' ');
  out << "     |expected" << gap << "| |actual" << gap << "  |\n";
  for (int row = 1; row <= kGoldenRows; ++row) {
    const std::string& want = expected[row - 1];
    const std::string& got = actual[row - 1];
    // The rows are compared before they are filled up, so a row that only lacks trailing blanks is
    // marked although both sides look alike.
    out << (want == got ? ' ' : '*') << (row < 10 ? "  " : " ") << row << " |" << Filled(want)
        << "| |" << Filled(got) << "|\n";
  }
  return out.str();
}

::testing::AssertionResult MatchesGoldenRows(const ScreenRows& actual, std::string_view name) {
  return MatchesGoldenFile(actual, GoldenScreenPath(name));
}

::testing::AssertionResult MatchesGoldenFile(const ScreenRows& actual,
                                             const std::filesystem::path& path) {
  ScreenRows expected;
  if (const auto read = ReadGoldenFile(path, expected); !read) {
    // With nothing to compare against, the actual rows are still shown, between bars that make
    // trailing blanks visible.
    auto failure = ::testing::AssertionFailure() << read.message() << "; the screen:\n";
    for (const std::string& row : actual) failure << '|' << row << "|\n";
    return failure;
  }
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the screen differs from " << path << " in the rows marked *:\n"
         << SideBySide(expected, actual);
}

}  // namespace test
