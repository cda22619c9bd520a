/*
 * Writes the byte counts of each run as Markdown tables. The summary comes first, with one row for
 * each run and one column for each step kind; then each run gets its own section with totals, its
 * worst steps and, on request, its full list. Figures pass from TotalOf or WalkTotal through Ratio
 * into fixed-width rows, so a '*' means the same in both parts. Nothing is kept between calls.
 */
#include "bound_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {
namespace {

using e2e::StepKind;
using e2e::StepTotal;

// How many steps OneRun asks WorstSteps for.
constexpr std::size_t kWorstSteps = 6;

// ours / bound; a '*' where some steps had no bound and are left out of it.
std::string Ratio(const StepTotal& total) {
  // With no bounded step there is nothing to divide, so this returns before Ratio() is called: "-"
  // for a kind without steps, "*" where every step lacks a bound. Otherwise, 3 steps with 1
  // unbounded and a ratio of 1.25 give "1.25*".
  if (total.steps == total.unbounded) return total.steps == 0 ? "-" : "*";
  const double ratio = total.Ratio();
  char text[32] = "inf";
  if (!std::isinf(ratio)) std::snprintf(text, sizeof text, "%.2f", ratio);
  return std::string(text) + (total.unbounded > 0 ? "*" : "");
}

bool AnyUnbounded(const std::vector<e2e::StepBytes>& steps) { return TotalOf(steps).unbounded > 0; }

constexpr const char* kUnboundedNote =
    "\n* leaves out steps without a bound: changes the terminal type cannot make at all.\n";

// A key as the listings show it: a character in quotes, a key name as it is.
std::string Shown(const std::string& key) {
  // The first screen is recorded with an empty key, since no key caused it.
  if (key.empty()) return "(start)";
  // The size counts bytes, so "A" is shown as 'A' while "Enter" stays bare.
  return key.size() == 1 ? "'" + key + "'" : key;
}

// Whether any run has a step of `kind`: the summary leaves out kinds no walk has.
bool AnyOf(const std::vector<BoundRun>& runs, StepKind kind) {
  return std::ranges::any_of(
      runs, [kind](const BoundRun& run) { return TotalOf(run.steps, kind).steps > 0; });
}

void Summary(const std::vector<BoundRun>& runs, std::ostream& out) {
  // The columns are settled once over all runs, so the header and every row agree; a run without
  // one of these kinds shows "-" there.
  std::vector<StepKind> kinds;
  for (StepKind kind : e2e::kStepKinds)
    if (AnyOf(runs, kind)) kinds.push_back(kind);
  out << "uidemo's bytes / the fewest the terminal type allows, by step kind (80x25)\n\n"
      << "| TERM           | colours   |";
  for (StepKind kind : kinds) {
    char cell[32];
    std::snprintf(cell, sizeof cell, " %15s |", e2e::StepKindName(kind));
    out << cell;
  }
  out << "      whole walk |\n|----------------|-----------|";
  // Runs one past the kinds: the extra rule is for the whole walk column.
  for (std::size_t i = 0; i <= kinds.size(); ++i) out << "----------------:|";
  out << "\n";
  for (const BoundRun& run : runs) {
    char cell[64];
    std::snprintf(cell, sizeof cell, "| %-14s | %-9s |", run.term.c_str(), run.colours.c_str());
    out << cell;
    for (StepKind kind : kinds) {
      std::snprintf(cell, sizeof cell, " %15s |", Ratio(TotalOf(run.steps, kind)).c_str());
      out << cell;
    }
    std::snprintf(cell, sizeof cell, " %15s |\n",
                  Ratio(WalkTotal(run.steps, run.leaves_alt_screen)).c_str());
    out << cell;
  }
  if (std::ranges::any_of(runs, [](const BoundRun& run) { return AnyUnbounded(run.steps); }))
    out << kUnboundedNote;
  out << "\nend: where the program leaves the alternate screen (rmcup), it prints its last screen\n"
         "below the shell's lines, scrolling them up; the bound has no scrolling and clears.\n"
         "There the whole walk leaves the end out.\n";
}

void TotalRow(std::ostream& out, const char* name, const StepTotal& total) {
  char line[160];
  std::snprintf(line, sizeof line, "| %-15s | %5zu | %10zu | %10zu | %10s |\n", name, total.steps,
                total.ours, total.bound, Ratio(total).c_str());
  out << line;
}

void StepRow(std::ostream& out, std::size_t index, const e2e::StepBytes& step) {
  std::string bound = "none";
  std::string over = "-";
  // kNoBound is a marker and not a count, so it is tested before any arithmetic on the bound.
  if (step.bound != e2e::kNoBound) {
    bound = std::to_string(step.bound);
    char text[32];
    // Both counts are made signed before subtracting, so a step under its bound gives a negative
    // number and does not wrap: 12 against 9 prints "+3", 7 against 9 prints "-2".
    std::snprintf(text, sizeof text, "%+lld",
                  static_cast<long long>(step.ours) - static_cast<long long>(step.bound));
    over = text;
  }
  char line[160];
  std::snprintf(line, sizeof line, "| %4zu | %-10s | %-15s | %6zu | %6s | %6s |\n", index,
                Shown(step.key).c_str(), e2e::StepKindName(step.kind), step.ours, bound.c_str(),
                over.c_str());
  out << line;
}

void StepHeader(std::ostream& out) {
  out << "| step | key        | kind            |   ours |  bound |   over |\n"
         "|-----:|------------|-----------------|-------:|-------:|-------:|\n";
}

void OneRun(const BoundRun& run, bool each_step, std::ostream& out) {
  out << "\nTERM=" << run.term << ", colours " << run.colours << ": " << run.steps.size()
      << " steps (step 0 is the start)\n\n"
      << "| step kind       | steps | ours bytes | bound      | ours/bound |\n"
         "|-----------------|------:|-----------:|-----------:|-----------:|\n";
  for (StepKind kind : e2e::kStepKinds) {
    const StepTotal total = TotalOf(run.steps, kind);
    // Only this run's own kinds get a row, whereas the summary shows a kind if any run has it.
    if (total.steps > 0) TotalRow(out, e2e::StepKindName(kind), total);
  }
  // The label and WalkTotal depend on the same flag, so the row says when the end is left out of
  // its sum.
  TotalRow(out, run.leaves_alt_screen ? "walk, no end" : "whole walk",
           WalkTotal(run.steps, run.leaves_alt_screen));
  if (AnyUnbounded(run.steps)) out << kUnboundedNote;
  out << "\nThe steps most over their bound:\n\n";
  StepHeader(out);
  // The index is the step's place in run.steps, so a step has the same number here and in the full
  // listing.
  for (std::size_t i : e2e::WorstSteps(run.steps, kWorstSteps)) StepRow(out, i, run.steps[i]);
  if (!each_step) return;
  out << "\nEvery step:\n\n";
  StepHeader(out);
  for (std::size_t i = 0; i < run.steps.size(); ++i) StepRow(out, i, run.steps[i]);
}

}  // namespace

void PrintBoundTables(const std::vector<BoundRun>& runs, bool each_step, std::ostream& out) {
  Summary(runs, out);
  for (const BoundRun& run : runs) OneRun(run, each_step, out);
}

}  // namespace bench
