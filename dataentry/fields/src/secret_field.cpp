/*
 * Provides a text field that shows stars in place of its characters. Editing and redrawing build
 * their entry through the same helper, so both use one mask and one width, while the text itself
 * stays unmasked in the caller's string.
 */
#include "dataentry/fields/secret_field.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "dataentry/console/console.h"
#include "dataentry/fields/edit_core.h"
#include "dataentry/fields/string_field.h"
#include "dataentry/text/line_text.h"

namespace dataentry {

namespace {

constexpr char kSecretMask = '*';

FieldEntry SecretEntry(LineText& text, std::uint8_t width, Place at) {
  return {.text = text, .capacity = width, .width = width, .at = at, .mask = kSecretMask};
}

// The stars of the text and blanks to the width.
void ShowSecret(LineText& text, std::uint8_t width, Place at) {
  const FieldEntry entry = SecretEntry(text, width, at);
  // Capping the stars at the width keeps the blank count from going negative: at width 8, a text
  // of 3 columns gives 3 stars and 5 blanks.
  const int stars = std::min(entry.Columns(text), static_cast<int>(width));
  MoveCursor(at);
  entry.WriteShown(text, stars);
  WriteText(RepeatChar(' ', static_cast<std::int16_t>(width - stars)));
}

}  // namespace

// The closures keep a reference to the text, so it must outlive the returned field.
FieldEditor SecretField(LineText& text, std::uint8_t width, Check<LineText> check) {
  return {.edit =
              [&text, width](Place at) {
                FieldEntry entry = SecretEntry(text, width, at);
                return EditTextEntry(entry, TextCharacters::kUnicode);
              },
          .show = [&text, width](Place at) { ShowSecret(text, width, at); },
          .check = BindCheck(text, std::move(check)),
          .is_empty = [&text] { return text.empty(); },
          .clear = [&text] { text.clear(); },
          .columns = width};
}

}  // namespace dataentry
