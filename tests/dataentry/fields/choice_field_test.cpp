/*
 * Drives a choice field with scripted keys and compares the chosen value, the columns on the
 * screen, the cursor and the buzzes. The table covers the state while editing, key by key; the
 * tests after it cover the width, the look of a field that is shown or left, and a field run
 * inside a form screen. A choice field works on the caller's variable, so the tests read that
 * variable directly to see what a key chose.
 */
#include "dataentry/fields/choice_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_table.h"
#include "dataentry/console/error_line.h"
#include "dataentry/console/key.h"
#include "dataentry/console/screen_model.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/fields/form_screen.h"
#include "dataentry/text/line_text.h"
#include "support/console_fixture.h"
#include "support/field_steps.h"
#include "support/keys.h"

namespace dataentry {
namespace {

using test::PrintTo;

constexpr Place kAt{20, 8};

using test::Char;
using test::Cmd;

// Three choices share a first letter and two of them share "Ca", so typed beginnings of one, two
// and three letters give different results. The widest has 11 columns and sets the width of the
// images below.
const std::vector<std::string> kPayments = {"Cash", "Card", "Cheque", "Money order"};
const std::vector<std::string> kSexes = {"F", "M", "X"};
// Byte length, character count and screen columns differ here: 東京 is two characters but four
// columns, and Ängelholm with nine columns is the widest.
const std::vector<std::string> kCities = {"Zürich", "Århus", "Ängelholm", "東京"};

using Step = test::FieldStep;

// A step lists the key, the value and image expected after it, then the cursor column and whether
// the key buzzes; the last two are left out when they are 0 and false. choices points at a list
// with static lifetime, so it stays valid for as long as the table does.
struct ChoiceCase {
  const char* name;
  const std::vector<std::string>* choices;
  std::string start;
  std::string first_image;  // before the first key, the cursor on the first column
  std::vector<Step> steps;
};

class ChoiceFieldSteps : public ConsoleTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Works on a copy of the start value, because the field changes the variable it is given and the
// parameter is constant.
TEST_P(ChoiceFieldSteps, ChooseAndShowAfterEachKey) {
  const ChoiceCase& c = GetParam();
  LineText value = c.start;
  const FieldEditor editor = ChoiceField(value, *c.choices);
  // The steps describe only what follows a key, so the look of the field before the first one
  // comes back as the result and is checked separately.
  const test::FieldSeen first = test::ExpectFieldSteps(
      console, kAt, editor.columns, c.steps, [&] { editor.edit(kAt); }, [&] { return value; });
  EXPECT_EQ(first.image, c.first_image);
  EXPECT_EQ(first.cursor, 0);
}

// Stepping wraps at both ends: from no choice, a space gives F and a minus gives X. A letter first
// extends the typed beginning: c finds Cash, the earliest match, and h makes "ch" and finds
// Cheque. If the longer beginning matches nothing, the letter is tried alone, so c after "car"
// returns to Cash. If that fails too, it buzzes and value and beginning stay. The cursor column
// follows the columns of the typed beginning, which is why 東 moves it to 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ChoiceFieldSteps,
    ::testing::Values(
        ChoiceCase{"SpaceAndPlusStepForwardRoundTheList",
                   &kSexes,
                   "",
                   "_",
                   {{Char(U' '), "F", "F"},
                    {Char(U'+'), "M", "M"},
                    {Char(U' '), "X", "X"},
                    {Char(U' '), "F", "F"},
                    {Cmd(Command::kRight), "M", "M"}}},
        ChoiceCase{"MinusStepsBackFromNoneToTheLast",
                   &kSexes,
                   "",
                   "_",
                   {{Char(U'-'), "X", "X"},
                    {Char(U'-'), "M", "M"},
                    {Char(U'-'), "F", "F"},
                    {Char(U'-'), "X", "X"},
                    {Cmd(Command::kLeft), "M", "M"}}},
        ChoiceCase{"ShownWithBlanksToTheWidestChoice",
                   &kPayments,
                   "Card",
                   "Card       ",
                   {{Char(U' '), "Cheque", "Cheque     "},
                    {Char(U' '), "Money order", "Money order"},
                    {Cmd(Command::kHome), "Cash", "Cash       "},
                    {Cmd(Command::kEnd), "Money order", "Money order"}}},
        ChoiceCase{"EraseBackspaceAndDeleteMakeNoChoice",
                   &kPayments,
                   "Cash",
                   "Cash       ",
                   {{Cmd(Command::kErase), "", "___________"},
                    {Char(U' '), "Cash", "Cash       "},
                    {Cmd(Command::kBackspace), "", "___________"},
                    {Char(U'-'), "Money order", "Money order"},
                    {Cmd(Command::kDelete), "", "___________"}}},
        ChoiceCase{"LettersChooseByTheirBeginningInAnyCase",
                   &kPayments,
                   "",
                   "___________",
                   {{Char(U'c'), "Cash", "Cash       ", 1},
                    {Char(U'H'), "Cheque", "Cheque     ", 2},
                    {Char(U'x'), "Cheque", "Cheque     ", 2, true},
                    {Char(U'm'), "Money order", "Money order", 1},
                    {Char(U'o'), "Money order", "Money order", 2}}},
        ChoiceCase{"ALetterThatMatchesNoLongerStartsOver",
                   &kPayments,
                   "",
                   "___________",
                   {{Char(U'C'), "Cash", "Cash       ", 1},
                    {Char(U'a'), "Cash", "Cash       ", 2},
                    {Char(U'r'), "Card", "Card       ", 3},
                    {Char(U'c'), "Cash", "Cash       ", 1},
                    {Char(U'm'), "Money order", "Money order", 1}}},
        ChoiceCase{"SteppingForgetsTheTypedBeginning",
                   &kPayments,
                   "",
                   "___________",
                   {{Char(U'c'), "Cash", "Cash       ", 1},
                    {Char(U' '), "Card", "Card       ", 0},
                    {Char(U'h'), "Card", "Card       ", 0, true},
                    {Char(U'a'), "Card", "Card       ", 0, true},
                    {Char(U'c'), "Cash", "Cash       ", 1}}},
        ChoiceCase{"UnicodeChoicesMeasuredInColumnsAndMatchedInAnyCase",
                   &kCities,
                   "",
                   "_________",
                   {{Char(U'å'), "Århus", "Århus    ", 1},
                    {Char(U'ä'), "Ängelholm", "Ängelholm", 1},
                    {Char(U'東'), "東京", "東京     ", 2},
                    {Char(U'z'), "Zürich", "Zürich   ", 1},
                    {Char(U'Ü'), "Zürich", "Zürich   ", 2}}},
        ChoiceCase{
            "AValueNotAmongTheChoicesShowsAsItIs", &kSexes, "U", "U", {{Char(U' '), "F", "F"}}},
        ChoiceCase{"AValueNotAmongTheChoicesStepsBackToTheLast",
                   &kPayments,
                   "Barter",
                   "Barter     ",
                   {{Char(U'-'), "Money order", "Money order"}}},
        ChoiceCase{"OtherKeysBuzz",
                   &kSexes,
                   "M",
                   "M",
                   {{Char(U'\u200b'), "M", "M", 0, true},
                    {Key::Character(U'f', {.ctrl = false, .alt = true}), "M", "M", 0, true},
                    {Char(U'f'), "F", "F", 1}}}),
    test::CaseName());

// The width counts screen columns, not bytes or characters: 東京 and Oslo both need 4 columns,
// though one has two characters and the other four.
TEST_F(ConsoleTest, AChoiceFieldIsAsWideAsItsWidestChoiceInColumns) {
  LineText value;
  EXPECT_EQ(ChoiceField(value, kPayments).columns, 11);
  EXPECT_EQ(ChoiceField(value, kCities).columns, 9);
  EXPECT_EQ(ChoiceField(value, {"東京", "Oslo"}).columns, 4);
}

// Underscores mark an empty field only while it is edited; once shown or left, it is filled with
// blanks to its full width.
TEST_F(ConsoleTest, AChoiceLeftOrShownHasBlanksAndNoChoiceIsBlank) {
  LineText value = "Cash";
  const FieldEditor editor = ChoiceField(value, kPayments);
  // Thirteen marks under an 11-column field: the two that must survive show that drawing stops at
  // the field's edge, and the others that old text is overwritten.
  WriteAt("XXXXXXXXXXXXX", kAt);
  editor.show(kAt);
  EXPECT_EQ(console.Text(kAt, 13), "Cash       XX");
  value.clear();
  editor.show(kAt);
  EXPECT_EQ(console.Text(kAt, 13), "           XX");
  // The typed letters go from Cash at c to Cheque at "ch" and stay there at "che". Enter leaves
  // forward, so FieldNo goes from 1 to 2, and the Up further down brings it back.
  console.Type("che" + test::kEnter);
  FieldNo = 1;
  EXPECT_EQ(editor.edit(kAt), FieldExit::kNext);
  EXPECT_EQ(value, "Cheque");
  EXPECT_EQ(console.Text(kAt, 13), "Cheque     XX");
  EXPECT_EQ(FieldNo, 2);
  console.Type(test::kErase + test::kUp);
  EXPECT_EQ(editor.edit(kAt), FieldExit::kPrevious);
  EXPECT_EQ(console.Text(kAt, 13), "           XX");
  EXPECT_EQ(FieldNo, 1);
}

TEST_F(ConsoleTest, TheTypedBeginningIsForgottenWhenTheFieldIsLeft) {
  LineText value;
  const FieldEditor editor = ChoiceField(value, kPayments);
  // The r is read by the second edit. Had "ca" been remembered it would make "car" and choose
  // Card; alone it matches nothing, buzzes, and the script then runs out, which ends the edit with
  // an exception.
  console.Type("ca" + test::kEnter + "r");
  editor.edit(kAt);
  EXPECT_EQ(value, "Cash");
  EXPECT_THROW(editor.edit(kAt), KeysExhausted);
  EXPECT_EQ(value, "Cash");  // "r" alone begins no choice
  EXPECT_EQ(console.BuzzCount(), 1);
}

TEST_F(ConsoleTest, ARequiredChoiceIsRefusedUntilOneIsMade) {
  LineText sex;
  // An empty refusal lets the value pass; a text refuses it and is what the error line shows.
  const Check<LineText> not_x = [](const LineText& value) -> Refusal {
    if (value == "X") return "NOT X HERE";
    return {};
  };
  const FormScreen screen{.fields = {{.label = "Sex:",
                                      .label_at = {2, 8},
                                      .at = kAt,
                                      .editor = ChoiceField(sex, kSexes, not_x),
                                      .required = true}}};
  std::vector<std::string> errors;
  // Looks at the error row whenever a key is awaited, because a refusal is gone again by the time
  // the screen has ended. Blank rows are skipped, so only the refusals are collected.
  console.OnKeyWait([&] {
    const std::string row = StripLeading(StripTrailing(console.Row(kErrorRow), ' '), ' ');
    if (!row.empty()) errors.push_back(row);
  });
  // Enter without a choice is refused as required, and the space clears that. x chooses X, which
  // the check refuses at Enter, and a second space clears that too. m then chooses M and Enter
  // leaves.
  console.Type(test::kEnter + test::kSpace + "x" + test::kEnter + test::kSpace + "m" +
               test::kEnter);
  EXPECT_EQ(RunFormScreen(screen), ScreenExit::kForward);
  EXPECT_EQ(sex, "M");
  EXPECT_EQ(errors, (std::vector<std::string>{std::string(kRequiredText), "NOT X HERE"}));
}

}  // namespace
}  // namespace dataentry
