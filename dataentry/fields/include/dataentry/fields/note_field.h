#pragma once
// A note: one text of several words edited over several rows of a declared screen, wrapped
// at its spaces into lines of the field's width as it is typed.
//
//   LineText remarks;
//   {.label = "Remarks:", .label_at = {10, 9}, .at = {26, 9},
//    .editor = NoteField(remarks, 40, 3, 200)}
//
// takes 40 columns on rows 9, 10 and 11 and holds at most 200 characters; a longer note
// scrolls within the three rows.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dataentry/fields/form_screen.h"
#include "dataentry/text/line_text.h"

namespace dataentry {

// One line of a wrapped text: the bytes [begin, end) of the text.
struct NoteLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool operator==(const NoteLine&) const = default;
};

// The lines of a UTF-8 text wrapped into width columns (TextColumns). The lines follow one
// another without a gap, so that together they are the text, byte for byte; an empty text
// is one empty line. A line ends behind the last space (U+0020) that fits the width, so
// that a word that does not fit goes whole to the next line; the spaces behind a word that
// fills the width stay on its line past the width, unseen, and the next line starts with
// the next word. A word longer than the width is broken at the width, between two
// user-perceived characters. Every line takes at least one character, even one wider than
// the width.
std::vector<NoteLine> WrapNote(std::string_view text, std::uint8_t width);

// The editor of a note of at most capacity user-perceived characters, bound to the caller's
// text, in width columns on each of rows consecutive rows from its place (width and rows at
// least 1). It takes every printable character (IsPrintable), composed with the one before
// it as a text field composes it, and buzzes one past the capacity or wider than the width.
// The text is wrapped as WrapNote wraps it after every key; each row shows a line with
// underscores to the width while the field is edited, with blanks once it is left, when it
// shows the first rows lines again. The cursor starts behind the text; a note longer than
// the rows scrolls a line at a time to keep the cursor's line in view.
//
// Left and Right move by a character, across the ends of the lines; Home and End go to the
// start and the end of the cursor's line; Up and Down (and their keys) go to the line above
// and below, to the column nearest the one the cursor had when the run of Up and Down began.
// Up on the first line leaves the field backward and Down on the last line leaves it
// forward, as in any field; Enter, PgUp, PgDn and Esc leave it as in any field. Backspace,
// Delete and Ctrl-Y work as in a text field and wrap the rest of the text again.
//
// The cursor behind a line that fills the width stands at the start of the next row, where
// what is typed next goes; End on such a line stands on its last character. Empty is a text
// of nothing but spaces.
FieldEditor NoteField(LineText& text, std::uint8_t width, std::uint8_t rows, std::size_t capacity,
                      Check<LineText> check = {});

}  // namespace dataentry
