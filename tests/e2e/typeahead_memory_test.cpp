// Keys typed far ahead of the program: what it keeps of them, and so its memory, has a bound.
// A million keys piled up while the program waits to send a frame cost it no more memory
// than the bound's worth; the keys beyond the bound are dropped as one refused key.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "address_sanitizer.h"
#include "demo_steps.h"
#include "process_state.h"
#include "terminal.h"

namespace {

using namespace std::chrono_literals;

constexpr int kTypedAhead = 1'000'000;
// What the program may keep of keys typed ahead, 64 KiB of input, costs 1 MiB for keys of
// one byte (16 bytes each), which AddressSanitizer's redzones and shadow nearly double.
// With a margin, far below the 16 MB that a million keys kept cost.
#ifdef E2E_ADDRESS_SANITIZER
constexpr std::uint64_t kKeptKiB = 2048;
#else
constexpr std::uint64_t kKeptKiB = 1024;
#endif
constexpr std::uint64_t kSlackKiB = kKeptKiB + 512;

// The program's peak resident memory so far (VmHWM), in KiB; 0 when the kernel does not say.
std::uint64_t PeakKiB(pid_t pid) {
  return e2e::ProcField(e2e::ProcFile(pid, "status"), "VmHWM").value_or(0);
}

TEST(TypeAhead, AMillionKeysTypedAheadCostNoMoreMemoryThanTheBoundAndRingOnce) {
  e2e::Terminal t;
  ASSERT_TRUE(t.Start({}) && e2e::ToMenu(t)) << t.ScreenDump();
  ASSERT_TRUE(t.Type("2") && t.Press("Enter") && t.WaitForRow(1, "SCREEN 1 -- STRINGS") &&
              t.WaitForIdle());
  const std::uint64_t start = PeakKiB(t.Pid());
  ASSERT_GT(start, 0u) << "no VmHWM in /proc/" << t.Pid() << "/status";
  const int bells = t.Screen().Bells();
  // The output stopped and a key typed: the program waits to send its frame, and reads the
  // keys typed meanwhile without taking any, so that they all pile up in it.
  ASSERT_TRUE(t.StopOutput() && t.Type("A") && t.WaitForKeysRead()) << t.ScreenDump();
  ASSERT_TRUE(t.Type(std::string(kTypedAhead, 'q')) && t.WaitForKeysRead()) << t.ScreenDump();
  const std::uint64_t piled = PeakKiB(t.Pid());
  EXPECT_LE(piled, start + kSlackKiB)
      << "VmHWM " << start << " KiB at the start, " << piled << " KiB with the keys read";
  // The frame goes out, and the program takes what it kept of the keys: the name field
  // full, and every key after that refused.
  ASSERT_TRUE(t.ResumeOutput());
  ASSERT_TRUE(t.WaitForIdle(30s)) << t.ScreenDump();
  ASSERT_TRUE(t.Press("Esc") && t.WaitForText("Do it again?") && t.WaitForIdle()) << t.ScreenDump();
  const std::uint64_t after = PeakKiB(t.Pid());
  EXPECT_LE(after, start + kSlackKiB)
      << "VmHWM " << start << " KiB at the start, " << after << " KiB after the keys were taken";
  // One tone for the refused keys that arrived together, the dropped ones among them.
  EXPECT_EQ(t.Screen().Bells(), bells + 1);
  // The first keys were kept, in order.
  ASSERT_TRUE(t.Type("y") && t.WaitForRow(1, "SCREEN 1 -- STRINGS") && t.WaitForIdle());
  EXPECT_EQ(t.Row(8).substr(20, 15), std::string("A").append(14, 'q')) << t.ScreenDump();
}

}  // namespace
