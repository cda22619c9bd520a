// The terminal output of uidemo beside that of dialog --form, both on the end-to-end
// harness's pseudo-terminal: bytes, times, CPU and memory, medians of several runs; and
// uidemo's start-up and memory beside a form of ncurses' form library. With --bound,
// uidemo's bytes for every step of its walk beside the fewest each terminal type allows.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bound_table.h"
#include "byte_bound/byte_bound.h"
#include "dialog_form_script.h"
#include "figure_table.h"
#include "libform_form_script.h"
#include "measured_session.h"
#include "support/terms.h"
#include "uidemo_script.h"

namespace {

// With --bound only `term` and `each_step` are read; `runs` and `dialog` are parsed but play no
// part there.
struct Options {
  std::optional<std::string> term;  // none: xterm-256color, or with --bound every type
  int runs = 7;
  bool each_step = false;
  bool bound = false;
  std::string dialog;  // empty: found on PATH
};

constexpr const char* kUsage =
    "usage: terminal_bench [--term NAME] [--runs N] [--steps] [--dialog PATH]\n"
    "       terminal_bench --bound [--term NAME] [--steps]\n"
    "  --term NAME    the terminal type of the programs (default xterm-256color; with\n"
    "                 --bound, each of xterm-256color, tmux-256color, screen, linux, vt100)\n"
    "  --runs N       runs of each script; the figures are their medians (default 7)\n"
    "  --steps        also print the bytes of every step of uidemo's script\n"
    "  --dialog PATH  the dialog program (default: dialog on PATH)\n"
    "  --bound        uidemo's bytes beside the fewest the terminal type allows, by step\n"
    "                 kind, with its own colours and with a colours file (back 1, fore 14);\n"
    "                 one run of each (the bytes do not change from run to run)\n";

// An empty result makes main print the usage and end with 2. An option that needs a value but
// stands last on the line fails its `has_value` test, falls through to the final else and is
// refused like an unknown one. A repeated option keeps its last value.
std::optional<Options> ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--term" && has_value) {
      options.term = argv[++i];
    } else if (arg == "--runs" && has_value) {
      std::istringstream in(argv[++i]);
      // Zero runs would leave no figures to take medians of, so the count must be at least 1.
      if (!(in >> options.runs) || options.runs < 1) return std::nullopt;
    } else if (arg == "--steps") {
      options.each_step = true;
    } else if (arg == "--bound") {
      options.bound = true;
    } else if (arg == "--dialog" && has_value) {
      options.dialog = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// Gives the first executable match in PATH order, or an empty string, which main takes as "no
// dialog program". Without PATH in the environment, /usr/bin and then /bin are tried.
std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(dir) / name;
    // An empty entry, as between the colons of "/a::/b", would leave the bare name as the
    // candidate and so look in the current directory; it is skipped.
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

// With no `pair`, RunUidemoScript writes no colours file and uidemo starts with its own colours.
struct ColourSet {
  const char* name;
  std::optional<bench::ColourPair> pair;
};

constexpr ColourSet kColourSets[] = {{"default", std::nullopt},
                                     {"user 1/14", bench::ColourPair{1, 14}}};

// One walk of uidemo under every terminal type (or the one asked for) and colour set.
int RunBounds(const Options& options) {
  std::vector<std::string> terms;
  if (options.term) {
    terms.push_back(*options.term);
  } else {
    terms.assign(std::begin(test::kAllTerms), std::end(test::kAllTerms));
  }
  std::vector<bench::BoundRun> runs;
  for (const std::string& term : terms) {
    std::string why;
    // Loaded once per terminal type and used for both colour sets; an entry that cannot be read
    // ends the whole command with 1.
    const std::unique_ptr<e2e::TermCosts> costs = e2e::TermCosts::Load(term, &why);
    if (!costs) {
      std::cerr << "terminal_bench: cannot read the terminfo entry of " << term << ": " << why
                << "\n";
      return 1;
    }
    for (const ColourSet& colours : kColourSets) {
      std::cerr << "TERM=" << term << ", colours " << colours.name << "\n";
      bench::MeasuredSession session;
      // Asked for before the script, because the script itself starts the program and sends every
      // key, and the steps count from the first screen on.
      session.MeasureBounds(*costs);
      if (!bench::RunUidemoScript(session, term, colours.pair)) {
        std::cerr << "uidemo's script failed: " << session.failure() << "\n";
        return 1;
      }
      // The last value tells whether the terminal type has `rmcup`, the terminfo string that
      // leaves the alternate screen.
      runs.push_back(
          {term, colours.name, session.figures().bound_steps, !costs->Get("rmcup").empty()});
    }
  }
  // Reached only when every walk succeeded, so a failure prints no partial table; progress and
  // errors go to standard error, apart from the tables.
  bench::PrintBoundTables(runs, options.each_step, std::cout);
  return 0;
}

}  // namespace

// Ends with 2 for bad arguments or no usable dialog program, 1 when a script or a terminfo entry
// fails, and 0 once the tables are printed.
int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }
  // Branches off before the search for dialog, so the bounds can be measured on a machine without
  // it.
  if (options->bound) return RunBounds(*options);
  const std::string term = options->term.value_or("xterm-256color");
  const std::string dialog = options->dialog.empty() ? FindOnPath("dialog") : options->dialog;
  // Checks a path given with --dialog as well as one found on PATH, before any run has spent time.
  if (dialog.empty() || access(dialog.c_str(), X_OK) != 0) {
    std::cerr << "terminal_bench: no dialog program to compare with (scripts/bench installs "
                 "Debian's dialog)\n";
    return 2;
  }

  // The programs in turn, run after run, so that the machine's ups and downs meet each alike.
  bench::BenchRuns runs{term, {}, {}, {}, {}, {}};
  for (int run = 1; run <= options->runs; ++run) {
    std::cerr << "run " << run << " of " << options->runs << "\n";
    // Each script gets a session of its own in every run, so the figures of one program never mix
    // with another's.
    bench::MeasuredSession ours;
    if (!bench::RunUidemoScript(ours, term)) {
      std::cerr << "uidemo's script failed in run " << run << ": " << ours.failure() << "\n";
      return 1;
    }
    bench::MeasuredSession peer;
    if (!bench::RunDialogFormScript(peer, dialog, term)) {
      std::cerr << "dialog's script failed in run " << run << ": " << peer.failure() << "\n";
      return 1;
    }
    bench::MeasuredSession ours_form;
    if (!bench::RunUidemoFormScript(ours_form, term)) {
      std::cerr << "uidemo's form script failed in run " << run << ": " << ours_form.failure()
                << "\n";
      return 1;
    }
    bench::MeasuredSession form;
    if (!bench::RunLibformFormScript(form, LIBFORM_FORM_PATH, term)) {
      std::cerr << "the libform form's script failed in run " << run << ": " << form.failure()
                << "\n";
      return 1;
    }
    bench::MeasuredSession echo;
    if (!bench::RunEchoFloorScript(echo, ECHO_FLOOR_PATH, term)) {
      std::cerr << "the echo floor's script failed in run " << run << ": " << echo.failure()
                << "\n";
      return 1;
    }
    // Stored only after all five scripts of the run have succeeded, so the five lists stay equally
    // long and the same index means the same run in each.
    runs.uidemo.push_back(ours.figures());
    runs.dialog.push_back(peer.figures());
    runs.echo.push_back(echo.figures());
    runs.libform.push_back(form.figures());
    runs.uidemo_form.push_back(ours_form.figures());
  }
  bench::PrintFigureTable(runs, options->each_step, std::cout);
  bench::PrintLibformTable(runs, std::cout);
  return 0;
}
