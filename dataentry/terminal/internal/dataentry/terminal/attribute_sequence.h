// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// Changing the terminal's attributes from one cell style to the next with the fewest bytes.
#include <optional>
#include <string>

#include "dataentry/terminal/cell_style.h"

namespace dataentry {

class TerminalCaps;

// The shortest bytes that take the terminal's attributes from `from` (nothing: not known)
// to `to`: nothing when they are the same; only what changes (setaf alone for a new text
// colour) when nothing must go off; otherwise a reset (sgr0, or sgr) and what `to` needs.
// A reset (sgr0, sgr, op) also gives the terminal its default colours, as ECMA-48's SGR 0
// and 39/49 do.
std::string AttributeSequence(const TerminalCaps& caps, const std::optional<TermStyle>& from,
                              const TermStyle& to);

}  // namespace dataentry
