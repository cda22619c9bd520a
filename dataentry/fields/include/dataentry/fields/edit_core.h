#pragma once
// The editing shared by the text, integer and real fields: a field text with a
// cursor, the edit commands, and the insertion of a typed character. A text is UTF-8 and is
// edited by user-perceived characters (grapheme clusters) and measured in columns (a wide
// character takes two); for the printable ASCII of the number fields a character is a byte
// and a column. The screen cursor stands at the field's column plus the columns of the text
// left of the cursor.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dataentry/console/key.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"
#include "dataentry/text/line_text.h"

namespace dataentry {

// The entry of a text, integer or real field while it is edited: the text (the
// caller's own for a text field, the editor's for a number), the most columns it takes,
// the field's width and place, and the text's cursor (a byte of the text at the start of
// a character). A masked entry (a secret's) shows every character of its text as the mask,
// one column each, and so counts its capacity and width in characters.
struct FieldEntry {
  LineText& text;
  std::size_t capacity = kLineTextCap;
  std::uint8_t width = 0;
  Place at;
  std::size_t cursor = 0;
  char mask = '\0';  // '\0': the text shows as it is

  // Writes the text from the field's place and underscores behind it to the field's width
  // (none for a text as wide as the field or wider).
  void Draw() const;
  // The screen column of a byte of the text (the start of a character).
  int ColumnOf(std::size_t offset) const;
  // The columns a part of the text takes as the field shows it.
  int Columns(std::string_view part) const;
  // Writes a part of the text as the field shows it, at most `columns` columns of it, at
  // the screen cursor.
  void WriteShown(std::string_view part, int columns) const;
};

// What an edit command did to a text and its cursor.
enum class TextEdit : std::uint8_t {
  kNone,     // the code is no edit command
  kMoved,    // the cursor moved (or stayed where Home or End put it)
  kRefused,  // Left or Backspace at the start, Right or Delete at the end
  kRemoved,  // a character went; the cursor stands where it stood
  kErased,   // the text is empty
};

// Carries out one of the EditCommands on a text and its cursor (a byte at the start of a
// character) alone, as ApplyEditCommand does, for an editor that draws its text itself:
// nothing is written and nothing sounds.
TextEdit EditAtCursor(LineText& text, std::size_t& cursor, std::uint8_t cmd);

// Carries out one of the EditCommands on the entry's text, its cursor and the field on
// screen (the screen cursor standing at the field's column plus the cursor): Home and End
// put the cursor at 0 and at the length; Left and Right move it one character; Backspace
// and Delete remove the character left of and at the cursor, and write the rest of the text
// (at most width columns) and an "_" for each column given up from the cursor's new
// column; Erase empties the text, puts the cursor at 0 and writes width underscores at the
// field's place. Left and Backspace at
// the start, Right and Delete at the end buzz and change nothing. The screen cursor is not
// put back: the editor places it before the next key. Any other code does nothing.
void ApplyEditCommand(FieldEntry& entry, std::uint8_t cmd);

// Inserts ch at the entry's cursor, moves the cursor behind it, and writes the text from
// ch onward (at most width characters) at the screen cursor, which stands at the old
// cursor's column. A text past the entry's capacity loses its last character.
void InsertAtCursor(FieldEntry& entry, char ch);

// A character (UTF-8) inserted into a text at the byte `cursor`, composed with the
// character before the cursor where Normalization Form C composes them: the text it makes,
// the byte from which that text differs, and the cursor behind the character.
struct ComposedInsertion {
  LineText text;
  std::size_t from = 0;
  std::size_t cursor = 0;
};
ComposedInsertion ComposeAtCursor(std::string_view text, std::size_t cursor,
                                  std::string_view character);

// Inserts one character (UTF-8) at the entry's cursor, composed with the character before
// the cursor where Normalization Form C composes them (e + U+0301 is U+00E9), moves the
// cursor behind it and writes the text from the changed character on (at most width
// columns). Nothing changes and false is given when the text would take more columns than
// the entry's capacity.
bool InsertCharacter(FieldEntry& entry, std::string_view character);

// Draws the entry with the cursor behind the text, then reads keys until the field
// ends, and returns how it was left. own_key handles the keys of the field's kind (as a
// rule characters: Key::Character) and says whether it took the key; the edit commands
// come next; at a key of ExitCommands may_leave is asked, and only when it agrees does
// StepField see the key and the loop end. Any other key buzzes. before_key runs in every
// pass, after the screen cursor is placed.
// The key loop of a field that draws itself: before_key runs (it draws what changed and
// places the screen cursor), then a key is read and given to take_key, which says whether
// it took the key. A key it did not take that is one of ExitCommands asks may_leave, and
// when that agrees StepField sees the key and the loop ends, returning how the field was
// left; any other key buzzes.
FieldExit RunKeyLoop(const std::function<bool(const Key&)>& take_key,
                     const std::function<bool()>& may_leave,
                     const std::function<void()>& before_key);

FieldExit RunFieldLoop(FieldEntry& entry, const std::function<bool(const Key&)>& own_key,
                       const std::function<bool()>& may_leave,
                       const std::function<void()>& before_key = {});

}  // namespace dataentry
