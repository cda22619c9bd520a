/*
 * Reduces the figures of repeated benchmark runs to text tables with Markdown-style bars and
 * writes them to a stream. Keys are condensed first within a run, to a mean or median, and the
 * runs are then condensed by a median over them. PrintFigureTable divides one program's median by
 * the other's, while PrintLibformTable forms a ratio for each round and takes the median of those,
 * so the order of the runs matters there. The helpers keep no state: rows are formatted into local
 * buffers, and column widths in the format strings have to agree with the separator lines typed
 * out beside them.
 */
#include "figure_table.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace bench {
namespace {

// The value a share `q` (0 to 1) of the sorted values lies below, between two neighbours in
// proportion: q 0.5 is the median, 0.25 and 0.75 the quartiles.
double Quantile(std::vector<double> values, double q) {
  // With no values, size() - 1 would wrap round to a huge index. The 0 returned here is what a
  // table shows for a figure without runs.
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // For the values 1, 2, 3, 10 and q 0.25, `at` is 0.75, so the result lies three quarters of the
  // way from values[0] to values[1]: 1.75.
  const double at = q * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(at);
  // At q 1 `below` is already the last index; the clamp keeps `above` from going one past the end.
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

// The values come in as a copy, so the sort in Quantile leaves the caller's order alone.
double Median(std::vector<double> values) { return Quantile(std::move(values), 0.5); }

using RunFigure = std::function<double(const ScriptFigures&)>;

// The median over the runs of one figure of a run.
double MedianOverRuns(const std::vector<ScriptFigures>& runs, const RunFigure& figure) {
  std::vector<double> values;
  for (const ScriptFigures& run : runs) values.push_back(figure(run));
  return Median(values);
}

// Picks one field out of every key's cost through a pointer to member, so that the echo and CPU
// figures can share the loop.
std::vector<double> Of(const std::vector<KeyCost>& keys, double KeyCost::*member) {
  std::vector<double> values;
  for (const KeyCost& key : keys) values.push_back(key.*member);
  return values;
}

// A run's figures for the typed characters: bytes are the mean (all a key's bytes count),
// times the median (one slow key is the machine, not the program).
double BytesPerTypedKey(const ScriptFigures& run) {
  // Without this a run that typed nothing would divide 0 by 0 and put a NaN among the values to be
  // sorted.
  if (run.typed.empty()) return 0;
  std::size_t bytes = 0;
  for (const KeyCost& key : run.typed) bytes += key.bytes;
  return static_cast<double>(bytes) / static_cast<double>(run.typed.size());
}
double EchoMs(const ScriptFigures& run) { return Median(Of(run.typed, &KeyCost::to_complete_ms)); }
double CpuUs(const ScriptFigures& run) { return Median(Of(run.typed, &KeyCost::cpu_us)); }

// `format` must hold exactly one conversion, for a double. The result is cut at 63 characters.
std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The widths are minimums: a longer name pushes its row's bars to the right rather than being cut.
// The header goes through here too, so it stays in line with the figures.
void Row(std::ostream& out, const std::string& name, const std::string& ours,
         const std::string& peer, const std::string& ratio) {
  char line[160];
  std::snprintf(line, sizeof line, "| %-38s | %12s | %12s | %13s |\n", name.c_str(), ours.c_str(),
                peer.c_str(), ratio.c_str());
  out << line;
}

// The ratio is that of the two medians, not a median of ratios: 30 against 40 gives 0.75. A peer
// median of 0, which is also what no runs give, shows as "-" instead of a division by zero.
void Compared(std::ostream& out, const std::vector<ScriptFigures>& uidemo,
              const std::vector<ScriptFigures>& peer_runs, const std::string& name,
              const char* format, const RunFigure& figure) {
  const double ours = MedianOverRuns(uidemo, figure);
  const double peer = MedianOverRuns(peer_runs, figure);
  Row(out, name, Format(format, ours), Format(format, peer),
      peer > 0 ? Format("%.2f", ours / peer) : "-");
}

void Compared(std::ostream& out, const BenchRuns& runs, const std::string& name, const char* format,
              const RunFigure& figure) {
  Compared(out, runs.uidemo, runs.dialog, name, format, figure);
}

double StartMs(const ScriptFigures& run) { return run.start_ms; }
double ExitMs(const ScriptFigures& run) { return run.exit_ms; }
double PeakKiB(const ScriptFigures& run) { return static_cast<double>(run.peak_kib); }

// Round i's figure of uidemo over round i's of the peer: the rounds run in turn, so each
// ratio sets two runs beside each other that met the machine alike.
std::vector<double> RatiosByRound(const std::vector<ScriptFigures>& ours,
                                  const std::vector<ScriptFigures>& peer, const RunFigure& figure) {
  std::vector<double> ratios;
  // Runs are paired by index, so both vectors must be in round order; rounds that only one side
  // has are left out, as are those where the peer's figure is 0. For 1, 4, 9 against 2, 10, 3 the
  // ratios are 0.5, 0.4 and 3, with median 0.5, where the medians alone would give 4/3.
  for (std::size_t i = 0; i < std::min(ours.size(), peer.size()); ++i)
    if (const double theirs = figure(peer[i]); theirs > 0)
      ratios.push_back(figure(ours[i]) / theirs);
  return ratios;
}

// A figure with the most uidemo may take of the peer's.
struct Goal {
  const char* name;
  // Used for both programs' medians; the ratio and the goal are shown with two decimals whatever
  // this says.
  const char* format;
  RunFigure figure;
  double most;  // uidemo/peer
};

// Takes finished strings, so the header, a row of figures and a row of dashes share one layout. A
// change of width here needs the same change in the separator line of PrintLibformTable.
void GoalRow(std::ostream& out, const std::string& name, const std::string& ours,
             const std::string& peer, const std::string& ratio, const std::string& range,
             const std::string& quartiles, const std::string& most, const std::string& met) {
  char line[200];
  std::snprintf(line, sizeof line, "| %-34s | %8s | %8s | %6s | %11s | %11s | %7s | %4s |\n",
                name.c_str(), ours.c_str(), peer.c_str(), ratio.c_str(), range.c_str(),
                quartiles.c_str(), most.c_str(), met.c_str());
  out << line;
}

std::string Between(double low, double high) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f-%.2f", low, high);
  return text;
}

// Both medians, the median of the ratios by round with their range and interquartile
// range, the goal, and whether the median ratio is within it.
void AgainstGoal(std::ostream& out, const std::vector<ScriptFigures>& ours,
                 const std::vector<ScriptFigures>& peer, const Goal& goal) {
  const std::vector<double> ratios = RatiosByRound(ours, peer, goal.figure);
  const std::string ours_median = Format(goal.format, MedianOverRuns(ours, goal.figure));
  const std::string peer_median = Format(goal.format, MedianOverRuns(peer, goal.figure));
  const std::string most = "<= " + Format("%.2f", goal.most);
  // No round could be compared, so the goal counts as neither met nor missed; the medians are
  // still shown.
  if (ratios.empty()) {
    GoalRow(out, goal.name, ours_median, peer_median, "-", "-", "-", most, "-");
    return;
  }
  // The goal is checked against the unrounded ratio: 0.504 prints as 0.50 and still gets "no" for
  // a goal of 0.50.
  const double ratio = Median(ratios);
  GoalRow(out, goal.name, ours_median, peer_median, Format("%.2f", ratio),
          Between(Quantile(ratios, 0), Quantile(ratios, 1)),
          Between(Quantile(ratios, 0.25), Quantile(ratios, 0.75)), most,
          ratio <= goal.most ? "yes" : "no");
}

void NewScreens(std::ostream& out, const BenchRuns& runs) {
  if (runs.uidemo.empty()) return;
  out << "\n| new screen (uidemo)                    |        bytes | changed cells | bytes per "
         "cell |\n"
         "|----------------------------------------|-------------:|--------------:|---------------:"
         "|\n";
  // The first run sets the number and names of the screens. The other runs must have recorded the
  // same ones in the same order, since at(i) throws where a run has fewer.
  for (std::size_t i = 0; i < runs.uidemo.front().new_screens.size(); ++i) {
    // Returns a copy of the entry. The name's c_str() below is used within the same full
    // expression, while that copy is still alive.
    const auto screen = [i](const ScriptFigures& run) { return run.new_screens.at(i); };
    const double bytes = MedianOverRuns(runs.uidemo, [&](const ScriptFigures& run) {
      return static_cast<double>(screen(run).bytes);
    });
    const double cells = MedianOverRuns(runs.uidemo, [&](const ScriptFigures& run) {
      return static_cast<double>(screen(run).changed_cells);
    });
    // Bytes per cell divides the two medians; it is not a median of each run's own quotient. A
    // screen that changed no cells gets 0.
    char line[160];
    std::snprintf(line, sizeof line, "| %-38s | %12.0f | %13.0f | %14.2f |\n",
                  screen(runs.uidemo.front()).name.c_str(), bytes, cells,
                  cells > 0 ? bytes / cells : 0.0);
    out << line;
  }
}

void WholeScript(std::ostream& out, const BenchRuns& runs, bool each_step) {
  if (runs.uidemo.empty()) return;
  // The steps are keys only, but total_bytes also holds the first screen, drawn before any key.
  // The average therefore spreads the start-up output over the keys: 6000 bytes over 40 keys give
  // 150.0.
  const std::size_t steps = runs.uidemo.front().steps.size();
  const double total = MedianOverRuns(
      runs.uidemo, [](const ScriptFigures& run) { return static_cast<double>(run.total_bytes); });
  char line[200];
  std::snprintf(line, sizeof line,
                "\nWhole script (uidemo, TERM=%s): %zu steps (keys), %.0f bytes from start to "
                "exit, %.1f bytes per step.\n",
                runs.term.c_str(), steps, total,
                steps > 0 ? total / static_cast<double>(steps) : 0.0);
  out << line;
  if (!each_step) return;
  out << "\n| step | key        |  bytes |\n|-----:|------------|-------:|\n";
  for (std::size_t i = 0; i < steps; ++i) {
    // The median of step i over the runs means something only if every run sent the same keys in
    // the same order; a run with fewer steps makes at(i) throw.
    const double bytes = MedianOverRuns(runs.uidemo, [i](const ScriptFigures& run) {
      return static_cast<double>(run.steps.at(i).bytes);
    });
    const std::string& key = runs.uidemo.front().steps[i].key;
    // Quotes make a typed blank visible and set a typed character apart from a key name such as
    // Enter.
    const std::string shown = key.size() == 1 ? "'" + key + "'" : key;
    std::snprintf(line, sizeof line, "| %4zu | %-10s | %6.0f |\n", i + 1, shown.c_str(), bytes);
    out << line;
  }
}

}  // namespace

void PrintFigureTable(const BenchRuns& runs, bool each_step, std::ostream& out) {
  out << "uidemo beside dialog --form, TERM=" << runs.term << ", 80x25, median of "
      << runs.uidemo.size() << " runs\n\n";
  Row(out, "measure", "uidemo", "dialog", "uidemo/dialog");
  out << "|----------------------------------------|-------------:|-------------:|--------------:|"
         "\n";
  Compared(out, runs, "bytes per typed character", "%.2f", BytesPerTypedKey);
  // The limit is one byte per character, so the bytes are already the multiple: 1.5 bytes read as
  // 1.50x. The ratio column repeats that of the row above.
  Compared(out, runs, "  times the 1-byte limit", "%.2fx", BytesPerTypedKey);
  Compared(out, runs, "start to complete first screen, ms", "%.2f", StartMs);
  Compared(out, runs, "key to complete echo, ms", "%.3f", EchoMs);
  Compared(out, runs, "CPU per typed key, us", "%.1f", CpuUs);
  Compared(out, runs, "peak resident memory, KiB", "%.0f", PeakKiB);
  NewScreens(out, runs);
  WholeScript(out, runs, each_step);
}

void PrintLibformTable(const BenchRuns& runs, std::ostream& out) {
  out << "\nuidemo beside a form of ncurses' form library (bench/libform_form.cpp), the same "
         "four fields typed, TERM="
      << runs.term << ", " << runs.libform.size()
      << " rounds, the programs in turn. uidemo, libform: medians over the rounds; ratio: the "
         "median of each round's uidemo/libform, with their range (min-max) and interquartile "
         "range (IQR); met: the median ratio is within the goal\n\n";
  GoalRow(out, "measure", "uidemo", "libform", "ratio", "min-max", "IQR", "goal", "met");
  out << "|------------------------------------|---------:|---------:|-------:|------------:|"
         "------------:|--------:|-----:|\n";
  // `most` is a share of the peer's figure: 0.50 asks for at most half of libform's CPU, 1.10
  // allows a tenth more memory.
  const Goal goals[] = {
      {"CPU per typed key, us", "%.1f", CpuUs, 0.50},
      {"start to complete first screen, ms", "%.2f", StartMs, 1.00},
      {"last key to exit, ms", "%.2f", ExitMs, 1.00},
      {"peak memory after the fields, KiB", "%.0f", PeakKiB, 1.10},
  };
  // Uses uidemo_form, the runs on the four-field form, because runs.uidemo holds those of another
  // script.
  for (const Goal& goal : goals) AgainstGoal(out, runs.uidemo_form, runs.libform, goal);
  // What a key costs a program that only reads it and writes it back: no program's key can
  // cost less on this machine.
  if (runs.echo.empty()) return;
  // The echo program takes the place of "ours", so these ratios are on the same scale as uidemo's
  // and can be read against the goals: a floor of 0.30 would leave 0.20 of a 0.50 goal for the
  // program's own work.
  const std::vector<double> floor = RatiosByRound(runs.echo, runs.libform, CpuUs);
  const std::vector<double> exit_floor = RatiosByRound(runs.echo, runs.libform, ExitMs);
  const auto range = [](const std::vector<double>& ratios) {
    // The dash tells a missing comparison from a real one, since the median beside it is then
    // printed as 0.00.
    return ratios.empty() ? std::string("-") : Between(Quantile(ratios, 0), Quantile(ratios, 1));
  };
  char line[400];
  std::snprintf(line, sizeof line,
                "\nThe floor: a program that only reads a key and writes it back "
                "(bench/echo_floor.cpp) uses %.1f us of CPU per typed key, %.2f (%s) of "
                "libform's, and takes %.2f ms from its last key to its exit, %.2f (%s) of "
                "libform's.\n",
                MedianOverRuns(runs.echo, CpuUs), floor.empty() ? 0.0 : Median(floor),
                range(floor).c_str(), MedianOverRuns(runs.echo, ExitMs),
                exit_floor.empty() ? 0.0 : Median(exit_floor), range(exit_floor).c_str());
  out << line;
}

}  // namespace bench
