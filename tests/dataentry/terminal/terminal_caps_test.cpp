#include "dataentry/terminal/terminal_caps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dataentry/terminal/terminal_error.h"
#include "emulated_terminal.h"
#include "support/case_table.h"
#include "support/compiled_terminfo.h"
#include "terminal_rig.h"

namespace dataentry {
namespace {

using term_test::EmulatedTerminal;
using term_test::LoadCaps;
using test::PrintTo;

// vt100's descriptions carry padding ("$<5>", "$<2>"): it is no part of the bytes.
TEST(TerminalCaps, GivesStringsWithoutTheirPaddingThatDoWhatTheySay) {
  const auto caps = LoadCaps("vt100");
  EXPECT_EQ(caps->Get(Cap::kClearScreen), "\x1b[H\x1b[J");
  EXPECT_EQ(caps->Get(Cap::kAttributesOff), "\x1b[m\x0f");
  EXPECT_EQ(caps->Format(ParamCap::kMoveTo, 4, 9), "\x1b[5;10H");
  EXPECT_EQ(caps->FormatAttributes(true, false, true), "\x1b[0;1;7m\x0f");
  EmulatedTerminal screen(80, 25, false);
  screen.Feed(caps->Format(ParamCap::kMoveTo, 4, 9));
  EXPECT_EQ(screen.CursorCol(), 9);
  EXPECT_EQ(screen.CursorRow(), 4);
  screen.Feed(caps->FormatAttributes(true, false, true) + "x");
  EXPECT_TRUE(screen.At(9, 4).reverse);
  EXPECT_TRUE(screen.At(9, 4).bold);
  EXPECT_FALSE(screen.At(9, 4).blink);
}

// A variable of the test process's environment, set (or unset, for nullptr) while the
// object lives.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A capability of a terminal type of the tests' own, written as terminfo's source writes
// it, and the bytes it gives (formatted: for row 4, column 9).
struct CapText {
  const char* term;
  const char* cap;
  const char* text;
  const char* bytes;
};

// cup with a parameter taken as text: refused before tparm ever sees it.
const CapText kCupTakingText[] = {
    {"uitest-cup-s", "cup", "\\E[%p1%s;%p2%dH", nullptr},
    {"uitest-cup-flags", "cup", "\\E[%p1%:-10s;%p2%dH", nullptr},
    {"uitest-cup-width", "cup", "\\E[%p1%10s;%p2%dH", nullptr},
    {"uitest-cup-precision", "cup", "\\E[%p1%.3s;%p2%dH", nullptr},
    {"uitest-cup-length", "cup", "\\E[%p1%l%d;%p2%dH", nullptr},
};

// cup with what looks like a text parameter and is not one.
const CapText kCupTakingNumbers[] = {
    {"uitest-cup-percent", "cup", "\\E[%i%p1%d;%p2%dH%%s", "\x1b[5;10H%s"},
    {"uitest-cup-dflags", "cup", "\\E[%i%p1%:-3d;%p2%dH", "\x1b[5  ;10H"},
    {"uitest-cup-minus", "cup", "\\E[%i%p1%d;%p2%{1}%-%dH", "\x1b[5;9H"},
    {"uitest-cup-char", "cup", "\\E[%i%p1%d;%p2%dH%'s'%c", "\x1b[5;10Hs"},
};

// The other capabilities with parameters, taking one as text: refused all the same.
const CapText kOthersTakingText[] = {
    {"uitest-setaf-s", "setaf", "\\E[3%p1%sm", nullptr},
    {"uitest-setab-l", "setab", "\\E[4%p1%l%dm", nullptr},
    {"uitest-hpa-s", "hpa", "\\E[%p1%#sG", nullptr},
    {"uitest-ech-s", "ech", "\\E[%p1% 5sX", nullptr},
    {"uitest-rep-s", "rep", "%p1%c\\E[%p2%sb", nullptr},
    {"uitest-sgr-s", "sgr", "\\E[0%?%p3%t;7%;%p6%sm", nullptr},
};

// The padding of every form goes; what only looks like padding stays.
struct PaddingCase {
  const char* cap_name;
  Cap cap;
  const char* text;
  std::string bytes;
};
const PaddingCase kPadding[] = {
    {"clear", Cap::kClearScreen, "\\E[H\\E[2J$<20000/>", "\x1b[H\x1b[2J"},
    {"el", Cap::kClearToEol, "\\E[K$<5*/>", "\x1b[K"},
    {"cr", Cap::kCarriageReturn, "\\r$<2/*>", "\r"},
    {"home", Cap::kHome, "$<3>\\E[H", "\x1b[H"},
    {"cuf1", Cap::kRight, "\\E[C$<1.5*>", "\x1b[C"},
    {"rev", Cap::kReverse, "\\E[7m$<5>$<5>", "\x1b[7m"},
    {"smcup", Cap::kEnterFullScreen, "$$<5>\\E[?1049h", "$\x1b[?1049h"},
    {"cub1", Cap::kLeft, "^H$<1.25>", "\b$<1.25>"},
    {"cuu1", Cap::kUp, "\\E[A$<x>", "\x1b[A$<x>"},
    {"cud1", Cap::kDown, "\\E[B$<", "\x1b[B$<"},
    {"bel", Cap::kBell, "^G$<5**>", "\a$<5**>"},
    {"bold", Cap::kBold, "\\E[1m$<>", "\x1b[1m$<>"},
    {"blink", Cap::kBlink, "\\E[5m$<5/", "\x1b[5m$<5/"},
};
constexpr const char* kPaddedTerm = "uitest-padding";

std::string Source() {
  std::string source =
      "uitest-generic|generic without cursor addressing,\n\tgn, cols#80, cr=\\r, cud1=\\n,\n"
      "uitest-generic-cup|generic with cursor addressing,\n\tgn, cols#80, lines#25, "
      "cup=\\E[%i%p1%d;%p2%dH, clear=\\E[H\\E[2J,\n";
  const auto add = [&](const CapText& c) {
    source += std::string(c.term) + "|a test type,\n\t" + c.cap + "=" + c.text +
              ", use=xterm-256color,\n";
  };
  for (const CapText& c : kCupTakingText) add(c);
  for (const CapText& c : kCupTakingNumbers) add(c);
  for (const CapText& c : kOthersTakingText) add(c);
  source += std::string(kPaddedTerm) + "|padding of every form,\n\tnpc,";
  for (const PaddingCase& c : kPadding)
    source += std::string(" ") + c.cap_name + "=" + c.text + ",";
  source += "\n\tcup=\\E[%i%p1%d;%p2%dH$<5/>, sgr=\\E[0%?%p3%t;7%;%?%p6%t;1%;m$<2/>,";
  source += " use=xterm-256color,\n";
  return source;
}

// The tests' own types, known while the object lives.
class TestTypes {
 public:
  TestTypes() : terminfo_("TERMINFO", Compiled().path().c_str()) {}

 private:
  static const test::CompiledTerminfo& Compiled() {
    static const test::CompiledTerminfo compiled(Source());  // removed at the run's end
    return compiled;
  }
  ScopedEnv terminfo_;
};

std::string RefusalOf(const std::string& term) {
  try {
    LoadCaps(term);
  } catch (const TerminalError& error) {
    return error.what();
  }
  return "(taken)";
}

TEST(TerminalCaps, RefusesACapabilityThatTakesText) {
  const TestTypes types;
  const auto refused = [](const CapText& c) {
    EXPECT_EQ(RefusalOf(c.term), "the terminal type " + std::string(c.term) +
                                     " cannot be used: its " + c.cap + " takes a text parameter")
        << c.text;
  };
  for (const CapText& c : kCupTakingText) refused(c);
  for (const CapText& c : kOthersTakingText) refused(c);
}

TEST(TerminalCaps, ReadsTheRestOfTheParameterGrammarAsNumbers) {
  const TestTypes types;
  for (const CapText& c : kCupTakingNumbers) {
    SCOPED_TRACE(c.text);
    const auto caps = LoadCaps(c.term);
    EXPECT_EQ(caps->Format(ParamCap::kMoveTo, 4, 9), c.bytes);
  }
}

// Mandatory padding with npc: tputs would sleep 20 s for clear.
TEST(TerminalCaps, LeavesOutEveryPaddingAndNeverWaitsForIt) {
  const TestTypes types;
  const auto start = std::chrono::steady_clock::now();
  const auto caps = LoadCaps(kPaddedTerm);
  const auto formatted = caps->Format(ParamCap::kMoveTo, 4, 9);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  for (const PaddingCase& c : kPadding) EXPECT_EQ(caps->Get(c.cap), c.bytes) << c.text;
  EXPECT_EQ(formatted, "\x1b[5;10H");
  EXPECT_EQ(caps->FormatAttributes(true, false, true), "\x1b[0;7;1m");
}

// Each unusable type as Load is given it (or TERM names it), with the line that says why.
struct RefusalCase {
  std::string name;
  const char* term_variable;  // nullptr: unset
  std::string term;           // empty: TERM's
  std::string line;
};

const RefusalCase kRefusals[] = {
    {"TermUnset", nullptr, "", "the terminal type is not set: TERM is empty or missing"},
    {"TermEmpty", "", "", "the terminal type is not set: TERM is empty or missing"},
    {"NoSuchType", "xterm", "no-such-terminal", "the terminal type no-such-terminal is not known"},
    {"PrintingTerminalInTerm", "tty33", "",
     "the terminal type tty33 is a printing terminal, without a screen"},
    {"LinePrinter", "xterm", "lpr",
     "the terminal type lpr is a printing terminal, without a screen"},
    {"GenericType", "xterm", "unknown",
     "the terminal type unknown is a generic type that cannot address the cursor"},
    {"GenericTypeOfTheTests", "xterm", "uitest-generic",
     "the terminal type uitest-generic is a generic type that cannot address the cursor"},
    {"GenericTypeWithCursorAddressing", "xterm", "uitest-generic-cup",
     "the terminal type uitest-generic-cup is a generic type, not a particular terminal"},
    {"WithoutCursorAddressing", "xterm", "dumb",
     "the terminal type dumb cannot move the cursor or clear the screen"},
    {"CupTakingText", "xterm", "uitest-cup-s",
     "the terminal type uitest-cup-s cannot be used: its cup takes a text parameter"},
    // setupterm answers -1 for a name longer than it looks up, as for a missing database.
    {"NameTooLongToLookUp", "xterm", std::string(600, 'x'),
     "the terminal type " + std::string(600, 'x') +
         " cannot be looked up: no terminfo database was found"},
    {"ControlCharactersInTheName", "xterm", "no\nsuch\x1b",
     "the terminal type no?such? is not known"},
};

class TerminalCapsRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TerminalCapsRefusal, GivesTheReasonInALineOfItsOwn) {
  const TestTypes types;
  const ScopedEnv term("TERM", GetParam().term_variable);
  // A description loaded before still answers: a refusal frees only its own.
  const auto before = LoadCaps("vt100");
  EXPECT_EQ(RefusalOf(GetParam().term), GetParam().line);
  EXPECT_THROW(LoadCaps(GetParam().term), Error);  // the library's one error type
  EXPECT_STREQ(before->Lookup("kcuu1"), "\x1bOA");
  EXPECT_EQ(LoadCaps("linux")->Name(), "linux");
}

INSTANTIATE_TEST_SUITE_P(Types, TerminalCapsRefusal, ::testing::ValuesIn(kRefusals),
                         test::CaseName());

struct FlagCase {
  const char* term;
  bool bce;
  int colors;
  bool has_setaf;
  bool has_ech;
};

const FlagCase kFlagCases[] = {
    {"xterm-256color", true, 256, true, true}, {"tmux-256color", false, 256, true, false},
    {"screen", false, 8, true, false},         {"linux", true, 8, true, true},
    {"vt100", false, 0, false, false},
};

TEST(TerminalCaps, ReadsFlagsNumbersAndWhatIsMissing) {
  for (const FlagCase& c : kFlagCases) {
    SCOPED_TRACE(c.term);
    const auto caps = LoadCaps(c.term);
    EXPECT_EQ(caps->Name(), c.term);
    EXPECT_EQ(caps->erases_in_color(), c.bce);
    EXPECT_TRUE(caps->auto_margins());
    EXPECT_TRUE(caps->eats_newline());
    EXPECT_EQ(caps->colors(), c.colors);
    EXPECT_EQ(caps->Has(ParamCap::kForeground), c.has_setaf);
    EXPECT_EQ(caps->Format(ParamCap::kForeground, 1).empty(), !c.has_setaf);
    EXPECT_EQ(caps->Has(ParamCap::kEraseChars), c.has_ech);
    EXPECT_NE(caps->Lookup("kcuu1"), nullptr);
    EXPECT_EQ(caps->Lookup("khlp"), nullptr);
  }
}

// What one description says, read while it is the only one loaded.
struct Answers {
  std::string sgr0;
  std::string setaf12;
  std::string kf1;
  bool has_khome;
  bool operator==(const Answers&) const = default;
};

Answers AnswersOf(const TerminalCaps& caps) {
  const char* kf1 = caps.Lookup("kf1");
  return Answers{caps.Get(Cap::kAttributesOff), caps.Format(ParamCap::kForeground, 12),
                 kf1 != nullptr ? kf1 : "", caps.Lookup("khome") != nullptr};
}

TEST(TerminalCaps, KeepsSeveralDescriptionsApart) {
  const char* terms[] = {"xterm-256color", "linux", "vt100"};
  std::vector<Answers> alone;
  for (const char* term : terms) alone.push_back(AnswersOf(*LoadCaps(term)));
  EXPECT_NE(alone[0], alone[1]);
  EXPECT_NE(alone[1], alone[2]);
  std::vector<std::unique_ptr<TerminalCaps>> together;
  for (const char* term : terms) together.push_back(LoadCaps(term));
  // Asked in another order than they were loaded, each answers from its own description.
  for (int i : {0, 2, 1, 0}) EXPECT_EQ(AnswersOf(*together[i]), alone[i]) << terms[i];
}

}  // namespace
}  // namespace dataentry
