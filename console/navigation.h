#pragma once
// The navigation numbers by which screens loop over their fields and sequences
// over their screens.
#include <cstdint>

namespace ui {

constexpr std::int16_t PageForwardMark = 999;
constexpr std::int16_t PageBackMark = -999;
constexpr std::int16_t CancelMark = 32767;

extern std::int16_t FieldNo;
extern std::int16_t ScreenNo;
extern std::int16_t PrevFieldNo;
extern std::int16_t PrevScreenNo;

// Applies the code that left a field to FieldNo (copying it to PrevFieldNo first).
void StepField(std::uint16_t code);
// Applies the way the screen ended (read from FieldNo) to ScreenNo.
void StepScreen();

}  // namespace ui
