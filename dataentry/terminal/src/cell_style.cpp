#include "dataentry/terminal/cell_style.h"

#include <array>

#include "dataentry/console/unicode.h"
#include "dataentry/terminal/terminal_caps.h"
#include "dataentry/text/utf8.h"

namespace dataentry {

namespace {

// PC colours 0-7 (black, blue, green, cyan, red, magenta, brown, light grey) on the
// terminal's (black, red, green, yellow, blue, magenta, cyan, white).
constexpr std::array<std::int16_t, 8> kPcToTerminal{0, 4, 2, 6, 1, 5, 3, 7};

// Attribute bits of terminfo's ncv: the attributes a terminal cannot show with colours.
constexpr int kNcvReverse = 4;
constexpr int kNcvBlink = 8;
constexpr int kNcvBold = 32;

// How a cell that is not the right half of a wide character goes to the terminal.
enum class Sending : std::uint8_t {
  kText,  // its own text
  kNot,   // a '?' in each of its columns
};

// A wide character is sent whole, or not at all where its right half is not beside it.
Sending SendingOf(const ScreenModel& model, Place place, const StyleAbilities& abilities) {
  const Cell& cell = model.At(place);
  if (cell.width == 2 &&
      (place.col == kScreenCols || model.At({place.col + 1, place.row}).width != 0)) {
    return Sending::kNot;
  }
  if (!cell.cluster && cell.ch >= 0x20 && cell.ch < 0x7f) return Sending::kText;
  if (!abilities.utf8) return Sending::kNot;
  const char32_t base =
      cell.cluster ? FirstUtf8Character(model.ClusterText(cell.ch)).code_point : cell.ch;
  // Private-use characters are not sent either: their look and width are the font's.
  return IsPrintable(base) ? Sending::kText : Sending::kNot;
}

// The cell of the model at `place` as the terminal shows it, in `style` (its colours').
TermCell CellIn(const ScreenModel& model, Place place, const StyleAbilities& abilities,
                const TermStyle& style) {
  const Cell& cell = model.At(place);
  // Printable ASCII of one column, most of any screen, is sent as it is.
  if (cell.width == 1 && !cell.cluster && cell.ch >= 0x20 && cell.ch < 0x7f) {
    return TermCell{cell.ch, style, 1, 1, false};
  }
  TermCell shown{U'?', style};
  if (cell.width == 0) {
    // A right half shows the character left of it, where that is sent; otherwise a '?' of
    // its own.
    const Place left{place.col - 1, place.row};
    if (place.col > 1 && model.At(left).width == 2 &&
        SendingOf(model, left, abilities) != Sending::kNot) {
      shown.ch = U' ';
      shown.width = 0;
      shown.bytes = 0;
    }
    return shown;
  }
  const Sending sending = SendingOf(model, place, abilities);
  if (sending == Sending::kNot) return shown;
  shown.ch = cell.ch;
  shown.cluster = cell.cluster;
  shown.width = cell.width;
  const std::size_t bytes = cell.cluster ? model.ClusterText(cell.ch).size() : Utf8Length(cell.ch);
  shown.bytes = static_cast<std::uint8_t>(bytes);
  return shown;
}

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

StyleTable::StyleTable(const StyleAbilities& abilities) : abilities_(abilities) {
  for (int fore = 0; fore < 32; ++fore) {
    for (int back = 0; back < 8; ++back) {
      const auto f = static_cast<std::uint8_t>(fore);
      const auto b = static_cast<std::uint8_t>(back);
      styles_[(static_cast<std::size_t>(fore) * 8U) + static_cast<std::size_t>(back)] =
          StyleOf(f, b, abilities_);
    }
  }
}

TermCell CellOf(const ScreenModel& model, Place place, const StyleAbilities& abilities) {
  const Cell& cell = model.At(place);
  return CellIn(model, place, abilities, StyleOf(cell.fore, cell.back, abilities));
}

TermCell CellOf(const ScreenModel& model, Place place, const StyleTable& styles) {
  const Cell& cell = model.At(place);
  return CellIn(model, place, styles.abilities(), styles.Of(cell.fore, cell.back));
}

void AppendText(const TermCell& cell, const ScreenModel& model, std::string& out) {
  if (cell.width == 0) return;
  if (cell.cluster) {
    out += model.ClusterText(cell.ch);
  } else if (cell.ch < 0x80) {
    out.push_back(static_cast<char>(cell.ch));
  } else {
    AppendUtf8(out, cell.ch);
  }
}

}  // namespace dataentry
