// A terminal that takes no more output (frozen, a stalled link, Ctrl-S): the program keeps
// reading and stamping keys without using the processor, and a signal still ends it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

#include "demo_steps.h"
#include "process_state.h"
#include "terminal.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Descriptor {
  const char* name;
  bool nonblocking;  // as another process of the session may leave the terminal
};

void PrintTo(const Descriptor& d, std::ostream* out) { *out << d.name; }

class StalledTerminalTest : public ::testing::TestWithParam<Descriptor> {
 protected:
  // In the name field of the strings screen, with the output stopped and a key typed, so
  // that the program has a frame to send that the terminal does not take.
  bool Stalled() {
    e2e::RunOptions options;
    options.nonblocking = GetParam().nonblocking;
    return t.Start(options) && e2e::ToMenu(t) && t.Type("2") && t.Press("Enter") &&
           t.WaitForRow(1, "SCREEN 1 -- STRINGS") && t.WaitForIdle() && t.StopOutput() &&
           t.Type("A") && t.WaitForKeysRead();
  }
  std::uint64_t CpuTicks() {
    const auto state = e2e::ReadProcessState(t.Pid());
    return state ? state->cpu_ticks : 0;
  }
  e2e::Terminal t;
};

TEST_P(StalledTerminalTest, EndsWithinASecondOfSigterm) {
  ASSERT_TRUE(Stalled()) << t.ScreenDump();
  const Clock::time_point sent = Clock::now();
  ASSERT_EQ(kill(t.Pid(), SIGTERM), 0);
  EXPECT_EQ(t.WaitForExit(1000ms), e2e::ExitStatus::Code(128 + SIGTERM)) << t.ScreenDump();
  EXPECT_LT(Clock::now() - sent, 1000ms);
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
}

// Esc, then a key 300 ms later, typed while the frame waits: two keys, as they were typed.
// Taken as Alt-X, the name field would refuse it and the screen would stay.
TEST_P(StalledTerminalTest, ReadsKeysApartWithoutUsingTheProcessor) {
  ASSERT_TRUE(Stalled()) << t.ScreenDump();
  const std::uint64_t before = CpuTicks();
  ASSERT_TRUE(t.TypeApart("\x1b", 300ms, "x"));
  // Over more than 300 ms, a program that spins would use nearly all of it.
  EXPECT_LE(CpuTicks() - before, static_cast<std::uint64_t>(sysconf(_SC_CLK_TCK) / 20));
  ASSERT_TRUE(t.WaitForKeysRead()) << t.ScreenDump();
  ASSERT_TRUE(t.ResumeOutput());
  ASSERT_TRUE(t.WaitForText("Do it again?") && t.WaitForIdle()) << t.ScreenDump();
  ASSERT_TRUE(t.Type("y") && t.WaitForRow(1, "SCREEN 1 -- STRINGS") && t.WaitForIdle());
  EXPECT_EQ(t.Row(8).substr(20, 2), "A_") << t.ScreenDump();
}

INSTANTIATE_TEST_SUITE_P(Descriptors, StalledTerminalTest,
                         ::testing::Values(Descriptor{"Blocking", false},
                                           Descriptor{"NonBlocking", true}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
