#pragma once
// Yes/no answers: a one-key question, a field of a screen, and the three-column form.
#include <cstdint>

#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"

namespace dataentry {

// 0 no, Unanswered not yet answered, any other value yes. The editors store 1 for yes and
// 0 for no; only the caller sets Unanswered.
using YesNoValue = std::uint8_t;
inline constexpr YesNoValue Unanswered = 0x80;

bool IsAnswered(YesNoValue value);  // false exactly for Unanswered
// Writes "YES", "NO " or, for Unanswered, "___" at (col, row); the cursor ends behind it.
void WriteYesNoAt(YesNoValue value, std::uint8_t col, std::uint8_t row);
void WriteYesNoAt(YesNoValue value, Place at);
// A one-key question, no field: blanks the three columns at (col, row) and waits there
// for Y or N (either case), shows "YES" or "NO " and sets value. Every other key buzzes,
// Esc and Enter too. FieldNo and PrevFieldNo are not touched.
void AskYesNo(bool& value, std::uint8_t col, std::uint8_t row);
void AskYesNo(bool& value, Place at);
// A field of a screen at (col, row), the cursor on its first column: Y or N (either case)
// stores 1 or 0 and moves on at once, FieldNo + 1, without Enter. The other keys of
// ExitCommands leave the value as it is and step FieldNo by StepField (Enter and Down +1,
// Up -1, PgDn PageForwardMark, PgUp PageBackMark, Esc CancelMark), except that an
// Unanswered field refuses Enter, Down and PgDn (all the forward keys) with a buzz. The
// edit commands and every other key buzz. The field shows the value it is left with.
// Returns how the field was left.
FieldExit EditYesNo(YesNoValue& value, std::uint8_t col, std::uint8_t row);
FieldExit EditYesNo(YesNoValue& value, Place at);

}  // namespace dataentry
