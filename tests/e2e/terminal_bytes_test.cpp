// What the terminal console sends: a typed character costs one or two bytes under every
// terminal type, and a repaint or the last screen printed after the end stays small.
#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <string>

#include "colour_pairs.h"
#include "demo_steps.h"
#include "support/temp_dir.h"
#include "support/terms.h"
#include "terminal.h"

namespace {

using test::TempDir;

using e2e::Colours;

// The numbers are PC colours, not the terminal's own indexes: PC 1 is blue, which the terminal
// counts as 4, while PC 4 here is red.
constexpr Colours kColours[] = {{"default", -1, -1}, {"blue_yellow", 1, 14}, {"red_yellow", 4, 14}};

// Each test gets a fresh directory and terminal, so byte counts never carry over from another run.
// `dir` is declared before `t` and so outlives it when the fixture is destroyed.
class TerminalBytesTest : public ::testing::TestWithParam<e2e::TermAndColours> {
 protected:
  bool Start() {
    const auto& [term, colours] = GetParam();
    // Written before the start, because the program takes its colours from the file while starting
    // up.
    e2e::WriteColoursFile(dir, colours);
    return t.Start(e2e::In(dir.path(), term));
  }
  std::string Label() const { return e2e::Label(GetParam()); }
  TempDir dir;
  e2e::Terminal t;
};

TEST_P(TerminalBytesTest, ATypedCharacterCostsAtMostTwoBytes) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(e2e::ToMenu(t)) << t.ScreenDump();
  ASSERT_TRUE(t.Type("2") && t.Press("Enter") && t.WaitForRow(1, "SCREEN 1 -- STRINGS"));
  // Without this wait, late bytes of the new screen would be counted against the first character
  // typed.
  ASSERT_TRUE(t.WaitForIdle()) << t.ScreenDump();
  const std::string name = "Adam Ng";
  std::string costs;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const std::size_t before = t.Output().size();
    ASSERT_TRUE(t.Type(std::string(1, name[i])));
    ASSERT_TRUE(t.WaitForIdle()) << t.ScreenDump();
    const std::size_t cost = t.Output().size() - before;
    costs += ' ';
    costs += std::to_string(cost);
    // The limit holds for each key, not on average: one cursor move such as ESC[8;22H, 7 bytes,
    // would already fail.
    EXPECT_LE(cost, 2u) << "'" << name[i] << "' cost " << cost
                        << " bytes: " << testing::PrintToString(t.Output().substr(before));
    // The name starts at column 21. Unfilled places show "_", so at i = 4 the typed space in "Adam
    // " is really checked.
    EXPECT_EQ(t.Row(8).substr(20, i + 1), name.substr(0, i + 1)) << t.ScreenDump();
  }
  std::cout << Label() << ": bytes per typed character:" << costs << "\n";
}

TEST_P(TerminalBytesTest, RepaintsTheWholeScreenAfterAContinue) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(e2e::AtTitle(t)) << t.ScreenDump();
  const std::string before_screen = t.ScreenDump();
  const std::size_t before = t.Output().size();
  ASSERT_EQ(kill(t.Pid(), SIGCONT), 0);
  // The program was never stopped and the repaint leaves the same picture, so only a growing
  // output shows that it has begun.
  ASSERT_TRUE(t.WaitUntil([&] { return t.Output().size() > before; }));
  ASSERT_TRUE(t.WaitForIdle());
  EXPECT_EQ(t.ScreenDump(), before_screen);
  std::cout << Label() << ": full repaint " << t.Output().size() - before << " bytes\n";
}

TEST_P(TerminalBytesTest, PrintsTheLastScreenAfterTheEnd) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(e2e::AtTitle(t)) << t.ScreenDump();
  const std::size_t before = t.Output().size();
  ASSERT_TRUE(t.Press("Esc"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  EXPECT_EQ(t.Row(10).substr(30, 18), "   Brackenfield   ") << t.ScreenDump();
  EXPECT_EQ(t.Cursor(), (e2e::Position{1, 23}));
  // The size is printed for comparison only; no limit is checked here.
  std::cout << Label() << ": end with the last screen " << t.Output().size() - before << " bytes\n";
}

INSTANTIATE_TEST_SUITE_P(Terms, TerminalBytesTest,
                         ::testing::Combine(::testing::ValuesIn(test::kAllTerms),
                                            ::testing::ValuesIn(kColours)),
                         e2e::TermAndColoursName);

}  // namespace
