/*
 * Drives secret fields through the test console and checks that the caller's text receives the
 * typed characters while the screen shows one star for each. Table cases are replayed by
 * ExpectFieldSteps, which gets one lambda to start the edit and another to read the text. The
 * remaining tests queue their keys before the edit or the form runs, because the edit draws its
 * input from that queue, and some hook OnKeyWait to look at the screen between keys. An editor
 * writes into the text it was built from, so that text has to outlive it.
 */
#include "dataentry/fields/secret_field.h"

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

constexpr Place kAt{10, 5};

using test::Char;
using test::Cmd;

using Step = test::FieldStep;

struct SecretCase {
  const char* name;
  std::string start;
  std::uint8_t width;
  std::string first_image;  // before the first key
  // A step holds the key, then the text, the image and the cursor's offset expected after it, and
  // a closing true where the key is refused and changes nothing.
  std::vector<Step> steps;
};

class SecretFieldSteps : public ConsoleTest, public ::testing::WithParamInterface<SecretCase> {};

TEST_P(SecretFieldSteps, ShowAStarForEachCharacterAfterEachKey) {
  const SecretCase& c = GetParam();
  LineText text = c.start;
  const FieldEditor editor = SecretField(text, c.width);
  const test::FieldSeen first = test::ExpectFieldSteps(
      console, kAt, c.width, c.steps, [&] { editor.edit(kAt); }, [&] { return text; });
  EXPECT_EQ(first.image, c.first_image);
  // The cursor must start behind the last star: "****__" gives 4 and "_____" gives 0. A
  // first_image therefore needs at least one underscore, since stars alone make the search return
  // npos, which is no column.
  EXPECT_EQ(first.cursor, static_cast<int>(c.first_image.find_first_not_of('*')));
}

const Command kLeft = Command::kLeft;
const Command kRight = Command::kRight;
const Command kBack = Command::kBackspace;
const Command kDel = Command::kDelete;
const Command kHome = Command::kHome;
const Command kEnd = Command::kEnd;
const Command kErase = Command::kErase;

// Width counts characters here, not bytes or screen columns: 王, an emoji and é fill a field of
// three, and the x after them is refused. A mark that composes adds no star, so e and U+0301 leave
// one character and the cursor at 1. In the edit case "abcd" starts with the cursor at 4; Left
// moves it to 3, Backspace takes the c and leaves "abd" with the cursor at 2. Moving or deleting
// past either end is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, SecretFieldSteps,
    ::testing::Values(SecretCase{"Typed",
                                 "",
                                 5,
                                 "_____",
                                 {{Char(U'p'), "p", "*____", 1},
                                  {Char(U'w'), "pw", "**___", 2},
                                  {Char(U' '), "pw ", "***__", 3},
                                  {Char(U'1'), "pw 1", "****_", 4}}},
                      SecretCase{"WideAndAccentedCharactersShowOneStarEach",
                                 "",
                                 3,
                                 "___",
                                 {{Char(U'王'), "王", "*__", 1},
                                  {Char(U'\U0001F600'), "王\U0001F600", "**_", 2},
                                  {Char(U'é'), "王\U0001F600é", "***", 3},
                                  {Char(U'x'), "王\U0001F600é", "***", 3, true}}},
                      SecretCase{"AMarkComposesWithTheCharacterBeforeAndAddsNoStar",
                                 "",
                                 3,
                                 "___",
                                 {{Char(U'e'), "e", "*__", 1},
                                  {Char(U'\u0301'), "\u00e9", "*__", 1},
                                  {Char(U'f'), "\u00e9f", "**_", 2}}},
                      SecretCase{"EditKeysWorkAsInATextField",
                                 "abcd",
                                 6,
                                 "****__",
                                 {{Cmd(kLeft), "abcd", "****__", 3},
                                  {Cmd(kBack), "abd", "***___", 2},
                                  {Cmd(kHome), "abd", "***___", 0},
                                  {Cmd(kLeft), "abd", "***___", 0, true},
                                  {Cmd(kDel), "bd", "**____", 0},
                                  {Char(U'Z'), "Zbd", "***___", 1},
                                  {Cmd(kEnd), "Zbd", "***___", 3},
                                  {Cmd(kRight), "Zbd", "***___", 3, true},
                                  {Cmd(kDel), "Zbd", "***___", 3, true},
                                  {Cmd(kErase), "", "______", 0},
                                  {Cmd(kBack), "", "______", 0, true}}},
                      SecretCase{"ControlAndFormatCharactersBuzz",
                                 "",
                                 4,
                                 "____",
                                 {{Char(U'\u200b'), "", "____", 0, true},
                                  {Char(U'\u0085'), "", "____", 0, true},
                                  {Char(U'k'), "k", "*___", 1}}}),
    test::CaseName());

TEST_F(ConsoleTest, ASecretNeverShowsOnTheScreen) {
  LineText text;
  const FieldEditor editor = SecretField(text, 10);
  bool shown = false;
  // The hook looks at the whole screen before each key is taken, so a letter shown only for a
  // moment between two keys is caught too. It searches for "unt" rather than the full word so that
  // a part of the secret is enough to fail.
  console.OnKeyWait([&] {
    for (int row = 1; row <= 25; ++row) {
      if (console.Row(row).find("unt") != std::string::npos) shown = true;
    }
  });
  console.TypeText("hunter2\r");
  editor.edit(kAt);
  EXPECT_EQ(text, "hunter2");
  EXPECT_FALSE(shown);
  // Seven stars for seven characters, then three blanks where the underscores stood, making up the
  // width of 10.
  EXPECT_EQ(console.Text(kAt, 10), "*******   ");
}

TEST_F(ConsoleTest, ASecretLeftOrShownHasBlanksToTheWidth) {
  LineText text = "ab";
  const FieldEditor editor = SecretField(text, 5);
  EXPECT_EQ(editor.columns, 5);
  // Seven X's reach two columns past the width of 5, so the XX left at the end proves that neither
  // show nor edit writes outside the field.
  WriteAt("XXXXXXX", kAt);
  editor.show(kAt);
  EXPECT_EQ(console.Text(kAt, 7), "**   XX");
  console.TypeText("\u00e9\u738b");
  console.Press(Key::Of(Command::kFieldForward));
  // Set just before the edit, so that the 2 expected below can only come from leaving forward.
  FieldNo = 1;
  EXPECT_EQ(editor.edit(kAt), FieldExit::kNext);
  EXPECT_EQ(text, "ab\u00e9\u738b");
  EXPECT_EQ(console.Text(kAt, 7), "**** XX");
  EXPECT_EQ(FieldNo, 2);
}

TEST_F(ConsoleTest, ARequiredSecretIsRefusedEmptyAndItsCheckSeesTheText) {
  LineText pin;
  // An empty Refusal accepts the text. This check would refuse an empty PIN as well, so finding
  // kRequiredText first in the list shows that the required rule is applied before it.
  const Check<LineText> four = [](const LineText& text) -> Refusal {
    if (text.size() != 4) return "A PIN HAS FOUR DIGITS";
    return {};
  };
  const FormScreen screen{.fields = {{.label = "PIN:",
                                      .label_at = {2, 5},
                                      .at = kAt,
                                      .editor = SecretField(pin, 4, four),
                                      .required = true}}};
  std::vector<std::string> errors;
  // Records the error row at each wait for a key. Two entries for two refusals mean that a message
  // stands for one wait only and is gone by the next.
  console.OnKeyWait([&] {
    const std::string row = StripLeading(StripTrailing(console.Row(kErrorRow), ' '), ' ');
    if (!row.empty()) errors.push_back(row);
  });
  // The first Enter meets an empty field, the second a PIN of two digits. The space after each is
  // used up by the message and never reaches the PIN, and "12" survives its refusal, so "34"
  // completes it to "1234".
  console.Type(test::kEnter + test::kSpace + "12" + test::kEnter + test::kSpace + "34" +
               test::kEnter);
  EXPECT_EQ(RunFormScreen(screen), ScreenExit::kForward);
  EXPECT_EQ(pin, "1234");
  EXPECT_EQ(errors,
            (std::vector<std::string>{std::string(kRequiredText), "A PIN HAS FOUR DIGITS"}));
}

}  // namespace
}  // namespace dataentry
