#pragma once
// A field entered through a picture: a telephone number "(999) 999-9999", a postal code
// "99999-9999", a plate "AA 99 AA". In a picture 9 stands for a digit, A for a letter of any
// script, X for any printable character; each of those is a slot for one character typed.
// Every other character of the picture is a literal that the field puts in by itself.
#include <string>
#include <string_view>

#include "dataentry/fields/form_screen.h"
#include "dataentry/text/line_text.h"

namespace dataentry {

// The text of an entry: the characters typed into the slots (typed, "5551234567") in the
// picture's places with its literals between them ("(555) 123-4567"). A partial entry ends
// at its last typed slot, so that "555" is "(555"; the literals behind the last slot come
// only with a full entry; nothing typed is the empty text. Characters typed beyond the
// slots are left out; the characters are not checked against their slots.
std::string PictureText(std::string_view picture, std::string_view typed);

// Whether the typed characters fill every slot of the picture, each with a character of its
// slot's kind, and no more.
bool PictureComplete(std::string_view picture, std::string_view typed);

// Edits the characters typed into the slots (only those are kept in typed). While edited
// the field shows the picture with "_" in the open slots and the literals in place, and
// the cursor on a slot: at first the next open one. A character goes into the slot at the
// cursor (over one typed there before) and the cursor moves on; one that is not of the
// slot's kind, or that takes other than one column, buzzes, and so does one past the last
// slot. A character equal to one of the literals in front of the cursor's slot is taken
// and dropped without a sound, so that "(555) 123-4567" typed or pasted whole fills the
// field. Backspace and Del take out the character before and at the cursor, the ones
// behind it moving a slot to the left (it buzzes where one of them would not fit its new
// slot); Left, Right, Home and End move over the typed slots; Ctrl-Y empties the entry.
// The keys of ExitCommands leave the field (StepField); it then shows PictureText with
// blanks to its width, as it shows before it is edited. The field's check refuses a
// partial entry with "COMPLETE THE ENTRY AS" and the picture (an empty entry it takes:
// "required" asks for one), then runs the caller's check. Empty is nothing typed.
FieldEditor PictureField(LineText& typed, std::string_view picture, Check<LineText> check = {});

}  // namespace dataentry
