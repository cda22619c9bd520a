/*
 * Drives a program on an emulated terminal and measures what each key costs in bytes, time and
 * CPU. Start has to succeed first; the keys then go through SendKey, which brackets each one with
 * readings and waits for the program to fall idle, and SendLast ends the run by waiting for the
 * exit instead. The results gather in figures_, and in the ledger as well when costs were set
 * before Start. The first failure is kept in failure_ and makes the later steps return false
 * without touching the program, so a script can chain its calls with &&.
 */
#include "measured_session.h"

#include <thread>

#include "process_cost.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kPauseBeforeLastKey{100};

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The field's text on its label's row: what follows the label, leading blanks skipped.
std::string FieldAfterLabel(const std::string& row, std::string_view label) {
  // For the label "First name:" a row "First name:   Ada" gives "Ada". Whatever follows on the row
  // stays in the result, so callers compare only its beginning.
  const auto at = row.find(label);
  if (at == std::string::npos) return {};
  const auto text = row.find_first_not_of(' ', at + label.size());
  return text == std::string::npos ? std::string() : row.substr(text);
}

}  // namespace

bool MeasuredSession::Fail(const std::string& why) {
  // Later failures are mostly consequences of the first, so only that one is kept, with the screen
  // as it was then. The false returned lets callers write `return Fail(...)`.
  if (failure_.empty()) failure_ = why + "\n" + terminal_.ScreenDump();
  return false;
}

bool MeasuredSession::Start(e2e::RunOptions options, std::string_view ready) {
  // Copied now, because `options` is moved from before the messages below need the name.
  const std::string program = options.program.empty() ? "uidemo" : options.program;
  if (costs_ != nullptr) ledger_.emplace(*costs_);
  const auto started = Clock::now();
  if (!terminal_.Start(std::move(options))) return Fail("cannot start " + program);
  started_ = true;
  if (!terminal_.WaitForText(ready) || !terminal_.WaitForIdle())
    return Fail(program + " did not show \"" + std::string(ready) + "\" and wait for a key");
  // Counts up to the last output rather than to now, which leaves out the time the idle wait
  // itself takes.
  figures_.start_ms = Milliseconds(terminal_.LastOutputAt() - started);
  // The first screen goes to the ledger only; figures_.steps holds nothing but keys.
  if (ledger_)
    ledger_->Add(e2e::StepKind::kFirstScreen, "", terminal_.Output().size(), terminal_.Screen());
  return true;
}

bool MeasuredSession::Send(std::string_view key, e2e::StepKind kind) {
  return SendKey(key, false, kind);
}

bool MeasuredSession::SendKey(std::string_view key, bool echoes, e2e::StepKind kind) {
  if (!Ok()) return false;
  const pid_t pid = terminal_.Pid();
  const std::size_t bytes_before = terminal_.Output().size();
  // Read before the key is sent and again once the program is idle, so the difference covers all
  // its work for this key.
  const auto cpu_before = CpuTime(pid);
  // The old screen has to be captured before the key goes out, and is needed only when a name is
  // pending.
  const std::optional<ScreenSnapshot> screen_before =
      next_screen_.empty() ? std::nullopt : std::optional(ScreenSnapshot(terminal_.Screen()));
  const auto sent = Clock::now();
  const bool typed = key.size() == 1 ? terminal_.Type(key) : terminal_.Press(key);
  if (!typed) return Fail("cannot send the key " + std::string(key));
  if (echoes && !terminal_.WaitUntil([&] { return terminal_.Output().size() > bytes_before; }))
    return Fail("the program wrote nothing for the key " + std::string(key));
  if (!terminal_.WaitForIdle())
    return Fail("the program did not take the key " + std::string(key) + " and wait again");
  const auto cpu_after = CpuTime(pid);
  if (!cpu_before || !cpu_after)
    return Fail("cannot read the CPU time of pid " + std::to_string(pid));

  KeyCost cost{std::string(key), terminal_.Output().size() - bytes_before, 0,
               std::chrono::duration<double, std::micro>(*cpu_after - *cpu_before).count()};
  // A key without output keeps 0: the last output would then be older than the key and the time
  // negative.
  if (cost.bytes > 0) cost.to_complete_ms = Milliseconds(terminal_.LastOutputAt() - sent);
  figures_.steps.push_back(cost);
  if (ledger_) ledger_->Add(kind, std::string(key), cost.bytes, terminal_.Screen());
  if (screen_before) {
    const ScreenSnapshot after(terminal_.Screen());
    figures_.new_screens.push_back(
        {next_screen_, cost.bytes, screen_before->CellsChangedIn(after)});
    // The name applies to one key only.
    next_screen_.clear();
  }
  return true;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a label, then the text typed behind it
bool MeasuredSession::TypeInto(std::string_view label, std::string_view text) {
  // `typed` counts the characters sent: for "Ada" the field must show "A", then "Ad", then "Ada".
  for (std::size_t typed = 1; typed <= text.size(); ++typed) {
    if (!SendKey(text.substr(typed - 1, 1), true, e2e::StepKind::kTypedCharacter)) return false;
    const std::string_view so_far = text.substr(0, typed);
    // Rows count from 1. The label is looked up again after every key, and the first row that
    // holds it is taken.
    int row = 1;
    while (row <= e2e::EmulatedScreen::kRows && terminal_.Row(row).find(label) == std::string::npos)
      ++row;
    if (row > e2e::EmulatedScreen::kRows) return Fail("no field labelled " + std::string(label));
    if (!FieldAfterLabel(terminal_.Row(row), label).starts_with(so_far))
      return Fail("the field " + std::string(label) + " does not show " + std::string(so_far));
    // SendKey has just appended this key's cost to steps; it is copied only once the screen has
    // shown the character.
    figures_.typed.push_back(figures_.steps.back());
  }
  return true;
}

// Has to come before SendLast, as the figure is read from the running process.
bool MeasuredSession::ReadPeakMemory() {
  if (!Ok()) return false;
  const auto peak = PeakResidentKiB(terminal_.Pid());
  if (!peak) return Fail("cannot read the peak memory of pid " + std::to_string(terminal_.Pid()));
  figures_.peak_kib = *peak;
  return true;
}

bool MeasuredSession::SendLast(std::string_view key, int code) {
  if (!Ok()) return false;
  // Every program's last key comes after the same pause. uidemo's way to quit passes an Esc,
  // after which the harness holds the next key back for 100 ms; a program given its last
  // key at once would be measured with the machine still warm from the key before (on this
  // machine that alone takes about 0.2 ms off the time to exit).
  std::this_thread::sleep_for(kPauseBeforeLastKey);
  const std::size_t bytes_before = terminal_.Output().size();
  const auto sent = Clock::now();
  const bool typed = key.size() == 1 ? terminal_.Type(key) : terminal_.Press(key);
  if (!typed) return Fail("cannot send the last key " + std::string(key));
  // From the key's write on: after an Esc the harness holds the next key back for a while
  // before it writes it, which is not the program's time.
  const auto written = Clock::now();
  const e2e::ExitStatus status = terminal_.WaitForExit();
  figures_.exit_ms = Milliseconds(Clock::now() - written);
  if (status != e2e::ExitStatus::Code(code))
    return Fail("the program ended with " + e2e::Describe(status) + ", not exit code " +
                std::to_string(code));
  // CPU stays 0 here, because the process has ended and its counters can no longer be read.
  KeyCost cost{std::string(key), terminal_.Output().size() - bytes_before, 0, 0};
  if (cost.bytes > 0) cost.to_complete_ms = Milliseconds(terminal_.LastOutputAt() - sent);
  figures_.steps.push_back(cost);
  // The whole output, including the first screen and whatever the program wrote while ending.
  figures_.total_bytes = terminal_.Output().size();
  if (ledger_) {
    ledger_->AddEnd(std::string(key), cost.bytes, terminal_.Screen());
    figures_.bound_steps = ledger_->steps();
  }
  return true;
}

// Looks at the screen as it stands, without waiting; the keys sent before have already waited for
// the program to be idle.
bool MeasuredSession::Expect(std::string_view text) {
  if (!Ok()) return false;
  if (terminal_.Screen().Contains(text)) return true;
  return Fail("the screen does not show \"" + std::string(text) + "\"");
}

bool MeasuredSession::ExpectRow(int row, std::string_view text) {
  if (!Ok()) return false;
  if (terminal_.Row(row).find(text) != std::string::npos) return true;
  return Fail("row " + std::to_string(row) + " does not show \"" + std::string(text) + "\"");
}

}  // namespace bench
