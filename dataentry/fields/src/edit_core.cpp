#include "dataentry/fields/edit_core.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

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

TextEdit EditAtCursor(LineText& text, std::size_t& cursor, std::uint8_t cmd) {
  switch (cmd) {
    case CmdHome: cursor = 0; return TextEdit::kMoved;
    case CmdEnd: cursor = text.size(); return TextEdit::kMoved;
    case CmdLeft:
      if (cursor == 0) return TextEdit::kRefused;
      cursor = PreviousGraphemeBreak(text, cursor);
      return TextEdit::kMoved;
    case CmdRight:
      if (cursor >= text.size()) return TextEdit::kRefused;
      cursor = NextGraphemeBreak(text, cursor);
      return TextEdit::kMoved;
    case CmdBackspace: {
      if (cursor == 0) return TextEdit::kRefused;
      const std::size_t from = PreviousGraphemeBreak(text, cursor);
      text.erase(from, cursor - from);
      cursor = from;
      return TextEdit::kRemoved;
    }
    case CmdDelete:
      if (cursor >= text.size()) return TextEdit::kRefused;
      text.erase(cursor, NextGraphemeBreak(text, cursor) - cursor);
      return TextEdit::kRemoved;
    case CmdErase:
      text.clear();
      cursor = 0;
      return TextEdit::kErased;
    default: return TextEdit::kNone;
  }
}

void ApplyEditCommand(FieldEntry& entry, std::uint8_t cmd) {
  const bool removes = cmd == CmdBackspace || cmd == CmdDelete;
  const int columns_before = removes ? entry.Columns(entry.text) : 0;
  switch (EditAtCursor(entry.text, entry.cursor, cmd)) {
    case TextEdit::kRefused: Buzz(); break;
    case TextEdit::kRemoved: RedrawFrom(entry, entry.cursor, columns_before); break;
    case TextEdit::kErased:
      WriteAt(RepeatChar('_', entry.width), entry.at.col, entry.at.row);
      break;
    case TextEdit::kNone:
    case TextEdit::kMoved: break;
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

ComposedInsertion ComposeAtCursor(std::string_view text, std::size_t cursor,
                                  std::string_view character) {
  // The character before the cursor is the one a mark typed may compose with; an ASCII
  // character composes with none.
  const bool ascii = character.empty() || static_cast<unsigned char>(character[0]) < 0x80;
  const std::size_t from = ascii ? cursor : PreviousGraphemeBreak(text, cursor);
  std::string composed(text.substr(from, cursor - from));
  composed += character;
  if (!ascii) composed = Nfc(composed);
  LineText changed;
  changed.reserve(from + composed.size() + (text.size() - cursor));
  changed.append(text.substr(0, from)).append(composed).append(text.substr(cursor));
  const std::size_t behind = from + composed.size();
  return {.text = std::move(changed), .from = from, .cursor = behind};
}

bool InsertCharacter(FieldEntry& entry, std::string_view character) {
  const LineText& text = entry.text;
  // A full text takes only what joins the character before it; the rest is refused before
  // any new text is made, as a paste into a full field refuses a key after key.
  const Utf8Character first = FirstUtf8Character(character);
  const bool joins = first.valid && JoinsCharacter(first.code_point);
  const int columns_before = entry.Columns(text);
  if (!joins && static_cast<std::size_t>(columns_before) >= entry.capacity) return false;
  ComposedInsertion inserted = ComposeAtCursor(text, entry.cursor, character);
  if (static_cast<std::size_t>(entry.Columns(inserted.text)) > entry.capacity) return false;
  entry.text = std::move(inserted.text);
  entry.cursor = inserted.cursor;
  RedrawFrom(entry, inserted.from, columns_before);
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

FieldExit RunKeyLoop(const std::function<bool(const Key&)>& take_key,
                     const std::function<bool()>& may_leave,
                     const std::function<void()>& before_key) {
  for (;;) {
    if (before_key) before_key();
    const Key key = ReadKey();
    if (take_key(key)) continue;
    const std::optional<Command> command = key.AsCommand();
    if (command && ExitCommands.Contains(*command)) {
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

FieldExit RunFieldLoop(FieldEntry& entry, const std::function<bool(const Key&)>& own_key,
                       const std::function<bool()>& may_leave,
                       const std::function<void()>& before_key) {
  entry.Draw();
  entry.cursor = entry.text.size();
  const auto take_key = [&](const Key& key) {
    if (own_key(key)) return true;
    const std::optional<Command> command = key.AsCommand();
    if (!command || !EditCommands.Contains(*command)) return false;
    ApplyEditCommand(entry, static_cast<std::uint8_t>(*command));
    return true;
  };
  return RunKeyLoop(take_key, may_leave, [&] {
    MoveCursor(entry.ColumnOf(entry.cursor), entry.at.row);
    if (before_key) before_key();
  });
}

}  // namespace dataentry
