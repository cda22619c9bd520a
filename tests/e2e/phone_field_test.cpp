// The example of a field type of its own: a telephone number typed into its mask, refused
// while it is incomplete, and taken whole.
#include <gtest/gtest.h>

#include "terminal.h"

#ifdef PHONE_FIELD_PATH
TEST(PhoneFieldExample, TypesDigitsIntoTheMaskAndRefusesAnIncompleteNumber) {
  e2e::Terminal t;
  e2e::RunOptions options;
  options.program = PHONE_FIELD_PATH;
  ASSERT_TRUE(t.Start(options));
  ASSERT_TRUE(t.WaitForText("Telephone:") && t.WaitForIdle()) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(7, "Telephone:      (___) ___-____")) << t.ScreenDump();
  ASSERT_TRUE(t.Type("Ada\r") && t.Type("55512x"));  // the letter buzzes
  // Idle: the letter's buzz is over, so the refusal below sounds a tone of its own.
  ASSERT_TRUE(t.WaitForRow(7, "(555) 12_-____") && t.WaitForIdle()) << t.ScreenDump();
  const int bells = t.Screen().Bells();
  ASSERT_TRUE(t.Type("\r"));
  ASSERT_TRUE(t.WaitForRow(23, "A TELEPHONE NUMBER HAS TEN DIGITS")) << t.ScreenDump();
  EXPECT_GT(t.Screen().Bells(), bells);
  ASSERT_TRUE(t.Type(" ") && t.Press("Backspace") && t.Type("234567\r"));
  EXPECT_TRUE(t.WaitForRow(10, "Taken: Ada, 5551234567")) << t.ScreenDump();
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
}

TEST(PhoneFieldExample, EscTakesNothing) {
  e2e::Terminal t;
  e2e::RunOptions options;
  options.program = PHONE_FIELD_PATH;
  ASSERT_TRUE(t.Start(options));
  ASSERT_TRUE(t.WaitForText("Telephone:") && t.WaitForIdle()) << t.ScreenDump();
  ASSERT_TRUE(t.Type("Ada\r555") && t.Press("Esc"));
  EXPECT_TRUE(t.WaitForRow(10, "Nothing taken.")) << t.ScreenDump();
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
}
#endif
