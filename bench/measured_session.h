#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "byte_bound/byte_bound.h"
#include "screen_snapshot.h"
#include "script_figures.h"
#include "step_bytes.h"
#include "terminal.h"

namespace bench {

// A program on the harness's terminal, driven one key at a time: after every key it waits
// until the program has drawn everything and waits for the next key, and records the
// key's cost in `figures().steps`. A call that fails keeps the first reason, with the
// screen, in `failure()`, and every later call fails at once.
//
// With MeasureBounds, every step (the first screen, each key, the end) goes to
// `figures().bound_steps` as well, tagged with its kind and beside the fewest bytes the
// terminal type allows for the change it made to the emulated screen.
class MeasuredSession {
 public:
  // Before Start: works out the bound of every step with `costs` (the run's terminal type).
  void MeasureBounds(const e2e::TermCosts& costs) { costs_ = &costs; }

  // Starts the program and waits until `ready` shows and the program waits for a key.
  bool Start(e2e::RunOptions options, std::string_view ready);

  // One key: a single character is typed as it is, a longer text is a key name of the
  // harness (Enter, PgDn, Esc, Down, Ctrl-A ...). `kind` tags the step.
  bool Send(std::string_view key, e2e::StepKind kind = e2e::StepKind::kOther);
  // Types `text` into the field labelled `label`, one key at a time, checking after each
  // that the field shows what was typed so far; each key's cost goes to
  // `figures().typed` as well.
  bool TypeInto(std::string_view label, std::string_view text);
  // Sends the key that ends the program and waits for the exit code `code`; the time from
  // the key to the program's end is then in `figures().exit_ms`, the whole output in
  // `figures().total_bytes`.
  bool SendLast(std::string_view key, int code);

  // Records the program's peak memory so far in `figures().peak_kib`, at the point of the
  // script the figure is meant for.
  bool ReadPeakMemory();

  // Checks what the screen shows now; a failure when it does not.
  bool Expect(std::string_view text);
  bool ExpectRow(int row, std::string_view text);
  // The key before the next Send draws a new screen: records it under `name`.
  void MeasureNextAsNewScreen(std::string name) { next_screen_ = std::move(name); }

  const ScriptFigures& figures() const { return figures_; }
  const std::string& failure() const { return failure_; }
  bool Fail(const std::string& why);

 private:
  bool Ok() const { return failure_.empty() && started_; }
  // Send; with `echoes`, the key's first output is awaited on its own, so that it is read
  // the moment it comes rather than while the idle wait looks at the process.
  bool SendKey(std::string_view key, bool echoes, e2e::StepKind kind);

  e2e::Terminal terminal_;
  const e2e::TermCosts* costs_ = nullptr;
  std::optional<e2e::StepLedger> ledger_;
  ScriptFigures figures_;
  std::string failure_;
  std::string next_screen_;
  bool started_ = false;
};

}  // namespace bench
