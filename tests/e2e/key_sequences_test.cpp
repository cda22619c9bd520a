/*
 * Checks the table that turns a key name and a terminal type into the bytes to type. One test
 * compares exact sequences and refusals, one checks the flag telling terminfo's own sequences from
 * standard forms, and one goes through every name from KeyNames() on every listed terminal type.
 * No program or terminal is started; LookUpKey is called directly.
 */
#include "key_sequences.h"

#include <gtest/gtest.h>

#include <string>

#include "support/terms.h"

namespace e2e {
namespace {

// A row sets either `bytes` or `problem` and leaves the other null; the test picks its branch by
// `bytes`. Ctrl-C succeeds even for an unknown terminal because control keys need no terminfo
// entry, while Up fails there. "Ctrl-a" is refused, so names are case-sensitive.
struct KeyCase {
  const char* term;
  const char* key;
  const char* bytes;    // expected sequence, or null when a problem is expected
  const char* problem;  // a part of the expected problem
};

// Rows alternate between terminal types, so that one entry's keys never leak into another's.
constexpr KeyCase kCases[] = {
    {"xterm-256color", "Up", "\x1bOA", nullptr},
    {"vt100", "Up", "\x1bOA", nullptr},
    {"xterm-256color", "Backspace", "\x7f", nullptr},
    {"vt100", "Backspace", "\b", nullptr},
    {"linux", "F1", "\x1b[[A", nullptr},
    {"xterm-256color", "F1", "\x1bOP", nullptr},
    {"vt100", "F4", "\x1bOS", nullptr},
    {"xterm-256color", "F10", "\x1b[21~", nullptr},
    {"linux", "Home", "\x1b[1~", nullptr},
    {"xterm-256color", "Home", "\x1bOH", nullptr},
    {"xterm-256color", "Del", "\x1b[3~", nullptr},
    {"xterm-256color", "Shift-Tab", "\x1b[Z", nullptr},
    {"vt100", "Enter", "\r", nullptr},
    {"vt100", "Esc", "\x1b", nullptr},
    {"vt100", "Ctrl-A", "\x01", nullptr},
    {"xterm-256color", "Ctrl-Z", "\x1a", nullptr},
    {"no-such-terminal", "Ctrl-C", "\x03", nullptr},
    // Keys vt100's entry lacks: the standard forms that the terminals under it send.
    {"vt100", "Home", "\x1bOH", nullptr},
    {"vt100", "End", "\x1bOF", nullptr},
    {"vt100", "PgUp", "\x1b[5~", nullptr},
    {"vt100", "PgDn", "\x1b[6~", nullptr},
    {"vt100", "Ins", "\x1b[2~", nullptr},
    {"vt100", "Del", "\x1b[3~", nullptr},
    {"vt100", "Shift-Tab", "\x1b[Z", nullptr},
    {"xterm-256color", "Hoem", nullptr, "unknown key name \"Hoem\""},
    {"xterm-256color", "Ctrl-a", nullptr, "unknown key name"},
    {"xterm-256color", "F11", nullptr, "unknown key name"},
    {"no-such-terminal", "Up", nullptr, "no terminfo entry for TERM=no-such-terminal"},
};

TEST(LookUpKey, GivesEachTerminalsOwnSequenceOrSaysWhyNot) {
  for (const KeyCase& c : kCases) {
    SCOPED_TRACE(std::string(c.term) + " " + c.key);
    const KeySequence key = LookUpKey(c.term, c.key);
    if (c.bytes != nullptr) {
      EXPECT_TRUE(key.ok()) << key.problem;
      EXPECT_EQ(key.bytes, c.bytes);
    } else {
      EXPECT_FALSE(key.ok());
      // Only a part of the message is compared, so its remaining wording may change freely.
      EXPECT_NE(key.problem.find(c.problem), std::string::npos) << key.problem;
    }
  }
}

// The harness test relies on this flag to decide whether the probe's ncurses must be taught a
// sequence.
TEST(LookUpKey, SaysWhetherTheSequenceIsTheEntrysOwn) {
  EXPECT_TRUE(LookUpKey("xterm-256color", "Home").from_terminfo);
  EXPECT_TRUE(LookUpKey("vt100", "Up").from_terminfo);
  EXPECT_FALSE(LookUpKey("vt100", "Home").from_terminfo);
  EXPECT_FALSE(LookUpKey("vt100", "Shift-Tab").from_terminfo);
}

TEST(LookUpKey, KnowsEveryKeyNameOfEveryTerminalType) {
  const auto names = KeyNames();
  // With no names the loops below would check nothing and still pass.
  ASSERT_FALSE(names.empty());
  for (const char* term : test::kAllTerms) {
    for (const std::string& name : names) {
      const KeySequence key = LookUpKey(term, name);
      EXPECT_TRUE(key.ok() && !key.bytes.empty()) << term << " " << name << ": " << key.problem;
    }
  }
}

}  // namespace
}  // namespace e2e
