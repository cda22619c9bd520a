#pragma once
// A field for a password or another secret: a text field that shows one "*" for each
// character typed, never the text.
#include <cstdint>

#include "dataentry/fields/form_screen.h"
#include "dataentry/text/line_text.h"

namespace dataentry {

// Edits the caller's text as a text field of Unicode characters does (EditText: the
// cursor, Backspace, Delete, Home, End, Left, Right and Ctrl-Y alike), but the field shows
// a "*" for each character, so its width counts characters, each one column; a character
// past the width buzzes. While edited, underscores stand in the free columns; once left and
// before, blanks. Empty is the empty text.
FieldEditor SecretField(LineText& text, std::uint8_t width, Check<LineText> check = {});

}  // namespace dataentry
