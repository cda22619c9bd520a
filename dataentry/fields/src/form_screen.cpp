#include "dataentry/fields/form_screen.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "dataentry/console/error_line.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"
#include "dataentry/text/line_text.h"

namespace dataentry {

namespace {

bool Applies(const FormField& field) { return !field.applies || field.applies(); }

const FormField& FieldOf(const FormScreen& screen, std::int16_t field_no) {
  return screen.fields[static_cast<std::size_t>(field_no - 1)];
}

Refusal RefusalOf(const FormField& field) {
  if (!Applies(field)) return {};
  if (field.required && field.editor.is_empty && field.editor.is_empty()) {
    return std::string(kRequiredText);
  }
  if (field.editor.check) return field.editor.check();
  return {};
}

// Checks field field_no. A refused value is reported (a beep alone for an empty text),
// emptied if the field says so, and the field gets FieldNo.
bool Refused(const FormField& field, std::int16_t field_no) {
  const Refusal refusal = RefusalOf(field);
  if (!refusal) return false;
  if (refusal->empty()) {
    Beep();
  } else {
    ShowError(*refusal);
  }
  if (field.clear_when_refused && field.editor.clear) field.editor.clear();
  FieldNo = field_no;
  return true;
}

// Page forward from field from_no: the first later field that refuses its value gets
// FieldNo; with none, FieldNo keeps PageForwardMark.
void CheckLaterFields(const FormScreen& screen, std::int16_t from_no) {
  const auto count = static_cast<std::int16_t>(screen.fields.size());
  for (auto k = static_cast<std::int16_t>(from_no + 1); k <= count; ++k) {
    if (Refused(FieldOf(screen, k), k)) return;
  }
}

// Whether field_no, back past the first field or forward past the last, is field 1 again.
bool StaysAtEdge(const FormScreen& screen, std::int16_t field_no, std::int16_t count) {
  if (field_no < 1) return screen.back_edge == AtEdge::kStay;
  return field_no == count + 1 && screen.past_last == PastLast::kFirstField;
}

// Puts FieldNo, which has just left field `from` (0 on entering the screen forward, count + 1
// backward), on a field that applies, passing over those that do not in the direction it
// went, or leaves it off the screen's fields where the screen ends. A screen on which no field
// applies ends forward.
void Settle(const FormScreen& screen, std::int16_t from) {
  const auto count = static_cast<std::int16_t>(screen.fields.size());
  if (std::none_of(screen.fields.begin(), screen.fields.end(), Applies)) {
    if (FieldNo >= 1 && FieldNo <= count) FieldNo = static_cast<std::int16_t>(count + 1);
    return;
  }
  std::int16_t step = FieldNo < from ? -1 : 1;
  for (;;) {
    if (StaysAtEdge(screen, FieldNo, count)) {
      FieldNo = 1;
      step = 1;
    }
    if (FieldNo < 1 || FieldNo > count || Applies(FieldOf(screen, FieldNo))) return;
    FieldNo = static_cast<std::int16_t>(FieldNo + step);
  }
}

// Fills the field's columns: its first row with `first`, the others with blanks.
void FillField(const FieldEditor& editor, Place at, char first) {
  if (editor.columns == 0) return;
  for (int row = 0; row < editor.rows; ++row) {
    WriteAt(RepeatChar(row == 0 ? first : ' ', editor.columns), Place{at.col, at.row + row});
  }
}

void DrawField(const FormField& field, bool applies) {
  if (!applies) {
    FillField(field.editor, field.at, '-');
  } else if (field.editor.show) {
    field.editor.show(field.at);
  }
}

// What the screen shows of its fields' conditions and help while it runs.
class ScreenState {
 public:
  explicit ScreenState(const FormScreen& screen) : screen_(screen) {
    applies_.reserve(screen.fields.size());
    for (const FormField& field : screen.fields) applies_.push_back(Applies(field));
  }

  // Draws again each field whose condition has changed since it was drawn.
  void RedrawChangedConditions() {
    for (std::size_t k = 0; k < screen_.fields.size(); ++k) {
      const FormField& field = screen_.fields[k];
      if (!field.applies) continue;
      const bool applies = Applies(field);
      if (applies == applies_[k]) continue;
      applies_[k] = applies;
      if (applies) FillField(field.editor, field.at, ' ');  // the dashes go
      DrawField(field, applies);
    }
  }

  // Shows the help of the field that gets the cursor, where it differs from what stands.
  void ShowHelp(const FormField& field) {
    if (screen_.help_row == 0 || (help_shown_ && field.help == help_)) return;
    ClearToEol(1, screen_.help_row);
    if (!field.help.empty()) WriteCentredAt(field.help, screen_.help_row);
    help_ = field.help;
    help_shown_ = true;
  }

 private:
  const FormScreen& screen_;
  std::vector<bool> applies_;
  std::string_view help_;
  bool help_shown_ = false;
};

}  // namespace

void DrawFormScreen(const FormScreen& screen) {
  if (screen.draw) screen.draw();
  for (const FormField& field : screen.fields) {
    if (!field.label.empty()) {
      WriteAt(field.label, field.label_at);
    }
    DrawField(field, Applies(field));
  }
}

ScreenExit RunFormScreen(const FormScreen& screen, Entry entry) {
  const ErrorWaitScope errors(screen.errors);
  DrawFormScreen(screen);
  ScreenState state(screen);
  const auto count = static_cast<std::int16_t>(screen.fields.size());
  const bool from_last =
      entry == Entry::kBackward && screen.start == StartField::kLastWhenEnteredBackward;
  FieldNo = from_last ? count : std::int16_t{1};
  Settle(screen, from_last ? static_cast<std::int16_t>(count + 1) : std::int16_t{0});
  while (FieldNo >= 1 && FieldNo <= count) {
    const std::int16_t field_no = FieldNo;
    const FormField& field = FieldOf(screen, field_no);
    state.ShowHelp(field);
    const FieldExit exit = field.editor.edit(field.at);
    // An editor that did not step FieldNo itself has it stepped by its exit.
    if (FieldNo == field_no) StepField(exit);
    const bool checked = LeavesForward(exit) || field.check_when == CheckWhen::kLeavingAnyWay;
    const bool refused = checked && Refused(field, field_no);
    if (field.after_edit) field.after_edit();
    state.RedrawChangedConditions();
    if (refused) continue;
    if (exit == FieldExit::kPageForward) {
      CheckLaterFields(screen, field_no);
      if (FieldNo == PageForwardMark && screen.page_forward_edge == AtEdge::kStay) {
        FieldNo = count;
        Settle(screen, static_cast<std::int16_t>(count + 1));
      }
    } else {
      Settle(screen, field_no);
    }
  }
  if (screen.steps_screen) StepScreen();
  return ScreenExitOf(FieldNo);
}

ScreenExit RunFormScreens(std::span<const FormScreen> screens) {
  const auto count = static_cast<std::int16_t>(screens.size());
  ScreenNo = 1;
  Entry entry = Entry::kForward;
  while (ScreenNo >= 1 && ScreenNo <= count) {
    const std::int16_t screen_no = ScreenNo;
    RunFormScreen(screens[static_cast<std::size_t>(screen_no - 1)], entry);
    entry = ScreenNo < screen_no ? Entry::kBackward : Entry::kForward;
  }
  if (ScreenNo == CancelMark) return ScreenExit::kCancel;
  return ScreenNo < 1 ? ScreenExit::kBack : ScreenExit::kForward;
}

}  // namespace dataentry
