#include "dataentry/terminal/cell_style.h"

#include <array>

#include "dataentry/terminal/terminal_caps.h"

namespace dataentry {

namespace {

// PC colours 0-7 (black, blue, green, cyan, red, magenta, brown, light grey) on the
// terminal's (black, red, green, yellow, blue, magenta, cyan, white).
constexpr std::array<std::int16_t, 8> kPcToTerminal{0, 4, 2, 6, 1, 5, 3, 7};

// Attribute bits of terminfo's ncv: the attributes a terminal cannot show with colours.
constexpr int kNcvReverse = 4;
constexpr int kNcvBlink = 8;
constexpr int kNcvBold = 32;

}  // namespace

StyleAbilities AbilitiesOf(const TerminalCaps& caps) {
  StyleAbilities abilities;
  // Without sgr0 nothing that was switched on could be switched off again.
  if (!caps.Has(Cap::kAttributesOff)) return abilities;
  const bool colors =
      caps.colors() >= 8 && caps.Has(ParamCap::kForeground) && caps.Has(ParamCap::kBackground);
  if (colors) abilities.depth = caps.colors() >= 16 ? ColorDepth::kSixteen : ColorDepth::kEight;
  const int ncv = colors ? caps.attributes_without_color() : 0;
  abilities.bold = caps.Has(Cap::kBold) && (ncv & kNcvBold) == 0;
  abilities.blink = caps.Has(Cap::kBlink) && (ncv & kNcvBlink) == 0;
  abilities.reverse = caps.Has(Cap::kReverse) && (ncv & kNcvReverse) == 0;
  return abilities;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): text then background, as a Cell has them
TermStyle StyleOf(std::uint8_t fore, std::uint8_t back, const StyleAbilities& abilities) {
  TermStyle style;
  style.blink = fore >= 16 && abilities.blink;
  const int color = fore & 15;
  const bool bright = color >= 8;
  switch (abilities.depth) {
    case ColorDepth::kMonochrome:
      style.reverse = (back & 7) != 0 && abilities.reverse;
      style.bold = bright && abilities.bold;
      break;
    case ColorDepth::kEight:
      style.fg = kPcToTerminal[color & 7];
      style.bg = kPcToTerminal[back & 7];
      style.bold = bright && abilities.bold;
      break;
    case ColorDepth::kSixteen:
      style.fg = static_cast<std::int16_t>(kPcToTerminal[color & 7] + (bright ? 8 : 0));
      style.bg = kPcToTerminal[back & 7];
      break;
  }
  return style;
}

TermCell CellOf(const Cell& cell, const StyleAbilities& abilities) {
  const bool ascii = !cell.cluster && cell.ch >= 32 && cell.ch < 127;
  return TermCell{ascii ? cell.ch : U'?', StyleOf(cell.fore, cell.back, abilities)};
}

}  // namespace dataentry
