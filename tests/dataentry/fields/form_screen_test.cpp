/*
 * Plays key scripts against form screens on a test console and checks where each script leaves
 * them. The main tests build a four-field order screen over the fixture's Order, change one value
 * or property, and pass it with a script to Run, which tells whether the screen ended or ran out
 * of keys first. Results are read from the globals FieldNo and ScreenNo, the texts gathered in
 * error_line, and the console. Tests that call RunFormScreen or RunFormScreens directly need
 * scripts that end the screen.
 */
#include "dataentry/fields/form_screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "case_table.h"
#include "dataentry/console/error_line.h"
#include "dataentry/console/screen_model.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"
#include "dataentry/fields/edit_core.h"
#include "dataentry/text/line_text.h"
#include "form_run_fixture.h"
#include "support/console_fixture.h"
#include "support/keys.h"

namespace dataentry {
namespace {

using test::PrintTo;
using namespace test;

constexpr const char* kQuantityText = "THE QUANTITY MUST BE AT LEAST 1";

// The values behind the test screen, good as they start: a name (required), a quantity
// of at least 1, a gift answer (required) and a note with no rule.
struct Order {
  LineText name = "Widget";
  std::int16_t quantity = 1;
  YesNoValue gift = 1;
  LineText note;
};

constexpr Place kName{12, 3};
constexpr Place kNameEnd{18, 3};  // behind "Widget"
// Zero is shown as an empty entry, so a field holding 0 has its cursor here, on the first column.
constexpr Place kQuantity{12, 4};
constexpr Place kGift{12, 5};
constexpr Place kNote{12, 6};

// The editors work on the members of the order passed in, so it has to outlive the screen. Fields
// count from 1 as listed: name 1, quantity 2, gift 3, note 4.
FormScreen OrderScreen(Order& order) {
  // A Refusal with a text stops the move; the one made by return {} lets it pass.
  const Check<std::int16_t> at_least_one = [](const std::int16_t& quantity) -> Refusal {
    if (quantity < 1) return kQuantityText;
    return {};
  };
  return {.fields =
              {
                  {.label = "Name:",
                   .label_at = {2, 3},
                   .at = kName,
                   .editor = TextField(order.name, 10),
                   .required = true},
                  {.label = "Quantity:",
                   .label_at = {2, 4},
                   .at = kQuantity,
                   .editor = IntegerField(order.quantity, 4, at_least_one)},
                  {.label = "Gift?",
                   .label_at = {2, 5},
                   .at = kGift,
                   .editor = YesNoField(order.gift),
                   .required = true},
                  {.label = "Note:",
                   .label_at = {2, 6},
                   .at = kNote,
                   .editor = TextField(order.note, 20)},
              },
          .start = StartField::kLastWhenEnteredBackward};
}

class FormScreenTest : public FormRunTest {
 protected:
  Order order;
};

// With an empty script the screen is drawn and stops at its first key wait, so Run gives false.
TEST_F(FormScreenTest, DrawsTheLabelsAndTheValues) {
  order.quantity = 12;
  order.gift = Unanswered;
  EXPECT_FALSE(Run(OrderScreen(order), ""));
  EXPECT_EQ(console.Text({2, 3}, 16), "Name:     Widget");
  // A number not being edited is right-aligned: the entry takes columns 12 to 15, so 12 lands in
  // columns 14 and 15.
  EXPECT_EQ(console.Text({2, 4}, 14), "Quantity:   12");
  EXPECT_EQ(console.Text({2, 5}, 13), "Gift?     ___");
  EXPECT_EQ(console.Text({2, 6}, 5), "Note:");
}

struct ForwardKeyCase {
  const char* name;
  std::string key;
};

class ForwardKeys : public FormScreenTest, public ::testing::WithParamInterface<ForwardKeyCase> {};

// From the quantity field with 0 typed, each forward key brings the check's text and
// leaves the cursor in the field.
TEST_P(ForwardKeys, AreRefusedOverAFailingCheck) {
  // Enter goes from the name to the quantity, Erase removes the 1 so that the 0 stands alone, and
  // the space answers the message, which waits for a key.
  EXPECT_FALSE(Run(OrderScreen(order), kEnter + kErase + "0" + GetParam().key + kSpace));
  EXPECT_EQ(error_line, std::vector<std::string>{kQuantityText});
  EXPECT_EQ(FieldNo, 2);
  EXPECT_EQ(console.Screen().Cursor(), kQuantity);
  EXPECT_EQ(console.BeepCount(), 1);
  EXPECT_EQ(ScreenNo, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ForwardKeys,
    ::testing::Values(ForwardKeyCase{"enter", kEnter}, ForwardKeyCase{"down", kDown},
                      ForwardKeyCase{"ctrl_x", CtrlKey('X')}, ForwardKeyCase{"pgdn", kPgDn},
                      ForwardKeyCase{"f8", Ext(pc::kF8)}, ForwardKeyCase{"ctrl_c", CtrlKey('C')}),
    CaseName());

// How a run of the screen on a script ends: FieldNo and ScreenNo at its end, the texts
// seen on the error line, and the cursor (checked while the screen still runs).
struct MoveCase {
  const char* name;
  // Null where the order is to stay as it starts.
  void (*prepare)(Order& order);
  std::string keys;
  bool ended;
  // 0 is a step back from the first field and 5 a step past the last; a page key or Esc that ends
  // the screen leaves a mark instead.
  std::int16_t field_no;
  // The run starts at 5, so 5 means the screen was kept, 6 left forward and 4 left backward.
  std::int16_t screen_no;
  std::vector<std::string> errors;
  Place cursor = {};
  Entry entry = Entry::kForward;
};

class Moves : public FormScreenTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, RunTheChecksOfTheFieldsTheyPass) {
  const MoveCase& c = GetParam();
  if (c.prepare != nullptr) c.prepare(order);
  EXPECT_EQ(Run(OrderScreen(order), c.keys, c.entry), c.ended);
  EXPECT_EQ(FieldNo, c.field_no);
  EXPECT_EQ(ScreenNo, c.screen_no);
  // The whole list is compared, so a case also fails when a check runs that should not have.
  EXPECT_EQ(error_line, c.errors);
  if (!c.ended) {
    EXPECT_EQ(console.Screen().Cursor(), c.cursor);
  }
}

void NoQuantity(Order& order) { order.quantity = 0; }
void NoGift(Order& order) { order.gift = Unanswered; }
void NoName(Order& order) { order.name.clear(); }

// Page forward checks the field it starts on and those behind it, and stops on the first that
// refuses: with quantity 0, PgDn on the name ends on field 2. Fields in front are not looked at,
// so the backward entry, which starts on the note, leaves with quantity 0 still in place.
INSTANTIATE_TEST_SUITE_P(
    PageForward, Moves,
    ::testing::Values(
        MoveCase{"over_a_later_failing_check",
                 NoQuantity,
                 kPgDn + kSpace,
                 false,
                 2,
                 5,
                 {kQuantityText},
                 kQuantity},
        MoveCase{"over_a_later_unanswered_required_answer",
                 NoGift,
                 kPgDn + kSpace,
                 false,
                 3,
                 5,
                 {"THIS FIELD IS REQUIRED"},
                 kGift},
        MoveCase{"from_a_later_field_over_the_answer",
                 NoGift,
                 kEnter + kPgDn + kSpace,
                 false,
                 3,
                 5,
                 {"THIS FIELD IS REQUIRED"},
                 kGift},
        MoveCase{"the_first_refusal_only",
                 [](Order& order) {
                   NoQuantity(order);
                   NoGift(order);
                 },
                 kPgDn + kSpace,
                 false,
                 2,
                 5,
                 {kQuantityText},
                 kQuantity},
        MoveCase{
            "over_good_fields_leaves_the_screen", nullptr, kPgDn, true, PageForwardMark, 6, {}},
        MoveCase{"from_the_last_field_over_an_earlier_failing_check",
                 NoQuantity,
                 kPgDn,
                 true,
                 PageForwardMark,
                 6,
                 {},
                 {},
                 Entry::kBackward}),
    CaseName());

// Enter checks only the field it leaves. With quantity 0, Enter on the name reaches field 2
// without a message; from field 4 it gives FieldNo 5 and takes ScreenNo from 5 to 6.
INSTANTIATE_TEST_SUITE_P(
    ForwardOneField, Moves,
    ::testing::Values(
        MoveCase{"past_an_empty_required_text",
                 NoName,
                 kEnter + kSpace,
                 false,
                 1,
                 5,
                 {"THIS FIELD IS REQUIRED"},
                 kName},
        MoveCase{"does_not_check_the_next_field", NoQuantity, kEnter, false, 2, 5, {}, kQuantity},
        MoveCase{"past_the_last_field_leaves_the_screen",
                 nullptr,
                 kEnter + kEnter + kEnter + kEnter,
                 true,
                 5,
                 6,
                 {}}),
    CaseName());

// These moves run neither the check nor the required rule, so a bad value may stay behind. Up goes
// from field 2 to 1, and from field 1 to 0, which ends the screen.
INSTANTIATE_TEST_SUITE_P(
    BackwardAndEsc, Moves,
    ::testing::Values(
        MoveCase{"up_over_a_failing_check", NoQuantity, kEnter + kUp, false, 1, 5, {}, kNameEnd},
        MoveCase{"up_past_an_empty_required_text", NoName, kUp, true, 0, 4, {}},
        MoveCase{
            "pgup_over_a_failing_check", NoQuantity, kEnter + kPgUp, true, PageBackMark, 4, {}},
        MoveCase{"esc_over_a_failing_check",
                 NoQuantity,
                 kEnter + kEsc,
                 true,
                 CancelMark,
                 CancelMark,
                 {}},
        MoveCase{
            "esc_over_an_empty_required_text", NoName, kEsc, true, CancelMark, CancelMark, {}}),
    CaseName());

// The empty script lets the cursor be read on the starting field, before a key could move it.
TEST_F(FormScreenTest, StartsOnTheLastFieldOnlyWhenEnteredBackwardAndSoDeclared) {
  struct {
    StartField start;
    Entry entry;
    Place cursor;
  } const cases[] = {
      {StartField::kFirst, Entry::kForward, kNameEnd},
      {StartField::kFirst, Entry::kBackward, kNameEnd},
      {StartField::kLastWhenEnteredBackward, Entry::kForward, kNameEnd},
      {StartField::kLastWhenEnteredBackward, Entry::kBackward, kNote},
  };
  for (const auto& c : cases) {
    FormScreen screen = OrderScreen(order);
    screen.start = c.start;
    EXPECT_FALSE(Run(screen, "", c.entry));
    EXPECT_EQ(console.Screen().Cursor(), c.cursor)
        << static_cast<int>(c.start) << static_cast<int>(c.entry);
  }
}

TEST_F(FormScreenTest, EdgesThatStayKeepTheScreen) {
  order.quantity = 0;
  FormScreen screen = OrderScreen(order);
  // With the default edge the first Up would end the screen, as in the Moves cases, and the rest
  // of the script would go unread.
  screen.back_edge = AtEdge::kStay;
  screen.page_forward_edge = AtEdge::kStay;
  // Up on the first field and page back stay on it; page forward over good fields goes to
  // the last one.
  EXPECT_FALSE(Run(screen, kUp + kPgUp + kEnter + kErase + "3" + kPgDn));
  EXPECT_EQ(FieldNo, 4);
  EXPECT_EQ(console.Screen().Cursor(), kNote);
  EXPECT_EQ(ScreenNo, 5);
  EXPECT_TRUE(error_line.empty());
}

TEST_F(FormScreenTest, ACheckOnEveryLeaveRefusesUpAndEscAndCanEmptyTheValue) {
  FormScreen screen = OrderScreen(order);
  FormField& note = screen.fields[3];
  note.editor = TextField(order.note, 20, [](const LineText& text) -> Refusal {
    if (text == "bad") return "NOT THAT NOTE";
    return {};
  });
  // Up and Esc otherwise skip the check; with this setting even Esc cannot get out while the note
  // is refused.
  note.check_when = CheckWhen::kLeavingAnyWay;
  // Emptying the note lets the second "bad" start from a blank field and the last Esc pass, since
  // an empty note is not refused.
  note.clear_when_refused = true;
  EXPECT_TRUE(Run(screen, "bad" + kUp + kSpace + "bad" + kEsc + kSpace + kEsc, Entry::kBackward));
  EXPECT_EQ(error_line, (std::vector<std::string>{"NOT THAT NOTE", "NOT THAT NOTE"}));
  EXPECT_EQ(order.note, "");
  EXPECT_EQ(FieldNo, CancelMark);
}

TEST_F(FormScreenTest, AnEmptyRefusalTextBeepsWithoutAMessage) {
  order.quantity = 0;
  FormScreen screen = OrderScreen(order);
  // An empty text and no text differ: the first still refuses the move. As no message then waits
  // for a key, the script below needs no space.
  screen.fields[1].editor = IntegerField(order.quantity, 4, [](const std::int16_t& quantity) {
    return quantity < 1 ? Refusal{""} : Refusal{};
  });
  EXPECT_FALSE(Run(screen, kEnter + kEnter));
  EXPECT_EQ(console.BeepCount(), 1);
  EXPECT_TRUE(error_line.empty());
  EXPECT_EQ(FieldNo, 2);
}

TEST_F(FormScreenTest, AfterEditRunsWhicheverKeyEndedTheField) {
  FormScreen screen = OrderScreen(order);
  int edits = 0;
  screen.fields[0].after_edit = [&edits] { ++edits; };
  // Field 1 is left by Enter, by Down and by Esc, which makes three; both Ups leave field 2, which
  // has no hook.
  EXPECT_TRUE(Run(screen, kEnter + kUp + kDown + kUp + kEsc));
  EXPECT_EQ(edits, 3);
}

TEST_F(FormScreenTest, AfterEditSeesTheValueTheCheckLeft) {
  FormScreen screen = OrderScreen(order);
  FormField& quantity = screen.fields[1];
  quantity.clear_when_refused = true;
  // This check is given no value and reads the order, so it relies on the editor having stored the
  // entry first.
  quantity.editor.check = [this]() -> Refusal {
    if (order.quantity > 99) return kQuantityText;
    return {};
  };
  std::vector<std::int16_t> seen;
  quantity.after_edit = [&] { seen.push_back(order.quantity); };
  // 500 is stored, refused and cleared to 0 before the hook runs, so the hook sees 0; the 7 typed
  // next passes and is seen as it is.
  EXPECT_FALSE(Run(screen, kEnter + kErase + "500" + kEnter + kSpace + "7" + kEnter));
  EXPECT_EQ(seen, (std::vector<std::int16_t>{0, 7}));
  EXPECT_EQ(error_line, std::vector<std::string>{kQuantityText});
}

TEST_F(FormScreenTest, PastTheLastFieldStartsOverWhenSoDeclared) {
  FormScreen screen = OrderScreen(order);
  screen.past_last = PastLast::kFirstField;
  // Backward entry starts on field 4, so a single Enter goes past the last field and lands on
  // field 1.
  EXPECT_FALSE(Run(screen, kEnter, Entry::kBackward));
  EXPECT_EQ(FieldNo, 1);
  EXPECT_EQ(console.Screen().Cursor(), kNameEnd);
  EXPECT_TRUE(Run(screen, kEsc));
  EXPECT_EQ(ScreenNo, CancelMark);
}

// A field type of its own, exactly as form_screen.h and the README show it.
// A six-digit account number, or none.
FieldExit EditAccount(LineText& digits, Place at) {
  // The entry edits digits in place, so the two lambdas below see the current length in
  // digits.size().
  FieldEntry entry{.text = digits, .capacity = 6, .width = 6, .at = at};
  // True means the key is dealt with, even if it only buzzed; false hands it to the loop's edit
  // keys, where a letter such as x ends in a buzz.
  const auto own_key = [&](const Key& key) {
    const char32_t c = key.Character();    // 0 for a key that is no character
    if (c < '0' || c > '9') return false;  // on to the edit keys
    if (digits.size() == 6) {
      Buzz();
    } else {
      InsertAtCursor(entry, static_cast<char>(c));
    }
    return true;
  };
  const auto may_leave = [&] {  // asked at a key of ExitCommands
    // An empty entry may leave here; whether the field may stay empty is decided by the form's
    // required rule, through is_empty.
    if (digits.empty() || digits.size() == 6) return true;
    ShowError("AN ACCOUNT NUMBER HAS SIX DIGITS");
    return false;
  };
  return RunFieldLoop(entry, own_key, may_leave);  // StepField on the way out
}

void ShowAccount(LineText& digits, Place at) {
  FieldEntry{.text = digits, .width = 6, .at = at}.Draw();
}

// The three closures hold a reference to digits, so that variable has to live as long as the
// field.
FieldEditor AccountField(LineText& digits) {
  return {.edit = [&digits](Place at) { return EditAccount(digits, at); },
          .show = [&digits](Place at) { ShowAccount(digits, at); },
          .is_empty = [&digits] { return digits.empty(); }};
}

TEST_F(FormScreenTest, AFieldTypeOfItsOwnTakesItsKeysAndRefusesWhatIsNotAValue) {
  LineText account;
  const FormScreen screen{.fields = {{.label = "Account:",
                                      .label_at = {2, 8},
                                      .at = {12, 8},
                                      .editor = AccountField(account),
                                      .required = true}}};
  // Enter on the empty field brings the required text, and Enter behind 12 the six-digit text. The
  // 12 is kept, 3456 fills the entry and the 7 buzzes; Backspace takes the 6 away and the 5 makes
  // 123455.
  EXPECT_TRUE(
      Run(screen, kEnter + kSpace + "12x" + kEnter + kSpace + "34567" + kBackspace + "5" + kEnter));
  EXPECT_EQ(account, "123455");
  EXPECT_EQ(error_line, (std::vector<std::string>{"THIS FIELD IS REQUIRED",
                                                  "AN ACCOUNT NUMBER HAS SIX DIGITS"}));
  EXPECT_EQ(console.BuzzCount(), 2);  // the letter and the seventh digit
  EXPECT_EQ(console.Text({12, 8}, 6), "123455");
  EXPECT_EQ(FieldNo, 2);
}

// An editor of its own that reads one key and returns the exit it makes, FieldNo left alone.
FieldExit OneKeyField(Place /*at*/) {
  for (;;) {
    const std::optional<Command> command = ReadKey().AsCommand();
    if (command) {
      if (const std::optional<FieldExit> exit = ExitOf(static_cast<std::uint8_t>(*command))) {
        return *exit;
      }
    }
  }
}

TEST_F(FormScreenTest, TheExitOfAnEditorThatLeavesFieldNoAloneStepsTheScreen) {
  int checks = 0;
  // Only edit is given: with no label, show or is_empty, the form has to do without them.
  const FormScreen screen{.fields = {{.editor = {.edit = OneKeyField}},
                                     {.editor = {.edit = OneKeyField, .check = [&]() -> Refusal {
                                                   if (checks++ == 0) return "NOT YET";
                                                   return {};
                                                 }}}}};
  // Field 2 refuses once going forward; Up runs no check; the second Enter there ends it.
  console.Type(kEnter + kEnter + kSpace + kUp + kEnter + kEnter);
  EXPECT_EQ(RunFormScreen(screen), ScreenExit::kForward);
  // One refusal and one pass; a check run on Up would make it 3.
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(error_line, std::vector<std::string>{"NOT YET"});
  EXPECT_EQ(FieldNo, 3);
  EXPECT_EQ(ScreenNo, 6);
}

struct ScreenEndCase {
  const char* name;
  std::string keys;
  ScreenExit exit;
  std::int16_t screen_no;
};

class ScreenEnds : public FormScreenTest, public ::testing::WithParamInterface<ScreenEndCase> {};

TEST_P(ScreenEnds, AreReturnedAsTheScreenNoStepsThem) {
  console.Type(GetParam().keys);
  EXPECT_EQ(RunFormScreen(OrderScreen(order)), GetParam().exit);
  EXPECT_EQ(ScreenNo, GetParam().screen_no);
}

INSTANTIATE_TEST_SUITE_P(Keys, ScreenEnds,
                         ::testing::Values(ScreenEndCase{"pgdn", kPgDn, ScreenExit::kForward, 6},
                                           ScreenEndCase{"pgup", kPgUp, ScreenExit::kBack, 4},
                                           ScreenEndCase{"up", kUp, ScreenExit::kBack, 4},
                                           ScreenEndCase{"esc", kEsc, ScreenExit::kCancel,
                                                         CancelMark}),
                         CaseName());

TEST_F(FormScreenTest, ASequenceReturnsHowItEnded) {
  Order second;
  const std::vector<FormScreen> screens{OrderScreen(order), OrderScreen(second)};
  console.Type(kPgDn + kPgDn);
  EXPECT_EQ(RunFormScreens(screens), ScreenExit::kForward);
  // PgUp on screen 2 returns to screen 1, and the PgUp there ends the sequence. Each call begins
  // at the first screen again, whatever ScreenNo the last one left.
  console.Type(kPgDn + kPgUp + kPgUp);
  EXPECT_EQ(RunFormScreens(screens), ScreenExit::kBack);
  console.Type(kPgDn + kEsc);
  EXPECT_EQ(RunFormScreens(screens), ScreenExit::kCancel);
}

TEST_F(FormScreenTest, AScreenThatDoesNotStepScreenNoLeavesIt) {
  FormScreen screen = OrderScreen(order);
  screen.steps_screen = false;
  EXPECT_TRUE(Run(screen, kEsc));
  EXPECT_EQ(FieldNo, CancelMark);
  EXPECT_EQ(ScreenNo, 5);
}

TEST_F(FormScreenTest, ASequenceEntersAScreenLeftBackwardFromTheNextOnItsLastField) {
  Order second;
  std::vector<FormScreen> screens{OrderScreen(order), OrderScreen(second)};
  for (FormScreen& screen : screens) screen.start = StartField::kLastWhenEnteredBackward;
  // Screen 1 left by page forward, screen 2 by Up on its first field: screen 1 again, on
  // its note field; Esc ends the sequence.
  console.Type(kPgDn + kUp + kEsc);
  int waits = 0;
  Place back_start;
  // The starting cursor has to be caught while the screen waits: wait 1 is on screen 1, wait 2 on
  // screen 2, and wait 3 on screen 1 again, before Esc is read.
  console.OnKeyWait([&] {
    if (++waits == 3) back_start = console.Screen().Cursor();
  });
  RunFormScreens(screens);
  EXPECT_EQ(back_start, kNote);
  EXPECT_EQ(ScreenNo, CancelMark);
  EXPECT_EQ(PrevScreenNo, 1);
}

TEST_F(FormScreenTest, ASequenceEndsPastItsLastScreen) {
  const std::vector<FormScreen> screens{OrderScreen(order)};
  console.Type(kPgDn);
  RunFormScreens(screens);
  // A sequence numbers its screens from 1, so leaving its one screen forward gives 2.
  EXPECT_EQ(ScreenNo, 2);
}

}  // namespace
}  // namespace dataentry
