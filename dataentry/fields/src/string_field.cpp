/*
 * Edits a line of text in place on the screen. The overloads lead to EditTextEntry, which takes a
 * ready entry, so a caller can add settings such as a mask. It gives the field loop a key handler,
 * then tidies the field's tail.
 */
#include "dataentry/fields/string_field.h"

#include "dataentry/console/console.h"
#include "dataentry/console/tones.h"
#include "dataentry/console/unicode.h"
#include "dataentry/fields/edit_core.h"
#include "dataentry/text/utf8.h"

namespace dataentry {

FieldExit EditString(LineText& text, std::uint8_t width, std::uint8_t col, std::uint8_t row) {
  return EditString(text, width, Place{col, row});
}

FieldExit EditString(LineText& text, std::uint8_t width, Place at) {
  return EditText(text, width, at, TextCharacters::kAscii);
}

FieldExit EditText(std::string& text, std::uint8_t width, Place at, TextCharacters characters) {
  FieldEntry entry{.text = text, .capacity = width, .width = width, .at = at};
  return EditTextEntry(entry, characters);
}

FieldExit EditTextEntry(FieldEntry& entry, TextCharacters characters) {
  const LineText& text = entry.text;
  // False leaves the key to the field loop. A character that finds no room still returns true,
  // because the buzz has already dealt with it.
  const auto own_key = [&](const Key& key) {
    const char32_t c = key.Character();
    const bool taken = characters == TextCharacters::kAscii ? c >= 32 && c <= 126 : IsPrintable(c);
    if (!taken) return false;
    // An ASCII field counts its text's characters as bytes, whatever a caller put into it.
    const bool full = characters == TextCharacters::kAscii && text.size() >= entry.capacity;
    std::string character;
    AppendUtf8(character, c);
    if (full || !InsertCharacter(entry, character)) Buzz();
    return true;
  };
  // The leave check accepts whatever was typed, an empty text included.
  const FieldExit exit = RunFieldLoop(entry, own_key, [] { return true; });
  // The underscores behind the text give way to spaces; the text stays as typed.
  const int columns = entry.Columns(text);
  // With width 10 and 4 columns of text, the cursor moves 4 columns in and 6 spaces follow.
  MoveCursor(entry.at.col + columns, entry.at.row);
  WriteText(RepeatChar(' ', static_cast<std::int16_t>(entry.width - columns)));
  return exit;
}

}  // namespace dataentry
