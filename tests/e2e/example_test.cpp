// The example program of the libraries, run as its user would: an order typed in, a wrong
// quantity refused, and the summary.
#include <gtest/gtest.h>

#include "terminal.h"

#ifdef ORDER_ENTRY_PATH
TEST(OrderEntryExample, TakesAnOrderAndShowsItsSummary) {
  e2e::Terminal t;
  e2e::RunOptions options;
  options.program = ORDER_ENTRY_PATH;
  ASSERT_TRUE(t.Start(options));
  ASSERT_TRUE(t.WaitForText("Gift wrap?") && t.WaitForIdle()) << t.ScreenDump();
  ASSERT_TRUE(t.Type("Widgets\r"));
  ASSERT_TRUE(t.Press("Ctrl-Y") && t.Type("0\r"));
  ASSERT_TRUE(t.WaitForRow(23, "THE QUANTITY MUST BE AT LEAST 1")) << t.ScreenDump();
  ASSERT_TRUE(t.Type(" "));
  ASSERT_TRUE(t.Press("Ctrl-Y") && t.Type("3\r2.5\r07042024\ry"));
  ASSERT_TRUE(t.WaitForRow(24, "PRESS SPACE BAR TO CONTINUE")) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(17, "3 x Widgets at 2.50 = 7.50")) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(18, "Delivery: Thursday, July 4, 2024, gift wrapped")) << t.ScreenDump();
  ASSERT_TRUE(t.Type(" "));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
}

// PgDn runs the quantity's check as Enter does: a wrong quantity keeps the screen, and the
// cursor goes back to it.
TEST(OrderEntryExample, PageForwardOverAWrongQuantityIsRefused) {
  e2e::Terminal t;
  e2e::RunOptions options;
  options.program = ORDER_ENTRY_PATH;
  ASSERT_TRUE(t.Start(options));
  ASSERT_TRUE(t.WaitForText("Gift wrap?") && t.WaitForIdle()) << t.ScreenDump();
  ASSERT_TRUE(t.Type("Widget\r"));
  ASSERT_TRUE(t.Press("Ctrl-Y") && t.Type("0") && t.Press("PgDn"));
  ASSERT_TRUE(t.WaitForRow(23, "THE QUANTITY MUST BE AT LEAST 1") && t.WaitForIdle())
      << t.ScreenDump();
  EXPECT_EQ(t.Row(17).find(" x Widget"), std::string::npos) << t.ScreenDump();
  ASSERT_TRUE(t.Type(" ") && t.WaitForIdle());
  EXPECT_EQ(t.Cursor().row, 7) << t.ScreenDump();
  ASSERT_TRUE(t.Press("Ctrl-Y") && t.Type("2") && t.Press("PgDn"));
  ASSERT_TRUE(t.WaitForRow(24, "PRESS SPACE BAR TO CONTINUE")) << t.ScreenDump();
  EXPECT_TRUE(t.WaitForRow(17, "2 x Widget at 0.00 = 0.00")) << t.ScreenDump();
  ASSERT_TRUE(t.Type(" "));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
}
#endif
