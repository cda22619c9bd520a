// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// The one rule that turns a cell of the PC screen into what the terminal shows: its colours
// on the terminal's palette and the attributes bold, blink and reverse. The live screen and
// the last screen printed after the end both use it.
#include <cstdint>

#include "dataentry/console/screen_model.h"

namespace dataentry {

class TerminalCaps;

// The terminal's attributes for a cell. Colours are the terminal's numbers (setaf/setab);
// -1 is the terminal's own default colour.
struct TermStyle {
  std::int16_t fg = -1;
  std::int16_t bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const TermStyle&) const = default;
};

// A cell as the terminal shows it.
struct TermCell {
  char32_t ch = U' ';
  TermStyle style;
  bool operator==(const TermCell&) const = default;
};

enum class ColorDepth {
  kMonochrome,  // no colours: the monochrome display, shown with reverse and bold
  kEight,       // 8 colours: the bright ones are bold
  kSixteen,     // 16 colours or more: the bright ones are colours 8-15
};

// What the terminal can show, decided once from its capabilities.
struct StyleAbilities {
  ColorDepth depth = ColorDepth::kMonochrome;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

StyleAbilities AbilitiesOf(const TerminalCaps& caps);

// The terminal's attributes for PC text colour `fore` (16 and above blink) on background
// `back` (0-7).
TermStyle StyleOf(std::uint8_t fore, std::uint8_t back, const StyleAbilities& abilities);
// A cell of the model as the terminal shows it; a character outside printable ASCII
// shows as '?'.
TermCell CellOf(const Cell& cell, const StyleAbilities& abilities);
// Whether a cell shows nothing but its background: a space that is not reversed.
inline bool IsBlank(const TermCell& cell) { return cell.ch == ' ' && !cell.style.reverse; }
// Whether two cells look alike: a blank shows only its background (its text colour, bold
// and blink are invisible), unless it is reversed.
inline bool SameLook(const TermCell& a, const TermCell& b) {
  if (a.ch != b.ch) return false;
  if (a.ch != ' ') return a.style == b.style;
  if (a.style.reverse != b.style.reverse) return false;
  // A reversed blank shows its text colour (bold may brighten it) as its background.
  if (a.style.reverse) return a.style.fg == b.style.fg && a.style.bold == b.style.bold;
  return a.style.bg == b.style.bg;
}

}  // namespace dataentry
