#include "terminal/cursor_move.h"

#include "terminal/terminal_caps.h"

namespace ui {

namespace {

void KeepShorter(std::optional<std::string>& best, std::optional<std::string> candidate) {
  if (candidate && (!best || candidate->size() < best->size())) best = std::move(candidate);
}

std::optional<std::string> Repeated(const std::string& step, int count) {
  if (step.empty()) return std::nullopt;
  std::string out;
  for (int i = 0; i < count; ++i) out += step;
  return out;
}

std::optional<std::string> Formatted(const TerminalCaps& caps, ParamCap cap, int value) {
  if (!caps.Has(cap)) return std::nullopt;
  return caps.Format(cap, value);
}

// Along one line: `one` steps once, `by` steps a count of places, `absolute` goes to a place.
std::optional<std::string> Along(const TerminalCaps& caps, int from, int to, Cap forward_one,
                                 ParamCap forward_by, Cap back_one, ParamCap back_by,
                                 ParamCap absolute) {
  if (from == to) return std::string();
  const int distance = to > from ? to - from : from - to;
  std::optional<std::string> best = Formatted(caps, absolute, to);
  KeepShorter(best, Repeated(caps.Get(to > from ? forward_one : back_one), distance));
  KeepShorter(best, Formatted(caps, to > from ? forward_by : back_by, distance));
  return best;
}

std::optional<std::string> Horizontal(const TerminalCaps& caps, int from, int to) {
  return Along(caps, from, to, Cap::kRight, ParamCap::kRightBy, Cap::kLeft, ParamCap::kLeftBy,
               ParamCap::kColumn);
}

std::optional<std::string> Vertical(const TerminalCaps& caps, int from, int to) {
  return Along(caps, from, to, Cap::kDown, ParamCap::kDownBy, Cap::kUp, ParamCap::kUpBy,
               ParamCap::kRow);
}

std::optional<std::string> Joined(std::optional<std::string> a, const std::optional<std::string>& b) {
  if (!a || !b) return std::nullopt;
  return *a + *b;
}

}  // namespace

std::string CursorMove(const TerminalCaps& caps, const std::optional<TermPosition>& from,
                       TermPosition to) {
  if (from && *from == to) return {};
  std::optional<std::string> best = caps.Format(ParamCap::kMoveTo, to.row, to.col);
  if (to == TermPosition{} && caps.Has(Cap::kHome)) KeepShorter(best, caps.Get(Cap::kHome));
  if (from) {
    const std::optional<std::string> vertical = Vertical(caps, from->row, to.row);
    KeepShorter(best, Joined(vertical, Horizontal(caps, from->col, to.col)));
    if (caps.Has(Cap::kCarriageReturn)) {
      KeepShorter(best, Joined(Joined(caps.Get(Cap::kCarriageReturn), vertical),
                               Horizontal(caps, 0, to.col)));
    }
  }
  return *best;
}

}  // namespace ui
