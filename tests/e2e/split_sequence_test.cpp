// A key's sequence that a slow link splits in two is one key, not a refused key and its tail
// typed into the field; a lone Esc is still a key at once.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "case_table.h"
#include "demo_steps.h"
#include "support/temp_dir.h"
#include "terminal.h"

namespace {

using namespace std::chrono_literals;
using test::TempDir;

// The first name field of the data-entry demo's strings screen: row 8, from column 20.
constexpr int kNameRow = 8;
constexpr int kNameColumn = 20;
constexpr int kNameWidth = 15;
// How long the program waits for the rest of a begun sequence (KeyDecoder::kSequenceDelay);
// a lone Esc waits 25 ms.
constexpr auto kSequenceDelay = 500ms;

// From the start to the strings screen, "Ada" typed into its first name field.
bool ToNameFieldWithAda(e2e::Terminal& t) {
  return e2e::ToMenu(t) && t.Type("2") && t.Press("Enter") &&
         t.WaitForRow(1, "SCREEN 1 -- STRINGS") && t.WaitForIdle() && t.Type("Ada") &&
         t.WaitForIdle();
}

struct SplitCase {
  const char* name;
  const char* first;
  const char* second;
  e2e::milliseconds gap;
  int cursor_moves;  // columns to the left
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitSequenceTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitSequenceTest, IsOneKey) {
  TempDir dir;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(e2e::In(dir.path())));
  ASSERT_TRUE(ToNameFieldWithAda(t)) << t.ScreenDump();
  const int bells = t.Screen().Bells();
  const e2e::Position typed = t.Cursor();

  const SplitCase& c = GetParam();
  ASSERT_TRUE(t.TypeApart(c.first, c.gap, c.second));
  ASSERT_TRUE(t.WaitForIdle()) << t.ScreenDump();
  // Taken apart, the head would be refused with the bell and the tail typed into the field.
  EXPECT_EQ(t.Screen().Bells(), bells);
  EXPECT_EQ(t.Row(kNameRow).substr(kNameColumn, kNameWidth), "Ada____________") << t.ScreenDump();
  EXPECT_EQ(t.Cursor(), (e2e::Position{typed.col - c.cursor_moves, typed.row}));
}

// xterm-256color: F5 (Left in the field) in the VT220 form, Home in the entry's SS3 form.
INSTANTIATE_TEST_SUITE_P(
    Keys, SplitSequenceTest,
    ::testing::Values(SplitCase{"F5SplitBy50ms", "\x1b[1", "5~", 50ms, 1},
                      SplitCase{"F5SplitBy300ms", "\x1b[1", "5~", 300ms, 1},
                      SplitCase{"HomeSplitAfterItsIntroducerBy50ms", "\x1bO", "H", 50ms, 3},
                      SplitCase{"HomeSplitAfterItsIntroducerBy300ms", "\x1bO", "H", 300ms, 3}),
    test::CaseName());

TEST(SplitSequence, LoneEscStillEndsTheScreenAtOnce) {
  TempDir dir;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(e2e::In(dir.path())));
  ASSERT_TRUE(ToNameFieldWithAda(t)) << t.ScreenDump();
  const auto pressed = std::chrono::steady_clock::now();
  ASSERT_TRUE(t.Press("Esc"));
  ASSERT_TRUE(t.WaitForText("Do it again?")) << t.ScreenDump();
  // Decided after the escape delay, not after the longer wait for a sequence's rest.
  EXPECT_LT(t.LastOutputAt() - pressed, kSequenceDelay);
}

}  // namespace
