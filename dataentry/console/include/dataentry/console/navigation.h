#pragma once
// The navigation numbers by which screens loop over their fields and sequences over their
// screens. A field editor ends by passing its exit key to StepField; a screen runs the
// field whose number is FieldNo until it leaves 1..count, then calls StepScreen.
#include <cstdint>

namespace dataentry {

// Values of FieldNo that are no field number: page forward, page back and Esc.
constexpr std::int16_t PageForwardMark = 999;
constexpr std::int16_t PageBackMark = -999;
constexpr std::int16_t CancelMark = 32767;  // also ScreenNo after a cancelled screen

extern std::int16_t FieldNo;       // the field (or prompt) of the screen that runs next, from 1
extern std::int16_t ScreenNo;      // the screen of a sequence that runs next, from 1
extern std::int16_t PrevFieldNo;   // FieldNo before the last StepField (or PromptSpace)
extern std::int16_t PrevScreenNo;  // ScreenNo before the last StepScreen

// Copies FieldNo to PrevFieldNo, then steps it by the code that left a field:
// CmdEnter, CmdFieldForward (Enter, Down, Ctrl-X, F4, Ctrl-J) +1; CmdFieldBack (Up, Ctrl-E,
// F3, Ctrl-K) -1; CmdPageForward (PgDn, Ctrl-C, F8) PageForwardMark; CmdPageBack (PgUp,
// Ctrl-R, F7) PageBackMark; CmdCancel (Esc) CancelMark; any other code leaves it as it is.
void StepField(std::uint16_t code);
// Copies ScreenNo to PrevScreenNo, then steps it by the way the screen ended, read from
// FieldNo: below 1 (back past the first field, or PageBackMark) -1; CancelMark gives
// CancelMark; anything else (past the last field, or PageForwardMark) +1.
void StepScreen();

}  // namespace dataentry
