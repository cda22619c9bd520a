#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "script_figures.h"

namespace bench {

// The runs of the scripts under one terminal type.
struct BenchRuns {
  std::string term;
  std::vector<ScriptFigures> uidemo;
  std::vector<ScriptFigures> dialog;
  std::vector<ScriptFigures> libform;
  std::vector<ScriptFigures> uidemo_form;
  std::vector<ScriptFigures> echo;  // the echo floor's runs of the same texts  // uidemo's runs of
                                    // the peers' four-field form
};

// Prints the medians over the runs: uidemo beside dialog with their ratios, then what only
// uidemo's script measures (new screens, the whole script). With `each_step`, the bytes of
// every step of uidemo's script as well.
void PrintFigureTable(const BenchRuns& runs, bool each_step, std::ostream& out);

// Prints uidemo's CPU per typed key, start-up, last key to exit and peak memory on the
// four-field form beside the libform peer's, each with the ratio of the two by round (its
// median and spread) and the goal for it.
void PrintLibformTable(const BenchRuns& runs, std::ostream& out);

}  // namespace bench
