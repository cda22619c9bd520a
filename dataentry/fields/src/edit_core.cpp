#include "dataentry/fields/edit_core.h"

#include <algorithm>
#include <optional>

#include "dataentry/console/commands.h"
#include "dataentry/console/console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"

namespace dataentry {

namespace {

// Writes the text from the cursor on (at most width characters) and one underscore
// for the column the shortened text has given up.
void RedrawRest(const FieldEntry& entry) {
  MoveCursor(entry.at.col + entry.cursor, entry.at.row);
  WriteText(std::string_view(entry.text).substr(entry.cursor, entry.width));
  WriteText("_");
}

}  // namespace

void ApplyEditCommand(FieldEntry& entry, std::uint8_t cmd) {
  LineText& text = entry.text;
  std::uint8_t& cursor = entry.cursor;
  const auto length = static_cast<std::uint8_t>(text.size());
  switch (cmd) {
    case CmdHome: cursor = 0; break;
    case CmdEnd: cursor = length; break;
    case CmdLeft:
      if (cursor == 0) {
        Buzz();
        break;
      }
      --cursor;
      break;
    case CmdRight:
      if (cursor >= length) {
        Buzz();
        break;
      }
      ++cursor;
      break;
    case CmdBackspace:
      if (cursor == 0) {
        Buzz();
        break;
      }
      --cursor;
      text.erase(cursor, 1);
      RedrawRest(entry);
      break;
    case CmdDelete:
      if (cursor >= length) {
        Buzz();
        break;
      }
      text.erase(cursor, 1);
      RedrawRest(entry);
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
  const std::uint8_t at = entry.cursor;
  text.insert(at, 1, ch);
  if (text.size() > entry.capacity) text.resize(entry.capacity);
  // A character typed at the end of a full text is the one pushed out: the cursor
  // stays within the text.
  entry.cursor = static_cast<std::uint8_t>(std::min<std::size_t>(at + 1u, text.size()));
  if (at < text.size()) WriteText(std::string_view(text).substr(at, entry.width));
}

void FieldEntry::Draw() const {
  WriteAt(text, at.col, at.row);
  WriteText(RepeatChar('_', static_cast<std::int16_t>(width - static_cast<int>(text.size()))));
}

FieldExit RunFieldLoop(FieldEntry& entry, const std::function<bool(const Key&)>& own_key,
                       const std::function<bool()>& may_leave,
                       const std::function<void()>& before_key) {
  entry.Draw();
  entry.cursor = static_cast<std::uint8_t>(entry.text.size());
  for (;;) {
    MoveCursor(entry.at.col + entry.cursor, entry.at.row);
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
