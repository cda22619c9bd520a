// Every editor returns how its field was left, and steps FieldNo to match.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dataentry/console/key.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/prompts.h"
#include "dataentry/datefield/date_field.h"
#include "dataentry/fields/integer_field.h"
#include "dataentry/fields/real_field.h"
#include "dataentry/fields/string_field.h"
#include "dataentry/fields/yes_no.h"
#include "support/console_fixture.h"

namespace dataentry {
namespace {

// Names the editors so that a table row can pick one by value; kSpaceOrUp stands for a prompt that
// edits no variable and takes no place.
enum class Editor : std::uint8_t { kString, kInteger, kReal, kYesNo, kDate, kSpaceOrUp };

// The keys must end with the one that leaves the field, since the test also checks that none are
// left. buzzes counts the refused keys before it, so a row without a number expects silence.
struct ExitCase {
  std::string name;
  Editor editor;
  std::vector<Key> keys;
  FieldExit exit;
  int buzzes = 0;
};

constexpr Place kAt{20, 5};
// Away from the first field, so that a step back still gives an ordinary field number: 5 becomes 4
// going back and 6 going forward.
constexpr std::int16_t kStartField = 5;

// Holds one variable for each kind of value the editors change. googletest builds a new fixture
// for each case, so a case starts from the empty values below and sees nothing typed in another.
class EditorExitTest : public ConsoleTest, public ::testing::WithParamInterface<ExitCase> {
 protected:
  // Turns the enumerator into a call with fixed widths, so that the same key script can run on
  // different editors. The switch has no default, which lets a compiler warn about an enumerator
  // without a case; the return after it is reached only by a value outside the enumeration.
  FieldExit Edit(Editor editor) {
    switch (editor) {
      case Editor::kString: return EditString(text, 10, kAt);
      case Editor::kInteger: return EditInteger(number, 4, kAt);
      case Editor::kReal: return EditReal(real, 6, 2, kAt);
      case Editor::kYesNo: return EditYesNo(answer, kAt);
      case Editor::kDate: return EditDate(date, kAt);
      case Editor::kSpaceOrUp: return PromptSpaceOrUp();
    }
    return FieldExit::kCancel;
  }

  LineText text;
  std::int16_t number = 0;
  double real = 0;
  // Has to start unanswered: the case that refuses Enter and PgDn depends on there being no answer
  // yet.
  YesNoValue answer = Unanswered;
  dates::DateRec date = dates::NullDate;
};

// FieldNo from kStartField as StepField steps it for the exit.
std::int16_t FieldNoAfter(FieldExit exit) {
  // Only next and previous depend on the starting number. Paging and cancelling replace it with a
  // mark, whatever field was being edited.
  switch (exit) {
    case FieldExit::kNext: return kStartField + 1;
    case FieldExit::kPrevious: return kStartField - 1;
    case FieldExit::kPageForward: return PageForwardMark;
    case FieldExit::kPageBack: return PageBackMark;
    case FieldExit::kCancel: return CancelMark;
  }
  return 0;
}

// Runs one editor on a complete key script and checks the returned exit together with the globals
// that must agree with it.
TEST_P(EditorExitTest, ReturnsHowItsFieldWasLeft) {
  const ExitCase& c = GetParam();
  for (const Key& key : c.keys) console.Press(key);
  // Set before the edit because the step starts from this number and PrevFieldNo must hold it
  // afterwards: for Enter, FieldNo ends as 6 and PrevFieldNo as 5.
  FieldNo = kStartField;
  EXPECT_EQ(Edit(c.editor), c.exit);
  EXPECT_EQ(FieldNo, FieldNoAfter(c.exit));
  EXPECT_EQ(PrevFieldNo, kStartField);
  EXPECT_EQ(console.BuzzCount(), c.buzzes);
  // A key left over would mean that the editor was left too early, which the exit alone might not
  // show.
  EXPECT_EQ(console.KeysLeft(), 0u);
}

const Key kEnterKey = Key::Of(Command::kEnter);
const Key kEscKey = Key::Of(Command::kCancel);
const Key kUpKey = Key::Named(NamedKey::kUp);
const Key kDownKey = Key::Named(NamedKey::kDown);
const Key kPgDnKey = Key::Named(NamedKey::kPageDown);
const Key kPgUpKey = Key::Named(NamedKey::kPageUp);
// A character with a modifier, not a named key, yet the table expects it to move on as Enter and
// Down do.
const Key kCtrlJ = Key::Character('j', {.ctrl = true});
const Key kF3 = Key::Named(NamedKey::kF3);
const Key kAltLeft = Key::Named(NamedKey::kLeft, {.alt = true});

// Builds the table in two parts: the four text-like editors crossed with ten key scripts give 40
// rows, then seven rows follow for the yes/no field and the prompt, whose rules for going forward
// differ.
std::vector<ExitCase> Cases() {
  std::vector<ExitCase> cases;
  const std::vector<std::pair<const char*, Editor>> editors{{"String", Editor::kString},
                                                            {"Integer", Editor::kInteger},
                                                            {"Real", Editor::kReal},
                                                            {"Date", Editor::kDate}};
  // The exit keys of every field of the text kind, and keys that are none: Alt-Left is
  // refused with a buzz and leaves nothing.
  const std::vector<std::tuple<const char*, std::vector<Key>, FieldExit, int>> keys{
      {"Enter", {kEnterKey}, FieldExit::kNext, 0},
      {"Down", {kDownKey}, FieldExit::kNext, 0},
      {"CtrlJ", {kCtrlJ}, FieldExit::kNext, 0},
      {"Up", {kUpKey}, FieldExit::kPrevious, 0},
      {"F3", {kF3}, FieldExit::kPrevious, 0},
      {"PgDn", {kPgDnKey}, FieldExit::kPageForward, 0},
      {"PgUp", {kPgUpKey}, FieldExit::kPageBack, 0},
      {"Esc", {kEscKey}, FieldExit::kCancel, 0},
      {"AltLeftThenEsc", {kAltLeft, kEscKey}, FieldExit::kCancel, 1},
      {"CharacterOutsideAsciiThenUp", {Key::Character(200), kUpKey}, FieldExit::kPrevious, 1},
  };
  for (const auto& [editor_name, editor] : editors) {
    for (const auto& [key_name, key_list, exit, buzzes] : keys) {
      // The two names are joined into one, such as StringEnter or DatePgUp, so each pairing must
      // stay unique for googletest to accept it.
      cases.push_back({std::string(editor_name) + key_name, editor, key_list, exit, buzzes});
    }
  }
  // The letter alone both answers and leaves; no Enter follows it in the script.
  cases.push_back({"YesNoLetterMovesOn", Editor::kYesNo, {Key::Character('y')}, FieldExit::kNext});
  // Without an answer Enter and PgDn buzz once each, which makes the 2, while Up may still leave
  // the question open.
  cases.push_back({"YesNoUnansweredRefusesForward",
                   Editor::kYesNo,
                   {kEnterKey, kPgDnKey, kUpKey},
                   FieldExit::kPrevious,
                   2});
  cases.push_back({"YesNoEsc", Editor::kYesNo, {kEscKey}, FieldExit::kCancel});
  cases.push_back({"SpaceOrUpSpace", Editor::kSpaceOrUp, {Key::Character(' ')}, FieldExit::kNext});
  cases.push_back({"SpaceOrUpUp", Editor::kSpaceOrUp, {kUpKey}, FieldExit::kPrevious});
  cases.push_back({"SpaceOrUpPgUp", Editor::kSpaceOrUp, {kPgUpKey}, FieldExit::kPageBack});
  // The prompt goes forward only by the space here: Enter, Down and PgDn make the three buzzes,
  // and Esc then ends the script.
  cases.push_back({"SpaceOrUpRefusesEnterDownAndPgDn",
                   Editor::kSpaceOrUp,
                   {kEnterKey, kDownKey, kPgDnKey, kEscKey},
                   FieldExit::kCancel,
                   3});
  return cases;
}

// googletest accepts only letters, digits and underscores here, so row names are written without
// blanks or dashes.
std::string CaseName(const ::testing::TestParamInfo<ExitCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Editors, EditorExitTest, ::testing::ValuesIn(Cases()), CaseName);

// A date the month lacks keeps the user in the field going forward: the exit is the key
// that finally leaves.
TEST_F(EditorExitTest, ARefusedDateReturnsTheExitThatFinallyLeaves) {
  // Typed as month and day, this is February 31. Enter is refused with a beep, the space answers
  // the refusal, and Up then leaves, so the result is kPrevious although a forward key came first.
  console.TypeText("0231").Press({kEnterKey, Key::Character(' '), kUpKey});
  FieldNo = kStartField;
  EXPECT_EQ(EditDate(date, kAt), FieldExit::kPrevious);
  EXPECT_EQ(FieldNo, kStartField - 1);
  EXPECT_EQ(console.BeepCount(), 1);
}

TEST_F(EditorExitTest, PromptSpaceReturnsNextOrCancel) {
  // One script serves both calls: x buzzes and the space ends the first prompt, then Esc is left
  // for the second. FieldNo is not reset between them, so the cancel mark replaces the 6 left by
  // the first.
  console.Press({Key::Character('x'), Key::Character(' '), kEscKey});
  FieldNo = kStartField;
  EXPECT_EQ(PromptSpace(), FieldExit::kNext);
  EXPECT_EQ(FieldNo, kStartField + 1);
  EXPECT_EQ(PromptSpace(), FieldExit::kCancel);
  EXPECT_EQ(FieldNo, CancelMark);
  EXPECT_EQ(console.BuzzCount(), 1);
}

}  // namespace
}  // namespace dataentry
