#pragma once
// Yes/no answers: a one-key question, a field of a screen, and the three-column form.
#include <cstdint>

namespace ui {

// 0 no, Unanswered not yet answered, any other value yes. The editors store 1 for yes.
using YesNoValue = std::uint8_t;
inline constexpr YesNoValue Unanswered = 0x80;

bool IsAnswered(YesNoValue value);
// Writes "YES", "NO " or, for Unanswered, "___" at (col, row).
void WriteYesNoAt(YesNoValue value, std::uint8_t col, std::uint8_t row);
// Blanks the three columns and waits for Y or N (either case); every other key buzzes.
// FieldNo is not touched.
void AskYesNo(bool& value, std::uint8_t col, std::uint8_t row);
// A field: Y or N answers and moves to the next field; the exit keys leave as in any
// field, except that an Unanswered field cannot be left forwards.
void EditYesNo(YesNoValue& value, std::uint8_t col, std::uint8_t row);

}  // namespace ui
