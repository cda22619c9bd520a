// The terminal console under several terminal types: every key arrives with its PC
// code, and the PC palette comes out on the terminal's colours.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "support/terms.h"
#include "terminal.h"

namespace {

using namespace std::chrono_literals;

struct KeyCode {
  std::string key;
  std::string code;  // as the probe shows it: "27", or "0 72" for an extended key
};

std::vector<KeyCode> KeyTable() {
  std::vector<KeyCode> table{
      {"Esc", "27"},     {"Enter", "13"},  {"Tab", "9"},     {"Backspace", "8"},
      {"Space", "32"},   {"Up", "0 72"},   {"Down", "0 80"}, {"Left", "0 75"},
      {"Right", "0 77"}, {"Home", "0 71"}, {"End", "0 79"},  {"PgUp", "0 73"},
      {"PgDn", "0 81"},  {"Ins", "0 82"},  {"Del", "0 83"},  {"Shift-Tab", "0 15"},
  };
  for (int f = 1; f <= 10; ++f) {
    std::string name = "F";
    name += std::to_string(f);
    std::string codes = "0 ";
    codes += std::to_string(58 + f);
    table.push_back({name, codes});
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    table.push_back({std::string("Ctrl-") + letter, std::to_string(letter - 'A' + 1)});
  }
  return table;
}

class TerminalConsoleTest : public ::testing::TestWithParam<const char*> {
 protected:
  bool StartProbe() {
    e2e::RunOptions options;
    options.term = GetParam();
    options.program = CONSOLE_PROBE_PATH;
    return terminal.Start(options) && terminal.WaitForRow(4, "MODE ") && terminal.WaitForIdle();
  }
  e2e::Terminal terminal;
};

TEST_P(TerminalConsoleTest, GivesEveryKeyItsPcCode) {
  ASSERT_TRUE(StartProbe()) << terminal.ScreenDump();
  int count = 0;
  std::vector<std::string> skipped;
  for (const auto& [key, code] : KeyTable()) {
    if (!terminal.CanPress(key)) {
      skipped.push_back(key);
      continue;
    }
    ASSERT_TRUE(terminal.Press(key));
    const std::string expected = "KEY #" + std::to_string(++count) + ": " + code + ".";
    EXPECT_TRUE(terminal.WaitForRow(5, expected, 2s)) << key << " should give " << code << "\n"
                                                      << terminal.ScreenDump();
  }
  ASSERT_TRUE(terminal.Type("a"));
  EXPECT_TRUE(terminal.WaitForRow(5, "KEY #" + std::to_string(++count) + ": 97."));
  ASSERT_TRUE(terminal.Type("q"));
  EXPECT_EQ(terminal.WaitForExit(), e2e::ExitStatus::Code(0));
  EXPECT_TRUE(e2e::ModesRestored(terminal.TtyModes()));
  if (!skipped.empty()) {
    std::string names;
    for (const auto& k : skipped) names += " " + k;
    std::cout << "TERM=" << GetParam() << " has no key:" << names << "\n";
  }
}

// Ctrl-@ (Ctrl-Space) sends a NUL byte; as a lone 0 it would take the next key as its
// scan code. The PC keyboard gives it as 0 and the scan code 3.
TEST_P(TerminalConsoleTest, GivesCtrlAtAsAnExtendedKeyAndKeepsTheNextKey) {
  ASSERT_TRUE(StartProbe()) << terminal.ScreenDump();
  ASSERT_TRUE(terminal.Type(std::string_view("\0", 1)));
  EXPECT_TRUE(terminal.WaitForRow(5, "KEY #1: 0 3.", 2s)) << terminal.ScreenDump();
  ASSERT_TRUE(terminal.Type("H"));
  EXPECT_TRUE(terminal.WaitForRow(5, "KEY #2: 72.", 2s)) << terminal.ScreenDump();
}

TEST_P(TerminalConsoleTest, GivesACharacterOutsideAsciiAsOneRefusedCode) {
  ASSERT_TRUE(StartProbe()) << terminal.ScreenDump();
  // "ü" in UTF-8 is C3 BC; BC alone would be 188, the code of F2 (erase).
  ASSERT_TRUE(terminal.Type("\xc3\xbc"));
  EXPECT_TRUE(terminal.WaitForRow(5, "KEY #1: 255.", 2s)) << terminal.ScreenDump();
  ASSERT_TRUE(
      terminal.Type("\xe2\x82\xac"
                    "a"));  // the euro sign, then an ordinary key
  EXPECT_TRUE(terminal.WaitForRow(5, "KEY #3: 97.", 2s)) << terminal.ScreenDump();
}

TEST_P(TerminalConsoleTest, GivesAltWithAKeyAsOneExtendedKey) {
  ASSERT_TRUE(StartProbe()) << terminal.ScreenDump();
  ASSERT_TRUE(terminal.Type("\x1bx"));  // Alt-X, as terminals send it
  EXPECT_TRUE(terminal.WaitForRow(5, "KEY #1: 0 45.", 2s)) << terminal.ScreenDump();
  ASSERT_TRUE(
      terminal.Type("\x1b"
                    "1"));
  EXPECT_TRUE(terminal.WaitForRow(5, "KEY #2: 0 120.", 2s)) << terminal.ScreenDump();
  // A sequence the terminal's description does not know is one refused key, not Esc
  // and text.
  ASSERT_TRUE(terminal.Type("\x1b[99;7~"));
  EXPECT_TRUE(terminal.WaitForRow(5, "KEY #3: 255.", 2s)) << terminal.ScreenDump();
  ASSERT_TRUE(terminal.Type("\x1b[15;5~"));  // Ctrl-F5 of xterm: the PC's Ctrl-F5
  EXPECT_TRUE(terminal.WaitForRow(5, "KEY #4: 0 98.", 2s)) << terminal.ScreenDump();
  ASSERT_TRUE(terminal.Type("z"));
  EXPECT_TRUE(terminal.WaitForRow(5, "KEY #5: 122.", 2s)) << terminal.ScreenDump();
}

TEST_P(TerminalConsoleTest, GivesEscWithoutNoticeableDelay) {
  ASSERT_TRUE(StartProbe());
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(terminal.Press("Esc"));
  ASSERT_TRUE(terminal.WaitForRow(5, "KEY #1: 27."));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // ncurses' own default would hold a lone Esc for a whole second.
  EXPECT_LT(elapsed, 500ms);
}

constexpr std::array<int, 8> kPcToAnsi{0, 4, 2, 6, 1, 5, 3, 7};

TEST_P(TerminalConsoleTest, ShowsThePcPaletteOnTheTerminalsColours) {
  ASSERT_TRUE(StartProbe()) << terminal.ScreenDump();
  const std::string term = GetParam();
  if (term == "vt100") {
    // Without colours: the monochrome display, in reverse and bold.
    EXPECT_EQ(terminal.Row(4).substr(0, 6), "MODE 7");
    for (int fore = 0; fore < 16; ++fore) {
      EXPECT_EQ(terminal.CellColors(1 + fore, 1).bold, fore >= 8) << "PC text colour " << fore;
      EXPECT_FALSE(terminal.CellColors(1 + fore, 1).reverse) << "PC text colour " << fore;
    }
    for (int back = 0; back < 8; ++back) {
      EXPECT_EQ(terminal.CellColors(1 + back, 2).reverse, back != 0) << "PC background " << back;
    }
    EXPECT_TRUE(terminal.CellColors(1, 3).blink);
    return;
  }
  EXPECT_EQ(terminal.Row(4).substr(0, 6), "MODE 3");
  const bool sixteen = term == "xterm-256color" || term == "tmux-256color";
  for (int fore = 0; fore < 16; ++fore) {
    const e2e::Cell cell = terminal.CellColors(1 + fore, 1);
    const int expected = kPcToAnsi[fore & 7] + (sixteen && fore >= 8 ? 8 : 0);
    EXPECT_EQ(cell.fg.index, expected) << "PC text colour " << fore;
    EXPECT_EQ(cell.bold, !sixteen && fore >= 8) << "PC text colour " << fore;
    EXPECT_FALSE(cell.blink);
  }
  for (int back = 0; back < 8; ++back) {
    EXPECT_EQ(terminal.CellColors(1 + back, 2).bg.index, kPcToAnsi[back])
        << "PC background " << back;
  }
  EXPECT_TRUE(terminal.CellColors(1, 3).blink);
  EXPECT_EQ(terminal.CellColors(1, 3).fg.index, 7);
}

INSTANTIATE_TEST_SUITE_P(Terms, TerminalConsoleTest, ::testing::ValuesIn(test::kAllTerms),
                         test::TermTestName);

}  // namespace

// A handler the program installed before the console opened runs when its signal comes
// while the console is open, with the terminal given back for it; afterwards the console
// takes the terminal again, and when it closes the handler is in place again.
TEST(TerminalConsoleSignals, RunsTheProgramsOwnHandlerAndPutsItBack) {
  e2e::Terminal terminal;
  e2e::RunOptions options;
  options.program = CONSOLE_PROBE_PATH;
  options.args = {"own-sigusr1"};
  ASSERT_TRUE(terminal.Start(options));
  ASSERT_TRUE(terminal.WaitForRow(4, "MODE ") && terminal.WaitForIdle()) << terminal.ScreenDump();
  ASSERT_EQ(kill(terminal.Pid(), SIGUSR1), 0);
  ASSERT_TRUE(terminal.Type("a"));  // raw again: the key is read at once, not echoed
  EXPECT_TRUE(terminal.WaitForRow(6, "USR1 1")) << terminal.ScreenDump();
  EXPECT_TRUE(terminal.WaitForRow(5, "KEY #1: 97.")) << terminal.ScreenDump();
  EXPECT_TRUE(terminal.Screen().AltScreen());
  ASSERT_TRUE(terminal.Type("q"));
  EXPECT_EQ(terminal.WaitForExit(), e2e::ExitStatus::Code(0)) << "3: the handler was not put back";
  EXPECT_TRUE(e2e::ModesRestored(terminal.TtyModes()));
}
