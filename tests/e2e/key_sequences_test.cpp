#include "key_sequences.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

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
    {"vt100", "Home", nullptr,
     "TERM=vt100 cannot send the key Home: its terminfo entry has no khome"},
    {"vt100", "End", nullptr, "no kend"},
    {"vt100", "PgDn", nullptr, "no knp"},
    {"vt100", "Del", nullptr, "no kdch1"},
    {"vt100", "Shift-Tab", nullptr, "no kcbt"},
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
      EXPECT_NE(key.problem.find(c.problem), std::string::npos) << key.problem;
    }
  }
}

TEST(LookUpKey, KnowsEveryKeyNameOfAnXterm) {
  const auto names = KeyNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const KeySequence key = LookUpKey("xterm-256color", name);
    EXPECT_TRUE(key.ok() && !key.bytes.empty()) << name << ": " << key.problem;
  }
}

}  // namespace
}  // namespace e2e
