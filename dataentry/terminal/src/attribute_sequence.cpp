/*
 * Builds the bytes that take a terminal from one text style to another in as few bytes as it can.
 * Up to three candidates are put together: everything off and rebuilt, all attributes set at once,
 * or only the differences from the known style. The shortest is returned.
 */
#include "dataentry/terminal/attribute_sequence.h"

#include "dataentry/terminal/terminal_caps.h"

namespace dataentry {

namespace {

// The attributes `to` has and `from` has not.
std::string SwitchesOn(const TerminalCaps& caps, const TermStyle& from, const TermStyle& to) {
  std::string out;
  if (to.bold && !from.bold) out += caps.Get(Cap::kBold);
  if (to.blink && !from.blink) out += caps.Get(Cap::kBlink);
  if (to.reverse && !from.reverse) out += caps.Get(Cap::kReverse);
  return out;
}

// The colours of `to` that differ from those of `from`.
std::string Colors(const TerminalCaps& caps, const TermStyle& from, const TermStyle& to) {
  std::string out;
  // A negative colour is the default and sends nothing here, so the caller must have reset the
  // colours first.
  if (to.fg >= 0 && to.fg != from.fg) out += caps.Format(ParamCap::kForeground, to.fg);
  if (to.bg >= 0 && to.bg != from.bg) out += caps.Format(ParamCap::kBackground, to.bg);
  return out;
}

// On equal lengths the earlier candidate stays.
void KeepShorter(std::optional<std::string>& best, std::string candidate) {
  if (!best || candidate.size() < best->size()) best = std::move(candidate);
}

}  // namespace

std::string AttributeSequence(const TerminalCaps& caps, const std::optional<TermStyle>& from,
                              const TermStyle& to) {
  if (from && *from == to) return {};
  const TermStyle reset;  // the terminal's defaults, nothing on
  std::optional<std::string> best;
  if (caps.Has(Cap::kAttributesOff)) {
    KeepShorter(best, caps.Get(Cap::kAttributesOff) + SwitchesOn(caps, reset, to) +
                          Colors(caps, reset, to));
  }
  if (caps.Has(ParamCap::kAttributes)) {
    KeepShorter(best,
                caps.FormatAttributes(to.reverse, to.blink, to.bold) + Colors(caps, reset, to));
  }
  // An unknown style leaves only the candidates above, which don't depend on it.
  if (from) {
    const bool switches_off =
        (from->bold && !to.bold) || (from->blink && !to.blink) || (from->reverse && !to.reverse);
    const bool colors_to_default = (to.fg < 0 && from->fg >= 0) || (to.bg < 0 && from->bg >= 0);
    if (!switches_off && !colors_to_default) {
      KeepShorter(best, SwitchesOn(caps, *from, to) + Colors(caps, *from, to));
    } else if (!switches_off && caps.Has(Cap::kDefaultColors)) {
      // Both colours fall back to default, so they are compared with `reset`: going from fg 4, bg
      // 2 to fg -1, bg 2 sends bg 2 again.
      KeepShorter(best, caps.Get(Cap::kDefaultColors) + SwitchesOn(caps, *from, to) +
                            Colors(caps, reset, to));
    }
  }
  return best.value_or(std::string());
}

}  // namespace dataentry
