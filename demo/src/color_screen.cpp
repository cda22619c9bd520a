#include "demo/color_screen.h"

#include <array>
#include <cstdint>

#include "dataentry/console/colors.h"
#include "dataentry/console/console.h"
#include "dataentry/console/error_line.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"
#include "dataentry/fields/integer_field.h"
#include "dataentry/fields/yes_no.h"
#include "demo/config_save.h"
#include "demo/screen_text.h"

namespace demo {

using namespace dataentry;

namespace {

constexpr std::array<ScreenText, 17> kTexts{{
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
    {{28, 20}, "Background color (0-7):", TextMode::kNormal},
    {{28, 21}, "Text color (0-15):", TextMode::kNormal},
}};

constexpr std::int16_t kBackField = 1;
constexpr std::int16_t kForeField = 2;
constexpr std::int16_t kConfirmField = 3;
constexpr std::int16_t kConfirmed = 4;

// The two colour fields, behind their labels.
struct ColorField {
  std::int16_t* color;
  std::uint8_t width;
  Place at;
};

constexpr std::array<ColorField, 2> kColorFields{{
    {&BackColor, 1, {52, 20}},
    {&ForeColor, 2, {51, 21}},
}};

// The question on the error row, and its answer.
constexpr ScreenText kQuestion{{28, 23}, "Is this OK? (Y/N)"};
constexpr Place kAnswer{50, 23};

// The new pair takes effect before the answer; only a forward answer ends the question.
void Confirm() {
  ApplyColors();
  DrawColorScreen();
  WriteScreenText(kQuestion);
  YesNoValue answer = 0;
  EditYesNo(answer, kAnswer.col, kAnswer.row);
  if (FieldNo != CancelMark && FieldNo > kConfirmField) {
    FieldNo = IsAnswered(answer) && answer != 0 ? kConfirmed : kBackField;
  }
  ClearToEol(kQuestion.at.col, kQuestion.at.row);
}

void RunField(std::int16_t field_no) {
  if (field_no == kConfirmField) {
    Confirm();
  } else if (field_no >= kBackField && field_no <= kForeField) {
    const ColorField& field = kColorFields[field_no - kBackField];
    EditInteger(*field.color, field.width, field.at.col, field.at.row);
  }
}

// Where the loop goes after a field: back into a field with a wrong colour (with a
// beep), or folded onto the fields and the confirmation.
void CheckField() {
  if (FieldNo == CancelMark) return;
  if (FieldNo < 1) {
    FieldNo = kBackField;
  } else if (BackColor < 0 || BackColor > 7) {
    Beep();
    FieldNo = kBackField;
  } else if ((ForeColor < 0 || ForeColor > 15) && FieldNo > kForeField) {
    Beep();
    FieldNo = kForeField;
  } else if (FieldNo > kConfirmed) {
    FieldNo = kConfirmField;
  }
}

}  // namespace

void DrawColorScreen() {
  ClearScreen();
  WriteScreenTexts(kTexts);
  for (const ColorField& field : kColorFields) {
    WriteIntAt(*field.color, field.width, field.at.col, field.at.row);
  }
}

void ColorScreen() {
  DrawColorScreen();
  if (MonoScreen) {
    ShowError("YOU CANNOT CHANGE COLORS ON A MONOCHROME MONITOR");
    return;
  }
  const std::int16_t entry_back = BackColor;
  const std::int16_t entry_fore = ForeColor;
  FieldNo = kBackField;
  do {
    RunField(FieldNo);
    CheckField();
  } while (FieldNo <= kConfirmField);
  if (FieldNo == CancelMark) {
    BackColor = entry_back;
    ForeColor = entry_fore;
    ApplyColors();
  } else if (BackColor != entry_back || ForeColor != entry_fore) {
    SaveConfig();
  }
  FieldNo = 1;
}

}  // namespace demo
