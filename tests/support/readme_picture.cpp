/*
 * Finds a named picture in the README and turns its fenced block into full-width rows, which can
 * then be compared like those of a golden file.
 */
#include "readme_picture.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "dataentry/console/unicode.h"

namespace test {

::testing::AssertionResult ReadReadmePicture(std::string_view name, ScreenRows& rows) {
  const std::filesystem::path path = DATAENTRY_README_PATH;
  std::ifstream in(path);
  if (!in) return ::testing::AssertionFailure() << "cannot read " << path;
  const std::string marker = "<!-- screen: " + std::string(name) + " -->";
  std::string line;
  while (std::getline(in, line) && line != marker) {
  }
  // The loop also ends at the end of the file, so the last line read tells whether the marker was
  // found.
  if (line != marker) return ::testing::AssertionFailure() << path << " has no " << marker;
  if (!std::getline(in, line) || !line.starts_with("```")) {
    return ::testing::AssertionFailure() << marker << " is not followed by a fenced block";
  }
  int count = 0;
  while (std::getline(in, line) && !line.starts_with("```")) {
    if (count == kGoldenRows) {
      return ::testing::AssertionFailure()
             << "the picture " << name << " has more than " << kGoldenRows << " lines";
    }
    const int columns = dataentry::TextColumns(line);
    // A row that is too wide must be refused before the subtraction below, which would go
    // negative.
    if (columns > kGoldenCols) {
      return ::testing::AssertionFailure() << "line " << count + 1 << " of the picture " << name
                                           << " is wider than " << kGoldenCols << " columns";
    }
    // Counted in columns, not bytes: a row 78 columns wide gets two blanks however many bytes it
    // has.
    line.append(static_cast<std::size_t>(kGoldenCols - columns), ' ');
    rows[count++] = line;
  }
  if (count != kGoldenRows) {
    return ::testing::AssertionFailure()
           << "the picture " << name << " has " << count << " lines, not " << kGoldenRows;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace test
