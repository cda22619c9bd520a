#pragma once
// A field whose value is one of a list of texts ("F", "M", "X"; "Cash", "Card", "Cheque"),
// chosen by stepping through the list or by typing the first letters of a text.
#include <string>
#include <vector>

#include "dataentry/fields/form_screen.h"
#include "dataentry/text/line_text.h"

namespace dataentry {

// The caller's value is one of the choices, or empty for none yet. The field is as wide as
// the widest choice, in columns (TextColumns). Its keys:
//   Space, "+" and Right   the next choice; from none the first, from the last the first
//   "-" and Left           the previous one; from none the last, from the first the last
//   Home, End              the first and the last choice
//   Ctrl-Y, Backspace, Del no choice (the empty value)
//   another printable character chooses by first letters: the first choice that begins with
//       the characters typed so far (letters alike in any case), or, when none does, the first
//       that begins with this character alone, which starts the typed beginning over; a
//       character that begins no choice buzzes and changes nothing. The typed beginning is
//       forgotten at every other change of the choice and when the field is left; the cursor
//       stands behind the part of the choice it matches, else on the field's first column.
//   the keys of ExitCommands leave the field (StepField); any other key buzzes.
// The field shows the chosen text with blanks to its width; no choice shows as underscores
// while edited and as blanks otherwise. A value that is not among the choices (one read
// from a file, say) shows as it is, cut to the width, and counts as no choice for the keys.
// Empty is no choice, so "required" asks for one. With no choices the keys that step buzz.
FieldEditor ChoiceField(LineText& value, std::vector<std::string> choices,
                        Check<LineText> check = {});

}  // namespace dataentry
