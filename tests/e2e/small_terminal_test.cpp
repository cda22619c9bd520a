// Terminals smaller than the screen: 80x24 serves while nothing is on row 25; anything
// smaller shows the size notice, from which Ctrl-C ends the program.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "demo_steps.h"
#include "golden_screen.h"
#include "support/temp_dir.h"
#include "terminal.h"

namespace {

using e2e::In;
using test::TempDir;

constexpr const char* kNotice = "Please make the terminal at least 80 columns by 25 rows.";
constexpr const char* kWayOut = "Press Ctrl-C to end the program.";

e2e::RunOptions InRows(const TempDir& dir, int rows) {
  e2e::RunOptions options = In(dir.path());
  options.rows = rows;
  return options;
}

// The demo's screens in a terminal of 24 rows: each is drawn whole (none uses row 25),
// the keys work, and the notice never shows.
TEST(SmallTerminal, RunsTheDemoInEightyByTwentyFour) {
  TempDir dir;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(InRows(dir, 24)));
  ASSERT_TRUE(e2e::AtTitle(t)) << t.ScreenDump();
  EXPECT_TRUE(test::MatchesGoldenScreen(t.Screen(), "title"));
  ASSERT_TRUE(t.Type(" ") && t.WaitForRow(4, "MAIN MENU") && t.WaitForIdle()) << t.ScreenDump();
  test::ScreenRows menu = test::RowsOf(t.Screen());
  menu[0].replace(34, 10, "12/25/1999");
  EXPECT_TRUE(test::MatchesGoldenRows(menu, "main_menu"));

  ASSERT_TRUE(t.Type("2") && t.Press("Enter") && t.WaitForRow(1, "SCREEN 1 -- STRINGS") &&
              t.WaitForIdle())
      << t.ScreenDump();
  EXPECT_TRUE(test::MatchesGoldenScreen(t.Screen(), "strings_screen"));
  ASSERT_TRUE(t.Type("Ada") && t.Press("Enter") && t.WaitForIdle());
  EXPECT_EQ(t.Row(8).substr(20, 3), "Ada") << t.ScreenDump();
  EXPECT_EQ(t.Row(9).substr(20, 10), std::string(10, '_')) << t.ScreenDump();
  EXPECT_EQ(t.Cursor(), (e2e::Position{21, 9}));
  ASSERT_TRUE(t.Press("Esc") && t.WaitForText("Do it again?") && t.WaitForIdle());
  ASSERT_TRUE(t.Type("n") && t.WaitForRow(4, "MAIN MENU") && t.WaitForIdle());

  ASSERT_TRUE(t.Type("3") && t.Press("Enter") &&
              t.WaitForText("Enter two dates, press ESC to quit.") && t.WaitForIdle());
  EXPECT_TRUE(test::MatchesGoldenScreen(t.Screen(), "dates_screen"));
  ASSERT_TRUE(t.Type("07042024") && t.Press("Enter") && t.WaitForIdle());
  ASSERT_TRUE(t.Type("03151987") && t.Press("Enter") && t.WaitForText("There are 13626 days") &&
              t.WaitForIdle());
  EXPECT_TRUE(test::MatchesGoldenScreen(t.Screen(), "dates_two_dates"));
  ASSERT_TRUE(t.Press("Esc") && t.WaitForRow(4, "MAIN MENU") && t.WaitForIdle());

  EXPECT_FALSE(t.Screen().Contains(kNotice));
  ASSERT_TRUE(e2e::QuitFromMenu(t));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
  EXPECT_EQ(t.Row(11).substr(23, 26), "Corvanta Software Services") << t.ScreenDump();
}

// What the notice shows: the size it needs and the way out, in the terminal's defaults.
void ExpectNotice(const e2e::Terminal& t) {
  EXPECT_EQ(t.Row(1).substr(0, std::string(kNotice).size()), kNotice) << t.ScreenDump();
  EXPECT_EQ(t.Row(2).substr(0, std::string(kWayOut).size()), kWayOut) << t.ScreenDump();
  for (int row = 3; row <= 25; ++row) EXPECT_EQ(t.Row(row), std::string(80, ' ')) << row;
  const e2e::Cell cell = t.CellColors(1, 2);
  EXPECT_TRUE(cell.fg.is_default && cell.bg.is_default && !cell.reverse);
}

// A library user's program writes on row 25 of a 24-row terminal: the notice asks for 25
// rows, and Ctrl-C there ends the program as SIGINT does, the terminal given back.
TEST(SmallTerminal, AWriteOnRowTwentyFiveBringsTheNotice) {
  TempDir dir;
  e2e::Terminal t;
  e2e::RunOptions options = InRows(dir, 24);
  options.program = CONSOLE_PROBE_PATH;
  ASSERT_TRUE(t.Start(options));
  ASSERT_TRUE(t.WaitForText("MODE 3") && t.WaitForIdle()) << t.ScreenDump();
  ASSERT_TRUE(t.Type("r") && t.WaitForText(kWayOut) && t.WaitForIdle()) << t.ScreenDump();
  ExpectNotice(t);
  ASSERT_TRUE(t.Type("q") && t.WaitForIdle());  // dropped while the notice shows
  EXPECT_TRUE(t.Running());
  ASSERT_TRUE(t.Press("Ctrl-C"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Signal(SIGINT));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
  EXPECT_FALSE(t.Screen().AltScreen());
}

// Too few rows from the start: only the notice, every key but Ctrl-C dropped, and Ctrl-C
// ends the demo with 128 + SIGINT.
TEST(SmallTerminal, CtrlCAtTheNoticeEndsTheDemoWith130) {
  TempDir dir;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(InRows(dir, 20)));
  ASSERT_TRUE(t.WaitForText(kWayOut) && t.WaitForIdle()) << t.ScreenDump();
  ExpectNotice(t);
  ASSERT_TRUE(t.Press("Esc") && t.Type(" ") && t.WaitForIdle());
  EXPECT_TRUE(t.Running());
  ASSERT_TRUE(t.Press("Ctrl-C"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(130));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
  EXPECT_FALSE(t.Screen().AltScreen());
  EXPECT_TRUE(t.Screen().PenIsDefault());
  EXPECT_FALSE(dir.Has("ZO24.CFG"));
}

}  // namespace
