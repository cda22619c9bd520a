// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// The one rule that turns a cell of the PC screen into what the terminal shows: its text
// (as UTF-8 where the terminal takes it, or '?'), its colours on the terminal's palette and
// the attributes bold, blink and reverse. The live screen and the last screen printed after
// the end both use it.
#include <array>
#include <cstdint>
#include <string>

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

// A cell as the terminal shows it. A wide character takes two: its own, written with both
// columns, and its right half, which is never written on its own.
struct TermCell {
  // A code point, or with `cluster` the index of one of the model's clusters (AppendText).
  char32_t ch = U' ';
  TermStyle style;
  std::uint8_t width = 1;  // the columns a write of it takes: 1, 2, or 0 for a right half
  std::uint8_t bytes = 1;  // the bytes of its text
  bool cluster = false;
  bool operator==(const TermCell&) const = default;
};

// A cell whose look is not known (after part of a wide character was written or erased over,
// or after the model's clusters were renumbered): it is never alike any cell of an image.
inline constexpr TermCell kUnknownCell{char32_t{0xffffffff}, {}, 1, 1, false};

enum class ColorDepth {
  kMonochrome,  // no colours: the monochrome display, shown with reverse and bold
  kEight,       // 8 colours: the bright ones are bold
  kSixteen,     // 16 colours or more: the bright ones are colours 8-15
};

// What the terminal can show, decided once from its capabilities and the locale.
struct StyleAbilities {
  ColorDepth depth = ColorDepth::kMonochrome;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  // The terminal takes UTF-8 (the locale's character set): characters beyond ASCII are sent
  // as they are. Without it only printable ASCII is.
  bool utf8 = false;
};

// The attributes and colours of the terminal's capabilities (utf8 is left off).
StyleAbilities AbilitiesOf(const TerminalCaps& caps);

// The terminal's attributes for PC text colour `fore` (16 and above blink) on background
// `back` (0-7).
TermStyle StyleOf(std::uint8_t fore, std::uint8_t back, const StyleAbilities& abilities);
// The cell of the model at `place` as the terminal shows it. A character the terminal cannot
// be sent shows as '?' in each of its columns: without UTF-8 anything outside printable
// ASCII, with it a character that is not printable (a control, a format character, a
// surrogate, a private-use or unassigned code point). A lone joining code point comes on the
// no-break space the model puts it on.
TermCell CellOf(const ScreenModel& model, Place place, const StyleAbilities& abilities);

// StyleOf of every text colour (blink included) on every background, worked out once.
class StyleTable {
 public:
  explicit StyleTable(const StyleAbilities& abilities);
  const StyleAbilities& abilities() const { return abilities_; }
  const TermStyle& Of(std::uint8_t fore, std::uint8_t back) const {
    return styles_[(((fore >= 16 ? 16U : 0U) | (fore & 15U)) * 8U) + (back & 7U)];
  }

 private:
  StyleAbilities abilities_;
  std::array<TermStyle, 256> styles_{};
};
// CellOf with the styles of `styles`.
TermCell CellOf(const ScreenModel& model, Place place, const StyleTable& styles);
// Appends the text of `cell`, an image's cell of `model`, as it is sent: `cell.bytes` of it.
void AppendText(const TermCell& cell, const ScreenModel& model, std::string& out);
// Whether a cell shows nothing but its background: a space that is not reversed.
inline bool IsBlank(const TermCell& cell) {
  return cell.ch == ' ' && !cell.cluster && cell.width == 1 && !cell.style.reverse;
}
// Whether two cells look alike: a blank shows only its background (its text colour, bold
// and blink are invisible), unless it is reversed; a right half shows what the character
// left of it does.
inline bool SameLook(const TermCell& a, const TermCell& b) {
  if (a.ch != b.ch || a.cluster != b.cluster || a.width != b.width) return false;
  if (a.width == 0) return true;
  if (a.ch != ' ' || a.cluster) return a.style == b.style;
  if (a.style.reverse != b.style.reverse) return false;
  // A reversed blank shows its text colour (bold may brighten it) as its background.
  if (a.style.reverse) return a.style.fg == b.style.fg && a.style.bold == b.style.bold;
  return a.style.bg == b.style.bg;
}

}  // namespace dataentry
