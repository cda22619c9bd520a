#include "dataentry/console/screen_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"

namespace dataentry {
namespace {

using ScreenWriterTest = ConsoleTest;

TEST_F(ScreenWriterTest, WriteAtCutsTheTextToEightyCharacters) {
  WriteAt(std::string(80, 'a') + std::string(20, 'b'), 1, 5);
  EXPECT_EQ(console.Row(5), std::string(80, 'a'));
  EXPECT_EQ(console.Row(6), std::string(80, ' '));  // nothing spilled over
}

TEST_F(ScreenWriterTest, WriteAtAnOutsidePositionWritesAtTheCursor) {
  MoveCursor(7, 3);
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
  EXPECT_EQ(console.Text({10, 4}, static_cast<int>(c.shown.size()) + 1), c.shown + " ");
  EXPECT_EQ(CursorCol(), 10 + static_cast<int>(c.shown.size()));
}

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

}  // namespace
}  // namespace dataentry
