// What stays on the terminal after the end: the shell's lines, scrolled up as by any output,
// and the program's last screen below them in its own colours, blanks included.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "demo_steps.h"
#include "golden_screen.h"
#include "support/config_bytes.h"
#include "support/temp_dir.h"
#include "support/terms.h"
#include "terminal.h"

namespace {

using test::ConfigBytes;
using test::TempDir;

constexpr int kShellLines = 30;
constexpr int kBlue = 4;  // the terminal's colour for the PC's blue background

std::string ShellLine(int n) { return "shell line " + std::to_string(n); }

// A shell's lines, more than the screen holds, and its cursor on the empty line below them.
std::string ShellOutput() {
  std::string out;
  for (int n = 1; n <= kShellLines; ++n) out += ShellLine(n) + "\r\n";
  return out;
}

bool Shows(const e2e::Terminal& t, const std::string& line) {
  for (const std::string& row : t.Screen().Scrollback()) {
    if (row.starts_with(line + " ")) return true;
  }
  return t.Screen().Contains(line + " ");
}

class LastScreenTest : public ::testing::TestWithParam<const char*> {
 protected:
  e2e::RunOptions Options() {
    e2e::RunOptions options = e2e::In(dir.path(), GetParam());
    options.shown_before = ShellOutput();
    return options;
  }
  TempDir dir;
  e2e::Terminal t;
};

// Blue and yellow saved: after Esc at the title the title stands in them, every blank cell
// too, the shell's lines are kept, and the shell goes on in the colours last in use.
TEST_P(LastScreenTest, StandsBelowTheShellsLinesInItsOwnColours) {
  dir.Write("ZO24.CFG", ConfigBytes(1, 14));
  ASSERT_TRUE(t.Start(Options()));
  ASSERT_TRUE(e2e::AtTitle(t)) << t.ScreenDump();
  ASSERT_TRUE(t.Press("Esc"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
  EXPECT_FALSE(t.Screen().AltScreen());
  // The title as it was, but for its prompt, which the space-bar wait clears on its way out.
  test::ScreenRows title;
  ASSERT_TRUE(test::ReadGoldenScreen("title", title));
  title[23] = std::string(80, ' ');
  const test::ScreenRows shown = test::RowsOf(t.Screen());
  EXPECT_TRUE(shown == title) << test::SideBySide(title, shown);
  for (int n = 1; n <= kShellLines; ++n) EXPECT_TRUE(Shows(t, ShellLine(n))) << ShellLine(n);
  EXPECT_EQ(t.Cursor(), (e2e::Position{1, 23}));
  for (const e2e::Position blank :
       {e2e::Position{1, 1}, e2e::Position{80, 1}, e2e::Position{1, 25}, e2e::Position{80, 24}}) {
    EXPECT_EQ(t.CellColors(blank.col, blank.row).bg.index, kBlue)
        << "column " << blank.col << ", row " << blank.row << "\n"
        << t.ScreenDump();
  }
  EXPECT_EQ(t.Screen().Pen().bg.index, kBlue) << "the colours stay in force";
}

// A run-time error stop leaves the last screen too, with the report on the row after the
// cursor's, and the colours reset for the shell.
TEST_P(LastScreenTest, StandsWithTheReportBelowAfterARunTimeError) {
  std::filesystem::create_directory(dir.path() / "ZO24.CFG");
  ASSERT_TRUE(t.Start(Options()));
  ASSERT_TRUE(e2e::ToMenu(t) && t.Type("4") && t.Press("Enter") && t.WaitForText("CHANGE COLORS") &&
              t.WaitForIdle())
      << t.ScreenDump();
  ASSERT_TRUE(t.Press("Ctrl-Y") && t.Type("1") && t.Press("Enter") && t.WaitForIdle());
  ASSERT_TRUE(t.Press("Ctrl-Y") && t.Type("14") && t.Press("Enter") &&
              t.WaitForText("Is this OK? (Y/N)") && t.WaitForIdle());
  const e2e::Position cursor = t.Cursor();
  const test::ScreenRows before = test::RowsOf(t.Screen());
  ASSERT_TRUE(t.Type("y"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(5));
  const std::string report = "Runtime error 5: file access denied";
  ASSERT_LT(cursor.row, 25);
  EXPECT_EQ(t.Row(cursor.row + 1).substr(0, report.size()), report) << t.ScreenDump();
  // The rows above the question's as the program showed them; the question's own row is
  // cleared once it is answered.
  EXPECT_EQ(t.Row(cursor.row), std::string(80, ' '));
  for (int row = 1; row < cursor.row; ++row) EXPECT_EQ(t.Row(row), before[row - 1]) << row;
  for (int n = 1; n <= kShellLines; ++n) EXPECT_TRUE(Shows(t, ShellLine(n))) << ShellLine(n);
  EXPECT_TRUE(t.Screen().PenIsDefault());
}

INSTANTIATE_TEST_SUITE_P(Terms, LastScreenTest,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen"),
                         test::TermTestName);

}  // namespace
