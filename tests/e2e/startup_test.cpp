// The real program from its start to the title screen, and its ways out.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "demo_steps.h"
#include "support/case_table.h"
#include "support/compiled_terminfo.h"
#include "support/config_bytes.h"
#include "support/golden_screen.h"
#include "support/temp_dir.h"
#include "support/terms.h"
#include "terminal.h"

namespace {

using test::ConfigBytes;
using test::PrintTo;
using test::TempDir;

using e2e::AtTitle;
using e2e::In;
using namespace std::chrono_literals;

class TitleTest : public ::testing::TestWithParam<const char*> {
 protected:
  TempDir dir;
  e2e::Terminal t;
};

TEST_P(TitleTest, ShowsTheTitleAndEndsWithEscAtRowTwentyThree) {
  ASSERT_TRUE(t.Start(In(dir.path(), GetParam())));
  ASSERT_TRUE(AtTitle(t)) << t.ScreenDump();
  EXPECT_TRUE(test::MatchesGoldenScreen(t.Screen(), "title"));  // as the unit tests see it
  ASSERT_TRUE(t.Press("Esc"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
  // The last screen stays, the prompt row cleared, the shell going on at row 23.
  EXPECT_EQ(t.Row(10).substr(30, 18), "   Brackenfield   ") << t.ScreenDump();
  EXPECT_EQ(t.Row(24), std::string(80, ' '));
  EXPECT_EQ(t.Cursor(), (e2e::Position{1, 23}));
  EXPECT_FALSE(t.Screen().AltScreen());
}

// Each key typed after the tone before it has ended gets a tone of its own; keys typed
// together (a paste, keys typed ahead) are one burst, and one tone.
TEST_P(TitleTest, BuzzesAtKeysOtherThanSpaceAndEsc) {
  ASSERT_TRUE(t.Start(In(dir.path(), GetParam())));
  ASSERT_TRUE(AtTitle(t));
  const int bells = t.Screen().Bells();
  for (const char* key : {"Enter", "Up", "Down", "F1"}) {
    ASSERT_TRUE(t.Press(key) && t.WaitForIdle()) << key;
  }
  ASSERT_TRUE(t.Type("x") && t.WaitForIdle());
  EXPECT_EQ(t.Screen().Bells(), bells + 5);
  ASSERT_TRUE(t.Type("qwert") && t.WaitForIdle());  // in one write: the program reads them
  EXPECT_EQ(t.Screen().Bells(), bells + 6);         // before the first one's tone ends
  EXPECT_EQ(t.Row(10).substr(30, 18), "   Brackenfield   ");
  EXPECT_TRUE(t.Running());
}

INSTANTIATE_TEST_SUITE_P(Terms, TitleTest, ::testing::ValuesIn(test::kAllTerms),
                         test::TermTestName);

TEST(Startup, WithoutAFileShowsGreyOnBlackAndAReverseBlock) {
  TempDir dir;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(In(dir.path())));
  ASSERT_TRUE(AtTitle(t));
  EXPECT_EQ(t.CellColors(1, 1).bg.index, 0);
  EXPECT_EQ(t.CellColors(31, 6).fg.index, 7);
  EXPECT_EQ(t.CellColors(31, 7).bg.index, 0);  // the blank banner rows are normal
  EXPECT_EQ(t.CellColors(31, 12).bg.index, 0);
  for (int row = 8; row <= 11; ++row) {
    EXPECT_EQ(t.CellColors(31, row).bg.index, 7) << row;
    EXPECT_EQ(t.CellColors(48, row).fg.index, 0) << row;
  }
  EXPECT_EQ(t.CellColors(49, 8).bg.index, 0);
  EXPECT_FALSE(dir.Has("ZO24.CFG"));  // never created at start-up
}

TEST(Startup, TakesBlueAndYellowFromTheConfigurationFile) {
  TempDir dir;
  dir.Write("ZO24.CFG", ConfigBytes(1, 14));
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(In(dir.path())));
  ASSERT_TRUE(AtTitle(t));
  EXPECT_EQ(t.CellColors(1, 1).bg.index, 4);  // PC 1, blue
  EXPECT_EQ(t.CellColors(80, 25).bg.index, 4);
  EXPECT_EQ(t.CellColors(31, 6).fg.index, 11);  // PC 14, yellow
  EXPECT_EQ(t.CellColors(31, 9).bg.index, 3);   // reverse: yellow shows as brown
  EXPECT_EQ(t.CellColors(31, 9).fg.index, 4);
}

TEST(Startup, OnATerminalWithoutColoursIgnoresTheFileAndUsesReverseVideo) {
  TempDir dir;
  dir.Write("ZO24.CFG", ConfigBytes(1, 14));
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(In(dir.path(), "vt100")));
  ASSERT_TRUE(AtTitle(t));
  EXPECT_FALSE(t.CellColors(31, 7).reverse);
  EXPECT_FALSE(t.CellColors(31, 6).bold);
  for (int row = 8; row <= 11; ++row) EXPECT_TRUE(t.CellColors(40, row).reverse) << row;
  EXPECT_FALSE(t.CellColors(31, 12).reverse);
}

TEST(Startup, AShortConfigurationFileStopsWithRunTimeError100) {
  TempDir dir;
  dir.Write("ZO24.CFG", ConfigBytes(1, 14, 4));
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(In(dir.path())));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(100));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
  const std::string& out = t.Output();
  const auto at = out.find("Runtime error 100: disk read error");
  ASSERT_NE(at, std::string::npos) << out;
  EXPECT_EQ(out.find("Runtime error", at + 1), std::string::npos);  // one report
  EXPECT_EQ(out.find("Brackenfield"), std::string::npos);           // before the title
  EXPECT_EQ(dir.Read("ZO24.CFG").size(), 4u);
}

struct SignalCase {
  int sig;
  e2e::ExitStatus status;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << strsignal(c.sig); }

class SignalEnd : public ::testing::TestWithParam<SignalCase> {};

// Every signal that ends a process gives the terminal back: its modes, the normal screen,
// a visible cursor and the default colours. The program ends with 128 + the signal; after a
// crash, the signal itself ends it.
TEST_P(SignalEnd, GivesTheTerminalBack) {
  TempDir dir;
  e2e::Terminal t;
  e2e::RunOptions options = In(dir.path());
  // A sanitizer build's own crash handlers come before the console's and would end the
  // program with their report: the program is tested as it is built for use.
  options.env = {"ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_abort=0"};
  ASSERT_TRUE(t.Start(options));
  ASSERT_TRUE(AtTitle(t));
  ASSERT_TRUE(t.Press("Space"));
  ASSERT_TRUE(t.WaitForText("MAIN MENU") && t.WaitForIdle()) << t.ScreenDump();
  ASSERT_EQ(kill(t.Pid(), GetParam().sig), 0);
  EXPECT_EQ(t.WaitForExit(), GetParam().status);
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
  EXPECT_FALSE(t.Screen().AltScreen());
  EXPECT_TRUE(t.Screen().CursorVisible());
  EXPECT_TRUE(t.Screen().PenIsDefault());
}

SignalCase Ends(int sig) { return {sig, e2e::ExitStatus::Code(128 + sig)}; }
SignalCase Crashes(int sig) { return {sig, e2e::ExitStatus::Signal(sig)}; }

INSTANTIATE_TEST_SUITE_P(Signals, SignalEnd,
                         ::testing::Values(Ends(SIGTERM), Ends(SIGHUP), Ends(SIGINT), Ends(SIGQUIT),
                                           Ends(SIGUSR1), Ends(SIGUSR2), Ends(SIGALRM),
                                           Ends(SIGPIPE), Ends(SIGXCPU), Ends(SIGVTALRM),
                                           Ends(SIGPWR), Crashes(SIGSEGV), Crashes(SIGBUS),
                                           Crashes(SIGFPE), Crashes(SIGILL), Crashes(SIGABRT),
                                           Crashes(SIGTRAP), Crashes(SIGSYS)),
                         [](const auto& row) { return std::string(sigabbrev_np(row.param.sig)); });

TEST(Startup, EndsWhenTheTerminalGoesAway) {
  TempDir dir;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(In(dir.path())));
  ASSERT_TRUE(AtTitle(t));
  t.Hangup();
  const e2e::ExitStatus status = t.WaitForExit(3s);
  EXPECT_NE(status.kind, e2e::ExitStatus::Kind::kRunning) << "still running after a hang-up";
  EXPECT_NE(status, e2e::ExitStatus::Code(0));
}

TEST(Startup, ShowsANoticeWhileTheTerminalIsTooSmallAndRedrawsAfterwards) {
  TempDir dir;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(In(dir.path())));
  ASSERT_TRUE(AtTitle(t));
  ASSERT_TRUE(e2e::ResizedAwayAndBackAtTitle(t, " ")) << t.ScreenDump();  // " " dropped
  ASSERT_TRUE(t.Press("Esc"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
}

// The notice is drawn in the terminal's own default colours, readable on every type
// (never black on black).
TEST_P(TitleTest, ShowsTheSizeNoticeInTheTerminalsDefaultColours) {
  dir.Write("ZO24.CFG", ConfigBytes(1, 14));
  ASSERT_TRUE(t.Start(In(dir.path(), GetParam())));
  ASSERT_TRUE(AtTitle(t));
  ASSERT_TRUE(t.Resize(60, 20));
  ASSERT_TRUE(t.WaitForText("80 columns by 25 rows") && t.WaitForIdle()) << t.ScreenDump();
  const std::string notice = "Please make the terminal at least 80 columns by 25 rows.";
  ASSERT_EQ(t.Row(1).substr(0, notice.size()), notice) << t.ScreenDump();
  for (int col = 1; col <= static_cast<int>(notice.size()); ++col) {
    const e2e::Cell cell = t.CellColors(col, 1);
    EXPECT_TRUE(cell.fg.is_default && cell.bg.is_default && !cell.reverse) << "column " << col;
    EXPECT_FALSE(cell.fg.red == cell.bg.red && cell.fg.green == cell.bg.green &&
                 cell.fg.blue == cell.bg.blue)
        << "column " << col << ": text and background in one colour";
  }
  EXPECT_TRUE(t.Row(2).starts_with("Press Ctrl-C to end the program.")) << t.ScreenDump();
  for (int row = 3; row <= 25; ++row) EXPECT_EQ(t.Row(row), std::string(80, ' ')) << row;
  ASSERT_TRUE(t.Resize(80, 25));
  ASSERT_TRUE(t.WaitForRow(10, "                                 Brackenfield")) << t.ScreenDump();
  ASSERT_TRUE(t.WaitForIdle());
  if (GetParam() == std::string("vt100")) {
    EXPECT_TRUE(t.CellColors(1, 1).bg.is_default);  // monochrome: the file does not count
  } else {
    EXPECT_EQ(t.CellColors(1, 1).bg.index, 4);  // blue, repainted
  }
}

// Terminal types of the tests' own: xterm-256color with cup taking its row as text, with
// setaf taking its colour as text, and with a mandatory delay in clear and no pad
// character (npc), which tputs would sleep for.
const test::CompiledTerminfo& TestTypes() {
  static const test::CompiledTerminfo types(
      "uitest-cup-text|cup with a text parameter,\n"
      "\tcup=\\E[%p1%s;%p2%dH, use=xterm-256color,\n"
      "uitest-setaf-text|setaf with a text parameter,\n"
      "\tsetaf=\\E[3%p1%sm, use=xterm-256color,\n"
      "uitest-slow-clear|clear with a delay of 20 seconds,\n"
      "\tclear=\\E[H\\E[2J$<20000/>, npc, use=xterm-256color,\n");
  return types;
}

struct RefusalCase {
  std::string name;
  const char* term;  // nullptr: TERM unset
  std::string line;
};

class StartupRefusal : public ::testing::TestWithParam<RefusalCase> {};

// A terminal type the program cannot work with is refused before anything is written to
// the terminal, in a line that says why.
TEST_P(StartupRefusal, RefusesTheTerminalTypeWithALineOfItsOwn) {
  TempDir dir;
  e2e::Terminal t;
  e2e::RunOptions options = In(dir.path(), GetParam().term != nullptr ? GetParam().term : "");
  // A leak report would end a sanitizer build with ASan's status, 1 like the refusal's.
  options.env = {TestTypes().Env(), "LSAN_OPTIONS=exitcode=23"};
  if (GetParam().term == nullptr) {
    options.program = "/usr/bin/env";
    options.args = {"-u", "TERM", e2e::UidemoPath()};
  }
  ASSERT_TRUE(t.Start(options));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(1));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
  EXPECT_EQ(t.Output(), "uidemo: " + GetParam().line + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Terms, StartupRefusal,
    ::testing::Values(
        RefusalCase{"TermUnset", nullptr, "the terminal type is not set: TERM is empty or missing"},
        RefusalCase{"TermEmpty", "", "the terminal type is not set: TERM is empty or missing"},
        RefusalCase{"NoSuchTerminal", "no-such-terminal",
                    "the terminal type no-such-terminal is not known"},
        RefusalCase{"PrintingTerminal", "tty33",
                    "the terminal type tty33 is a printing terminal, without a screen"},
        RefusalCase{"GenericType", "unknown",
                    "the terminal type unknown is a generic type that cannot address the cursor"},
        RefusalCase{"Dumb", "dumb",
                    "the terminal type dumb cannot move the cursor or clear the screen"},
        RefusalCase{"CupTakingText", "uitest-cup-text",
                    "the terminal type uitest-cup-text cannot be used: its cup takes a text "
                    "parameter"},
        RefusalCase{"SetafTakingText", "uitest-setaf-text",
                    "the terminal type uitest-setaf-text cannot be used: its setaf takes a text "
                    "parameter"}),
    test::CaseName());

// clear is sent at the start; its delay is never waited for, nor padded with characters.
TEST(Startup, ReachesTheTitlePromptlyThoughClearAsksForADelay) {
  TempDir dir;
  e2e::Terminal t;
  e2e::RunOptions options = In(dir.path(), "uitest-slow-clear");
  options.env = {TestTypes().Env()};
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(t.Start(options));
  ASSERT_TRUE(AtTitle(t)) << t.ScreenDump();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  EXPECT_EQ(t.Output().find("$<"), std::string::npos);
  EXPECT_EQ(t.Output().find('\0'), std::string::npos);
  ASSERT_TRUE(t.Press("Esc"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
}

}  // namespace
