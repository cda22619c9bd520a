// The terminal output of uidemo beside that of dialog --form, both on the end-to-end
// harness's pseudo-terminal: bytes, times, CPU and memory, medians of several runs.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "dialog_form_script.h"
#include "figure_table.h"
#include "measured_session.h"
#include "uidemo_script.h"

namespace {

struct Options {
  std::string term = "xterm-256color";
  int runs = 7;
  bool each_step = false;
  std::string dialog;  // empty: found on PATH
};

constexpr const char* kUsage =
    "usage: terminal_bench [--term NAME] [--runs N] [--steps] [--dialog PATH]\n"
    "  --term NAME    the terminal type of both programs (default xterm-256color)\n"
    "  --runs N       runs of each script; the figures are their medians (default 7)\n"
    "  --steps        also print the bytes of every step of uidemo's script\n"
    "  --dialog PATH  the dialog program (default: dialog on PATH)\n";

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--term" && has_value) {
      options.term = argv[++i];
    } else if (arg == "--runs" && has_value) {
      std::istringstream in(argv[++i]);
      if (!(in >> options.runs) || options.runs < 1) return std::nullopt;
    } else if (arg == "--steps") {
      options.each_step = true;
    } else if (arg == "--dialog" && has_value) {
      options.dialog = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  return options;
}

std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(dir) / name;
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string dialog = options->dialog.empty() ? FindOnPath("dialog") : options->dialog;
  if (dialog.empty() || access(dialog.c_str(), X_OK) != 0) {
    std::cerr << "terminal_bench: no dialog program to compare with (scripts/bench installs "
                 "Debian's dialog)\n";
    return 2;
  }

  bench::BenchRuns runs{options->term, {}, {}};
  for (int run = 1; run <= options->runs; ++run) {
    std::cerr << "run " << run << " of " << options->runs << "\n";
    bench::MeasuredSession ours;
    if (!bench::RunUidemoScript(ours, options->term)) {
      std::cerr << "uidemo's script failed in run " << run << ": " << ours.failure() << "\n";
      return 1;
    }
    bench::MeasuredSession peer;
    if (!bench::RunDialogFormScript(peer, dialog, options->term)) {
      std::cerr << "dialog's script failed in run " << run << ": " << peer.failure() << "\n";
      return 1;
    }
    runs.uidemo.push_back(ours.figures());
    runs.dialog.push_back(peer.figures());
  }
  bench::PrintFigureTable(runs, options->each_step, std::cout);
  return 0;
}
