/*
 * Checks how an exit code moves FieldNo, and how the FieldNo a screen ends with moves ScreenNo.
 * The two tables fit together: the marks a field step leaves in FieldNo are the ones the screen
 * step reads to tell paging back, paging on and cancelling apart. Both tests set the globals from
 * a table row, make one call, then compare the new number and the remembered previous one.
 */
#include "dataentry/console/navigation.h"

#include <gtest/gtest.h>

#include "console_fixture.h"
#include "dataentry/console/commands.h"

namespace dataentry {
namespace {

struct FieldStep {
  std::int16_t before;
  std::uint16_t code;
  std::int16_t after;
};

class StepFieldTest : public ProgramStateTest, public ::testing::WithParamInterface<FieldStep> {};

TEST_P(StepFieldTest, MovesFieldNoAndKeepsThePreviousValue) {
  FieldNo = GetParam().before;
  // No table row starts from -1, so the check of PrevFieldNo passes only if StepField itself
  // stores the old field.
  PrevFieldNo = -1;
  StepField(GetParam().code);
  EXPECT_EQ(FieldNo, GetParam().after);
  EXPECT_EQ(PrevFieldNo, GetParam().before);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, StepFieldTest,
    ::testing::Values(FieldStep{2, CmdEnter, 3}, FieldStep{2, CmdFieldForward, 3},
                      FieldStep{2, CmdFieldBack, 1}, FieldStep{1, CmdFieldBack, 0},
                      FieldStep{2, CmdPageForward, PageForwardMark},
                      FieldStep{2, CmdPageBack, PageBackMark}, FieldStep{2, CmdCancel, CancelMark},
                      // Codes outside the exit commands leave FieldNo alone.
                      FieldStep{5, CmdHome, 5}, FieldStep{5, 'x', 5}, FieldStep{5, 0, 5}));

struct ScreenStep {
  std::int16_t field_no;
  std::int16_t screen_before;
  std::int16_t screen_after;
};

class StepScreenTest : public ProgramStateTest, public ::testing::WithParamInterface<ScreenStep> {};

TEST_P(StepScreenTest, ReadsTheWayTheScreenEnded) {
  FieldNo = GetParam().field_no;
  ScreenNo = GetParam().screen_before;
  StepScreen();
  EXPECT_EQ(ScreenNo, GetParam().screen_after);
  EXPECT_EQ(PrevScreenNo, GetParam().screen_before);
}

// From screen 2, a FieldNo of 0 or PageBackMark gives 1, a FieldNo of 5 or PageForwardMark gives
// 3, and CancelMark is carried into ScreenNo itself.
INSTANTIATE_TEST_SUITE_P(Endings, StepScreenTest,
                         ::testing::Values(ScreenStep{0, 2, 1},  // back past the first field
                                           ScreenStep{PageBackMark, 2, 1},  // page back
                                           ScreenStep{CancelMark, 2, CancelMark},
                                           ScreenStep{5, 2, 3},  // past the last field
                                           ScreenStep{PageForwardMark, 2, 3}));

}  // namespace
}  // namespace dataentry
