/*
 * Holds back a number that its field cannot show: the entry displays marks, and the number stays
 * kept until a key starts a new entry.
 */
#include "dataentry/fields/kept_number.h"

#include <optional>

#include "dataentry/console/commands.h"
#include "dataentry/console/console.h"
#include "dataentry/fields/number_field_forms.h"

namespace dataentry {

KeptNumber::KeptNumber(FieldEntry& entry, bool kept, std::string_view characters)
    : entry_(entry), characters_(characters), kept_(kept) {
  if (kept_) entry_.text = TooWideMark(entry_.width);
}

bool KeptNumber::TakesKey(const Key& key) {
  if (!kept_) return false;
  if (const std::optional<Command> command = key.AsCommand()) {
    switch (*command) {
      case Command::kBackspace:
      case Command::kDelete:
      case Command::kErase: StartEmpty(); return true;
      case Command::kHome:
      case Command::kEnd:
      case Command::kLeft:
      // Swallowed, so the cursor does not move within the marks.
      case Command::kRight: return true;
      default: return false;
    }
  }
  const char32_t code = key.Character();
  // Without the bound of 0x80 the cast could cut U+0130 down to 0x30, a "0".
  if (code != 0 && code < 0x80 &&
      characters_.find(static_cast<char>(code)) != std::string_view::npos) {
    StartEmpty();
  }
  // False even after clearing, so the caller still inserts the character.
  return false;
}

void KeptNumber::StartEmpty() {
  kept_ = false;
  ApplyEditCommand(entry_, CmdErase);
  MoveCursor(entry_.at);
}

}  // namespace dataentry
