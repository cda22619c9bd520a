#pragma once
#include <cstdint>

#include "dataentry/text/line_text.h"

namespace ui {

// Edits the caller's text in place in a field of width columns at (col, row): the
// printable characters 32-126 go in while the text is shorter than width. The key
// that ends the field steps FieldNo; the text is left on screen as typed.
void EditString(LineText& text, std::uint8_t width, std::uint8_t col, std::uint8_t row);

}  // namespace ui
