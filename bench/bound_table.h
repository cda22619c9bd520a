#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "step_bytes.h"

namespace bench {

// One walk of uidemo under one terminal type and colour set, every step beside its bound.
struct BoundRun {
  std::string term;
  std::string colours;
  std::vector<e2e::StepBytes> steps;
  bool leaves_alt_screen = false;  // the terminal type has rmcup: see WalkTotal
};

// Prints, for all runs, ours / bound by step kind and for the whole walk; then for each
// run the bytes by step kind, and the steps that send the most bytes over their bound
// (with `each_step`, every step).
void PrintBoundTables(const std::vector<BoundRun>& runs, bool each_step, std::ostream& out);

}  // namespace bench
