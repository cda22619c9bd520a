#include "dataentry/fields/string_field.h"

#include "dataentry/console/console.h"
#include "dataentry/console/tones.h"
#include "dataentry/fields/edit_core.h"

namespace dataentry {

void EditString(LineText& text, std::uint8_t width, std::uint8_t col, std::uint8_t row) {
  FieldEntry entry{.text = text, .width = width, .at = {col, row}};
  const auto own_key = [&](std::uint8_t code) {
    if (code < 32 || code > 126) return false;
    if (text.size() == width) {
      Buzz();
    } else {
      InsertAtCursor(entry, static_cast<char>(code));
    }
    return true;
  };
  RunFieldLoop(entry, own_key, [] { return true; });
  // The underscores behind the text give way to spaces; the text stays as typed.
  MoveCursor(entry.at.col + static_cast<int>(text.size()), entry.at.row);
  WriteText(RepeatChar(' ', static_cast<std::int16_t>(width - static_cast<int>(text.size()))));
}

}  // namespace dataentry
