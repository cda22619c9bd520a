/*
 * Runs a small probe program in a Terminal and checks that what the harness reports about it is
 * true: rows, cursor, colours, bells, keys, exit status, terminal modes and environment. The probe
 * answers single typed letters with a known behaviour, so a test types one, waits, and compares
 * the screen, the raw output or the exit status. The ProbeTerminal tests repeat on three terminal
 * types and start from an idle, fully drawn probe; the plain tests start their own Terminal, often
 * in an inner block so that its destructor's effects can be checked afterwards. The last suite
 * pairs the same terminal types with a table of keys.
 */
#include <curses.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "key_sequences.h"
#include "support/case_table.h"
#include "support/temp_dir.h"
#include "terminal.h"

namespace e2e {
namespace {

using test::TempDir;

// A type added here also needs its own branch in ColourRow, which would otherwise return just the
// four attribute cells, and perhaps an other_term entry in kKeys.
const std::string kTerms[] = {"xterm-256color", "vt100", "linux"};

RunOptions Probe(const std::string& term, std::vector<std::string> args = {}) {
  RunOptions options;
  options.term = term;
  options.program = E2E_PROBE_PATH;
  options.args = std::move(args);
  return options;
}

// The probe shows the n-th key it read as "key #n: [code] name" on row 10.
std::string KeyShown(int count, int code) {
  // Stops at the bracket because the key's name follows on the screen, so callers match a prefix
  // or a substring. KeyShown(1, 27) gives "key #1: [27]"; the colon keeps key 1 from matching key
  // 10.
  return "key #" + std::to_string(count) + ": [" + std::to_string(code) + "]";
}

class ProbeTerminal : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body. The second argument holds a space
    // to show that it reaches the program as one argument.
    ASSERT_TRUE(terminal.Start(Probe(GetParam(), {"one", "two words"})));
    // Test bodies read rows and the cursor at once, without a wait of their own, and rely on this
    // one.
    ASSERT_TRUE(terminal.WaitForIdle()) << terminal.ScreenDump();
  }
  Terminal terminal;
};

INSTANTIATE_TEST_SUITE_P(Terms, ProbeTerminal, testing::ValuesIn(kTerms),
                         [](const auto& row) { return test::TestName(row.param); });

TEST_P(ProbeTerminal, ShowsItsTermWorkdirAndArgumentsInEightyColumnRows) {
  // Rows are filled with blanks to 80 columns, so the space after the value proves that the value
  // ends there.
  EXPECT_TRUE(terminal.Row(1).starts_with("e2e probe TERM=" + GetParam() + " "));
  EXPECT_EQ(terminal.Row(2).find("cwd=" + terminal.Workdir().string() + " "), 0u);
  EXPECT_TRUE(terminal.Row(3).starts_with("args=one|two words "));
  for (int row = 1; row <= EmulatedScreen::kRows; ++row) EXPECT_EQ(terminal.Row(row).size(), 80u);
}

TEST_P(ProbeTerminal, TypedTextArrivesAsTyped) {
  ASSERT_TRUE(terminal.Type("hello world"));
  EXPECT_TRUE(terminal.WaitForRow(7, "text: hello world")) << terminal.ScreenDump();
}

TEST_P(ProbeTerminal, CursorFollowsTheKeysRead) {
  // Positions are column, then row, counted from 1: three keys move the cursor from column 1 to
  // column 4.
  EXPECT_EQ(terminal.Cursor(), (Position{1, 15}));
  ASSERT_TRUE(terminal.Type("abc"));
  EXPECT_TRUE(terminal.WaitUntil([&] {
    return terminal.Cursor() == Position{4, 15};
  })) << terminal.ScreenDump();
}

TEST_P(ProbeTerminal, IdleMeansTheWholeScreenIsDrawn) {
  EXPECT_TRUE(terminal.Row(5).starts_with("RED-ON-BLUE BRIGHT  BOLD REVERSE BLINK UNDERLINE "));
  EXPECT_EQ(terminal.Cursor(), (Position{1, 15}));
}

TEST_P(ProbeTerminal, IdleWaitsOutAProgramThatPausesBetweenTwoOutputs) {
  ASSERT_TRUE(terminal.Type("S"));
  ASSERT_TRUE(terminal.WaitForIdle()) << terminal.ScreenDump();
  // Read without a further wait: if WaitForIdle took the pause for a wait for input, this row
  // would not be there yet.
  EXPECT_TRUE(terminal.Row(12).starts_with("slow done")) << terminal.ScreenDump();
}

TEST_P(ProbeTerminal, LastOutputTimeIsThatOfTheOutputAfterThePause) {
  // Taken before typing, so the time spent in Type can only lengthen the measured span, never make
  // it look shorter than the probe's pause.
  const auto typed = std::chrono::steady_clock::now();
  ASSERT_TRUE(terminal.Type("S"));
  ASSERT_TRUE(terminal.WaitForIdle()) << terminal.ScreenDump();
  EXPECT_GE(terminal.LastOutputAt() - typed, std::chrono::milliseconds(300));
  EXPECT_LE(terminal.LastOutputAt(), std::chrono::steady_clock::now());
}

TEST_P(ProbeTerminal, IdleWaitsOutTheEscapeDelayOfALoneEsc) {
  ASSERT_TRUE(terminal.Press("Esc"));
  // While ncurses waits for the rest of a possible escape sequence it sits in a timed poll, which
  // counts as busy. Idle therefore comes only after the lone Esc has been delivered as key 27.
  ASSERT_TRUE(terminal.WaitForIdle()) << terminal.ScreenDump();
  EXPECT_TRUE(terminal.Row(10).starts_with(KeyShown(1, 27))) << terminal.ScreenDump();
}

TEST_P(ProbeTerminal, BellsAreCounted) {
  ASSERT_TRUE(terminal.Type("BB"));
  EXPECT_TRUE(terminal.WaitUntil([&] { return terminal.Screen().Bells() == 2; }))
      << "bells: " << terminal.Screen().Bells();
}

struct CellCase {
  int col;
  int fg, bg;  // palette indexes; -1 for the terminal's default colour
  bool bold, reverse, blink, underline;
};

// What the probe's row 5 shows on each terminal: colours where it has them, and bold
// standing in for bright colours on an 8-colour terminal.
std::vector<CellCase> ColourRow(const std::string& term) {
  // With colours started, ncurses writes plain text as light grey on black, not default.
  const int fg = term == "vt100" ? -1 : 7;
  const int bg = term == "vt100" ? -1 : 0;
  // Each column is where a word of row 5 begins: RED-ON-BLUE fills 1 to 11, BRIGHT starts at 13,
  // BOLD after two blanks at 21, REVERSE at 26, BLINK at 34 and UNDERLINE at 40.
  const std::vector<CellCase> attributes = {
      {21, fg, bg, true, false, false, false},
      {26, fg, bg, false, true, false, false},
      {34, fg, bg, false, false, true, false},
      {40, fg, bg, false, false, false, term != "linux"},  // linux: no underline with colour
  };
  std::vector<CellCase> cases;
  // BRIGHT is palette index 11 where 256 colours exist. With eight colours it becomes index 3,
  // which is 11 - 8, plus bold; vt100 keeps the default colours.
  if (term == "xterm-256color")
    cases = {{1, 1, 4, false, false, false, false}, {13, 11, 0, false, false, false, false}};
  if (term == "linux")
    cases = {{1, 1, 4, false, false, false, false}, {13, 3, 0, true, false, false, false}};
  if (term == "vt100")
    cases = {{1, -1, -1, false, false, false, false}, {13, -1, -1, false, false, false, false}};
  cases.insert(cases.end(), attributes.begin(), attributes.end());
  return cases;
}

TEST_P(ProbeTerminal, ColoursAndAttributesReadBack) {
  EXPECT_TRUE(terminal.Row(5).starts_with("RED-ON-BLUE BRIGHT  BOLD REVERSE BLINK UNDERLINE "))
      << terminal.ScreenDump();
  for (const CellCase& c : ColourRow(GetParam())) {
    SCOPED_TRACE("column " + std::to_string(c.col));
    const Cell cell = terminal.CellColors(c.col, 5);
    EXPECT_EQ(cell.fg.index, c.fg);
    // A default colour must read back both as index -1 and with its flag set.
    EXPECT_EQ(cell.fg.is_default, c.fg < 0);
    EXPECT_EQ(cell.bg.index, c.bg);
    EXPECT_EQ(cell.bg.is_default, c.bg < 0);
    EXPECT_EQ(cell.bold, c.bold);
    EXPECT_EQ(cell.reverse, c.reverse);
    EXPECT_EQ(cell.blink, c.blink);
    EXPECT_EQ(cell.underline, c.underline);
  }
}

TEST_P(ProbeTerminal, NormalEndGivesExitCodeZeroAndRestoredModes) {
  ASSERT_TRUE(terminal.Type("q"));
  // Must come before the look at the modes: the modes after the end are recorded when the program
  // is reaped, which happens during this wait.
  EXPECT_EQ(terminal.WaitForExit(), ExitStatus::Code(0));
  EXPECT_TRUE(ModesRestored(terminal.TtyModes()));
  EXPECT_FALSE(terminal.Screen().AltScreen());
}

TEST_P(ProbeTerminal, ReportAfterRestoringTheTerminalIsInTheOutput) {
  ASSERT_TRUE(terminal.Type("E"));
  EXPECT_EQ(terminal.WaitForExit(), ExitStatus::Code(7));
  EXPECT_TRUE(ModesRestored(terminal.TtyModes()));
  const std::string& output = terminal.Output();
  const auto report = output.find("probe: report after restore\r\n");
  ASSERT_NE(report, std::string::npos) << output;
  // The last escape byte of the whole output lies before the report, so no restoring sequence can
  // follow and wipe it off the user's screen.
  EXPECT_LT(output.rfind('\x1b'), report) << "the report comes before the terminal's restore";
}

TEST_P(ProbeTerminal, ModesLeftChangedAreReported) {
  ASSERT_TRUE(terminal.Type("K"));
  EXPECT_EQ(terminal.WaitForExit(), ExitStatus::Code(5));
  const testing::AssertionResult restored = ModesRestored(terminal.TtyModes());
  EXPECT_FALSE(restored);
  // As stty writes it, a leading minus means off: the probe ended with line editing still
  // disabled.
  EXPECT_NE(std::string(restored.message()).find("-icanon"), std::string::npos)
      << restored.message();
}

TEST_P(ProbeTerminal, DeathBySignalIsReported) {
  ASSERT_TRUE(terminal.Type("A"));
  EXPECT_EQ(terminal.WaitForExit(), ExitStatus::Signal(SIGABRT));
}

TEST_P(ProbeTerminal, WaitsGiveUpAtOnceWhenTheProgramHasEnded) {
  ASSERT_TRUE(terminal.Type("q"));
  const auto start = std::chrono::steady_clock::now();
  // Once the output has ended, WaitUntil waits just for the program's end and tests its condition
  // one last time, so the ten seconds are not used up.
  EXPECT_FALSE(terminal.WaitForText("never shown", std::chrono::seconds(10)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_NONFATAL_FAILURE(terminal.Type("x"), "the program is not running");
}

TEST_P(ProbeTerminal, WaitForExitGivesUpOnARunningProgramAtTheDeadline) {
  // A default ExitStatus stands for a program still running. The fixture's Terminal then ends the
  // probe.
  EXPECT_EQ(terminal.WaitForExit(std::chrono::milliseconds(200)), ExitStatus{});
}

TEST(Terminal, EndsAProgramThatIgnoresSigtermWhenDestroyed) {
  pid_t pid = -1;
  const auto start = std::chrono::steady_clock::now();
  {
    Terminal terminal;
    ASSERT_TRUE(terminal.Start(Probe("xterm-256color")));
    ASSERT_TRUE(terminal.Type("H"));
    // Shows that the probe has read the key before the block ends; otherwise the destructor's
    // SIGTERM could arrive while the signal still had its default effect.
    ASSERT_TRUE(terminal.WaitForRow(10, KeyShown(1, 'H'))) << terminal.ScreenDump();
    pid = terminal.Pid();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  // Signal 0 only asks whether the process exists. A zombie would still be found, so ESRCH proves
  // that the program was reaped as well as killed.
  EXPECT_EQ(kill(pid, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

TEST(Terminal, RunsInTheGivenWorkdirAndLeavesItInPlace) {
  TempDir dir;
  dir.Write("ZO24.CFG", "kept");
  {
    Terminal terminal;
    RunOptions options = Probe("vt100");
    options.workdir = dir.path();
    ASSERT_TRUE(terminal.Start(options));
    EXPECT_TRUE(terminal.WaitForRow(2, "cwd=" + dir.path().string())) << terminal.ScreenDump();
  }
  // Read gives an empty string for a missing file, so this fails both when the directory was
  // removed and when the file was changed.
  EXPECT_EQ(dir.Read("ZO24.CFG"), "kept");
}

// The test's own environment set for a while, put back as it was after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (before_) {
      setenv(name_.c_str(), before_->c_str(), 1);
    } else {
      // A variable that was not set before is removed again, since an empty value is not the same
      // as none.
      unsetenv(name_.c_str());
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> before_;
};

struct LocaleCase {
  const char* name;
  std::string locale;            // RunOptions::locale
  std::vector<std::string> env;  // RunOptions::env
  std::string shown;             // the probe's row 4
};

class ChildLocale : public testing::TestWithParam<LocaleCase> {};

// Start builds the child's environment from the test's own, so the opposing settings must be in
// place before it. For "C.UTF-8" both are "C": if ChildEnvironment let them through, the probe
// would show locale=C.
TEST_P(ChildLocale, IsTheChosenOneWhateverTheTestsOwnSettings) {
  const LocaleCase& c = GetParam();
  // Settings of the test's own that would override a LANG alone.
  const ScopedEnv all("LC_ALL", c.locale == "C" ? "C.UTF-8" : "C");
  const ScopedEnv ctype("LC_CTYPE", c.locale == "C" ? "C.UTF-8" : "C");
  RunOptions options = Probe("xterm-256color");
  options.locale = c.locale;
  options.env = c.env;
  Terminal terminal;
  ASSERT_TRUE(terminal.Start(options));
  EXPECT_TRUE(terminal.WaitForRow(4, c.shown)) << terminal.ScreenDump();
}

// In the last case ChildEnvironment adds LANG=C.UTF-8 but leaves LC_ALL to `env`; LC_ALL outranks
// LANG, so the probe runs in C. ANSI_X3.4-1968 is glibc's name for plain ASCII.
INSTANTIATE_TEST_SUITE_P(
    Locales, ChildLocale,
    testing::Values(LocaleCase{"Utf8", "C.UTF-8", {}, "locale=C.UTF-8 codeset=UTF-8 "},
                    LocaleCase{"Plain", "C", {}, "locale=C codeset=ANSI_X3.4-1968 "},
                    LocaleCase{"EnvSetsLcAllItself",
                               "C.UTF-8",
                               {"LC_ALL=C"},
                               "locale=C codeset=ANSI_X3.4-1968 "}),
    test::CaseName{});

TEST(Terminal, RemovesItsOwnTemporaryWorkdirAtTheEnd) {
  std::filesystem::path workdir;
  {
    Terminal terminal;
    ASSERT_TRUE(terminal.Start(Probe("vt100")));
    workdir = terminal.Workdir();
    EXPECT_TRUE(std::filesystem::is_directory(workdir));
  }
  EXPECT_FALSE(std::filesystem::exists(workdir));
}

TEST(Terminal, ReportsAProgramThatCannotBeRun) {
  Terminal terminal;
  RunOptions options = Probe("vt100");
  options.program = "/nonexistent/uidemo";
  // No workdir is given, so the message goes on with the path of the Terminal's temporary
  // directory; the final slash matches its beginning.
  EXPECT_NONFATAL_FAILURE(terminal.Start(options), "cannot run /nonexistent/uidemo in /");
}

TEST(Terminal, RefusesToPressAnUnknownKeyAndTypesTheStandardFormOfAMissingOne) {
  Terminal terminal;
  ASSERT_TRUE(terminal.Start(Probe("vt100")));
  ASSERT_TRUE(terminal.WaitForText("e2e probe"));
  EXPECT_TRUE(terminal.CanPress("Home"));  // vt100's entry has no khome
  EXPECT_FALSE(terminal.CanPress("Hoem"));
  // Press fails at the look-up, before anything is typed, which is why the z below is still key
  // number 1.
  EXPECT_NONFATAL_FAILURE(terminal.Press("Hoem"), "unknown key name");
  ASSERT_TRUE(terminal.Type("z"));
  EXPECT_TRUE(terminal.WaitForRow(10, KeyShown(1, 'z'))) << terminal.ScreenDump();
}

struct KeyCase {
  const char* name;
  int code;                          // what ncurses reads for the key
  const char* other_term = nullptr;  // a terminal where it reads as something else:
  int other_code = 0;                // vt100's Backspace is Ctrl-H, linux's suspend key Ctrl-Z
};
// GoogleTest finds this by argument-dependent lookup and prints the key's name in failures instead
// of the struct's raw bytes.
void PrintTo(const KeyCase& key, std::ostream* out) { *out << key.name; }

// A Ctrl key's code is the letter's place in the alphabet, so Ctrl-M and Enter are both 13.
// Ctrl-C, Ctrl-Q, Ctrl-S and Ctrl-Z arrive only if the terminal neither turns them into signals
// nor uses them for flow control.
const KeyCase kKeys[] = {
    {"Esc", 27},
    {"Enter", 13},
    {"Tab", 9},
    {"Space", ' '},
    {"Backspace", KEY_BACKSPACE},
    {"Up", KEY_UP},
    {"Down", KEY_DOWN},
    {"Left", KEY_LEFT},
    {"Right", KEY_RIGHT},
    {"Home", KEY_HOME},
    {"End", KEY_END},
    {"PgUp", KEY_PPAGE},
    {"PgDn", KEY_NPAGE},
    {"Ins", KEY_IC},
    {"Del", KEY_DC},
    {"F1", KEY_F(1)},
    {"F2", KEY_F(2)},
    {"F3", KEY_F(3)},
    {"F4", KEY_F(4)},
    {"F5", KEY_F(5)},
    {"F6", KEY_F(6)},
    {"F7", KEY_F(7)},
    {"F8", KEY_F(8)},
    {"F9", KEY_F(9)},
    {"F10", KEY_F(10)},
    {"Shift-Tab", KEY_BTAB},
    {"Ctrl-A", 1},
    {"Ctrl-C", 3},
    {"Ctrl-H", 8, "vt100", KEY_BACKSPACE},
    {"Ctrl-J", 10},
    {"Ctrl-M", 13},
    {"Ctrl-Q", 17},
    {"Ctrl-S", 19},
    {"Ctrl-Z", 26, "linux", KEY_SUSPEND},
};

class KeyOnTerm : public testing::TestWithParam<std::tuple<std::string, KeyCase>> {};

INSTANTIATE_TEST_SUITE_P(TermsAndKeys, KeyOnTerm,
                         testing::Combine(testing::ValuesIn(kTerms), testing::ValuesIn(kKeys)),
                         [](const auto& row) {
                           return test::TestName(std::get<0>(row.param) + "_" +
                                                 std::get<1>(row.param).name);
                         });

// Each key reaches the program as exactly one key: the next one typed is the second read.
TEST_P(KeyOnTerm, ArrivesAsOneKey) {
  const auto& [term, key] = GetParam();
  Terminal terminal;
  // Ctrl-H, for example, is expected as KEY_BACKSPACE on vt100 and as 8 on the other types.
  const bool other = key.other_term != nullptr && term == key.other_term;
  const int expected = other ? key.other_code : key.code;
  const KeySequence sequence = LookUpKey(term, key.name);
  ASSERT_TRUE(sequence.ok()) << sequence.problem;
  // A key the entry lacks is typed in its standard form, which the probe's ncurses learns.
  std::vector<std::string> args;
  // A single byte needs no definition, as ncurses hands it on as it is. Home on vt100 is missing
  // from the entry and longer than a byte, so the probe is given its bytes and the code of
  // KEY_HOME.
  if (!sequence.from_terminfo && sequence.bytes.size() > 1) {
    args = {"define", sequence.bytes, std::to_string(expected)};
  }
  ASSERT_TRUE(terminal.Start(Probe(term, args)));
  ASSERT_TRUE(terminal.WaitForText("e2e probe")) << terminal.ScreenDump();
  ASSERT_TRUE(terminal.Press(key.name));
  // Checked before the next key is typed, because that key is shown on the same row.
  EXPECT_TRUE(terminal.WaitForRow(10, KeyShown(1, expected))) << terminal.ScreenDump();
  // A sequence split into three keys would make this z the fourth. After Esc, typing first waits
  // out the escape gap, so the z is not taken as part of a sequence.
  ASSERT_TRUE(terminal.Type("z"));
  EXPECT_TRUE(terminal.WaitForRow(10, KeyShown(2, 'z'))) << terminal.ScreenDump();
}

}  // namespace
}  // namespace e2e
