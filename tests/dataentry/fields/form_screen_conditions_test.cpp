// Declared screens with fields that apply on a condition, help lines, blank texts that count
// as empty, refusals that wait only for the next key, and a yes/no question as the last
// prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_table.h"
#include "dataentry/console/error_line.h"
#include "dataentry/console/screen_model.h"
#include "dataentry/fields/form_screen.h"
#include "dataentry/text/line_text.h"
#include "form_run_fixture.h"
#include "support/console_fixture.h"
#include "support/keys.h"

namespace dataentry {
namespace {

using test::PrintTo;
using namespace test;

// Fields share column 20 and take rows 3 to 6 in their order on the screen, so a cursor position
// tells which field is active and how far into its text the cursor stands.
constexpr Place kName{20, 3};
constexpr Place kInsured{20, 4};
constexpr Place kNumber{20, 5};
constexpr Place kNote{20, 6};
constexpr std::uint8_t kHelpRow = 22;
constexpr std::string_view kNumberHelp = "THE NUMBER ON THE INSURANCE CARD";

// A name, whether insured, an insurance number that applies only while insured (required
// then), and a note.
struct Visit {
  // The name is filled in from the start so that a plain Enter gets past the first required field;
  // 0 is a given answer of no, so Enter passes the question as well.
  LineText name = "Ann";
  YesNoValue insured = 0;
  LineText number;
  LineText note;
};

// The editors and the condition refer to the visit that is passed in, so it must outlive the
// screen. Because the condition reads the answer when it is asked, the third field can begin or
// stop applying while the screen runs.
FormScreen VisitScreen(Visit& visit) {
  return {.fields = {{.label = "Name:",
                      .label_at = {2, 3},
                      .at = kName,
                      .editor = TextField(visit.name, 10),
                      .required = true,
                      .help = "FAMILY NAME FIRST"},
                     {.label = "Insured?",
                      .label_at = {2, 4},
                      .at = kInsured,
                      .editor = YesNoField(visit.insured),
                      .required = true},
                     {.label = "Insurance no.:",
                      .label_at = {2, 5},
                      .at = kNumber,
                      .editor = TextField(visit.number, 12),
                      .required = true,
                      .applies = [&visit] { return visit.insured == 1; },
                      .help = kNumberHelp},
                     {.label = "Note:",
                      .label_at = {2, 6},
                      .at = kNote,
                      .editor = TextField(visit.note, 10)}},
          .start = StartField::kLastWhenEnteredBackward,
          .help_row = kHelpRow};
}

class ConditionsTest : public FormRunTest {
 protected:
  Visit visit;
};

// How a script over the visit screen ends: where the cursor stood at the last key awaited
// (the screen still running) or FieldNo once it ended, and the texts on the error line.
struct ConditionCase {
  // A script that causes a refusal goes on with a space, which clears it, so that the last wait is
  // back in a field. The texts are collected once per wait, so a refusal that stayed up for two
  // keys would be listed twice.
  const char* name;
  YesNoValue insured;
  std::string keys;
  Entry entry;
  bool ends;
  Place cursor;  // at the last key awaited, when the screen did not end
  std::int16_t field_no;
  std::vector<std::string> errors;
};

class Conditions : public ConditionsTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Conditions, PassOverFieldsThatDoNotApplyBothWays) {
  const ConditionCase& c = GetParam();
  // Set before the run, since it decides whether the number applies when the screen is first
  // drawn.
  visit.insured = c.insured;
  EXPECT_EQ(Run(VisitScreen(visit), c.keys, c.entry), c.ends);
  // The position is recorded even at the wait for which no key is left, so the last entry is where
  // the script stopped. Once the screen has ended there is no such wait to compare.
  if (!c.ends) {
    EXPECT_EQ(cursors.back(), c.cursor);
  }
  EXPECT_EQ(FieldNo, c.field_no);
  EXPECT_EQ(error_line, c.errors);
}

const std::string kRequired(kRequiredText);

// Uninsured, Enter and n lead from field 1 over 2 straight to 4, and Up from there returns to 2.
// PgDn checks the required fields that apply: it leaves when uninsured, but stops at field 3 with
// the required text when the number is missing. Coming back to a number holding "x" puts the
// cursor behind it, at column 21. Three blanks in the name count as empty for the check yet stay
// in the field, hence column 23.
INSTANTIATE_TEST_SUITE_P(
    Scripts, Conditions,
    ::testing::Values(
        ConditionCase{"not_insured_goes_past_the_number",
                      0,
                      kEnter + "n",
                      Entry::kForward,
                      false,
                      kNote,
                      4,
                      {}},
        ConditionCase{
            "insured_stops_at_the_number", 0, kEnter + "y", Entry::kForward, false, kNumber, 3, {}},
        ConditionCase{"up_from_the_note_goes_past_the_number",
                      0,
                      kEnter + kEnter + kUp,
                      Entry::kForward,
                      false,
                      kInsured,
                      2,
                      {}},
        ConditionCase{"up_from_the_note_stops_at_the_number_when_insured",
                      1,
                      kEnter + kEnter + "x" + kEnter + kUp,
                      Entry::kForward,
                      false,
                      Place{21, 5},
                      3,
                      {}},
        ConditionCase{"page_forward_does_not_require_what_does_not_apply",
                      0,
                      kPgDn,
                      Entry::kForward,
                      true,
                      {},
                      PageForwardMark,
                      {}},
        ConditionCase{"page_forward_requires_the_number_when_insured",
                      1,
                      kPgDn + kSpace,
                      Entry::kForward,
                      false,
                      kNumber,
                      3,
                      {kRequired}},
        ConditionCase{"a_number_made_to_apply_later_is_required",
                      0,
                      kEnter + "y" + kEnter + kSpace,
                      Entry::kForward,
                      false,
                      kNumber,
                      3,
                      {kRequired}},
        ConditionCase{"a_name_of_blanks_is_empty",
                      0,
                      kErase + "   " + kEnter + kSpace,
                      Entry::kForward,
                      false,
                      Place{23, 3},
                      1,
                      {kRequired}}),
    CaseName());

// Dashes mark a field that does not apply, underscores the free columns of one that does. The
// stored number must survive both changes.
TEST_F(ConditionsTest, AFieldThatDoesNotApplyIsDrawnSoUntilItApplies) {
  visit.number = "AB12";
  EXPECT_FALSE(Run(VisitScreen(visit), kEnter + "y"));
  // The number shown once the answer made it apply, then edited.
  EXPECT_EQ(console.Text(kNumber, 12), "AB12________");
  // Resets both the visit and the screen, so that the second half cannot pass on what the first
  // one left there.
  visit = Visit{};
  visit.number = "AB12";
  console.Screen().Clear();
  // With no keys the screen is drawn and stops at its first wait, which is enough to read the
  // initial image. The 30 columns from column 2 cover the 14 of the label, 4 blanks and the 12
  // dashes.
  EXPECT_FALSE(Run(VisitScreen(visit), ""));
  EXPECT_EQ(console.Text({2, 5}, 30), "Insurance no.:    ------------");
  // y makes the number apply and moves to it, Up returns to the question, and n takes it away
  // again, so the field has to be redrawn in both directions.
  EXPECT_FALSE(Run(VisitScreen(visit), kEnter + "y" + kUp + "n"));
  EXPECT_EQ(console.Text(kNumber, 12), "------------");
  EXPECT_EQ(visit.number, "AB12");  // kept for when it applies again
}

TEST_F(ConditionsTest, AScreenEnteredBackwardStartsOnTheLastFieldThatApplies) {
  FormScreen screen = VisitScreen(visit);
  // With the note removed, the number is last but does not apply while uninsured, so entering
  // backward has to settle on field 2.
  screen.fields.pop_back();  // the insurance number is the last field
  EXPECT_FALSE(Run(screen, "", Entry::kBackward));
  EXPECT_EQ(FieldNo, 2);
  EXPECT_EQ(console.Screen().Cursor(), kInsured);
}

// Both settings would normally hold the user on the screen, one at the back edge and one past the
// last field. With no field to stop at, the screen must still end without a key, and it ends
// forward: ScreenNo goes from the fixture's 5 to 6.
TEST_F(ConditionsTest, AScreenOnWhichNoFieldAppliesEndsForward) {
  LineText text;
  const FormScreen screen{
      .fields = {{.at = kName, .editor = TextField(text, 5), .applies = [] { return false; }}},
      .back_edge = AtEdge::kStay,
      .past_last = PastLast::kFirstField};
  EXPECT_TRUE(Run(screen, ""));
  EXPECT_EQ(ScreenNo, 6);
}

TEST_F(ConditionsTest, HelpStandsOnItsRowWhileItsFieldHasTheCursor) {
  std::vector<std::string> help;
  console.OnKeyWait([&] { help.push_back(StripTrailing(console.Row(kHelpRow), ' ')); });
  visit.insured = 1;
  // Four keys make five waits: the name, the question, the number before and after x, and the
  // note. The question and the note have no help, so the row must be blank at those waits and not
  // keep the text of the field before.
  EXPECT_FALSE(Run(VisitScreen(visit), kEnter + kEnter + "x" + kEnter));
  // Centring on 80 columns puts the 32-character text at column 24, so 23 blanks come before it.
  const std::string centred_number =
      std::string((80 - kNumberHelp.size()) / 2 - 1, ' ') + std::string(kNumberHelp);
  EXPECT_EQ(help, (std::vector<std::string>{std::string(30, ' ') + "FAMILY NAME FIRST", "",
                                            centred_number, centred_number, ""}));
}

TEST_F(ConditionsTest, ARefusalThatWaitsForTheNextKeyKeepsThatKey) {
  visit.name = "";
  FormScreen screen = VisitScreen(visit);
  screen.errors = ErrorWait::kNextKey;
  // PgDn is refused because the name is empty. The S that follows both clears the refusal and is
  // typed, so the name comes out as Smith and not as mith.
  EXPECT_FALSE(Run(screen, kPgDn + "Smith"));
  EXPECT_EQ(visit.name, "Smith");
  EXPECT_EQ(error_line, std::vector<std::string>{kRequired});  // at the first key only
  EXPECT_EQ(StripTrailing(console.Row(kErrorRow), ' '), "");
  EXPECT_EQ(StripTrailing(console.Row(kPromptRow), ' '), "");  // no space-bar prompt
  EXPECT_EQ(console.BuzzCount(), 0);
  // The refusal itself gives the one beep; a buzz would mean that a letter had been rejected.
  EXPECT_EQ(console.BeepCount(), 1);
  // The cursor went back to the field for the key after the refusal.
  EXPECT_EQ(cursors[1], kName);
  // Five letters on from column 20, which shows that they all went into the name.
  EXPECT_EQ(console.Screen().Cursor(), (Place{25, 3}));
}

TEST_F(ConditionsTest, ARefusalOfAScreenThatWaitsForTheSpaceBarStillDoes) {
  visit.name = "";
  EXPECT_FALSE(Run(VisitScreen(visit), kPgDn + "Smith"));
  EXPECT_EQ(visit.name, "");
  // While the refusal waits for the space bar, the five letters of Smith are rejected with a buzz
  // each and none reaches the name.
  EXPECT_EQ(console.BuzzCount(), 5);
}

// The screen starts as number 5, so an answer gives 6, going back gives 4, and cancelling gives
// its mark.
struct PromptCase {
  const char* name;
  std::string keys;
  YesNoValue answer;
  std::int16_t screen_no;  // after the screen; 5 while it still runs
  int buzzes;
};

class YesNoPrompts : public ConditionsTest, public ::testing::WithParamInterface<PromptCase> {};

// The question is the only field on the screen, so leaving it forward or backward also leaves the
// screen, and ScreenNo shows which way it went.
TEST_P(YesNoPrompts, EndTheScreenAtAnAnswer) {
  const PromptCase& c = GetParam();
  // Starts without an answer, so that Up and Esc can be seen to leave it untouched.
  YesNoValue answer = Unanswered;
  std::vector<std::string> prompt;
  console.OnKeyWait([&] { prompt.push_back(StripTrailing(console.Row(kPromptRow), ' ')); });
  const FormScreen screen{.fields = {{.editor = YesNoPrompt("SAVE THIS VISIT? (Y/N)", answer)}}};
  Run(screen, c.keys);
  EXPECT_EQ(answer, c.answer);
  EXPECT_EQ(ScreenNo, c.screen_no);
  EXPECT_EQ(console.BuzzCount(), c.buzzes);
  // Stops the test here if no key was awaited, because reading the first element of an empty
  // vector is undefined.
  ASSERT_FALSE(prompt.empty());
  EXPECT_EQ(prompt[0], std::string(28, ' ') + "SAVE THIS VISIT? (Y/N)");
}

// The last row presses Enter, Down, PgDn, space and x, each refused with a buzz, which makes 5
// before the Y is taken. Capital and small letters both count as answers.
INSTANTIATE_TEST_SUITE_P(
    Keys, YesNoPrompts,
    ::testing::Values(PromptCase{"yes", "y", 1, 6, 0}, PromptCase{"no", "N", 0, 6, 0},
                      PromptCase{"up_goes_back", kUp, Unanswered, 4, 0},
                      PromptCase{"esc_cancels", kEsc, Unanswered, CancelMark, 0},
                      PromptCase{"forward_keys_buzz", kEnter + kDown + kPgDn + kSpace + "x" + "Y",
                                 1, 6, 5}),
    CaseName());

// The text given to the prompt takes the place of a standard one and is centred on the prompt row:
// 19 characters leave 29 blanks in front. Enter is refused with a buzz, and the space then ends
// the screen forward.
TEST_F(ConditionsTest, ASpaceBarPromptTakesTheScreensText) {
  std::vector<std::string> prompt;
  console.OnKeyWait([&] { prompt.push_back(StripTrailing(console.Row(kPromptRow), ' ')); });
  const FormScreen screen{.fields = {{.editor = SpaceOrUpPrompt("PRESS SPACE TO SAVE")}}};
  EXPECT_TRUE(Run(screen, kEnter + kSpace));
  EXPECT_EQ(prompt[0], std::string(29, ' ') + "PRESS SPACE TO SAVE");
  EXPECT_EQ(console.BuzzCount(), 1);
  EXPECT_EQ(ScreenNo, 6);
}

}  // namespace
}  // namespace dataentry
