#include "dataentry/fields/form_screen.h"

#include <cstdint>

#include "dataentry/console/error_line.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"

namespace dataentry {

namespace {

Refusal RefusalOf(const FormField& field) {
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
    if (Refused(screen.fields[static_cast<std::size_t>(k - 1)], k)) return;
  }
}

// Whether field_no, back past the first field or forward past the last, is field 1 again.
bool StaysAtEdge(const FormScreen& screen, std::int16_t field_no, std::int16_t count) {
  if (field_no < 1) return screen.back_edge == AtEdge::kStay;
  return field_no == count + 1 && screen.past_last == PastLast::kFirstField;
}

}  // namespace

void DrawFormScreen(const FormScreen& screen) {
  if (screen.draw) screen.draw();
  for (const FormField& field : screen.fields) {
    if (!field.label.empty()) {
      WriteAt(field.label, field.label_at);
    }
    if (field.editor.show) field.editor.show(field.at);
  }
}

ScreenExit RunFormScreen(const FormScreen& screen, Entry entry) {
  DrawFormScreen(screen);
  const auto count = static_cast<std::int16_t>(screen.fields.size());
  const bool from_last =
      entry == Entry::kBackward && screen.start == StartField::kLastWhenEnteredBackward;
  FieldNo = from_last ? count : std::int16_t{1};
  while (FieldNo >= 1 && FieldNo <= count) {
    const std::int16_t field_no = FieldNo;
    const FormField& field = screen.fields[static_cast<std::size_t>(field_no - 1)];
    const FieldExit exit = field.editor.edit(field.at);
    // An editor that did not step FieldNo itself has it stepped by its exit.
    if (FieldNo == field_no) StepField(exit);
    const bool checked = LeavesForward(exit) || field.check_when == CheckWhen::kLeavingAnyWay;
    const bool refused = checked && Refused(field, field_no);
    if (field.after_edit) field.after_edit();
    if (refused) continue;
    if (exit == FieldExit::kPageForward) {
      CheckLaterFields(screen, field_no);
      if (FieldNo == PageForwardMark && screen.page_forward_edge == AtEdge::kStay) {
        FieldNo = count;
      }
    } else if (StaysAtEdge(screen, FieldNo, count)) {
      FieldNo = 1;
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
