#pragma once
// A data-entry screen declared as a table of fields, run by one loop.
//
// Each row of the table names a field's place, its label, its editor bound to the caller's
// value and, if the value has rules, its check and whether an entry is required:
//
//   LineText name;
//   std::int16_t age = 0;
//   const FormScreen screen{.fields = {
//       {.label = "Name:", .label_at = {10, 5}, .at = {26, 5},
//        .editor = TextField(name, 30), .required = true},
//       {.label = "Age:", .label_at = {10, 7}, .at = {26, 7},
//        .editor = IntegerField(age, 3, [](std::int16_t years) -> Refusal {
//          if (years > 130) return "THE AGE MUST BE 0 TO 130";
//          return {};
//        })},
//   }};
//   if (RunFormScreen(screen) != ScreenExit::kCancel) Save(name, age);
//
// The loop runs the editor of the field whose number is FieldNo; each editor returns how
// its field was left, and steps FieldNo and the marks by StepField as it does anywhere, so
// a screen declared here and one written as a loop over the editors behave alike and may
// share a sequence.
//
// A field's check (and "required") runs whenever the field is left forward: Enter, Down
// and the other next-field keys, and the page-forward keys (PgDn, Ctrl-C, F8). Page forward
// then runs the checks and "required" of every later field of the screen too. The first
// field that refuses its value gets the cursor, with the check's text on the error line
// (ShowError). Leaving backward (Up, PgUp and their keys) and Esc run no check.
//
// A field of a kind of its own is a FieldEditor with its own edit function: usually a
// RunFieldLoop (edit_core.h) with an own-key hook for the keys of the kind and a may-leave
// hook that refuses an entry which is not yet a value. A six-digit account number:
//
//   FieldExit EditAccount(LineText& digits, Place at) {
//     FieldEntry entry{.text = digits, .capacity = 6, .width = 6, .at = at};
//     const auto own_key = [&](const Key& key) {
//       const char32_t c = key.Character();  // 0 for a key that is no character
//       if (c < '0' || c > '9') return false;  // on to the edit keys
//       if (digits.size() == 6) {
//         Buzz();
//       } else {
//         InsertAtCursor(entry, static_cast<char>(c));
//       }
//       return true;
//     };
//     const auto may_leave = [&] {  // asked at a key of ExitCommands
//       if (digits.empty() || digits.size() == 6) return true;
//       ShowError("AN ACCOUNT NUMBER HAS SIX DIGITS");
//       return false;
//     };
//     return RunFieldLoop(entry, own_key, may_leave);  // StepField on the way out
//   }
//
//   void ShowAccount(LineText& digits, Place at) {
//     FieldEntry{.text = digits, .width = 6, .at = at}.Draw();
//   }
//
//   FieldEditor AccountField(LineText& digits) {
//     return {.edit = [&digits](Place at) { return EditAccount(digits, at); },
//             .show = [&digits](Place at) { ShowAccount(digits, at); },
//             .is_empty = [&digits] { return digits.empty(); }};
//   }
//
// may_leave refuses an entry that is not yet a value whichever key leaves; a check, by
// contrast, judges a value and runs only as the table says.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dataentry/console/error_line.h"
#include "dataentry/console/key.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"
#include "dataentry/fields/string_field.h"
#include "dataentry/fields/yes_no.h"
#include "dataentry/text/line_text.h"

namespace dataentry {

// What a check makes of a value: nothing when it takes the value, else the text for the
// error line. An empty text refuses with the beep alone, no message.
using Refusal = std::optional<std::string>;
template <typename Value>
using Check = std::function<Refusal(const Value&)>;

// The check bound to the caller's value, for a FieldEditor; none for no check.
template <typename Value>
std::function<Refusal()> BindCheck(const Value& value, Check<Value> check) {
  if (!check) return {};
  return [&value, check = std::move(check)] { return check(value); };
}

// The check bound to a value that may be absent: it sees a present value only, and takes
// no value ("required" is the screen's business).
template <typename Value>
std::function<Refusal()> BindCheck(const std::optional<Value>& value, Check<Value> check) {
  if (!check) return {};
  return [&value, check = std::move(check)]() -> Refusal {
    if (!value) return {};
    return check(*value);
  };
}

// "required" refuses an empty field with this text.
inline constexpr std::string_view kRequiredText = "THIS FIELD IS REQUIRED";

// A field's editor bound to the caller's value, which must outlive it. Only edit is
// needed; a missing show draws nothing, a missing check takes every value, a missing
// is_empty is never empty and a missing clear leaves the value alone.
struct FieldEditor {
  // Edits the value with the field's first column at the place and returns how the field
  // was left. The library's editors step FieldNo by the key that ends the field
  // (StepField); an edit that leaves FieldNo at its field has it stepped by the exit, and one
  // that sets FieldNo to another field sends the screen there.
  std::function<FieldExit(Place)> edit = {};
  // Writes the value at the place, as the screen shows it before the field is edited.
  std::function<void(Place)> show = {};
  std::function<Refusal()> check = {};
  // Whether the field counts as not filled in, for "required".
  std::function<bool()> is_empty = {};
  // Empties the value, for a field whose refused value is not kept.
  std::function<void()> clear = {};
  // The columns and rows the field takes from its place, where the screen draws it as not
  // applicable; 0 columns for a field drawn as nothing.
  std::uint8_t columns = 0;
  std::uint8_t rows = 1;
};

// The editors of the library bound to a value, each with an optional check. Empty is a text
// of nothing but spaces (IsBlank), 0 for a number (its entry starts empty and an empty entry
// stores 0) and Unanswered for a yes/no answer. A text shows as it stands, a number as
// WriteIntAt or WriteRealAt writes it (width "#" for an integer too long for its field or a
// real that is not finite), an answer as WriteYesNoAt. A text field takes every printable
// character of Unicode (EditText) unless it is kept to ASCII, as EditString is.
FieldEditor TextField(LineText& text, std::uint8_t width, Check<LineText> check = {},
                      TextCharacters characters = TextCharacters::kUnicode);
FieldEditor IntegerField(std::int16_t& value, std::uint8_t width, Check<std::int16_t> check = {});
FieldEditor RealField(double& value, std::uint8_t width, std::uint8_t decimals,
                      Check<double> check = {});
FieldEditor YesNoField(YesNoValue& value, Check<YesNoValue> check = {});

// The numbers an integer field of 32 or 64 bits takes, min and max included.
template <typename Int>
struct IntegerRange {
  Int min = std::numeric_limits<Int>::min();
  Int max = std::numeric_limits<Int>::max();
};

// Integer fields of 32 and 64 bits, width 1 to 20 columns. They edit as the 16-bit
// EditInteger does, but a digit is taken out again with a buzz only when the entry's number
// would leave the type. A value outside the range is refused, ahead of the check, with
// "ENTER A NUMBER FROM <min> TO <max>". 0 is empty (and so is refused by the range when it
// lies outside it); a value whose form is longer than width is kept unless edited, shown as
// width "#".
FieldEditor IntegerField(std::int32_t& value, std::uint8_t width,
                         IntegerRange<std::int32_t> range = {}, Check<std::int32_t> check = {});
FieldEditor IntegerField(std::int64_t& value, std::uint8_t width,
                         IntegerRange<std::int64_t> range = {}, Check<std::int64_t> check = {});
// Number fields whose empty entry is no value, so that empty and 0 differ: an empty entry
// (for a real also ".", "-" and "-.", for an integer "-") stores std::nullopt and any number
// typed, 0 too, stores it. Empty is no value, clear resets to none, the range and the check
// see a present value only, and no value shows as width blanks.
FieldEditor IntegerField(std::optional<std::int32_t>& value, std::uint8_t width,
                         IntegerRange<std::int32_t> range = {}, Check<std::int32_t> check = {});
FieldEditor IntegerField(std::optional<std::int64_t>& value, std::uint8_t width,
                         IntegerRange<std::int64_t> range = {}, Check<std::int64_t> check = {});
FieldEditor RealField(std::optional<double>& value, std::uint8_t width, std::uint8_t decimals,
                      Check<double> check = {});
// The last field of a screen that ends at the space bar: PromptSpaceOrUp, with no value;
// with a text, that text is the prompt.
FieldEditor SpaceOrUpPrompt();
FieldEditor SpaceOrUpPrompt(std::string_view text);
// The last field of a screen that ends at a question ("SAVE THIS VISIT? (Y/N)"): Y or N
// sets the answer to 1 or 0 and ends the screen forward (PromptYesNoOrUp); Up goes back and
// Esc cancels as at the space-bar prompt. The text must outlive the screen.
FieldEditor YesNoPrompt(std::string_view text, YesNoValue& answer);

// When a field's check runs: when the field is left forward (and passed by page forward),
// or whichever way it is left, Esc too, so that no key takes the user off a wrong value.
enum class CheckWhen : std::uint8_t { kLeavingForward, kLeavingAnyWay };

struct FormField {
  // Written at label_at when the screen is drawn (the text must outlive the screen); empty
  // for none.
  std::string_view label = {};
  Place label_at = {};
  Place at = {};  // the field's first column
  FieldEditor editor = {};
  bool required = false;  // an empty field is refused with kRequiredText
  CheckWhen check_when = CheckWhen::kLeavingForward;
  bool clear_when_refused = false;  // a refused value is emptied before the field runs again
  // Runs after every edit of the field, whichever key ended it, once its check has taken
  // or refused (and perhaps emptied) the value: a total or other computed items written
  // again, say.
  std::function<void()> after_edit = {};
  // Whether the field applies, as a function of the screen's values (an insurance number
  // only while the patient is insured); none: always. A field that does not apply is passed
  // over both ways, by page forward too, is not checked (nor "required"), and is drawn as
  // not applicable: "-" over its columns on its first row, its other rows blank. The screen
  // asks again after every edit and draws each field whose answer changed.
  std::function<bool()> applies = {};
  // Shown centred on the screen's help row while the field has the cursor; empty for none.
  // The text must outlive the screen.
  std::string_view help = {};
};

// Where a screen starts: on its first field, or on its last one when it is entered
// backward (from the screen after it).
enum class StartField : std::uint8_t { kFirst, kLastWhenEnteredBackward };
// What the keys that run off an edge of the screen do: Up on the first field and page back
// (back_edge), page forward (page_forward_edge). kLeave ends the screen; kStay keeps it,
// on the first field or, after page forward, on the last one.
enum class AtEdge : std::uint8_t { kLeave, kStay };
// What going forward past the last field (Enter, Down, a prompt's space bar) does: end the
// screen, or start over on the first field, for a screen that only Esc ends.
enum class PastLast : std::uint8_t { kLeave, kFirstField };
// How the screen is entered: from the screen before it (or none), or backward from the
// screen after it.
enum class Entry : std::uint8_t { kForward, kBackward };

struct FormScreen {
  std::vector<FormField> fields = {};  // field k is fields[k - 1]
  // Draws the rest of the screen (as a rule it clears it and writes the heading and the
  // fixed texts) before the labels and the values are written.
  std::function<void()> draw = {};
  StartField start = StartField::kFirst;
  AtEdge back_edge = AtEdge::kLeave;
  AtEdge page_forward_edge = AtEdge::kLeave;
  PastLast past_last = PastLast::kLeave;
  // A screen of a sequence ends with StepScreen, so that ScreenNo says where to go next.
  bool steps_screen = true;
  // The row where the fields' help is shown (cleared for a field without help); 0: none.
  std::uint8_t help_row = 0;
  // How a refusal waits (see ShowError): for the space bar, or only for the next key, which
  // clears the message and is then handled as usual. Refusals inside the fields (a
  // conversion error, say) wait the same way while the screen runs.
  ErrorWait errors = ErrorWait::kSpaceBar;
};

// Draws the screen: its draw function, then every label and every field's value.
void DrawFormScreen(const FormScreen& screen);
// Draws the screen, then runs its fields by FieldNo from its start field until FieldNo
// leaves 1..count (back past the first field, forward past the last, a page mark or Esc,
// where the screen's edges let it), then StepScreen if the screen steps it. A field left
// forward (LeavesForward of its exit) runs its check; page forward runs the later fields'
// checks too, and the first field that refuses gets FieldNo and the cursor, its text on
// the error line. Returns how the screen ended (ScreenExitOf FieldNo): forward, back or
// cancelled.
ScreenExit RunFormScreen(const FormScreen& screen, Entry entry = Entry::kForward);
// Runs the screens as one sequence from ScreenNo 1: screen k while ScreenNo is k, entered
// backward when the screen after it was left backward. Returns how the sequence ended when
// ScreenNo leaves 1..count: back past the first screen (ScreenNo 0), forward past the last
// (count + 1), or cancelled (CancelMark).
ScreenExit RunFormScreens(std::span<const FormScreen> screens);

}  // namespace dataentry
