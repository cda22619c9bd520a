/*
 * Lets the user pick the background and text colours by number, shows the pair on the screen
 * itself and has it saved once confirmed. The two number fields edit the globals BackColor and
 * ForeColor directly, so ColorScreen notes both on entry and puts them back after Esc. The form's
 * third field is Confirm, which applies the pair, redraws the screen in it and steers the form
 * through FieldNo: back to the first field or past the end.
 */
#include "demo/color_screen.h"

#include <array>
#include <cstdint>
#include <string>

#include "dataentry/console/colors.h"
#include "dataentry/console/console.h"
#include "dataentry/console/error_line.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/fields/form_screen.h"
#include "dataentry/fields/yes_no.h"
#include "demo/config_save.h"
#include "demo/screen_text.h"

namespace demo {

using namespace dataentry;

namespace {

constexpr std::array<ScreenText, 15> kTexts{{
    {{34, 1}, "CHANGE COLORS", TextMode::kNormal},
    {{22, 3}, "Please enter your choice of colors or", TextMode::kNormal},
    {{22, 4}, "press ESC to cancel.", TextMode::kNormal},
    {{22, 6}, "DARK COLORS       BRIGHT COLORS", TextMode::kNormal},
    {{22, 7}, "--------------    -------------------", TextMode::kNormal},
    {{22, 8}, "0 - Black         8  - Dark Grey", TextMode::kNormal},
    {{22, 9}, "1 - Blue          9  - Bright Blue", TextMode::kNormal},
    {{22, 10}, "2 - Green         10 - Bright Green", TextMode::kNormal},
    {{22, 11}, "3 - Cyan          11 - Bright Cyan", TextMode::kNormal},
    {{22, 12}, "4 - Red           12 - Bright Red", TextMode::kNormal},
    {{22, 13}, "5 - Magenta       13 - Bright Magenta", TextMode::kNormal},
    {{22, 14}, "6 - Brown         14 - Yellow", TextMode::kNormal},
    {{22, 15}, "7 - Light Grey    15 - White", TextMode::kNormal},
    {{22, 17}, "This is reverse video", TextMode::kReverse},
    {{22, 18}, "This is emphasized", TextMode::kEmphasis},
}};

// Field numbers count from 1, so 4 lies one past the three fields of ColorForm; a field added
// there moves it.
constexpr std::int16_t kBackField = 1;
constexpr std::int16_t kConfirmed = 4;

// The question on the error row, and its answer.
constexpr ScreenText kQuestion{{28, 23}, "Is this OK? (Y/N)"};
constexpr Place kAnswer{50, 23};

// The new pair takes effect before the answer; only a forward answer ends the question.
FieldExit Confirm(Place answer_at) {
  // ApplyColors comes first so that the redraw shows the new pair, and the question follows the
  // redraw, which clears the screen.
  ApplyColors();
  DrawColorScreen();
  WriteScreenText(kQuestion);
  YesNoValue answer = 0;
  FieldExit exit = EditYesNo(answer, answer_at);
  if (LeavesForward(exit)) {
    // An unanswered question counts as no: FieldNo goes back to 1, the background, while Y gives
    // 4.
    const bool yes = IsAnswered(answer) && answer != 0;
    FieldNo = yes ? kConfirmed : kBackField;
    exit = yes ? FieldExit::kNext : FieldExit::kPrevious;
  }
  ClearToEol(kQuestion.at);
  return exit;
}

// A colour outside 0..last is refused with a beep alone.
Check<std::int16_t> ColorUpTo(std::int16_t last) {
  // The limit is captured by value, since the check outlives this call. With 7, the values 0 and 7
  // pass while -1 and 8 are refused.
  return [last](const std::int16_t& color) -> Refusal {
    if (color >= 0 && color <= last) return {};
    return std::string();
  };
}

// Up and PgUp stay on the background, page forward after the checks ends on the
// confirmation, and only Y there or Esc ends the screen.
FormScreen ColorForm() {
  return {.fields = {{.label = "Background color (0-7):",
                      .label_at = {28, 20},
                      .at = {52, 20},
                      .editor = IntegerField(BackColor, 1, ColorUpTo(7))},
                     {.label = "Text color (0-15):",
                      .label_at = {28, 21},
                      .at = {51, 21},
                      .editor = IntegerField(ForeColor, 2, ColorUpTo(15))},
                     {.at = kAnswer, .editor = {.edit = Confirm}}},
          .draw =
              [] {
                ClearScreen();
                WriteScreenTexts(kTexts);
              },
          .back_edge = AtEdge::kStay,
          .page_forward_edge = AtEdge::kStay,
          .steps_screen = false};
}

}  // namespace

void DrawColorScreen() { DrawFormScreen(ColorForm()); }

void ColorScreen() {
  if (MonoScreen) {
    DrawColorScreen();
    ShowError("YOU CANNOT CHANGE COLORS ON A MONOCHROME MONITOR");
    return;
  }
  const std::int16_t entry_back = BackColor;
  const std::int16_t entry_fore = ForeColor;
  RunFormScreen(ColorForm());
  // Tested before FieldNo is set to 1 below, which would hide the Esc. ApplyColors is needed again
  // because Confirm may already have put the new pair into effect.
  if (FieldNo == CancelMark) {
    BackColor = entry_back;
    ForeColor = entry_fore;
    ApplyColors();
  } else if (BackColor != entry_back || ForeColor != entry_fore) {
    // Confirm has applied the pair already; one confirmed unchanged causes no write.
    SaveConfig();
  }
  FieldNo = 1;
}

}  // namespace demo
