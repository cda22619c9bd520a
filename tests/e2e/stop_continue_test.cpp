// A stop and a continue in the middle of a field: the terminal is given back while the
// program is stopped, taken again with the whole screen redrawn, and editing goes on.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include "demo_steps.h"
#include "support/terms.h"
#include "terminal.h"

namespace {

class StopContinueTest : public ::testing::TestWithParam<const char*> {
 protected:
  // The strings screen of the data-entry demonstration, "Ad" typed into the name field.
  bool InTheNameField(bool as_job = false) {
    e2e::RunOptions options;
    options.term = GetParam();
    options.as_job = as_job;
    return t.Start(options) && e2e::ToMenu(t) && t.Type("2") && t.Press("Enter") &&
           t.WaitForRow(1, "SCREEN 1 -- STRINGS") && t.WaitForIdle() && t.Type("Ad") &&
           t.WaitForIdle();
  }
  // What a shell does while the program is stopped: its own modes, its own output.
  bool ShellMeanwhile() {
    return t.SetModes(t.TtyModes().before) &&
           t.WriteFromOutside("\x1b[H\x1b[2J\x1b[m[1]+  Stopped   uidemo\r\n$ fg\r\n") &&
           t.WaitForText("$ fg");
  }
  bool Raw() {
    const termios modes = t.CurrentModes();
    return (modes.c_lflag & (ICANON | ECHO | ISIG)) == 0 && (modes.c_iflag & (IXON | ICRNL)) == 0;
  }
  // SIGCONT: raw keys again, the screen as it was before the stop (the shell's lines gone),
  // and the next key typed into the name field.
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the screen, then the key and the field
  void ContinueAndEditOn(const std::string& screen, const std::string& key = "a",
                         const std::string& field = "Ada_") {
    ASSERT_EQ(kill(t.Pid(), SIGCONT), 0);
    ASSERT_TRUE(t.WaitUntil([&] { return Raw() && !t.Screen().Contains("$ fg"); }))
        << t.ScreenDump();
    ASSERT_TRUE(t.WaitForIdle());
    EXPECT_EQ(t.ScreenDump(), screen);
    ASSERT_TRUE(t.Type(key) && t.WaitForIdle());
    EXPECT_EQ(t.Row(8).substr(20, field.size()), field) << t.ScreenDump();
  }
  e2e::Terminal t;
};

TEST_P(StopContinueTest, ComesBackFromSigstopWithRawKeysAndTheWholeScreen) {
  ASSERT_TRUE(InTheNameField()) << t.ScreenDump();
  const std::string screen = t.ScreenDump();
  ASSERT_EQ(kill(t.Pid(), SIGSTOP), 0);
  ASSERT_TRUE(t.WaitForStop());
  ASSERT_TRUE(ShellMeanwhile()) << t.ScreenDump();
  ContinueAndEditOn(screen);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(t.Press("Esc") && t.WaitForText("Do it again?") && t.WaitForIdle());
  ASSERT_TRUE(t.Type("n") && t.WaitForText("MAIN MENU") && t.WaitForIdle());
  ASSERT_TRUE(e2e::QuitFromMenu(t));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
}

TEST_P(StopContinueTest, GivesTheTerminalBackOnSigtstpAndTakesItAgainOnSigcont) {
  ASSERT_TRUE(InTheNameField(true)) << t.ScreenDump();
  const std::string screen = t.ScreenDump();
  ASSERT_EQ(kill(t.Pid(), SIGTSTP), 0);
  ASSERT_TRUE(t.WaitForStop());
  EXPECT_EQ(e2e::ModeDifferences(t.TtyModes().before, t.CurrentModes()), "");
  EXPECT_TRUE(t.WaitUntil([&] { return !t.Screen().AltScreen(); }));  // full-screen mode left
  ASSERT_TRUE(ShellMeanwhile()) << t.ScreenDump();
  ContinueAndEditOn(screen);
}

// The stops for a background job that reads or writes the terminal, sent by the shell's
// job control or by hand, give the terminal back as SIGTSTP does.
TEST_P(StopContinueTest, GivesTheTerminalBackOnSigttinAndSigttouAsOnSigtstp) {
  ASSERT_TRUE(InTheNameField(true)) << t.ScreenDump();
  struct Stop {
    int sig;
    const char* key;
    const char* field;
  };
  for (const Stop& stop : {Stop{SIGTTIN, "a", "Ada_"}, Stop{SIGTTOU, "m", "Adam_"}}) {
    SCOPED_TRACE(sigabbrev_np(stop.sig));
    const std::string screen = t.ScreenDump();
    ASSERT_EQ(kill(t.Pid(), stop.sig), 0);
    ASSERT_TRUE(t.WaitForStop());
    EXPECT_EQ(e2e::ModeDifferences(t.TtyModes().before, t.CurrentModes()), "");
    EXPECT_TRUE(t.WaitUntil([&] { return !t.Screen().AltScreen(); }));
    ASSERT_TRUE(ShellMeanwhile()) << t.ScreenDump();
    ContinueAndEditOn(screen, stop.key, stop.field);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Terms, StopContinueTest, ::testing::ValuesIn(test::kAllTerms),
                         test::TermTestName);

}  // namespace
