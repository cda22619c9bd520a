#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "script_figures.h"

namespace bench {

// The runs of both scripts under one terminal type.
struct BenchRuns {
  std::string term;
  std::vector<ScriptFigures> uidemo;
  std::vector<ScriptFigures> dialog;
};

// Prints the medians over the runs: uidemo beside dialog with their ratios, then what only
// uidemo's script measures (new screens, the whole script). With `each_step`, the bytes of
// every step of uidemo's script as well.
void PrintFigureTable(const BenchRuns& runs, bool each_step, std::ostream& out);

}  // namespace bench
