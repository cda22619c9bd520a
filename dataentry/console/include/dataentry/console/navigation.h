#pragma once
// The navigation numbers by which screens loop over their fields and sequences over their
// screens. A field editor ends by passing its exit key to StepField; a screen runs the
// field whose number is FieldNo until it leaves 1..count, then calls StepScreen.
#include <cstdint>
#include <optional>

#include "dataentry/console/key.h"

namespace dataentry {

// How a field was left: on to the next field or back to the previous one, a screen on or
// back, or the entry cancelled (Esc).
enum class FieldExit : std::uint8_t { kNext, kPrevious, kPageForward, kPageBack, kCancel };

// How a screen, or a sequence of screens, ended: forward past its last field (or screen) or
// by page forward, back before its first or by page back, or cancelled.
enum class ScreenExit : std::uint8_t { kForward, kBack, kCancel };

// Values of FieldNo that are no field number: page forward, page back and Esc.
constexpr std::int16_t PageForwardMark = 999;
constexpr std::int16_t PageBackMark = -999;
constexpr std::int16_t CancelMark = 32767;  // also ScreenNo after a cancelled screen

extern std::int16_t FieldNo;       // the field (or prompt) of the screen that runs next, from 1
extern std::int16_t ScreenNo;      // the screen of a sequence that runs next, from 1
extern std::int16_t PrevFieldNo;   // FieldNo before the last StepField (or PromptSpace)
extern std::int16_t PrevScreenNo;  // ScreenNo before the last StepScreen

// The exit that the code of a command leaving a field makes: CmdEnter, CmdFieldForward
// (Enter, Down, Ctrl-X, F4, Ctrl-J) next; CmdFieldBack (Up, Ctrl-E, F3, Ctrl-K) previous;
// CmdPageForward (PgDn, Ctrl-C, F8) page forward; CmdPageBack (PgUp, Ctrl-R, F7) page back;
// CmdCancel (Esc) cancel. Nothing for any other code.
std::optional<FieldExit> ExitOf(std::uint16_t code);
std::optional<FieldExit> ExitOf(Command command);
// Whether a field left so is left forward (next, page forward): the ways that run its check
// and that an unanswered yes/no field refuses.
constexpr bool LeavesForward(FieldExit exit) {
  return exit == FieldExit::kNext || exit == FieldExit::kPageForward;
}

// Copies FieldNo to PrevFieldNo, then steps it by the code that left a field (ExitOf): next
// +1, previous -1, page forward PageForwardMark, page back PageBackMark, cancel CancelMark;
// any other code leaves it as it is.
void StepField(std::uint16_t code);
// The same for an exit.
void StepField(FieldExit exit);
// How a screen ended, read from FieldNo: below 1 (back past the first field, or
// PageBackMark) back; CancelMark cancel; anything else (past the last field, or
// PageForwardMark) forward.
ScreenExit ScreenExitOf(std::int16_t field_no);
// Copies ScreenNo to PrevScreenNo, then steps it by the way the screen ended
// (ScreenExitOf FieldNo): back -1, cancel CancelMark, forward +1.
void StepScreen();

}  // namespace dataentry
