/*
 * Checks the free functions that write text, numbers and blanks at a place on the active console,
 * by reading its rows and cursor back. A place off the screen is no error: the write goes to where
 * the cursor stands. The last suite runs the writers through both their forms, by Place and by
 * column and row, and compares the screens the two leave.
 */
#include "dataentry/console/screen_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "case_table.h"
#include "console_fixture.h"
#include "place_cases.h"

namespace dataentry {
namespace {

using test::PrintTo;
using ScreenWriterTest = ConsoleTest;

TEST_F(ScreenWriterTest, WriteAtCutsTheTextToEightyCharacters) {
  WriteAt(std::string(80, 'a') + std::string(20, 'b'), 1, 5);
  EXPECT_EQ(console.Row(5), std::string(80, 'a'));
  EXPECT_EQ(console.Row(6), std::string(80, ' '));  // nothing spilled over
}

TEST_F(ScreenWriterTest, WriteAtAnOutsidePositionWritesAtTheCursor) {
  MoveCursor(7, 3);
  // Column 0 is off the screen, so the valid row 9 is ignored as well. The text starts at the
  // cursor in column 7, and its four characters leave it at 11.
  WriteAt("here", 0, 9);
  EXPECT_EQ(console.Text({7, 3}, 4), "here");
  EXPECT_EQ(CursorCol(), 11);
}

struct IntCase {
  std::int16_t value;
  std::uint8_t width;
  std::string shown;
};

class WriteIntAtTest : public ConsoleTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(WriteIntAtTest, RightAlignsTheDecimalForm) {
  const auto& c = GetParam();
  WriteIntAt(c.value, c.width, 10, 4);
  // Reads one column more than the number should take, so an extra digit or too much padding is
  // noticed.
  EXPECT_EQ(console.Text({10, 4}, static_cast<int>(c.shown.size()) + 1), c.shown + " ");
  EXPECT_EQ(CursorCol(), 10 + static_cast<int>(c.shown.size()));
}

// The width is a minimum: -5 in width 3 gets one blank before it, while 123 in width 2 is written
// whole. The last two values are the ends of std::int16_t; -32768 has no positive counterpart in
// that type.
INSTANTIATE_TEST_SUITE_P(Widths, WriteIntAtTest,
                         ::testing::Values(IntCase{-5, 3, " -5"}, IntCase{123, 2, "123"},
                                           IntCase{0, 4, "   0"}, IntCase{7, 0, "7"},
                                           IntCase{-32768, 6, "-32768"},
                                           IntCase{32767, 5, "32767"}));

TEST_F(ScreenWriterTest, ClearToEolClearsInTheBackgroundAndLeavesTheCursorThere) {
  WriteAt(std::string(80, 'x'), 1, 10);
  BackColor = 2;
  NormalVideo();
  ClearToEol(40, 10);
  EXPECT_EQ(console.Row(10), std::string(39, 'x') + std::string(41, ' '));
  EXPECT_EQ(console.Screen().At({80, 10}).back, 2);
  EXPECT_EQ(CursorCol(), 40);
  EXPECT_EQ(CursorRow(), 10);
}

// A writer's two forms, writing the same.
struct WriterForms {
  const char* name;
  void (*by_place)(Place at);
  void (*by_col_row)(const test::PlaceCase& bytes);  // at the case's col and row
};

// Both forms of a writer pass the same text or number, so a difference between the screens can
// come only from how the place is given. The lambdas capture nothing, which lets them convert to
// plain function pointers.
const WriterForms kWriters[] = {
    {"WriteAt", [](Place at) { WriteAt("here", at); },
     [](const test::PlaceCase& bytes) { WriteAt("here", bytes.col, bytes.row); }},
    {"WriteIntAt", [](Place at) { WriteIntAt(-42, 5, at); },
     [](const test::PlaceCase& bytes) { WriteIntAt(-42, 5, bytes.col, bytes.row); }},
    {"ClearToEol", [](Place at) { ClearToEol(at); },
     [](const test::PlaceCase& bytes) { ClearToEol(bytes.col, bytes.row); }},
};

class PlaceFormTest
    : public ConsoleTest,
      public ::testing::WithParamInterface<std::tuple<WriterForms, test::PlaceCase>> {};

// On the screen the Place form writes where the (col, row) form does; off it, however far
// off, it writes at the cursor as the (col, row) form does for a column or row out of range.
TEST_P(PlaceFormTest, LeavesTheScreenTheColRowFormLeaves) {
  const WriterForms& writer = std::get<0>(GetParam());
  const test::PlaceCase& place = std::get<1>(GetParam());
  const test::ScreenShot by_place =
      test::AfterWrite(console, [&] { writer.by_place(place.given); });
  const test::ScreenShot by_col_row = test::AfterWrite(console, [&] { writer.by_col_row(place); });
  // Rows and cursor are compared separately, since a write could land in the wrong cells and still
  // leave the cursor right, or the reverse.
  EXPECT_EQ(by_place.rows, by_col_row.rows);
  EXPECT_EQ(by_place.cursor, by_col_row.cursor);
}

// Builds each test's name from the writer and the place, so a failure names the pair; gtest needs
// these names to be unique within the suite.
std::string WriterAndPlaceName(const ::testing::TestParamInfo<PlaceFormTest::ParamType>& info) {
  return std::string(std::get<0>(info.param).name) + "_" +
         test::TestName(std::get<1>(info.param).name);
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceFormTest,
                         ::testing::Combine(::testing::ValuesIn(kWriters),
                                            ::testing::ValuesIn(test::kPlaceCases)),
                         WriterAndPlaceName);

}  // namespace
}  // namespace dataentry
