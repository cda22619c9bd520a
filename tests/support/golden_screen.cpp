#include "golden_screen.h"

#include <fstream>
#include <sstream>

namespace test {

std::filesystem::path GoldenScreenPath(std::string_view name) {
  return std::filesystem::path(DATAENTRY_GOLDEN_SCREEN_DIR) / (std::string(name) + ".txt");
}

::testing::AssertionResult ReadGoldenScreen(std::string_view name, ScreenRows& rows) {
  const std::filesystem::path path = GoldenScreenPath(name);
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden screen " << path;
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    if (count == kGoldenRows) {
      return ::testing::AssertionFailure() << path << " has more than " << kGoldenRows << " lines";
    }
    if (line.size() != kGoldenCols) {
      return ::testing::AssertionFailure() << path << " line " << count + 1 << " has "
                                           << line.size() << " columns, not " << kGoldenCols;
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
  const std::string gap(kGoldenCols - 8, ' ');
  out << "     |expected" << gap << "| |actual" << gap << "  |\n";
  for (int row = 1; row <= kGoldenRows; ++row) {
    const std::string& want = expected[row - 1];
    const std::string& got = actual[row - 1];
    out << (want == got ? ' ' : '*') << (row < 10 ? "  " : " ") << row << " |" << want << "| |"
        << got << "|\n";
  }
  return out.str();
}

::testing::AssertionResult MatchesGoldenRows(const ScreenRows& actual, std::string_view name) {
  ScreenRows expected;
  if (const auto read = ReadGoldenScreen(name, expected); !read) {
    auto failure = ::testing::AssertionFailure() << read.message() << "; the screen:\n";
    for (const std::string& row : actual) failure << '|' << row << "|\n";
    return failure;
  }
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the screen differs from " << GoldenScreenPath(name) << " in the rows marked *:\n"
         << SideBySide(expected, actual);
}

}  // namespace test
