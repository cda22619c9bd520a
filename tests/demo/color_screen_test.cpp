/*
 * Drives the colour screen with scripted keys and checks where it ends up waiting, what it shows,
 * which pair is in force and what is on disk. A script is queued first, then the screen runs until
 * it returns or asks for a key that is not there, and the cursor position at that moment names the
 * field. The colour globals, the console and the configuration name are shared state that a test
 * sets before the run. Tables cover key by key movement, and single tests cover saving, restoring
 * and refusals.
 */
#include "demo/color_screen.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "case_table.h"
#include "config_bytes.h"
#include "console_fixture.h"
#include "demo/config_file.h"
#include "demo/file_ops.h"
#include "golden_screen.h"
#include "keys.h"
#include "temp_dir.h"

namespace demo {

using namespace dataentry;
namespace {

using namespace test;
using test::PrintTo;

enum class Place { kBackField, kTextField, kConfirmation, kEnd, kElsewhere };

class ColorScreenTest : public ConsoleTest {
 protected:
  // The name is relative, so saves land in the temporary working directory that Files() lists. It
  // is set here because most of these tests never call LoadConfig.
  ColorScreenTest() { ConfigFile.name = "ZO24.CFG"; }

  // Runs the screen on the script and tells where it waits for the next key, or that
  // it ended.
  Place Run(const std::string& keys) {
    console.Type(keys);
    try {
      ColorScreen();
    } catch (const KeysExhausted&) {
      // The keys run out while the screen waits, so the cursor still stands in the field that
      // wanted one. Column 50 is the N of the default answer: the question starts at column 28 and
      // "NO" begins 22 characters later.
      switch (CursorRow()) {
        case 20: return Place::kBackField;
        case 21: return Place::kTextField;
        case 23: return CursorCol() == 50 ? Place::kConfirmation : Place::kElsewhere;
        default: return Place::kElsewhere;
      }
    }
    // Holds for a normal return only. The monochrome path leaves FieldNo alone, so its test calls
    // ColorScreen directly once it expects a return.
    EXPECT_EQ(FieldNo, 1);
    return Place::kEnd;
  }
  // Compares the globals and the console with the same numbers, so it suits only backgrounds the
  // console can show as they are: 9, for example, would appear there as 1.
  void ExpectColors(int back, int fore) {
    EXPECT_EQ(BackColor, back);
    EXPECT_EQ(ForeColor, fore);
    EXPECT_EQ(console.Screen().Background(), back);
    EXPECT_EQ(console.Screen().TextColor(), fore);
  }
  std::vector<std::string> Files() const { return FileNames(dir.path()); }

  TempWorkDir dir;
};

TEST_F(ColorScreenTest, DrawsTheWholeScreenWithTheCurrentPair) {
  BackColor = 2;
  ForeColor = 15;
  ApplyColors();
  DrawColorScreen();
  EXPECT_TRUE(test::MatchesGoldenScreen(console, "color_screen"));  // the pair 2 and 15
  // A background has no bright bit, so swapping the pair turns 15 into 15 - 8 = 7. In the
  // confirmation test 14 becomes 6 in the same way.
  EXPECT_EQ(console.Screen().At({22, 17}).fore, 2);                 // reverse: 2 on 15, shown as 7
  EXPECT_EQ(console.Screen().At({22, 17}).back, 7);
  EXPECT_EQ(console.Screen().At({22, 18}).fore, 7);  // emphasis of 15 is 7
  EXPECT_EQ(console.Screen().At({22, 18}).back, 2);
  EXPECT_EQ(console.Screen().At({34, 1}).fore, 15);
  EXPECT_EQ(console.Screen().At({52, 20}).fore, 15);
}

struct KeyCase {
  const char* name;
  std::string keys;
  Place next;
  // One beep for each refused value; a move that is merely impossible, such as Up in the first
  // field, gives none.
  int beeps;
};

class ColorKeyTest : public ColorScreenTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ColorKeyTest, LeadsWhereTheKeyTableSays) {
  EXPECT_EQ(Run(GetParam().keys), GetParam().next);
  EXPECT_EQ(console.BeepCount(), GetParam().beeps);
  EXPECT_EQ(console.BuzzCount(), 0);
}

const std::string kToText = kEnter;
const std::string kToConfirm = kEnter + kEnter;
// Leaves 16 typed but not yet confirmed, so the key a row appends decides whether it is checked.
const std::string kTextSixteen = kEnter + kErase + "16";

// BackPgDnWithAWrongText shows that leaving upward postpones the check: Up accepts the 16 for now,
// then PgDn passes the valid background and stops at the text field with one beep. From the
// confirmation, Up goes one field back but PgUp goes to the first.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorKeyTest,
    ::testing::Values(
        KeyCase{"BackEnter", kEnter, Place::kTextField, 0},
        KeyCase{"BackDown", kDown, Place::kTextField, 0},
        KeyCase{"BackEightEnter", "8" + kEnter, Place::kBackField, 1},
        KeyCase{"BackNineDown", "9" + kDown, Place::kBackField, 1},
        KeyCase{"BackUp", kUp, Place::kBackField, 0},
        KeyCase{"BackPgUp", kPgUp, Place::kBackField, 0},
        KeyCase{"BackPgDn", kPgDn, Place::kConfirmation, 0},
        KeyCase{"BackEightPgDn", "8" + kPgDn, Place::kBackField, 1},
        KeyCase{"BackPgDnWithAWrongText", kTextSixteen + kUp + kPgDn, Place::kTextField, 1},
        KeyCase{"BackEsc", kEsc, Place::kEnd, 0},
        KeyCase{"TextEnter", kToText + kEnter, Place::kConfirmation, 0},
        KeyCase{"TextDown", kToText + kDown, Place::kConfirmation, 0},
        KeyCase{"TextPgDn", kToText + kPgDn, Place::kConfirmation, 0},
        KeyCase{"TextSixteenEnter", kTextSixteen + kEnter, Place::kTextField, 1},
        KeyCase{"TextSixteenPgDn", kTextSixteen + kPgDn, Place::kTextField, 1},
        KeyCase{"TextMinusOneEnter", kToText + kErase + "-1" + kEnter, Place::kTextField, 1},
        KeyCase{"TextSixteenUp", kTextSixteen + kUp, Place::kBackField, 0},
        KeyCase{"TextUp", kToText + kUp, Place::kBackField, 0},
        KeyCase{"TextPgUp", kToText + kPgUp, Place::kBackField, 0},
        KeyCase{"TextEsc", kToText + kEsc, Place::kEnd, 0},
        KeyCase{"ConfirmY", kToConfirm + "Y", Place::kEnd, 0},
        KeyCase{"ConfirmLowerY", kToConfirm + "y", Place::kEnd, 0},
        KeyCase{"ConfirmN", kToConfirm + "N", Place::kBackField, 0},
        KeyCase{"ConfirmEnter", kToConfirm + kEnter, Place::kBackField, 0},
        KeyCase{"ConfirmDown", kToConfirm + kDown, Place::kBackField, 0},
        KeyCase{"ConfirmPgDn", kToConfirm + kPgDn, Place::kBackField, 0},
        KeyCase{"ConfirmUp", kToConfirm + kUp, Place::kTextField, 0},
        KeyCase{"ConfirmPgUp", kToConfirm + kPgUp, Place::kBackField, 0},
        KeyCase{"ConfirmEsc", kToConfirm + kEsc, Place::kEnd, 0}),
    test::CaseName());

TEST_F(ColorScreenTest, AnOutOfRangeBackgroundFromTheFileIsShownAndRefused) {
  BackColor = 9;
  EXPECT_EQ(Run(kEnter), Place::kBackField);
  EXPECT_EQ(console.BeepCount(), 1);
  EXPECT_EQ(console.Text({52, 20}, 1), "9");
  // After the refusal the cursor stands just behind the digit in column 52.
  EXPECT_EQ(CursorCol(), 53);
}

// A colours file is read without a range check, so the screen may start on a colour it
// refuses. Only leaving the field forward (a page forward too) refuses it, Up, PgUp and
// Esc do not; the text colour is refused only on the way past its own field.
struct FileColorCase {
  const char* name;
  int back, fore;  // in the file
  std::string keys;
  Place next;
  int beeps;
};

class FileColorTest : public ColorScreenTest,
                      public ::testing::WithParamInterface<FileColorCase> {};

TEST_P(FileColorTest, AWrongColourIsRefusedOnlyOnTheWayForward) {
  const FileColorCase& c = GetParam();
  WriteFile("ZO24.CFG", ConfigBytes(c.back, c.fore));
  LoadConfig();
  // These stop the test early, because the row's keys prove nothing unless the screen starts on
  // the pair from the file.
  ASSERT_EQ(BackColor, c.back);
  ASSERT_EQ(ForeColor, c.fore);
  EXPECT_EQ(Run(c.keys), c.next);
  EXPECT_EQ(console.BeepCount(), c.beeps);
  EXPECT_EQ(console.BuzzCount(), 0);
  // Only the globals are compared, since the console cannot show a background of 9.
  if (c.next == Place::kEnd) {  // Esc: the pair from the file again
    EXPECT_EQ(BackColor, c.back);
    EXPECT_EQ(ForeColor, c.fore);
  }
  // No row answers Y, so the file must stay the same to the byte.
  EXPECT_EQ(ReadFile("ZO24.CFG"), ConfigBytes(c.back, c.fore));
}

// Fields are checked in order and the first wrong one ends the move. BothWrongPgDn therefore beeps
// once, at the background. With that mended to 1, PgDn gets as far as the 16 and beeps once there.
INSTANTIATE_TEST_SUITE_P(
    Table, FileColorTest,
    ::testing::Values(
        FileColorCase{"BackNineUp", 9, 7, kUp, Place::kBackField, 0},
        FileColorCase{"BackNinePgUp", 9, 7, kPgUp, Place::kBackField, 0},
        FileColorCase{"BackNineEsc", 9, 7, kEsc, Place::kEnd, 0},
        FileColorCase{"BackNineDown", 9, 7, kDown, Place::kBackField, 1},
        FileColorCase{"BackNinePgDn", 9, 7, kPgDn, Place::kBackField, 1},
        FileColorCase{"BackMinusOneEnter", -1, 7, kEnter, Place::kBackField, 1},
        FileColorCase{"BackNineMendedEnter", 9, 7, kErase + "3" + kEnter, Place::kTextField, 0},
        FileColorCase{"TextSixteenPastTheBack", 0, 16, kEnter, Place::kTextField, 0},
        FileColorCase{"TextSixteenBackUp", 0, 16, kEnter + kUp, Place::kBackField, 0},
        FileColorCase{"TextSixteenEnter", 0, 16, kEnter + kEnter, Place::kTextField, 1},
        FileColorCase{"TextSixteenPgDnFromTheBack", 0, 16, kPgDn, Place::kTextField, 1},
        FileColorCase{"TextSixteenEsc", 0, 16, kEnter + kEsc, Place::kEnd, 0},
        FileColorCase{"TextSixteenMendedPgDn", 0, 16, kEnter + kErase + "5" + kPgDn,
                      Place::kConfirmation, 0},
        FileColorCase{"BothWrongPgDn", 9, 16, kPgDn, Place::kBackField, 1},
        FileColorCase{"BothWrongBackMendedPgDn", 9, 16, kErase + "1" + kPgDn, Place::kTextField,
                      1}),
    test::CaseName());

TEST_F(ColorScreenTest, TheConfirmationShowsTheWholeScreenInTheNewPair) {
  EXPECT_EQ(Run("1" + kEnter + kErase + "14" + kEnter), Place::kConfirmation);
  // The left edge, the start of the title and the right edge stand for the whole top row, to catch
  // a repaint that recolours only the fields.
  for (int col : {1, 34, 80}) {
    EXPECT_EQ(console.Screen().At({col, 1}).back, 1) << col;
    EXPECT_EQ(console.Screen().At({col, 1}).fore, 14) << col;
  }
  EXPECT_EQ(console.Screen().At({1, 25}).back, 1);
  EXPECT_EQ(console.Border(), 1);
  EXPECT_EQ(console.Screen().At({22, 17}).fore, 1);  // reverse: 1 on 14, shown as 6
  EXPECT_EQ(console.Screen().At({22, 17}).back, 6);
  EXPECT_EQ(console.Screen().At({22, 18}).fore, 6);  // emphasis of 14
  EXPECT_EQ(console.Text({28, 23}, 25), "Is this OK? (Y/N)     NO ");
  EXPECT_EQ(console.Text({51, 21}, 2), "14");
}

TEST_F(ColorScreenTest, YesSavesTheNewPairAsTheOneRecord) {
  EXPECT_EQ(Run("1" + kEnter + kErase + "14" + kEnter + "Y"), Place::kEnd);
  ExpectColors(1, 14);
  EXPECT_EQ(ReadFile("ZO24.CFG"), ConfigBytes(1, 14));
  EXPECT_EQ(Files(), std::vector<std::string>{"ZO24.CFG"});
  // The question's line is blanked from column 28 to the right edge: 28 + 53 - 1 = 80.
  EXPECT_EQ(console.Text({28, 23}, 53), std::string(53, ' '));
}

TEST_F(ColorScreenTest, AfterYesTheWordsBehindTheColoursAreZero) {
  // Puts 0xaa in the 124 bytes behind the two colour words, so that any of them carried over from
  // the load into the save would show.
  WriteFile("ZO24.CFG", ConfigBytes(1, 14, 128, 0xaa));
  LoadConfig();
  EXPECT_EQ(Run(kErase + "2" + kEnter + kEnter + "Y"), Place::kEnd);
  EXPECT_EQ(ReadFile("ZO24.CFG"), ConfigBytes(2, 14));
}

// N rejects the save, not the colours: they stay in force while the user goes on editing, and only
// Esc takes them back.
TEST_F(ColorScreenTest, NoKeepsTheNewColoursAppliedAndGoesBackToTheBackground) {
  EXPECT_EQ(Run("1" + kEnter + kEnter + "N"), Place::kBackField);
  EXPECT_EQ(console.Screen().At({1, 1}).back, 1);
  EXPECT_EQ(console.Screen().Background(), 1);
  EXPECT_EQ(console.Row(23), std::string(80, ' '));
  EXPECT_TRUE(Files().empty());
}

// The pair to restore is the one on entry, 0 and 7, even though 1 and 14 have been applied since.
TEST_F(ColorScreenTest, EscAfterNRestoresThePairOnEntryAndWritesNothing) {
  EXPECT_EQ(Run("1" + kEnter + kErase + "14" + kEnter + "N" + kEsc), Place::kEnd);
  ExpectColors(0, 7);
  EXPECT_EQ(console.Border(), 0);
  EXPECT_TRUE(Files().empty());
}

TEST_F(ColorScreenTest, ConfirmingThePairOnEntryWritesNothing) {
  // The second script applies 1, answers N, returns to 0 and answers Y. Nothing is written, so the
  // comparison is with the pair on entry and not with the last one applied.
  for (const std::string& keys :
       {kToConfirm + "Y", "1" + kToConfirm + "N" + kErase + "0" + kToConfirm + "Y"}) {
    EXPECT_EQ(Run(keys), Place::kEnd);
    ExpectColors(0, 7);
    EXPECT_TRUE(Files().empty());
  }
}

TEST_F(ColorScreenTest, OnAMonochromeDisplayItRefusesAndChangesNothing) {
  MonoScreen = true;
  // An arbitrary value other than 1, to show that this path does not touch FieldNo.
  FieldNo = 5;
  EXPECT_EQ(Run(""), Place::kElsewhere);
  EXPECT_EQ(console.Text({34, 1}, 13), "CHANGE COLORS");
  EXPECT_EQ(console.Text({16, 23}, 48), "YOU CANNOT CHANGE COLORS ON A MONOCHROME MONITOR");
  EXPECT_EQ(console.Text({1, 23}, 15), std::string(15, ' '));
  // The first run stopped waiting for a key. This one gets a key, so the screen returns; the two
  // calls together account for the two beeps counted below.
  console.Type(" ");
  ColorScreen();
  EXPECT_EQ(FieldNo, 5);
  ExpectColors(0, 7);
  EXPECT_EQ(console.BeepCount(), 2);
  EXPECT_TRUE(Files().empty());
}

TEST_F(ColorScreenTest, AnExistingFileThatMayNotBeWrittenStopsWithAccessDenied) {
  WriteFile("ZO24.CFG", ConfigBytes(3, 4));
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): open's own parameters
  ActiveFileOps().open = [](const char* path, int flags, mode_t mode) {
    // The access mode is a value and not a set of bits, hence the mask before comparing. Only
    // read-write opens of this name fail; others reach the system.
    if ((flags & O_ACCMODE) == O_RDWR && std::string(path) == "ZO24.CFG") {
      errno = EACCES;
      return -1;
    }
    return SystemFileOps().open(path, flags, mode);
  };
  // The background must differ from the 0 on entry, or the screen would skip the save and never
  // try to open the file.
  console.Type("1" + kToConfirm + "Y");
  try {
    ColorScreen();
    FAIL() << "the screen returned";
  } catch (const ProgramHalt& halt) {
    EXPECT_EQ(halt.exit_code, 5);
    EXPECT_EQ(halt.report, "Runtime error 5: file access denied");
  }
  // The old record survives, and the refused open did not lead to a new file being made beside it.
  EXPECT_EQ(ReadFile("ZO24.CFG"), ConfigBytes(3, 4));
  EXPECT_EQ(Files(), std::vector<std::string>{"ZO24.CFG"});
}

}  // namespace
}  // namespace demo
