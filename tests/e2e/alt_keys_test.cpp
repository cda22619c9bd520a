// Alt with a key, in each form terminals send it, is one refused key: one bell, the screen
// and the field as they were, never an Esc that cancels followed by stray keys.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_table.h"
#include "demo_steps.h"
#include "support/temp_dir.h"
#include "terminal.h"

namespace {

using test::TempDir;

// The bytes are a C string, so a form that contains a zero byte would be cut short there.
struct AltCase {
  const char* name;
  const char* bytes;
};
void PrintTo(const AltCase& c, std::ostream* os) { *os << c.name; }

// A copy of the screen's text, rows 1 to 25, to compare before and after the key.
std::vector<std::string> Rows(const e2e::Terminal& t) {
  std::vector<std::string> rows;
  for (int row = 1; row <= 25; ++row) rows.push_back(t.Row(row));
  return rows;
}

class AltKeysTest : public ::testing::TestWithParam<AltCase> {};

TEST_P(AltKeysTest, AreOneRefusedKeyOnADataEntryScreen) {
  TempDir dir;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(e2e::In(dir.path())));
  // The typed "Ada" gives the field a value and moves the cursor, so a cancel or a stray key would
  // show. The last wait for idle keeps the snapshot below from catching a half-drawn screen.
  ASSERT_TRUE(e2e::ToMenu(t) && t.Type("2") && t.Press("Enter") &&
              t.WaitForRow(1, "SCREEN 1 -- STRINGS") && t.WaitForIdle() && t.Type("Ada") &&
              t.WaitForIdle())
      << t.ScreenDump();
  const int bells = t.Screen().Bells();
  const std::vector<std::string> before = Rows(t);
  const e2e::Position cursor = t.Cursor();

  ASSERT_TRUE(t.Type(GetParam().bytes));
  // The bell proves that the program has read the bytes; idleness alone could be seen before they
  // arrive.
  ASSERT_TRUE(t.WaitUntil([&] { return t.Screen().Bells() == bells + 1; })) << t.ScreenDump();
  ASSERT_TRUE(t.WaitForIdle()) << t.ScreenDump();
  // Counted again once idle, since a sequence split into several keys could ring a second time
  // after the wait above had ended.
  EXPECT_EQ(t.Screen().Bells(), bells + 1);
  EXPECT_EQ(Rows(t), before) << t.ScreenDump();
  EXPECT_EQ(t.Cursor(), cursor);

  // Esc still cancels the screen.
  ASSERT_TRUE(t.Press("Esc"));
  EXPECT_TRUE(t.WaitForText("Do it again?")) << t.ScreenDump();
}

TEST_P(AltKeysTest, AreOneRefusedKeyAtTheMenu) {
  TempDir dir;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(e2e::In(dir.path())));
  ASSERT_TRUE(e2e::ToMenu(t)) << t.ScreenDump();
  const int bells = t.Screen().Bells();
  const std::vector<std::string> before = Rows(t);
  ASSERT_TRUE(t.Type(GetParam().bytes));
  ASSERT_TRUE(t.WaitUntil([&] { return t.Screen().Bells() == bells + 1; })) << t.ScreenDump();
  ASSERT_TRUE(t.WaitForIdle()) << t.ScreenDump();
  EXPECT_FALSE(t.Screen().Contains("QUIT NOW?")) << t.ScreenDump();
  EXPECT_EQ(Rows(t), before) << t.ScreenDump();
  // The choice field takes the next key as ever.
  ASSERT_TRUE(t.Type("1") && t.Press("Enter"));
  // Reaching the screen shows that no byte of the sequence was left over to spoil the 1.
  EXPECT_TRUE(t.WaitForText("DELETE character at cursor")) << t.ScreenDump();
}

// Parameter 3 is Alt, 1 plus 2, and 59 is the character code of the semicolon, so the last two
// forms are the same key as EscBeforeAPunctuation. A letter from a to f straight after \x1b would
// be read as part of the hex escape; x is not.
INSTANTIATE_TEST_SUITE_P(
    Forms, AltKeysTest,
    ::testing::Values(AltCase{"EscBeforeCsiLeft", "\x1b\x1b[D"},  // rxvt's Alt-Left
                      AltCase{"EscBeforeSs3Up", "\x1b\x1bOA"},
                      AltCase{"ModifierParameter", "\x1b[1;3D"},
                      AltCase{"EscBeforeAPunctuation", "\x1b;"},
                      AltCase{"EscBeforeALetter", "\x1bx"},
                      AltCase{"ModifyOtherKeys", "\x1b[27;3;59~"}, AltCase{"CsiU", "\x1b[59;3u"}),
    test::CaseName());

}  // namespace
