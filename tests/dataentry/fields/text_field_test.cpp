/*
 * Checks EditText on Unicode text, where bytes, characters and screen columns all differ. Each
 * table case hands its steps to ExpectFieldSteps, which starts the edit and compares text, image
 * and cursor after every key. The later tests queue whole lines ending in \r, which leaves the
 * field, and then look at the stored text, the buzzes or the blanked screen. TextCharacters
 * decides whether characters beyond ASCII are taken or refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_table.h"
#include "dataentry/console/commands.h"
#include "dataentry/console/key.h"
#include "dataentry/fields/string_field.h"
#include "support/console_fixture.h"
#include "support/field_steps.h"

namespace dataentry {
namespace {

using test::PrintTo;

constexpr Place kAt{10, 5};

using test::Char;
using test::Cmd;

using Step = test::FieldStep;

struct TextCase {
  const char* name;
  std::string start;
  std::uint8_t width;
  // The cursor in a step is counted in screen columns, so it stands at 2 after a single 王. A
  // closing true marks a refused key.
  std::vector<Step> steps;
};

class TextFieldSteps : public ConsoleTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextFieldSteps, ShowTheTextAndTheCursorAfterEachKey) {
  const TextCase& c = GetParam();
  std::string text = c.start;
  // Reading the text through a lambda lets each step see it while EditText is still running and
  // changing it.
  test::ExpectFieldSteps(
      console, kAt, c.width, c.steps,
      [&] { EditText(text, c.width, kAt, TextCharacters::kUnicode); }, [&] { return text; });
}

const Command kLeft = Command::kLeft;
const Command kRight = Command::kRight;
const Command kBack = Command::kBackspace;
const Command kDel = Command::kDelete;

// Width is measured in columns: 王 is refused with one column free in "abcd_", and fits once
// Backspace has freed a second. U+0301 joins e as é, but q has no composed form, so there the mark
// is stored separately, takes no column, and is passed by Left and removed by Del together with
// its q. The skin tone likewise belongs to the thumb before it: Left goes from 6 straight to 2,
// and Del removes both. A no-break space is ordinary text, unlike the zero-width space and the
// line separator.
INSTANTIATE_TEST_SUITE_P(
    Table, TextFieldSteps,
    ::testing::Values(
        TextCase{"Accented",
                 "",
                 6,
                 {{Char(U'J'), "J", "J_____", 1},
                  {Char(U'o'), "Jo", "Jo____", 2},
                  {Char(U's'), "Jos", "Jos___", 3},
                  {Char(U'é'), "José", "José__", 4},
                  {Cmd(kLeft), "José", "José__", 3},
                  {Cmd(kBack), "Joé", "Joé___", 2},
                  {Cmd(kDel), "Jo", "Jo____", 2}}},
        TextCase{"CombiningMarkComposes",
                 "",
                 4,
                 {{Char(U'e'), "e", "e___", 1},
                  {Char(U'\u0301'), "\u00e9", "\u00e9___", 1},
                  {Char(U'q'), "\u00e9q", "\u00e9q__", 2},
                  {Char(U'\u0301'), "\u00e9q\u0301", "\u00e9q\u0301__", 2},
                  {Cmd(kLeft), "\u00e9q\u0301", "\u00e9q\u0301__", 1},
                  {Cmd(kDel), "\u00e9", "\u00e9___", 1},
                  {Cmd(kBack), "", "____", 0}}},
        TextCase{"MarkTypedMidTextComposesWithTheCharacterBefore",
                 "ae",
                 4,
                 {{Cmd(kLeft), "ae", "ae__", 1},
                  {Char(U'\u0300'), "\u00e0e", "\u00e0e__", 1},
                  {Cmd(kRight), "\u00e0e", "\u00e0e__", 2}}},
        TextCase{"Wide",
                 "",
                 6,
                 {{Char(U'王'), "王", "王____", 2},
                  {Char(U'小'), "王小", "王小__", 4},
                  {Char(U'明'), "王小明", "王小明", 6},
                  {Char(U'x'), "王小明", "王小明", 6, true},
                  {Cmd(kLeft), "王小明", "王小明", 4},
                  {Cmd(kLeft), "王小明", "王小明", 2},
                  {Cmd(kBack), "小明", "小明__", 0},
                  {Cmd(kRight), "小明", "小明__", 2},
                  {Char(U'a'), "小a明", "小a明_", 3}}},
        TextCase{"WideRefusedAtTheLastColumn",
                 "abcd",
                 5,
                 {{Char(U'王'), "abcd", "abcd_", 4, true},
                  {Char(U'e'), "abcde", "abcde", 5},
                  {Cmd(kBack), "abcd", "abcd_", 4},
                  {Cmd(kBack), "abc", "abc__", 3},
                  {Char(U'王'), "abc王", "abc王", 5}}},
        TextCase{
            "Emoji",
            "",
            6,
            {{Char(U'\U0001F600'), "\U0001F600", "\U0001F600____", 2},
             {Char(U'\U0001F44D'), "\U0001F600\U0001F44D", "\U0001F600\U0001F44D__", 4},
             {Char(U'\U0001F3FD'), "\U0001F600\U0001F44D\U0001F3FD",
              "\U0001F600\U0001F44D\U0001F3FD", 6},
             {Cmd(kLeft), "\U0001F600\U0001F44D\U0001F3FD", "\U0001F600\U0001F44D\U0001F3FD", 2},
             {Cmd(kDel), "\U0001F600", "\U0001F600____", 2}}},
        TextCase{"ControlAndFormatCharactersBuzz",
                 "a",
                 4,
                 {{Char(U'\u200b'), "a", "a___", 1, true},
                  {Char(U'\u0085'), "a", "a___", 1, true},
                  {Char(U'\u2028'), "a", "a___", 1, true},
                  {Char(U'\u00a0'), "a\u00a0", "a\u00a0__", 2}}}),
    test::CaseName());

TEST_F(ConsoleTest, TextTypedComposedOrDecomposedIsStoredAlike) {
  std::string composed;
  std::string decomposed;
  console.TypeText("Jos\u00e9\r");
  EditText(composed, 10, kAt, TextCharacters::kUnicode);
  // The same name with e and U+0301 as separate keys must end up as the same bytes, so that stored
  // texts can be compared directly.
  console.TypeText("Jose\u0301\r");
  EditText(decomposed, 10, kAt, TextCharacters::kUnicode);
  EXPECT_EQ(composed, "Jos\u00e9");
  EXPECT_EQ(decomposed, composed);
}

TEST_F(ConsoleTest, AsciiTextFieldBuzzesAboveCharacter126) {
  std::string text = "ab";
  // Both characters lie above 126 and buzz once each; the \r then leaves the field with its text
  // unchanged.
  console.TypeText("\u00e9\u738b\r");
  EditText(text, 10, kAt, TextCharacters::kAscii);
  EXPECT_EQ(text, "ab");
  EXPECT_EQ(console.BuzzCount(), 2);
}

TEST_F(ConsoleTest, TextFieldLeftWithTheUnderscoresBlankedByColumns) {
  std::string text;
  console.TypeText("王a\r");
  EditText(text, 5, kAt, TextCharacters::kUnicode);
  EXPECT_EQ(text, "王a");
  // 王 takes two columns and a takes one, so two blanks fill the field's width of 5 and the third
  // is the column behind it.
  EXPECT_EQ(console.Text(kAt, 6), "王a   ");
}

}  // namespace
}  // namespace dataentry
