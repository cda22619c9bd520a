#include "dataentry/fields/string_field.h"

#include "dataentry/console/console.h"
#include "dataentry/console/tones.h"
#include "dataentry/fields/edit_core.h"

namespace dataentry {

FieldExit EditString(LineText& text, std::uint8_t width, std::uint8_t col, std::uint8_t row) {
  return EditString(text, width, Place{col, row});
}

FieldExit EditString(LineText& text, std::uint8_t width, Place at) {
  FieldEntry entry{.text = text, .width = width, .at = at};
  const auto own_key = [&](const Key& key) {
    const char32_t c = key.Character();
    if (c < 32 || c > 126) return false;
    if (text.size() == width) {
      Buzz();
    } else {
      InsertAtCursor(entry, static_cast<char>(c));
    }
    return true;
  };
  const FieldExit exit = RunFieldLoop(entry, own_key, [] { return true; });
  // The underscores behind the text give way to spaces; the text stays as typed.
  MoveCursor(entry.at.col + static_cast<int>(text.size()), entry.at.row);
  WriteText(RepeatChar(' ', static_cast<std::int16_t>(width - static_cast<int>(text.size()))));
  return exit;
}

}  // namespace dataentry
