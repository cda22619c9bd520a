/*
 * Covers the three ways a yes/no value meets the screen: WriteYesNoAt draws it, AskYesNo waits for
 * a plain answer, and EditYesNo edits it as a field of a form. The first two leave the field
 * numbers alone or have no use for them, while EditYesNo moves FieldNo and PrevFieldNo by the key
 * that ends it. A value may also be Unanswered, and then the field can be left backward or by Esc
 * but not forward. Keys are queued before each call, and running out of them throws KeysExhausted,
 * which shows the field as it waits.
 */
#include "dataentry/fields/yes_no.h"

#include <gtest/gtest.h>

#include "case_table.h"
#include "dataentry/console/screen_writer.h"
#include "support/console_fixture.h"
#include "support/keys.h"

namespace dataentry {
namespace {

using test::PrintTo;
using namespace test;

constexpr std::uint8_t kCol = 40;
constexpr std::uint8_t kRow = 12;

class YesNoTest : public ConsoleTest {
 protected:
  // Two different numbers, so that a test can tell PrevFieldNo left alone (2) from PrevFieldNo set
  // to the current field (5).
  YesNoTest() {
    FieldNo = 5;
    PrevFieldNo = 2;
  }
  std::string Field() const { return console.Text({kCol, kRow}, 3); }
  int CursorCol() const { return console.Screen().Cursor().col; }
};

struct FormCase {
  const char* name;
  YesNoValue value;
  const char* form;
};

class YesNoForms : public YesNoTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(YesNoForms, TakeThreeColumns) {
  // Four X's under a form of three columns: the last must survive, and "NO " must cover the third
  // with its blank.
  WriteAt("XXXX", kCol, kRow);
  WriteYesNoAt(GetParam().value, kCol, kRow);
  EXPECT_EQ(console.Text({kCol, kRow}, 4), std::string(GetParam().form) + "X");
}

// Five reads as YES, so a value need not be exactly 1 to count as yes.
INSTANTIATE_TEST_SUITE_P(Values, YesNoForms,
                         ::testing::Values(FormCase{"One", 1, "YES"}, FormCase{"Zero", 0, "NO "},
                                           FormCase{"Unanswered", Unanswered, "___"},
                                           FormCase{"Five", 5, "YES"}),
                         test::CaseName());

TEST(YesNo, OnlyUnansweredIsUnanswered) {
  EXPECT_FALSE(IsAnswered(Unanswered));
  EXPECT_TRUE(IsAnswered(0));
  EXPECT_TRUE(IsAnswered(1));
  EXPECT_TRUE(IsAnswered(0xff));
}

struct AskCase {
  const char* name;
  std::string keys;
  bool answer;
  const char* shown;
  int buzzes;
};

class AskYesNoKeys : public YesNoTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(AskYesNoKeys, WaitForYOrNAndLeaveTheFieldNumbersAlone) {
  console.Type(GetParam().keys);
  // Starts as the opposite of the expected answer, so the test passes only if AskYesNo really
  // writes it.
  bool answer = !GetParam().answer;
  AskYesNo(answer, kCol, kRow);
  EXPECT_EQ(answer, GetParam().answer);
  EXPECT_EQ(Field(), GetParam().shown);
  EXPECT_EQ(console.BuzzCount(), GetParam().buzzes);
  EXPECT_EQ(FieldNo, 5);
  EXPECT_EQ(PrevFieldNo, 2);
}

// Nothing but y or n in either case ends the question. Esc, Enter and the space buzz three times
// before the n is taken, and there is no way to cancel.
INSTANTIATE_TEST_SUITE_P(
    Table, AskYesNoKeys,
    ::testing::Values(
        AskCase{"LowerY", "y", true, "YES", 0}, AskCase{"UpperY", "Y", true, "YES", 0},
        AskCase{"LowerN", "n", false, "NO ", 0}, AskCase{"UpperN", "N", false, "NO ", 0},
        AskCase{"EscEnterAndSpaceRefused", kEsc + kEnter + " n", false, "NO ", 3},
        AskCase{"OtherKeysRefused", "xq1" + Ext(pc::kDown) + Ext(pc::kPgUp) + "y", true, "YES", 5}),
    test::CaseName());

TEST_F(YesNoTest, AskYesNoBlanksItsThreeColumnsWhileItWaits) {
  WriteAt("XXXX", kCol, kRow);
  bool answer = false;
  // With no key queued the call stops at its first wait, after the old contents have been blanked.
  EXPECT_THROW(AskYesNo(answer, kCol, kRow), KeysExhausted);
  EXPECT_EQ(console.Text({kCol, kRow}, 4), "   X");
  EXPECT_EQ(CursorCol(), kCol);
}

struct EditCase {
  const char* name;
  YesNoValue start;
  std::string keys;
  YesNoValue left_with;
  std::int16_t field_no;  // from field 5
  int buzzes;
};

class EditYesNoKeys : public YesNoTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditYesNoKeys, LeaveTheFieldByTheKey) {
  const EditCase& c = GetParam();
  YesNoValue value = c.start;
  console.Type(c.keys);
  EditYesNo(value, kCol, kRow);
  EXPECT_EQ(value, c.left_with);
  EXPECT_EQ(FieldNo, c.field_no);
  // Set on every way out, Esc included.
  EXPECT_EQ(PrevFieldNo, 5);
  EXPECT_EQ(console.BuzzCount(), c.buzzes);
  EXPECT_EQ(console.KeysLeft(), 0u);
  // Unanswered has to be tested first. It is not 0, as 0 counts as answered, so the test for a
  // true value would take it for YES.
  const char* form = !IsAnswered(c.left_with) ? "___" : c.left_with ? "YES" : "NO ";
  EXPECT_EQ(Field(), form);
}

// Y stores 1 even over a 5 that already meant yes, whereas Enter, the arrows and the paging keys
// keep the value as it was. The last row counts five refused keys, Home, Del, Backspace, 5 and q,
// before Enter moves on to field 6.
INSTANTIATE_TEST_SUITE_P(
    Answered, EditYesNoKeys,
    ::testing::Values(
        EditCase{"YAnswersYes", 0, "Y", 1, 6, 0}, EditCase{"LowerYAnswersYes", 0, "y", 1, 6, 0},
        EditCase{"NAnswersNo", 1, "N", 0, 6, 0}, EditCase{"LowerNAnswersNo", 1, "n", 0, 6, 0},
        EditCase{"YesStaysYes", 5, "y", 1, 6, 0}, EditCase{"EnterKeeps", 0, kEnter, 0, 6, 0},
        EditCase{"DownKeeps", 0, Ext(pc::kDown), 0, 6, 0},
        EditCase{"UpKeeps", 0, Ext(pc::kUp), 0, 4, 0},
        EditCase{"PgDn", 0, Ext(pc::kPgDn), 0, PageForwardMark, 0},
        EditCase{"PgUp", 1, Ext(pc::kPgUp), 1, PageBackMark, 0},
        EditCase{"Esc", 1, kEsc, 1, CancelMark, 0},
        EditCase{"EditKeysDigitsAndLettersBuzz", 0,
                 Ext(pc::kHome) + Ext(pc::kDel) + kBackspace + "5q" + kEnter, 0, 6, 5}),
    test::CaseName());

// An answer moves on at once, with no Enter needed. In the last row six keys that would go forward
// each buzz, and only the Esc after them gets out, with the value still Unanswered.
INSTANTIATE_TEST_SUITE_P(
    Unanswered, EditYesNoKeys,
    ::testing::Values(
        EditCase{"NAnswersNo", Unanswered, "n", 0, 6, 0},
        EditCase{"YAnswersYes", Unanswered, "Y", 1, 6, 0},
        EditCase{"UpLeavesUnanswered", Unanswered, Ext(pc::kUp), Unanswered, 4, 0},
        EditCase{"PgUpLeavesUnanswered", Unanswered, Ext(pc::kPgUp), Unanswered, PageBackMark, 0},
        EditCase{"EscLeavesUnanswered", Unanswered, kEsc, Unanswered, CancelMark, 0},
        EditCase{"ForwardKeysBuzz", Unanswered,
                 kEnter + Ext(pc::kDown) + "\x18" + Ext(pc::kF4) + Ext(pc::kPgDn) + "\x03" + kEsc,
                 Unanswered, CancelMark, 6}),
    test::CaseName());

TEST_F(YesNoTest, EditYesNoKeepsTheCursorOnTheFirstColumn) {
  YesNoValue value = Unanswered;
  // Enter is refused for want of an answer and 5 is no answer, which makes two buzzes; the edit is
  // still waiting, so FieldNo has not moved.
  console.Type(kEnter + "5");
  EXPECT_THROW(EditYesNo(value, kCol, kRow), KeysExhausted);
  EXPECT_EQ(Field(), "___");
  EXPECT_EQ(CursorCol(), kCol);
  EXPECT_EQ(FieldNo, 5);
  EXPECT_EQ(console.BuzzCount(), 2);
}

}  // namespace
}  // namespace dataentry
