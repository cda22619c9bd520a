#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "emulated_screen.h"
#include "exit_status.h"
#include "pty_process.h"
#include "run_options.h"
#include "support/temp_dir.h"
#include "tty_modes.h"

namespace e2e {

using std::chrono::milliseconds;
inline constexpr milliseconds kDefaultDeadline{5000};

// A program running on an 80x25 pseudo-terminal whose output drives an emulated screen.
// Waits read the program's output with poll() until a deadline; nothing sleeps blindly.
// Calls that fail report a non-fatal GoogleTest failure saying why and return false.
class Terminal {
 public:
  Terminal();
  ~Terminal();  // ends a program still running (SIGTERM, then SIGKILL) and reaps it
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  bool Start(RunOptions options);

  // Typing waits until the program reads keys raw (no line editing, no echo), so that
  // nothing typed early is echoed or held back by the terminal.
  bool Type(std::string_view text);
  // Types one key by name (see KeyNames()) as this TERM's terminfo defines it.
  bool Press(std::string_view key_name);
  bool CanPress(std::string_view key_name) const;
  // Types `first`, and `second` once `gap` has passed after it, whether or not the program
  // has read `first` meanwhile: the rhythm of a user's typing (Esc, then a key 60 ms later).
  bool TypeApart(std::string_view first, milliseconds gap, std::string_view second);
  // Gives the program's terminal another size; the emulated screen stays 80x25.
  bool Resize(int cols, int rows);
  // Writes to the terminal's screen as another program would (a shell while the program is
  // stopped); the emulated screen shows it like the program's own output.
  bool WriteFromOutside(std::string_view bytes);
  // The terminal's modes now, and setting them as a shell does for its own use.
  termios CurrentModes() const;
  bool SetModes(const termios& modes);
  // Takes the terminal away from the program, as closing its window would.
  void Hangup();
  // Stops the terminal's output as Ctrl-S does under flow control: from the next key typed
  // on, the program's writes make no progress (a frozen terminal, a stalled link) until
  // ResumeOutput, which also switches flow control off again.
  bool StopOutput();
  bool ResumeOutput();
  // Waits until the program has read every key typed so far.
  bool WaitForKeysRead();

  bool WaitForText(std::string_view text, milliseconds deadline = kDefaultDeadline);
  bool WaitForRow(int row, std::string_view text, milliseconds deadline = kDefaultDeadline);
  bool WaitUntil(const std::function<bool()>& condition, milliseconds deadline = kDefaultDeadline);
  // Waits until the program has drawn everything and waits for its next key: it has read
  // every key typed, sleeps in a read (or an untimed poll) of its input, and everything it
  // wrote has been read from the terminal. A program that sleeps for a delay or waits for
  // the rest of an escape sequence (a timed poll) is busy.
  bool WaitForIdle(milliseconds deadline = kDefaultDeadline);
  // Reads the output until the program has ended and closed the terminal; a program still
  // running at the deadline gives Kind::kRunning.
  ExitStatus WaitForExit(milliseconds deadline = kDefaultDeadline);
  // Waits until the program has been stopped by a signal.
  bool WaitForStop(milliseconds deadline = kDefaultDeadline);

  std::string Row(int row) const { return screen_.Row(row); }
  Cell CellColors(int col, int row) const { return screen_.At(col, row); }
  Position Cursor() const { return screen_.Cursor(); }
  const EmulatedScreen& Screen() const { return screen_; }
  std::string ScreenDump() const;
  const std::string& Output() const { return output_; }  // every byte the program wrote
  // When the latest output was read from the terminal; a wait reads it as soon as it comes.
  std::chrono::steady_clock::time_point LastOutputAt() const { return last_output_at_; }
  // The terminal's modes before the start and after the end, for ModesRestored().
  const e2e::TtyModes& TtyModes() const { return modes_; }
  const std::filesystem::path& Workdir() const { return workdir_; }
  const std::string& Term() const { return options_.term; }
  pid_t Pid() const { return process_ ? process_->pid() : -1; }
  bool Running();

 private:
  void Pump(milliseconds timeout);  // reads what arrives within `timeout`
  // Reads what the master has now; false once nothing is left (or the output has ended).
  bool ReadAvailable();
  // Reads until the master has nothing more, including what the kernel still holds.
  void Drain();
  // After the output has ended: waits for the program's end, until `end`.
  void AwaitEnd(std::chrono::steady_clock::time_point end);
  std::uint64_t BytesRead() const;  // what the program's reads have returned so far
  // Waits until the program's reads have returned `total` bytes, or it has gone.
  bool AwaitRead(std::uint64_t total);
  void Feed(std::string_view bytes);
  bool Write(std::string_view bytes);
  // Puts the bytes into the terminal's input, reading output meanwhile where it is full.
  bool Put(std::string_view bytes);
  // After a write that ended with Esc: waits until the program has read `total` bytes, and
  // lets the next key come only after the program's escape delay.
  bool SettleEsc(std::uint64_t total);
  bool WaitForRawKeys();
  std::optional<ExitStatus> Reap();

  RunOptions options_;
  std::optional<test::TempDir> temp_dir_;
  std::filesystem::path workdir_;
  std::unique_ptr<PtyProcess> process_;
  EmulatedScreen screen_;
  std::string output_;
  std::chrono::steady_clock::time_point last_output_at_{};
  e2e::TtyModes modes_;
  bool output_ended_ = false;
  // The program's read count once it has read everything typed so far (a lower bound).
  std::uint64_t typed_until_ = 0;
  std::chrono::steady_clock::time_point esc_settled_{};
};

}  // namespace e2e
