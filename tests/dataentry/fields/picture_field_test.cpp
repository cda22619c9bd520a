#include "dataentry/fields/picture_field.h"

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
constexpr std::string_view kPhone = "(999) 999-9999";
constexpr std::string_view kPlate = "AA 99 AA";

using test::Char;
using test::Cmd;

struct TextCase {
  const char* name;
  std::string_view picture;
  std::string typed;
  std::string text;
  bool complete;
};

class PictureTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(PictureTexts, PlaceTheTypedCharactersBetweenTheLiterals) {
  const TextCase& c = GetParam();
  EXPECT_EQ(PictureText(c.picture, c.typed), c.text);
  EXPECT_EQ(PictureComplete(c.picture, c.typed), c.complete);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureTexts,
    ::testing::Values(
        TextCase{"Empty", kPhone, "", "", false},
        TextCase{"PartialEndsAtTheLastTypedSlot", kPhone, "555", "(555", false},
        TextCase{"PartialPastALiteral", kPhone, "5551", "(555) 1", false},
        TextCase{"Full", kPhone, "5551234567", "(555) 123-4567", true},
        TextCase{"BeyondTheSlotsLeftOut", kPhone, "55512345678", "(555) 123-4567", false},
        TextCase{"Zip", "99999-9999", "123456", "12345-6", false},
        TextCase{"LettersAndDigits", kPlate, "ab12cd", "ab 12 cd", true},
        TextCase{"UnicodeLetters", kPlate, "ЖΩ12éö", "ЖΩ 12 éö", true},
        TextCase{"ALetterInADigitSlotIsNoCompleteEntry", kPlate, "ab1xcd", "ab 1x cd", false},
        TextCase{"TrailingLiteralComesWithTheLastSlot", "999)", "123", "123)", true},
        TextCase{"AnyPrintableInX", "XX-X", "#\u00e9!", "#\u00e9-!", true}),
    test::CaseName());

using Step = test::FieldStep;

struct StepCase {
  const char* name;
  std::string_view picture;
  std::string start;
  std::string first_image;
  int first_cursor;
  std::vector<Step> steps;
};

class PictureFieldSteps : public ConsoleTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PictureFieldSteps, ShowThePictureAndTheCursorAfterEachKey) {
  const StepCase& c = GetParam();
  LineText typed = c.start;
  const FieldEditor editor = PictureField(typed, c.picture);
  const test::FieldSeen first = test::ExpectFieldSteps(
      console, kAt, editor.columns, c.steps, [&] { editor.edit(kAt); }, [&] { return typed; });
  EXPECT_EQ(first.image, c.first_image);
  EXPECT_EQ(first.cursor, c.first_cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureFieldSteps,
    ::testing::Values(StepCase{"DigitsGoIntoTheSlotsPastTheLiterals",
                               kPhone,
                               "",
                               "(___) ___-____",
                               1,
                               {{Char(U'5'), "5", "(5__) ___-____", 2},
                                {Char(U'a'), "5", "(5__) ___-____", 2, true},
                                {Char(U'5'), "55", "(55_) ___-____", 3},
                                {Char(U'5'), "555", "(555) ___-____", 6},
                                {Char(U'-'), "555", "(555) ___-____", 6, true},
                                {Char(U')'), "555", "(555) ___-____", 6},
                                {Char(U' '), "555", "(555) ___-____", 6},
                                {Char(U'1'), "5551", "(555) 1__-____", 7}}},
                      StepCase{"BackspaceSkipsTheLiterals",
                               kPhone,
                               "5551",
                               "(555) 1__-____",
                               7,
                               {{Cmd(Command::kBackspace), "555", "(555) ___-____", 6},
                                {Cmd(Command::kBackspace), "55", "(55_) ___-____", 3},
                                {Cmd(Command::kBackspace), "5", "(5__) ___-____", 2},
                                {Cmd(Command::kBackspace), "", "(___) ___-____", 1},
                                {Cmd(Command::kBackspace), "", "(___) ___-____", 1, true}}},
                      StepCase{"CursorKeysMoveOverTheTypedSlots",
                               kPhone,
                               "5551234567",
                               "(555) 123-4567",
                               14,
                               {{Char(U'8'), "5551234567", "(555) 123-4567", 14, true},
                                {Cmd(Command::kLeft), "5551234567", "(555) 123-4567", 13},
                                {Cmd(Command::kRight), "5551234567", "(555) 123-4567", 14},
                                {Cmd(Command::kRight), "5551234567", "(555) 123-4567", 14, true},
                                {Cmd(Command::kHome), "5551234567", "(555) 123-4567", 1},
                                {Cmd(Command::kLeft), "5551234567", "(555) 123-4567", 1, true},
                                {Char(U'9'), "9551234567", "(955) 123-4567", 2},
                                {Cmd(Command::kDelete), "951234567", "(951) 234-567_", 2},
                                {Cmd(Command::kEnd), "951234567", "(951) 234-567_", 13},
                                {Cmd(Command::kErase), "", "(___) ___-____", 1}}},
                      StepCase{"LettersAndDigitsEachInTheirOwnSlots",
                               kPlate,
                               "",
                               "__ __ __",
                               0,
                               {{Char(U'a'), "a", "a_ __ __", 1},
                                {Char(U'1'), "a", "a_ __ __", 1, true},
                                {Char(U'Ж'), "aЖ", "aЖ __ __", 3},
                                {Char(U' '), "aЖ", "aЖ __ __", 3},
                                {Char(U'b'), "aЖ", "aЖ __ __", 3, true},
                                {Char(U'4'), "aЖ4", "aЖ 4_ __", 4},
                                {Char(U'2'), "aЖ42", "aЖ 42 __", 6},
                                {Char(U'王'), "aЖ42", "aЖ 42 __", 6, true},
                                {Char(U'é'), "aЖ42é", "aЖ 42 é_", 7}}},
                      StepCase{"RemovingThatWouldMoveACharacterIntoTheWrongSlotBuzzes",
                               kPlate,
                               "ab12cd",
                               "ab 12 cd",
                               8,
                               {{Cmd(Command::kHome), "ab12cd", "ab 12 cd", 0},
                                {Cmd(Command::kDelete), "ab12cd", "ab 12 cd", 0, true},
                                {Cmd(Command::kEnd), "ab12cd", "ab 12 cd", 8},
                                {Cmd(Command::kBackspace), "ab12c", "ab 12 c_", 7}}},
                      StepCase{"ALiteralTypedWhereNoneStandsGoesIntoAnAnySlot",
                               "XX-X",
                               "",
                               "__-_",
                               0,
                               {{Char(U'-'), "-", "-_-_", 1},
                                {Char(U'x'), "-x", "-x-_", 3},
                                {Char(U'-'), "-x", "-x-_", 3},
                                {Char(U'\u200b'), "-x", "-x-_", 3, true},
                                {Char(U'#'), "-x#", "-x-#", 4}}}),
    test::CaseName());

TEST_F(ConsoleTest, AnEntryPastedWithItsLiteralsFillsTheField) {
  LineText typed;
  const FieldEditor editor = PictureField(typed, kPhone);
  console.TypeText("(555) 123-4567\r");
  FieldNo = 1;
  EXPECT_EQ(editor.edit(kAt), FieldExit::kNext);
  EXPECT_EQ(typed, "5551234567");
  EXPECT_EQ(console.BuzzCount(), 0);
  EXPECT_EQ(console.Text(kAt, 14), "(555) 123-4567");
  EXPECT_EQ(FieldNo, 2);
}

TEST_F(ConsoleTest, APictureLeftOrShownIsItsTextWithBlanks) {
  LineText typed = "5551";
  const FieldEditor editor = PictureField(typed, kPhone);
  EXPECT_EQ(editor.columns, 14);
  WriteAt(std::string(16, 'X'), kAt);
  editor.show(kAt);
  EXPECT_EQ(console.Text(kAt, 16), "(555) 1       XX");
  console.Type("23" + test::kUp);
  EXPECT_EQ(editor.edit(kAt), FieldExit::kPrevious);
  EXPECT_EQ(typed, "555123");
  EXPECT_EQ(console.Text(kAt, 16), "(555) 123     XX");
  typed.clear();
  editor.show(kAt);
  EXPECT_EQ(console.Text(kAt, 16), "              XX");
}

TEST_F(ConsoleTest, ThePictureFieldsCheckRefusesAPartialEntryBeforeTheCallersCheck) {
  LineText phone;
  LineText zip;
  const Check<LineText> no_zeros = [](const LineText& typed) -> Refusal {
    if (typed.starts_with("000")) return "NO AREA CODE 000";
    return {};
  };
  const FormScreen screen{.fields = {{.label = "Phone:",
                                      .label_at = {2, 8},
                                      .at = kAt,
                                      .editor = PictureField(phone, kPhone, no_zeros),
                                      .required = true},
                                     {.label = "Zip:",
                                      .label_at = {2, 9},
                                      .at = {20, 9},
                                      .editor = PictureField(zip, "99999-9999")}}};
  std::vector<std::string> errors;
  console.OnKeyWait([&] {
    const std::string row = StripLeading(StripTrailing(console.Row(kErrorRow), ' '), ' ');
    if (!row.empty()) errors.push_back(row);
  });
  console.Type(test::kEnter + test::kSpace + "000" + test::kEnter + test::kSpace + "1234567" +
               test::kEnter + test::kSpace + test::kHome + "555" + test::kEnter + test::kEnter);
  EXPECT_EQ(RunFormScreen(screen), ScreenExit::kForward);
  EXPECT_EQ(phone, "5551234567");
  EXPECT_EQ(zip, "");
  EXPECT_EQ(errors,
            (std::vector<std::string>{std::string(kRequiredText),
                                      "COMPLETE THE ENTRY AS (999) 999-9999", "NO AREA CODE 000"}));
}

}  // namespace
}  // namespace dataentry
