#pragma once
// Letters of every script, for the field kinds that tell a letter from other characters or
// match letters whatever their case.
namespace dataentry {

// Whether a code point is a letter (a Unicode letter of any case or script).
bool IsLetter(char32_t code_point);

// The code point's lower-case form, itself for one that has none: two texts alike in their
// folded forms differ only in case.
char32_t FoldCase(char32_t code_point);

}  // namespace dataentry
