// Keys typed while a tone sounds keep their own times: Esc and a key typed 60 ms later are
// two keys, not Alt with the key, however late the program reads them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "demo_steps.h"
#include "support/terms.h"
#include "terminal.h"

namespace {

using namespace std::chrono_literals;

class ToneTypeaheadTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ToneTypeaheadTest, TakesEscAndALaterKeyTypedDuringABuzzAsTwoKeys) {
  e2e::Terminal t;
  e2e::RunOptions options;
  options.term = GetParam();
  ASSERT_TRUE(t.Start(options));
  ASSERT_TRUE(e2e::ToMenu(t)) << t.ScreenDump();
  const int bells = t.Screen().Bells();
  ASSERT_TRUE(t.Type("x"));  // no digit: the choice field buzzes for 100 ms
  ASSERT_TRUE(t.WaitUntil([&] { return t.Screen().Bells() == bells + 1; }));
  // Esc asks "QUIT NOW? (Y/N)" and n answers it, so the menu waits in its choice field again
  // with no question on row 21. Taken as Alt-N they would be one refused key: a second buzz.
  // Had n been lost, the question would wait on row 21.
  ASSERT_TRUE(t.TypeApart("\x1b", 60ms, "n"));
  ASSERT_TRUE(t.WaitForIdle()) << t.ScreenDump();
  EXPECT_EQ(t.Screen().Bells(), bells + 1);
  EXPECT_EQ(t.Row(21), std::string(80, ' ')) << t.ScreenDump();
  EXPECT_EQ(t.Row(4).substr(35, 9), "MAIN MENU");
  EXPECT_EQ(t.Cursor(), (e2e::Position{31, 19}));
  // The field takes the next key as ever.
  ASSERT_TRUE(t.Type("1") && t.Press("Enter"));
  EXPECT_TRUE(t.WaitForText("DELETE character at cursor")) << t.ScreenDump();
}

INSTANTIATE_TEST_SUITE_P(Terms, ToneTypeaheadTest, ::testing::ValuesIn(test::kAllTerms),
                         test::TermTestName);

}  // namespace
