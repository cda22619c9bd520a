// The whole program as a user meets it: every menu item, the colour save and its
// failures, the farewell.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "demo_steps.h"
#include "golden_screen.h"
#include "support/config_bytes.h"
#include "support/mounted_dir.h"
#include "support/temp_dir.h"
#include "terminal.h"

namespace {

using test::ConfigBytes;
using test::FileNames;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

using e2e::In;
using e2e::ToMenu;
using namespace std::chrono_literals;

// Pads month and day with blanks to two places and the year to four, so the text is 10 characters
// wide on any day: 4 July 2024 gives " 7/ 4/2024". That is the width the first test cuts out of
// the menu's top row.
std::string TodayShort() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[48];
  std::snprintf(text, sizeof text, "%2d/%2d/%4d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return text;
}

// Needs the main menu waiting in its choice field. The closing wait for idle matters: the callers'
// next keys are meant for the first colour field and must not be sent while the screen is still
// being drawn.
bool ChooseColors(e2e::Terminal& t) {
  return t.Type("4") && t.Press("Enter") && t.WaitForText("CHANGE COLORS") && t.WaitForIdle();
}

TEST(DemoFlow, RunsEveryMenuItemAndEndsAtTheFarewell) {
  TempDir dir;
  e2e::Terminal t;
  // The date is taken before the start and again at the comparison, so a run that passes midnight
  // still matches one of the two.
  const std::string today_before = TodayShort();
  ASSERT_TRUE(t.Start(In(dir.path())));
  ASSERT_TRUE(ToMenu(t)) << t.ScreenDump();
  // Rows count from 1 but substr counts from 0, so offset 34 is column 35.
  const std::string today = t.Row(1).substr(34, 10);
  EXPECT_TRUE(today == today_before || today == TodayShort()) << today;
  // The menu of the golden screen, whose date (12/25/1999) is the unit tests' today.
  test::ScreenRows menu = test::RowsOf(t.Screen());
  menu[0].replace(34, 10, "12/25/1999");
  EXPECT_TRUE(test::MatchesGoldenRows(menu, "main_menu"));

  // 1: the instructions, back with the space bar.
  ASSERT_TRUE(t.Type("1") && t.Press("Enter"));
  ASSERT_TRUE(t.WaitForText("DELETE character at cursor")) << t.ScreenDump();
  ASSERT_TRUE(t.WaitForIdle());
  // 22 blanks, 45 characters of text and 13 blanks make the full 80 columns; a shorter expected
  // string would never equal a row.
  EXPECT_EQ(t.Row(22), "                      and the year, 2 or 4 digits, and press Enter." +
                           std::string(13, ' '));
  EXPECT_TRUE(test::MatchesGoldenScreen(t.Screen(), "instructions"));
  ASSERT_TRUE(t.Type(" ") && t.WaitForText("MAIN MENU") && t.WaitForIdle());

  // 2: the data-entry demo, a name typed, paged through to the end screen.
  ASSERT_TRUE(t.Type("2") && t.Press("Enter"));
  ASSERT_TRUE(t.WaitForRow(1, "SCREEN 1 -- STRINGS")) << t.ScreenDump();
  ASSERT_TRUE(t.WaitForIdle());
  EXPECT_TRUE(test::MatchesGoldenScreen(t.Screen(), "strings_screen"));
  ASSERT_TRUE(t.Type("Ada") && t.Press("Enter") && t.WaitForIdle());
  for (const char* title : {"SCREEN 2 -- INTEGERS", "SCREEN 3 -- REALS", "SCREEN 4 -- BOOLEANS"}) {
    // Each title is waited for before the next PgDn, so a page that is skipped or shown out of
    // order fails here, at its own name.
    ASSERT_TRUE(t.Press("PgDn") && t.WaitForRow(1, title)) << t.ScreenDump();
    ASSERT_TRUE(t.WaitForIdle());
  }
  ASSERT_TRUE(t.Press("PgDn") && t.WaitForText("Do it again?") && t.WaitForIdle());
  ASSERT_TRUE(t.Type("y") && t.WaitForRow(1, "SCREEN 1 -- STRINGS") && t.WaitForIdle());
  EXPECT_EQ(t.Row(8).substr(20, 3), "Ada");  // the values stay for another round
  // Esc on the first screen leads straight to the question, without paging through the other
  // three.
  ASSERT_TRUE(t.Press("Esc") && t.WaitForText("Do it again?") && t.WaitForIdle());
  ASSERT_TRUE(t.Type("n") && t.WaitForText("MAIN MENU") && t.WaitForIdle());

  // 3: the dates demo with the two dates of the worked example.
  ASSERT_TRUE(t.Type("3") && t.Press("Enter"));
  ASSERT_TRUE(t.WaitForText("Enter two dates, press ESC to quit.") && t.WaitForIdle());
  // Eight digits are month, day and year without separators: 07042024 is July 4, 2024. From March
  // 15, 1987 it is 37 years with 10 leap days, 13515 days, and 111 more to July 4, which gives the
  // 13626 expected below.
  ASSERT_TRUE(t.Type("07042024") && t.Press("Enter") && t.WaitForIdle());
  ASSERT_TRUE(t.Type("03151987") && t.Press("Enter"));
  ASSERT_TRUE(t.WaitForText("There are 13626 days (about 448 months) between the two dates."))
      << t.ScreenDump();
  ASSERT_TRUE(t.WaitForIdle());
  // The trailing blanks are part of the check: the 29 columns must hold the date and nothing left
  // over behind it.
  EXPECT_EQ(t.Row(8).substr(15, 29), "Thursday, July 4, 2024       ");
  EXPECT_EQ(t.Row(8).substr(46, 29), "Sunday, March 15, 1987       ");
  EXPECT_EQ(t.Row(20).substr(15, 35), " 7/ 4/2024 is later than  3/15/1987");
  EXPECT_TRUE(test::MatchesGoldenScreen(t.Screen(), "dates_two_dates"));
  ASSERT_TRUE(t.Press("Esc") && t.WaitForText("MAIN MENU") && t.WaitForIdle());

  // 4: the colour screen, cancelled: nothing saved.
  ASSERT_TRUE(ChooseColors(t)) << t.ScreenDump();
  ASSERT_TRUE(t.Press("Esc") && t.WaitForText("MAIN MENU") && t.WaitForIdle());

  ASSERT_TRUE(e2e::QuitFromMenu(t));
  ASSERT_TRUE(t.WaitForText("Thank you for trying the Corvanta User Interface Demonstration"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
  EXPECT_EQ(t.Row(11).substr(23, 26), "Corvanta Software Services") << t.ScreenDump();
  EXPECT_EQ(t.Cursor(), (e2e::Position{1, 15}));
  // The directory started empty and the colour screen was left with Esc, so a settings file here
  // could only come from an unwanted save.
  EXPECT_FALSE(dir.Has("ZO24.CFG"));
}

// Colours are typed and saved as PC numbers but read back as terminal palette indexes, in which
// the red and blue bits change places: PC 1 (blue) is index 4, and PC 14 (yellow, binary 1110) is
// index 11 (binary 1011).
TEST(DemoFlow, SavesBlueAndYellowForTheNextStart) {
  TempDir dir;
  {
    // The block ends the first terminal's life before the second start, so the colours seen there
    // can only come from the file.
    e2e::Terminal t;
    ASSERT_TRUE(t.Start(In(dir.path())));
    ASSERT_TRUE(ToMenu(t));
    ASSERT_TRUE(ChooseColors(t));
    // The fields open with the current numbers in them, so the old one is removed before typing:
    // with Backspace here, with Ctrl-Y in the next field.
    ASSERT_TRUE(t.Press("Backspace") && t.Type("1") && t.Press("Enter") && t.WaitForIdle());
    ASSERT_TRUE(t.Press("Ctrl-Y") && t.Type("14") && t.Press("Enter"));
    ASSERT_TRUE(t.WaitForText("Is this OK? (Y/N)") && t.WaitForIdle()) << t.ScreenDump();
    EXPECT_EQ(t.CellColors(1, 1).bg.index, 4);  // applied before the answer
    ASSERT_TRUE(t.Type("y") && t.WaitForText("MAIN MENU") && t.WaitForIdle());
    EXPECT_EQ(t.CellColors(26, 3).fg.index, 11);
    ASSERT_TRUE(e2e::QuitFromMenu(t));
    EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  }
  // The file keeps the PC numbers, background first, not the palette indexes checked on the
  // screen.
  EXPECT_EQ(dir.Read("ZO24.CFG"), ConfigBytes(1, 14));
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"ZO24.CFG"});  // no other file

  e2e::Terminal next;
  ASSERT_TRUE(next.Start(In(dir.path())));
  ASSERT_TRUE(next.WaitForText("Brackenfield") && next.WaitForIdle());
  // Both cells are on the title, before any key is pressed, so the saved pair must be loaded at
  // the start.
  EXPECT_EQ(next.CellColors(1, 1).bg.index, 4);
  EXPECT_EQ(next.CellColors(31, 6).fg.index, 11);
}

// Enter in both fields keeps the numbers shown. Without a settings file at the start, even a save
// of identical values would show up as a new file.
TEST(DemoFlow, ConfirmingTheSamePairWritesNothing) {
  TempDir dir;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(In(dir.path())));
  ASSERT_TRUE(ToMenu(t));
  ASSERT_TRUE(ChooseColors(t));
  ASSERT_TRUE(t.Press("Enter") && t.WaitForIdle() && t.Press("Enter"));
  ASSERT_TRUE(t.WaitForText("Is this OK? (Y/N)") && t.WaitForIdle());
  ASSERT_TRUE(t.Type("y") && t.WaitForText("MAIN MENU") && t.WaitForIdle());
  EXPECT_FALSE(dir.Has("ZO24.CFG"));
  ASSERT_TRUE(e2e::QuitFromMenu(t));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
}

// The vt100 terminal type has no colours. The refusal comes in place of the colour screen, so this
// test can't use ChooseColors, which waits for that screen's heading.
TEST(DemoFlow, RefusesToChangeColoursOnAMonochromeTerminal) {
  TempDir dir;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(In(dir.path(), "vt100")));
  ASSERT_TRUE(ToMenu(t));
  ASSERT_TRUE(t.Type("4") && t.Press("Enter"));
  ASSERT_TRUE(t.WaitForRow(23, "               YOU CANNOT CHANGE COLORS ON A MONOCHROME MONITOR"))
      << t.ScreenDump();
  ASSERT_TRUE(t.WaitForIdle() && t.Type(" ") && t.WaitForText("MAIN MENU") && t.WaitForIdle());
  ASSERT_TRUE(e2e::QuitFromMenu(t));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  EXPECT_FALSE(dir.Has("ZO24.CFG"));
}

// The directory is mounted read-only because permission bits alone would not stop a test run as
// root from writing. The same file stays reachable through source, where its bytes are compared at
// the end.
TEST(DemoFlow, AReadOnlyFileIsNotReplacedAndStopsWithError5) {
  TempDir base;
  const std::filesystem::path source = base.path() / "source";
  std::filesystem::create_directory(source);
  ASSERT_TRUE(WriteFile(source / "ZO24.CFG", ConfigBytes(2, 15)));
  test::MountedDir readonly(base);
  // Mounting needs rights that a plain user or a container may not have; the test is then skipped,
  // not failed.
  if (!readonly.BindReadOnly(source)) GTEST_SKIP() << "read-only bind mounts are not allowed here";
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(In(readonly.path())));
  ASSERT_TRUE(ToMenu(t));
  // Green is the same number in both schemes, since exchanging the red and blue bits leaves 2
  // unchanged.
  EXPECT_EQ(t.CellColors(1, 1).bg.index, 2);  // a read-only file is read: PC 2, green
  ASSERT_TRUE(ChooseColors(t));
  ASSERT_TRUE(t.Press("Backspace") && t.Type("1") && t.Press("Enter") && t.WaitForIdle());
  ASSERT_TRUE(t.Press("Ctrl-Y") && t.Type("14") && t.Press("Enter") &&
              t.WaitForText("Is this OK? (Y/N)"));
  // The failed save ends the program with the error's number as exit code, so the test waits for
  // the exit and not for the menu.
  ASSERT_TRUE(t.WaitForIdle() && t.Type("y"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(5));
  EXPECT_NE(t.Output().find("Runtime error 5"), std::string::npos) << t.Output();
  // Still green and white: the failed save neither emptied the file nor wrote part of the new
  // pair.
  EXPECT_EQ(ReadFile(source / "ZO24.CFG"), ConfigBytes(2, 15));
}

}  // namespace
