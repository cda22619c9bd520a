#pragma once
#include <cstdint>
#include <string>

#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"
#include "dataentry/fields/edit_core.h"
#include "dataentry/text/line_text.h"

namespace dataentry {

// Edits the caller's text in place in a field of width columns (1-80, within the row) at
// (col, row); the text should fit the width. The field shows the text with underscores to
// its width and the cursor behind it. The printable characters 32-126 are inserted at the
// cursor while the text is shorter than width, else they buzz; the edit commands work as
// ApplyEditCommand says; every other key buzzes. Every edit goes into the caller's text
// at once: there is no undo.
// A key of ExitCommands steps FieldNo by StepField (Enter and Down +1, Up -1, PgDn
// PageForwardMark, PgUp PageBackMark, Esc CancelMark) and ends the field: the underscores
// give way to blanks and the text stays as typed, neither trimmed nor changed, Esc too.
// Returns how the field was left.
FieldExit EditString(LineText& text, std::uint8_t width, std::uint8_t col, std::uint8_t row);
FieldExit EditString(LineText& text, std::uint8_t width, Place at);

// The characters a text field takes: the printable ASCII characters 32-126, or every
// printable character of Unicode (IsPrintable: letters of every script, marks, digits,
// punctuation, symbols and spaces).
enum class TextCharacters : std::uint8_t { kAscii, kUnicode };

// EditString over a UTF-8 text that takes the given characters: the width is in columns (a
// wide character takes two, a combining mark none) and a character that would not fit
// whole buzzes; the cursor, Backspace and Delete go by user-perceived characters; a typed
// character is composed with the one before it in Normalization Form C, so that e + U+0301
// is stored as U+00E9. A terminal whose locale is not UTF-8 gives no character above 126.
// With kAscii it is EditString, whose text holds at most width bytes whatever the caller put
// into it.
FieldExit EditText(std::string& text, std::uint8_t width, Place at, TextCharacters characters);

// EditText over an entry of the caller's (its text, capacity, width, place and mask), for a
// field that shows its text otherwise than as it is: a secret's, masked, counts its capacity
// in characters. On the way out the underscores behind the text give way to blanks.
FieldExit EditTextEntry(FieldEntry& entry, TextCharacters characters);

}  // namespace dataentry
