// The keypad in transmit mode while the program runs, the mode that the terminfo entry's key
// strings are written for: switched on at the start and after a continue, off on every way
// out.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "demo_steps.h"
#include "key_sequences.h"
#include "support/temp_dir.h"
#include "support/terms.h"
#include "terminal.h"

namespace {

using test::TempDir;

// Where `what` last occurs in `text` at or after `from`; npos when it does not.
std::size_t LastAfter(const std::string& text, const std::string& what, std::size_t from) {
  const std::size_t at = text.rfind(what);
  return at == std::string::npos || at < from ? std::string::npos : at;
}

class KeypadModeTest : public ::testing::TestWithParam<const char*> {
 protected:
  bool Start() {
    smkx_ = e2e::TerminfoString(GetParam(), "smkx");
    rmkx_ = e2e::TerminfoString(GetParam(), "rmkx");
    return !smkx_.empty() && !rmkx_.empty() && t.Start(e2e::In(dir.path(), GetParam())) &&
           e2e::AtTitle(t);
  }
  // Since `from`, the keypad was switched off, and not on again after that.
  void ExpectSwitchedOffSince(std::size_t from) {
    const std::string& out = t.Output();
    const std::size_t off = LastAfter(out, rmkx_, from);
    ASSERT_NE(off, std::string::npos) << testing::PrintToString(out.substr(from));
    EXPECT_EQ(LastAfter(out, smkx_, off), std::string::npos);
    const std::string rmcup = e2e::TerminfoString(GetParam(), "rmcup");
    if (!rmcup.empty()) {
      EXPECT_LT(off, LastAfter(out, rmcup, from)) << "before leaving the full screen";
    }
  }
  TempDir dir;
  e2e::Terminal t;
  std::string smkx_;
  std::string rmkx_;
};

TEST_P(KeypadModeTest, IsOnAtTheStartAndOffAtANormalEnd) {
  ASSERT_TRUE(Start()) << t.ScreenDump();
  const std::string& out = t.Output();
  const std::size_t on = out.find(smkx_);
  ASSERT_NE(on, std::string::npos) << testing::PrintToString(out.substr(0, 200));
  const std::string smcup = e2e::TerminfoString(GetParam(), "smcup");
  if (!smcup.empty()) {
    EXPECT_LT(out.find(smcup), on) << "inside the full screen";
  }
  const std::size_t before_end = out.size();
  ASSERT_TRUE(t.Press("Esc"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  ExpectSwitchedOffSince(before_end);
}

TEST_P(KeypadModeTest, IsOffAfterSigtermAndOnAgainAfterAContinue) {
  ASSERT_TRUE(Start()) << t.ScreenDump();
  const std::size_t before_continue = t.Output().size();
  ASSERT_EQ(kill(t.Pid(), SIGCONT), 0);
  ASSERT_TRUE(t.WaitUntil([&] {
    return LastAfter(t.Output(), smkx_, before_continue) != std::string::npos;
  })) << testing::PrintToString(t.Output().substr(before_continue));
  ASSERT_TRUE(t.WaitForIdle());
  // The keys still read in transmit mode: Space on the title goes on to the menu.
  ASSERT_TRUE(t.Type(" ") && t.WaitForText("MAIN MENU") && t.WaitForIdle()) << t.ScreenDump();
  const std::size_t before_end = t.Output().size();
  ASSERT_EQ(kill(t.Pid(), SIGTERM), 0);
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(128 + SIGTERM));
  ExpectSwitchedOffSince(before_end);
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
}

INSTANTIATE_TEST_SUITE_P(Terms, KeypadModeTest,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen", "vt100"),
                         test::TermTestName);

}  // namespace
