// The program with standard input or output redirected: it runs on its controlling terminal
// all the same, every byte of the console on the terminal and the program's own report on
// standard output; without a controlling terminal it refuses in one line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "demo_steps.h"
#include "support/case_table.h"
#include "support/config_bytes.h"
#include "support/temp_dir.h"
#include "terminal.h"

namespace {

using e2e::In;
using test::PrintTo;
using test::TempDir;

constexpr const char* kRefusal =
    "uidemo: standard input or output is not a terminal, and there is no controlling "
    "terminal\n";

struct RedirectCase {
  std::string name;
  std::string stdin_file;   // empty: the terminal
  std::string stdout_file;  // empty: the terminal
};

// A file of keys that would end the program at its title (Esc), were standard input read.
constexpr const char* kKeysFile = "keys.txt";

class Redirected : public ::testing::TestWithParam<RedirectCase> {
 protected:
  void SetUp() override { dir.Write(kKeysFile, "\x1b\x1b\x1b"); }
  e2e::RunOptions Options() const {
    e2e::RunOptions options = In(dir.path());
    options.stdin_file = GetParam().stdin_file;
    options.stdout_file = GetParam().stdout_file;
    return options;
  }
  // The output file got nothing the console sent.
  void ExpectNothingInTheOutputFile() const {
    if (GetParam().stdout_file == "out.txt") {
      EXPECT_EQ(dir.Read("out.txt"), "");
    }
  }
  TempDir dir;
  e2e::Terminal t;
};

// Keys come from the terminal only; the title, the menu and the last screen go to it.
TEST_P(Redirected, RunsOnTheControllingTerminal) {
  ASSERT_TRUE(t.Start(Options()));
  ASSERT_TRUE(e2e::ToMenu(t)) << t.ScreenDump();
  ASSERT_TRUE(e2e::QuitFromMenu(t));
  ASSERT_TRUE(t.WaitForText("Thank you for trying the Corvanta User Interface Demonstration"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
  EXPECT_FALSE(t.Screen().AltScreen());
  // The last screen, printed after the end, is on the terminal.
  EXPECT_EQ(t.Row(11).substr(23, 26), "Corvanta Software Services") << t.ScreenDump();
  ExpectNothingInTheOutputFile();
}

// A signal's restore goes to the terminal as well.
TEST_P(Redirected, ASignalGivesTheControllingTerminalBack) {
  ASSERT_TRUE(t.Start(Options()));
  ASSERT_TRUE(e2e::AtTitle(t)) << t.ScreenDump();
  kill(t.Pid(), SIGTERM);
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(128 + SIGTERM));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
  EXPECT_FALSE(t.Screen().AltScreen());
  ExpectNothingInTheOutputFile();
}

// The size is the controlling terminal's: too small, the notice; large enough, the screen.
TEST_P(Redirected, FollowsTheControllingTerminalsSize) {
  ASSERT_TRUE(t.Start(Options()));
  ASSERT_TRUE(e2e::AtTitle(t)) << t.ScreenDump();
  ASSERT_TRUE(e2e::ResizedAwayAndBackAtTitle(t)) << t.ScreenDump();
  ASSERT_TRUE(t.Press("Esc"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  ExpectNothingInTheOutputFile();
}

// Stopped, the program gives the controlling terminal its modes back; continued, it takes
// it again, raw, with the whole screen redrawn over what the shell wrote meanwhile.
TEST_P(Redirected, AfterAStopTakesTheControllingTerminalBack) {
  e2e::RunOptions options = Options();
  options.as_job = true;
  ASSERT_TRUE(t.Start(options));
  ASSERT_TRUE(e2e::AtTitle(t)) << t.ScreenDump();
  const auto raw = [&] { return (t.CurrentModes().c_lflag & (ICANON | ECHO)) == 0; };
  ASSERT_EQ(kill(t.Pid(), SIGTSTP), 0);
  ASSERT_TRUE(t.WaitForStop());
  EXPECT_FALSE(raw());
  // What the handler wrote before the stop may still be on its way.
  EXPECT_TRUE(t.WaitUntil([&] { return !t.Screen().AltScreen(); }));
  ASSERT_TRUE(t.WriteFromOutside("\x1b[H\x1b[2J$ fg\r\n") && t.WaitForText("$ fg"));
  ASSERT_EQ(kill(t.Pid(), SIGCONT), 0);
  ASSERT_TRUE(t.WaitUntil([&] { return raw() && !t.Screen().Contains("$ fg"); })) << t.ScreenDump();
  ASSERT_TRUE(e2e::AtTitle(t)) << t.ScreenDump();
  ASSERT_TRUE(t.Press("Esc"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
  ExpectNothingInTheOutputFile();
}

INSTANTIATE_TEST_SUITE_P(Redirections, Redirected,
                         ::testing::Values(RedirectCase{"StdoutToAFile", "", "out.txt"},
                                           RedirectCase{"StdinFromDevNull", "/dev/null", ""},
                                           RedirectCase{"StdinFromAFile", kKeysFile, ""},
                                           RedirectCase{"Both", "/dev/null", "out.txt"}),
                         test::CaseName());

// The run-time error report is the program's own output: it goes to standard output, and
// the terminal gets the console's last screen only.
TEST(Redirected, TheRunTimeErrorReportGoesToStandardOutput) {
  TempDir dir;
  dir.Write("ZO24.CFG", test::ConfigBytes(1, 14, 4));
  e2e::Terminal t;
  e2e::RunOptions options = In(dir.path());
  options.stdout_file = "out.txt";
  ASSERT_TRUE(t.Start(options));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(100));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
  EXPECT_EQ(dir.Read("out.txt"), "Runtime error 100: disk read error\n");
  EXPECT_EQ(t.Output().find("Runtime error"), std::string::npos) << t.Output();
}

struct NoTerminalCase {
  std::string name;
  std::string redirections;  // the shell's; {pty} is a terminal that is not the controlling one
};

class WithoutAControllingTerminal : public ::testing::TestWithParam<NoTerminalCase> {};

// Started in a session of its own (setsid), the program has no controlling terminal: a
// terminal on standard input alone is not taken for one.
TEST_P(WithoutAControllingTerminal, RefusesInOneLine) {
  TempDir dir;
  dir.Write(kKeysFile, "\x1b");
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  char pty[128];
  ASSERT_EQ(ptsname_r(master, pty, sizeof pty), 0);
  std::string redirections = GetParam().redirections;
  if (const auto at = redirections.find("{pty}"); at != std::string::npos) {
    redirections.replace(at, 5, pty);
  }
  const std::string command = "cd '" + dir.path().string() + "' && setsid --wait '" +
                              e2e::UidemoPath() + "' " + redirections + " 2>err.txt";
  const int status = std::system(command.c_str());
  close(slave);
  close(master);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(dir.Read("err.txt"), kRefusal);
  if (dir.Has("out.txt")) {
    EXPECT_EQ(dir.Read("out.txt"), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Redirections, WithoutAControllingTerminal,
    ::testing::Values(NoTerminalCase{"StdinFromDevNullStdoutToAFile", "</dev/null >out.txt"},
                      NoTerminalCase{"StdinFromAFileStdoutToAFile", "<keys.txt >out.txt"},
                      NoTerminalCase{"BothDevNull", "</dev/null >/dev/null"},
                      NoTerminalCase{"StdinATerminalStdoutToAFile", "<{pty} >out.txt"},
                      NoTerminalCase{"StdinFromDevNullStdoutATerminal", "</dev/null >{pty}"}),
    test::CaseName());

}  // namespace
