#include "dataentry/fields/edit_core.h"

#include <algorithm>
#include <optional>

#include "dataentry/console/commands.h"
#include "dataentry/console/console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"
#include "dataentry/console/unicode.h"
#include "dataentry/text/utf8.h"

namespace dataentry {

namespace {

// Writes the text from byte `from` on (at most width columns) and an underscore for each
// column the text has given up since it took `columns_before`.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a byte of the text, then columns
void RedrawFrom(const FieldEntry& entry, std::size_t from, int columns_before) {
  MoveCursor(entry.ColumnOf(from), entry.at.row);
  entry.WriteShown(std::string_view(entry.text).substr(from), entry.width);
  const int given_up = columns_before - entry.Columns(entry.text);
  if (given_up > 0) WriteText(RepeatChar('_', static_cast<std::int16_t>(given_up)));
}

// Takes the character from byte `from` to byte `to` out of the text and writes the rest.
void Remove(FieldEntry& entry, std::size_t from, std::size_t to) {
  const int columns_before = entry.Columns(entry.text);
  entry.text.erase(from, to - from);
  entry.cursor = from;
  RedrawFrom(entry, from, columns_before);
}

}  // namespace

int FieldEntry::ColumnOf(std::size_t offset) const {
  return at.col + Columns(std::string_view(text).substr(0, offset));
}

int FieldEntry::Columns(std::string_view part) const {
  if (mask == '\0') return TextColumns(part);
  int characters = 0;
  for (std::size_t i = 0; i < part.size(); i = NextGraphemeBreak(part, i)) ++characters;
  return characters;
}

void FieldEntry::WriteShown(std::string_view part, int columns) const {
  if (mask == '\0') {
    WriteText(FirstColumns(part, columns));
  } else {
    WriteText(RepeatChar(mask, static_cast<std::int16_t>(std::min(Columns(part), columns))));
  }
}

void ApplyEditCommand(FieldEntry& entry, std::uint8_t cmd) {
  LineText& text = entry.text;
  std::size_t& cursor = entry.cursor;
  switch (cmd) {
    case CmdHome: cursor = 0; break;
    case CmdEnd: cursor = text.size(); break;
    case CmdLeft:
      if (cursor == 0) {
        Buzz();
        break;
      }
      cursor = PreviousGraphemeBreak(text, cursor);
      break;
    case CmdRight:
      if (cursor >= text.size()) {
        Buzz();
        break;
      }
      cursor = NextGraphemeBreak(text, cursor);
      break;
    case CmdBackspace:
      if (cursor == 0) {
        Buzz();
        break;
      }
      Remove(entry, PreviousGraphemeBreak(text, cursor), cursor);
      break;
    case CmdDelete:
      if (cursor >= text.size()) {
        Buzz();
        break;
      }
      Remove(entry, cursor, NextGraphemeBreak(text, cursor));
      break;
    case CmdErase:
      text.clear();
      cursor = 0;
      WriteAt(RepeatChar('_', entry.width), entry.at.col, entry.at.row);
      break;
    default: break;
  }
}

void InsertAtCursor(FieldEntry& entry, char ch) {
  LineText& text = entry.text;
  const std::size_t at = entry.cursor;
  text.insert(at, 1, ch);
  if (text.size() > entry.capacity) text.resize(entry.capacity);
  // A character typed at the end of a full text is the one pushed out: the cursor
  // stays within the text.
  entry.cursor = std::min<std::size_t>(at + 1u, text.size());
  if (at < text.size()) entry.WriteShown(std::string_view(text).substr(at), entry.width);
}

bool InsertCharacter(FieldEntry& entry, std::string_view character) {
  const LineText& text = entry.text;
  // A full text takes only what joins the character before it; the rest is refused before
  // any new text is made, as a paste into a full field refuses a key after key.
  const Utf8Character first = FirstUtf8Character(character);
  const bool joins = first.valid && JoinsCharacter(first.code_point);
  const int columns_before = entry.Columns(text);
  if (!joins && static_cast<std::size_t>(columns_before) >= entry.capacity) return false;
  // The character before the cursor is the one a mark typed may compose with; an ASCII
  // character composes with none.
  const bool ascii = character.empty() || static_cast<unsigned char>(character[0]) < 0x80;
  const std::size_t from = ascii ? entry.cursor : PreviousGraphemeBreak(text, entry.cursor);
  std::string composed = text.substr(from, entry.cursor - from);
  composed += character;
  if (!ascii) composed = Nfc(composed);
  LineText changed = text.substr(0, from) + composed + text.substr(entry.cursor);
  if (static_cast<std::size_t>(entry.Columns(changed)) > entry.capacity) return false;
  entry.text = std::move(changed);
  entry.cursor = from + composed.size();
  RedrawFrom(entry, from, columns_before);
  return true;
}

void FieldEntry::Draw() const {
  if (mask == '\0') {
    WriteAt(text, at.col, at.row);
  } else {
    MoveCursor(at.col, at.row);
    WriteShown(text, width);
  }
  WriteText(RepeatChar('_', static_cast<std::int16_t>(width - Columns(text))));
}

FieldExit RunFieldLoop(FieldEntry& entry, const std::function<bool(const Key&)>& own_key,
                       const std::function<bool()>& may_leave,
                       const std::function<void()>& before_key) {
  entry.Draw();
  entry.cursor = entry.text.size();
  for (;;) {
    MoveCursor(entry.ColumnOf(entry.cursor), entry.at.row);
    if (before_key) before_key();
    const Key key = ReadKey();
    if (own_key(key)) continue;
    const std::optional<Command> command = key.AsCommand();
    if (command && EditCommands.Contains(*command)) {
      ApplyEditCommand(entry, static_cast<std::uint8_t>(*command));
    } else if (command && ExitCommands.Contains(*command)) {
      if (may_leave()) {
        const FieldExit exit = *ExitOf(*command);
        StepField(exit);
        return exit;
      }
    } else {
      Buzz();
    }
  }
}

}  // namespace dataentry
