#pragma once
// The Unicode rules that the screen and the text fields share, all from one library
// (utf8proc) and so from one Unicode version: how many columns a character takes on a
// terminal, which characters a text field takes, where a user-perceived character (a grapheme
// cluster) ends, and the composed form (NFC) of a text.
#include <cstddef>
#include <string>
#include <string_view>

namespace dataentry {

// The columns a code point takes on the screen: 2 for a wide (East Asian wide or full-width)
// one, emoji included; 0 for one that joins the character before it (JoinsCharacter); 1 for
// every other one, the ambiguous-width ones included.
int CharacterColumns(char32_t code_point);

// Whether a code point joins the character before it in one cell, as terminals put it: the
// nonspacing and enclosing marks (variation selectors among them), the zero-width joiner and
// non-joiner.
bool JoinsCharacter(char32_t code_point);

// Whether a text field takes a code point: a letter, mark, number, punctuation, symbol or
// space of any script. Never a control or format character, a surrogate, a private-use or
// unassigned code point, or a line or paragraph separator.
bool IsPrintable(char32_t code_point);
// Whether a code point is a letter (a Unicode letter of any case or script).
bool IsLetter(char32_t code_point);
// The code point's lower-case form, itself for one that has none: two texts alike in their
// folded forms differ only in case.
char32_t FoldCase(char32_t code_point);
// Whether a text holds nothing but spaces (the space separators of Unicode: the ASCII space,
// the no-break space, the ideographic space and their kin); true for the empty text.
bool IsBlank(std::string_view utf8);

// The end of the grapheme cluster that begins at byte `from` of a UTF-8 text (its length for
// `from` at or past the end). Each byte of a broken form of UTF-8 counts as a U+FFFD, as the
// screen shows it.
std::size_t NextGraphemeBreak(std::string_view utf8, std::size_t from);
// The start of the grapheme cluster that ends at byte `to` (0 for `to` at 0).
std::size_t PreviousGraphemeBreak(std::string_view utf8, std::size_t to);

// The columns a UTF-8 text takes written on one row, as the screen shows it: its characters'
// columns (a joining code point with no character before it takes one), a broken form one
// column per byte.
int TextColumns(std::string_view utf8);

// The longest start of a UTF-8 text, in whole characters with what joins them, that takes at
// most `columns` columns (TextColumns).
std::string_view FirstColumns(std::string_view utf8, int columns);

// The text in Normalization Form C; a text that is not well-formed UTF-8 is kept as it is.
std::string Nfc(std::string_view utf8);

}  // namespace dataentry
