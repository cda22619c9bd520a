#include "dataentry/fields/note_field.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <utility>

#include "dataentry/console/commands.h"
#include "dataentry/console/console.h"
#include "dataentry/console/key.h"
#include "dataentry/console/tones.h"
#include "dataentry/console/unicode.h"
#include "dataentry/fields/edit_core.h"
#include "dataentry/text/utf8.h"

namespace dataentry {

namespace {

// Whether the character from byte `from` to byte `to` is a space, where a line may end.
bool IsSpace(std::string_view text, std::size_t from, std::size_t to) {
  return to == from + 1 && text[from] == ' ';
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at = NextGraphemeBreak(text, at)) ++count;
  return count;
}

// Where a note stands on the screen: its first column and row, its width and its rows.
struct NoteArea {
  Place at;
  std::uint8_t width = 1;
  std::uint8_t rows = 1;
};

// Writes the area's rows with the lines of the text from line `top` on, each filled up to
// the width with `fill`; a row below the last line is all fill.
void DrawLines(std::string_view text, const std::vector<NoteLine>& lines, std::size_t top,
               const NoteArea& area, char fill) {
  const auto [at, width, rows] = area;
  for (int row = 0; row < rows; ++row) {
    const std::size_t index = top + static_cast<std::size_t>(row);
    std::string_view shown;
    if (index < lines.size()) {
      const NoteLine& line = lines[index];
      shown = FirstColumns(text.substr(line.begin, line.end - line.begin), width);
    }
    MoveCursor(at.col, at.row + row);
    WriteText(shown);
    WriteText(RepeatChar(fill, static_cast<std::int16_t>(width - TextColumns(shown))));
  }
}

// Where the cursor shows: a line of the text (or the row behind the last line, for the
// cursor behind a last line that fills the width) and a column counted from the field's.
struct Caret {
  std::size_t line = 0;
  int col = 0;
};

// The note while it is edited: the caller's text, its lines, the cursor, the first line in
// view and the column that a run of Up and Down keeps to.
class NoteEditor {
 public:
  NoteEditor(LineText& text, const NoteArea& area, std::size_t capacity)
      : text_(text), area_(area), width_(area.width), capacity_(capacity) {}

  FieldExit Run() {
    cursor_ = text_.size();
    Rewrap();
    const FieldExit exit = RunKeyLoop([this](const Key& key) { return TakeKey(key); },
                                      [] { return true; }, [this] { Show(); });
    DrawLines(text_, lines_, 0, area_, ' ');
    return exit;
  }

 private:
  void Rewrap() { lines_ = WrapNote(text_, width_); }

  Caret CaretOf(std::size_t cursor) const {
    const auto after = std::upper_bound(
        lines_.begin(), lines_.end(), cursor,
        [](std::size_t offset, const NoteLine& line) { return offset < line.begin; });
    const auto line = static_cast<std::size_t>(after - lines_.begin()) - 1;
    const std::size_t begin = lines_[line].begin;
    const int col = TextColumns(std::string_view(text_).substr(begin, cursor - begin));
    // Behind a full line, and in the spaces past its width, the cursor stands where the
    // next line starts.
    if (col >= width_) return {.line = line + 1, .col = 0};
    return {.line = line, .col = col};
  }

  // The last line the cursor can stand on.
  std::size_t LastLine() const { return CaretOf(text_.size()).line; }

  // The byte of a line at the column nearest `goal` from the left that the cursor stands on
  // in that line.
  std::size_t PositionAt(Caret wanted) const {
    const std::size_t line = wanted.line;
    if (line >= lines_.size()) return text_.size();
    const std::string_view text = text_;
    const bool last = line + 1 == lines_.size();
    const std::size_t end = lines_[line].end;
    std::size_t at = lines_[line].begin;
    int col = 0;
    while (at < end) {
      const std::size_t next = NextGraphemeBreak(text, at);
      const int next_col = col + TextColumns(text.substr(at, next - at));
      // The end of a line that is not the last is the next line's start.
      if (next_col > wanted.col || next_col >= width_ || (next == end && !last)) break;
      at = next;
      col = next_col;
    }
    return at;
  }

  void Show() {
    const Caret caret = CaretOf(cursor_);
    if (caret.line < top_) top_ = caret.line;
    if (caret.line >= top_ + area_.rows) top_ = caret.line + 1 - area_.rows;
    DrawLines(text_, lines_, top_, area_, '_');
    MoveCursor(area_.at.col + caret.col, area_.at.row + static_cast<int>(caret.line - top_));
  }

  void Insert(char32_t c) {
    std::string character;
    AppendUtf8(character, c);
    // A full note takes only what joins the character before it.
    if (CharacterColumns(c) > width_ ||
        (!JoinsCharacter(c) && CountCharacters(text_) >= capacity_)) {
      Buzz();
      return;
    }
    ComposedInsertion inserted = ComposeAtCursor(text_, cursor_, character);
    if (CountCharacters(inserted.text) > capacity_) {
      Buzz();
      return;
    }
    text_ = std::move(inserted.text);
    cursor_ = inserted.cursor;
    Rewrap();
  }

  // Up (-1) and Down (+1) inside the note; false on the first or last line, where the key
  // leaves the field.
  bool MoveLine(int step) {
    const Caret caret = CaretOf(cursor_);
    if (step < 0 ? caret.line == 0 : caret.line >= LastLine()) return false;
    if (!goal_) goal_ = caret.col;
    cursor_ = PositionAt({.line = step < 0 ? caret.line - 1 : caret.line + 1, .col = *goal_});
    return true;
  }

  bool TakeKey(const Key& key) {
    const std::optional<int> goal = std::exchange(goal_, std::nullopt);
    if (const char32_t c = key.Character(); c != 0) {
      if (!IsPrintable(c)) return false;
      Insert(c);
      return true;
    }
    const std::optional<Command> command = key.AsCommand();
    if (!command) return false;
    switch (*command) {
      case Command::kFieldBack: goal_ = goal; return MoveLine(-1);
      case Command::kFieldForward: goal_ = goal; return MoveLine(+1);
      case Command::kHome: cursor_ = PositionAt({.line = CaretOf(cursor_).line}); return true;
      case Command::kEnd:
        cursor_ = PositionAt({.line = CaretOf(cursor_).line, .col = INT_MAX});
        return true;
      default: break;
    }
    if (!EditCommands.Contains(*command)) return false;
    switch (EditAtCursor(text_, cursor_, static_cast<std::uint8_t>(*command))) {
      case TextEdit::kRefused: Buzz(); break;
      case TextEdit::kRemoved:
      case TextEdit::kErased: Rewrap(); break;
      case TextEdit::kNone:
      case TextEdit::kMoved: break;
    }
    return true;
  }

  LineText& text_;
  NoteArea area_;
  std::uint8_t width_;
  std::size_t capacity_;
  std::vector<NoteLine> lines_;
  std::size_t cursor_ = 0;
  std::size_t top_ = 0;
  std::optional<int> goal_;
};

}  // namespace

std::vector<NoteLine> WrapNote(std::string_view text, std::uint8_t width) {
  if (text.empty()) return {NoteLine{}};
  std::vector<NoteLine> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    // The characters that fit the width (one at least), and the end of the last space
    // among them.
    std::size_t fits = begin;
    std::size_t after_space = 0;
    int columns = 0;
    while (fits < text.size()) {
      const std::size_t next = NextGraphemeBreak(text, fits);
      const int more = TextColumns(text.substr(fits, next - fits));
      if (columns + more > width && fits > begin) break;
      columns += more;
      if (IsSpace(text, fits, next)) after_space = next;
      fits = next;
    }
    std::size_t end = fits;
    if (fits < text.size()) {
      const std::size_t next = NextGraphemeBreak(text, fits);
      if (IsSpace(text, fits, next)) {
        // A word that ends at the width keeps the spaces behind it.
        for (end = next; end < text.size() && text[end] == ' ';) {
          const std::size_t after = NextGraphemeBreak(text, end);
          if (!IsSpace(text, end, after)) break;
          end = after;
        }
      } else if (after_space > begin) {
        end = after_space;
      }
    }
    lines.push_back({.begin = begin, .end = end});
    begin = end;
  }
  return lines;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): columns, rows, characters, read in order
FieldEditor NoteField(LineText& text, std::uint8_t width, std::uint8_t rows, std::size_t capacity,
                      Check<LineText> check) {
  width = std::max<std::uint8_t>(width, 1);
  rows = std::max<std::uint8_t>(rows, 1);
  const auto area = [width, rows](Place at) {
    return NoteArea{.at = at, .width = width, .rows = rows};
  };
  return {.edit = [&text, area,
                   capacity](Place at) { return NoteEditor(text, area(at), capacity).Run(); },
          .show = [&text, area,
                   width](Place at) { DrawLines(text, WrapNote(text, width), 0, area(at), ' '); },
          .check = BindCheck(text, std::move(check)),
          .is_empty = [&text] { return text.find_first_not_of(' ') == LineText::npos; },
          .clear = [&text] { text.clear(); },
          .columns = width,
          .rows = rows};
}

}  // namespace dataentry
