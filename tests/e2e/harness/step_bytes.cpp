/*
 * Keeps a ledger of a program's steps, each with the bytes sent and the bound, and sums or ranks
 * them afterwards. The ledger holds the screen as the previous step left it, so steps must be
 * added in the order they happened, each once the screen has taken in its output. The totals and
 * the ranking work on the finished list and change nothing in it.
 */
#include "step_bytes.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace e2e {

const char* StepKindName(StepKind kind) {
  switch (kind) {
    case StepKind::kFirstScreen: return "first screen";
    case StepKind::kNewScreen: return "new screen";
    case StepKind::kNextField: return "next field";
    case StepKind::kTypedCharacter: return "typed character";
    case StepKind::kErrorShown: return "error shown";
    case StepKind::kErrorCleared: return "error cleared";
    case StepKind::kDateDigit: return "date digit";
    case StepKind::kOther: return "other";
    case StepKind::kEnd: return "end";
  }
  return "?";
}

double StepTotal::Ratio() const {
  // A zero bound is handled apart to avoid dividing by it. Otherwise 150 bytes over a bound of 100
  // give 1.5.
  if (bound == 0) return ours == 0 ? 0 : std::numeric_limits<double>::infinity();
  return static_cast<double>(ours) / static_cast<double>(bound);
}

StepTotal TotalOf(const std::vector<StepBytes>& steps) {
  StepTotal total;
  for (const StepBytes& step : steps) {
    ++total.steps;
    // Such a step counts in `steps` but adds to neither sum, so the ratio compares the same steps
    // on both sides.
    if (step.bound == kNoBound) {
      ++total.unbounded;
      continue;
    }
    total.ours += step.ours;
    total.bound += step.bound;
  }
  return total;
}

StepTotal TotalOf(const std::vector<StepBytes>& steps, StepKind kind) {
  std::vector<StepBytes> of_kind;
  std::copy_if(steps.begin(), steps.end(), std::back_inserter(of_kind),
               [kind](const StepBytes& step) { return step.kind == kind; });
  return TotalOf(of_kind);
}

StepTotal WalkTotal(const std::vector<StepBytes>& steps, bool leaves_alt_screen) {
  std::vector<StepBytes> judged;
  std::copy_if(steps.begin(), steps.end(), std::back_inserter(judged), [&](const StepBytes& step) {
    return step.kind != StepKind::kEnd || !leaves_alt_screen;
  });
  return TotalOf(judged);
}

std::vector<std::size_t> WorstSteps(const std::vector<StepBytes>& steps, std::size_t count) {
  const auto over = [&steps](std::size_t i) {
    if (steps[i].bound == kNoBound) return std::numeric_limits<long long>::max();
    // Signed, because a step may send less than its bound: 3 bytes against 5 give -2, where
    // unsigned arithmetic would wrap and rank it near the top.
    return static_cast<long long>(steps[i].ours) - static_cast<long long>(steps[i].bound);
  };
  std::vector<std::size_t> order(steps.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&over](std::size_t a, std::size_t b) { return over(a) > over(b); });
  // Capped at the number of steps, as resize would otherwise pad the list with index 0.
  order.resize(std::min(count, order.size()));
  return order;
}

void StepLedger::Add(StepKind kind, std::string key, std::size_t ours, const EmulatedScreen& now) {
  ScreenFrameSnapshot after = ScreenFrameSnapshot::Of(now);
  // The bound is worked out against `last_` before the next line replaces it; on the first call
  // `last_` is empty, which brings in the start strings.
  steps_.push_back({kind, std::move(key), ours, StepBound(costs_, last_, after)});
  last_ = std::move(after);
}

void StepLedger::AddEnd(std::string key, std::size_t ours, const EmulatedScreen& now) {
  ScreenFrameSnapshot after = ScreenFrameSnapshot::Of(now);
  steps_.push_back({StepKind::kEnd, std::move(key), ours, EndBound(costs_, last_, after)});
  last_ = std::move(after);
}

}  // namespace e2e
