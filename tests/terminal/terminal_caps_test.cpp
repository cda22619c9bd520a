/*
 * Checks what the loaded terminal descriptions answer: which types are refused, what the strings
 * do once an emulated screen is fed them, which capabilities each type has, and whether several
 * descriptions can be held at once. Every test gets its descriptions through LoadCaps, and the
 * expected values stand in a table or are taken from a description loaded alone.
 */
#include "dataentry/terminal/terminal_caps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dataentry/terminal/terminal_error.h"
#include "emulated_terminal.h"
#include "terminal_rig.h"

namespace ui {
namespace {

using term_test::EmulatedTerminal;
using term_test::LoadCaps;

TEST(TerminalCaps, RefusesAnUnknownTypeAndOneThatCannotMoveTheCursor) {
  for (const char* term : {"no-such-terminal", "dumb"}) {
    try {
      LoadCaps(term);
      // Reached only when LoadCaps returns instead of throwing, so a type that is accepted fails
      // the test.
      ADD_FAILURE() << term << " was taken";
    } catch (const TerminalError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("terminal type"), std::string::npos) << message;
      EXPECT_EQ(message.find("uidemo"), std::string::npos) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
  }
}

TEST(TerminalCaps, GivesPaddedStringsThatDoWhatTheySay) {
  // vt100's descriptions carry padding ("$<5>"): never bytes for the terminal.
  const auto caps = LoadCaps("vt100");
  for (const std::string& bytes :
       {caps->Get(Cap::kClearScreen), caps->Format(ParamCap::kMoveTo, 4, 9),
        caps->Get(Cap::kAttributesOff), caps->FormatAttributes(true, false, true)}) {
    EXPECT_EQ(bytes.find("$<"), std::string::npos) << bytes;
  }
  EmulatedTerminal screen(80, 25, false);
  // The row comes first here, while At below takes the column first: 4, 9 and At(9, 4) mean the
  // same cell.
  screen.Feed(caps->Format(ParamCap::kMoveTo, 4, 9));
  EXPECT_EQ(screen.CursorCol(), 9);
  EXPECT_EQ(screen.CursorRow(), 4);
  // The letter gives the attributes a cell to show on; it lands where the move above left the
  // cursor.
  screen.Feed(caps->FormatAttributes(true, false, true) + "x");
  EXPECT_TRUE(screen.At(9, 4).reverse);
  EXPECT_TRUE(screen.At(9, 4).bold);
  EXPECT_FALSE(screen.At(9, 4).blink);
}

// The answers expected of one terminal type; has_setaf and has_ech say whether it can set a
// foreground colour and erase a run of characters.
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
    // A capability the type lacks formats to an empty string, as the foreground does for vt100.
    EXPECT_EQ(caps->Format(ParamCap::kForeground, 1).empty(), !c.has_setaf);
    EXPECT_EQ(caps->Has(ParamCap::kEraseChars), c.has_ech);
    EXPECT_NE(caps->Lookup("kcuu1"), nullptr);
    // A key that the description does not have is answered with a null pointer.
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
  // A null pointer must not reach the std::string, so a missing key is recorded as an empty one.
  const char* kf1 = caps.Lookup("kf1");
  return Answers{caps.Get(Cap::kAttributesOff), caps.Format(ParamCap::kForeground, 12),
                 kf1 != nullptr ? kf1 : "", caps.Lookup("khome") != nullptr};
}

TEST(TerminalCaps, KeepsSeveralDescriptionsApart) {
  const char* terms[] = {"xterm-256color", "linux", "vt100"};
  std::vector<Answers> alone;
  // Each description is a temporary that is gone before the next is loaded; the answers outlast it
  // because they are held as strings of their own.
  for (const char* term : terms) alone.push_back(AnswersOf(*LoadCaps(term)));
  // The answers have to differ between types, or a mix-up between descriptions would go unnoticed
  // below.
  EXPECT_NE(alone[0], alone[1]);
  EXPECT_NE(alone[1], alone[2]);
  std::vector<std::unique_ptr<TerminalCaps>> together;
  for (const char* term : terms) together.push_back(LoadCaps(term));
  // Asked in another order than they were loaded, each answers from its own description.
  for (int i : {0, 2, 1, 0}) EXPECT_EQ(AnswersOf(*together[i]), alone[i]) << terms[i];
}

}  // namespace
}  // namespace ui
