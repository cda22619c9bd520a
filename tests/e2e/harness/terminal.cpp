#include "terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "key_sequences.h"
#include "process_state.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Programs take a lone Esc as the Esc key when nothing follows within a short escape delay
// (25 ms in uidemo), measured from when they read it; input typed sooner after that read
// could be taken as part of an escape sequence.
constexpr milliseconds kEscGap{100};

// How often a wait looks at a busy program again (or sooner, when output arrives).
constexpr milliseconds kBusyLook{5};
// Conditions may change without output (the terminal's modes, the program's end).
constexpr milliseconds kConditionLook{10};

int MillisecondsUntil(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now()).count();
  return static_cast<int>(std::clamp<long>(left, 0, 60'000));
}

bool NameIn(const std::string& entry, const std::vector<std::string>& names) {
  const std::string name = entry.substr(0, entry.find('='));
  return std::any_of(names.begin(), names.end(), [&](const std::string& other) {
    return other.substr(0, other.find('=')) == name;
  });
}

// A locale setting of the environment (LANG, LANGUAGE, LC_ALL, LC_CTYPE ...).
bool IsLocaleSetting(const std::string& entry) {
  return entry.starts_with("LC_") || entry.starts_with("LANG=") || entry.starts_with("LANGUAGE=");
}

// The test process's environment with TERM set, the size variables that would override
// the terminal's own size removed, the locale chosen (unless `env` sets the same names),
// and the extra settings applied.
std::vector<std::string> ChildEnvironment(const RunOptions& options) {
  std::vector<std::string> replaced = options.env;
  replaced.insert(replaced.end(), {"TERM=", "LINES=", "COLUMNS="});
  std::vector<std::string> out;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (NameIn(*entry, replaced)) continue;
    if (!options.locale.empty() && IsLocaleSetting(*entry)) continue;
    out.emplace_back(*entry);
  }
  out.push_back("TERM=" + options.term);
  if (!options.locale.empty()) {
    for (const std::string name : {"LC_ALL=", "LANG="})
      if (!NameIn(name, options.env)) out.push_back(name + options.locale);
  }
  out.insert(out.end(), options.env.begin(), options.env.end());
  return out;
}

}  // namespace

std::string UidemoPath() { return UIDEMO_PATH; }

Terminal::Terminal() = default;

Terminal::~Terminal() = default;

bool Terminal::Start(RunOptions options) {
  if (process_) {
    ADD_FAILURE() << "Terminal::Start called twice";
    return false;
  }
  options_ = std::move(options);
  if (options_.program.empty()) options_.program = UidemoPath();
  if (options_.workdir.empty()) {
    temp_dir_.emplace();
    workdir_ = temp_dir_->path();
  } else {
    workdir_ = options_.workdir;
  }
  PtyProcess::Launch launch{options_.program,
                            options_.args,
                            workdir_,
                            ChildEnvironment(options_),
                            EmulatedScreen::kCols,
                            options_.rows,
                            options_.as_job,
                            options_.file_size_limit,
                            options_.user,
                            options_.nonblocking,
                            options_.stdin_file,
                            options_.stdout_file};
  screen_.Feed(options_.shown_before);
  process_ = std::make_unique<PtyProcess>();
  if (const auto problem = process_->Spawn(launch, modes_.before)) {
    ADD_FAILURE() << *problem;
    output_ended_ = true;
    return false;
  }
  return true;
}

bool Terminal::Type(std::string_view text) { return WaitForRawKeys() && Write(text); }

bool Terminal::Press(std::string_view key_name) {
  const KeySequence key = LookUpKey(options_.term, key_name);
  if (!key.ok()) {
    ADD_FAILURE() << key.problem;
    return false;
  }
  return Type(key.bytes);
}

bool Terminal::CanPress(std::string_view key_name) const {
  return LookUpKey(options_.term, key_name).ok();
}

bool Terminal::WaitForText(std::string_view text, milliseconds deadline) {
  return WaitUntil([&] { return screen_.Contains(text); }, deadline);
}

bool Terminal::WaitForRow(int row, std::string_view text, milliseconds deadline) {
  return WaitUntil([&] { return screen_.Row(row).find(text) != std::string::npos; }, deadline);
}

bool Terminal::WaitUntil(const std::function<bool()>& condition, milliseconds deadline) {
  const auto end = Clock::now() + deadline;
  for (;;) {
    if (condition()) return true;
    if (output_ended_) {
      // Nothing more will be shown; what is left to change is the program's end.
      AwaitEnd(end);
      return condition();
    }
    if (Clock::now() >= end) return false;
    Pump(std::min(milliseconds(MillisecondsUntil(end)), kConditionLook));
  }
}

bool Terminal::WaitForIdle(milliseconds deadline) {
  const auto end = Clock::now() + deadline;
  while (process_) {
    if (output_ended_) {
      AwaitEnd(end);
      return false;
    }
    const std::optional<ProcessState> before = ReadProcessState(process_->pid());
    if (!before) {
      if (Running()) {
        ADD_FAILURE() << "cannot tell whether pid " << process_->pid()
                      << " waits for input: /proc/<pid> is unreadable";
      }
      return false;
    }
    if (before->waits_for_input && before->bytes_read >= typed_until_) {
      // It has read every key typed, and everything it wrote before it went to sleep is in
      // the terminal: a read of the master that finds nothing first moves what the kernel
      // still holds. If it has not run meanwhile, it is still the same wait, and the screen
      // is complete.
      Drain();
      const std::optional<ProcessState> after = ReadProcessState(process_->pid());
      if (after && after->waits_for_input && after->switches == before->switches) return true;
      continue;
    }
    if (Clock::now() >= end) return false;
    Pump(std::min(milliseconds(MillisecondsUntil(end)), kBusyLook));
  }
  return false;
}

ExitStatus Terminal::WaitForExit(milliseconds deadline) {
  if (!process_) return {};
  const auto end = Clock::now() + deadline;
  while (!(Reap() && output_ended_) && Clock::now() < end)
    Pump(milliseconds(MillisecondsUntil(end)));
  return Reap().value_or(ExitStatus{});
}

bool Terminal::Resize(int cols, int rows) {
  if (!process_ || !process_->Resize(cols, rows)) {
    ADD_FAILURE() << "cannot resize the terminal";
    return false;
  }
  return true;
}

void Terminal::Hangup() {
  if (!process_) return;
  process_->CloseMaster();
  output_ended_ = true;
}

bool Terminal::Running() { return process_ && !Reap(); }

std::string Terminal::ScreenDump() const {
  std::string state = "running";
  if (!process_) {
    state = "not started";
  } else if (const auto status = process_->Status()) {
    state = "ended (" + Describe(*status) + ")";
  } else if (output_ended_) {
    state = "running, its terminal closed";
  }
  return "TERM=" + options_.term + ", program " + state + ", " + screen_.Dump();
}

void Terminal::AwaitEnd(Clock::time_point end) {
  while (process_ && !Reap() && Clock::now() < end) Pump(milliseconds(MillisecondsUntil(end)));
}

void Terminal::Drain() {
  while (process_ && !output_ended_) {
    pollfd fd{process_->master(), POLLIN, 0};
    if (poll(&fd, 1, 0) < 0 && errno != EINTR) return;
    if (!ReadAvailable()) return;
  }
}

void Terminal::Pump(milliseconds timeout) {
  if (!process_) return;
  pollfd fds[2] = {{output_ended_ ? -1 : process_->master(), POLLIN, 0},
                   {process_->exit_fd(), POLLIN, 0}};
  // Without a descriptor for the child's end, look at it again every 20 ms.
  const int limit = process_->exit_fd() < 0 && output_ended_ ? 20 : 60'000;
  if (poll(fds, 2, std::min<int>(static_cast<int>(timeout.count()), limit)) <= 0) return;
  if (fds[1].revents != 0) Reap();
  if (fds[0].revents != 0) ReadAvailable();
}

bool Terminal::ReadAvailable() {
  char buffer[8192];
  for (int reads = 0; reads < 64; ++reads) {  // a bounded share, so that waits see deadlines
    const ssize_t got = read(process_->master(), buffer, sizeof buffer);
    if (got > 0) {
      Feed(std::string_view(buffer, static_cast<std::size_t>(got)));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got == 0 || errno != EAGAIN) output_ended_ = true;  // EIO: the child's side closed
    return false;
  }
  return true;
}

void Terminal::Feed(std::string_view bytes) {
  last_output_at_ = Clock::now();
  output_.append(bytes);
  const std::string reply = screen_.Feed(bytes);
  // Answers to the program's queries are a few bytes; the terminal's input has room.
  if (!reply.empty()) {
    const ssize_t ignored = write(process_->master(), reply.data(), reply.size());
    (void)ignored;
  }
}

bool Terminal::Write(std::string_view bytes) {
  while (Clock::now() < esc_settled_) Pump(milliseconds(MillisecondsUntil(esc_settled_)));
  // The program reads these bytes after everything typed before them, which the pty may
  // still be handing on: its read count then has passed both bounds.
  const std::uint64_t read_before = std::max(BytesRead(), typed_until_);
  if (!Put(bytes)) return false;
  typed_until_ = read_before + bytes.size();
  return !bytes.ends_with('\x1b') || SettleEsc(typed_until_);
}

bool Terminal::TypeApart(std::string_view first, milliseconds gap, std::string_view second) {
  if (!WaitForRawKeys()) return false;
  while (Clock::now() < esc_settled_) Pump(milliseconds(MillisecondsUntil(esc_settled_)));
  const std::uint64_t read_before = std::max(BytesRead(), typed_until_);
  if (!Put(first)) return false;
  // The gap is part of what is typed; the output is read meanwhile.
  const auto second_at = Clock::now() + gap;
  while (Clock::now() < second_at) Pump(milliseconds(MillisecondsUntil(second_at)));
  if (!Put(second)) return false;
  typed_until_ = read_before + first.size() + second.size();
  return !second.ends_with('\x1b') || SettleEsc(typed_until_);
}

bool Terminal::Put(std::string_view bytes) {
  const auto end = Clock::now() + kDefaultDeadline;
  while (!bytes.empty()) {
    const ssize_t put = write(process_->master(), bytes.data(), bytes.size());
    if (put > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(put));
      continue;
    }
    if (put < 0 && errno != EAGAIN && errno != EINTR) {
      ADD_FAILURE() << "cannot type: " << std::strerror(errno) << "\n" << ScreenDump();
      return false;
    }
    if (Clock::now() >= end) {
      ADD_FAILURE() << "the program reads no more input; typing gave up\n" << ScreenDump();
      return false;
    }
    // The terminal's input is full: read output meanwhile, the program may wait on it.
    pollfd fd{process_->master(), POLLIN | POLLOUT, 0};
    poll(&fd, 1, MillisecondsUntil(end));
    if (fd.revents & (POLLIN | POLLHUP | POLLERR)) Pump(milliseconds(0));
  }
  return true;
}

bool Terminal::SettleEsc(std::uint64_t total) {
  // The escape delay runs from when the program reads the Esc, however late that is.
  if (!AwaitRead(total)) return false;
  esc_settled_ = Clock::now() + kEscGap;
  return true;
}

bool Terminal::WriteFromOutside(std::string_view bytes) {
  const std::string name = process_ ? process_->SlaveName() : std::string();
  const int fd = name.empty() ? -1 : open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    ADD_FAILURE() << "cannot open the terminal " << name << ": " << std::strerror(errno);
    return false;
  }
  bool ok = true;
  while (ok && !bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put > 0) bytes.remove_prefix(static_cast<std::size_t>(put));
    ok = put > 0 || (put < 0 && errno == EINTR);
  }
  close(fd);
  if (!ok) ADD_FAILURE() << "cannot write to the terminal: " << std::strerror(errno);
  return ok;
}

termios Terminal::CurrentModes() const {
  termios modes{};
  if (process_) tcgetattr(process_->master(), &modes);
  return modes;
}

bool Terminal::StopOutput() {
  termios modes = CurrentModes();
  modes.c_iflag |= IXON;
  if (!SetModes(modes)) return false;
  // The terminal's own input handling takes the byte: the program never reads it.
  const char stop = '\x13';
  if (write(process_->master(), &stop, 1) == 1) return true;
  ADD_FAILURE() << "cannot stop the output: " << std::strerror(errno);
  return false;
}

bool Terminal::ResumeOutput() {
  // Flow control switched off lets stopped output go on.
  termios modes = CurrentModes();
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  return SetModes(modes);
}

bool Terminal::WaitForKeysRead() { return AwaitRead(typed_until_); }

bool Terminal::SetModes(const termios& modes) {
  if (process_ && tcsetattr(process_->master(), TCSANOW, &modes) == 0) return true;
  ADD_FAILURE() << "cannot set the terminal's modes: " << std::strerror(errno);
  return false;
}

bool Terminal::WaitForStop(milliseconds deadline) {
  return WaitUntil(
      [&] {
        const auto state = process_ ? ReadProcessState(process_->pid()) : std::nullopt;
        return state && state->stopped;
      },
      deadline);
}

std::uint64_t Terminal::BytesRead() const {
  const auto state = process_ ? ReadProcessState(process_->pid()) : std::nullopt;
  return state ? state->bytes_read : 0;
}

bool Terminal::AwaitRead(std::uint64_t total) {
  const auto end = Clock::now() + kDefaultDeadline;
  for (;;) {
    const auto state = ReadProcessState(process_->pid());
    if (!state || state->bytes_read >= total || output_ended_) return true;  // read, or gone
    if (Clock::now() >= end) {
      ADD_FAILURE() << "the program did not read the typed keys within " << kDefaultDeadline.count()
                    << " ms\n"
                    << ScreenDump();
      return false;
    }
    Pump(std::min(milliseconds(MillisecondsUntil(end)), kBusyLook));
  }
}

bool Terminal::WaitForRawKeys() {
  const auto raw = [this] {
    termios modes{};
    return tcgetattr(process_->master(), &modes) == 0 && (modes.c_lflag & (ICANON | ECHO)) == 0;
  };
  if (Running() && !output_ended_ && WaitUntil(raw)) return true;
  // Say what really stands in the way: the program's end, its closed terminal, or its modes.
  if (!Running()) {
    ADD_FAILURE() << "cannot type: the program is not running\n" << ScreenDump();
  } else if (output_ended_) {
    ADD_FAILURE() << "cannot type: the program closed its terminal\n" << ScreenDump();
  } else {
    ADD_FAILURE() << "the program did not switch the terminal to raw keys (no line editing, no "
                     "echo) within "
                  << kDefaultDeadline.count() << " ms\n"
                  << ScreenDump();
  }
  return false;
}

std::optional<ExitStatus> Terminal::Reap() {
  if (!process_) return std::nullopt;
  const auto status = process_->Reap();
  if (status && !modes_.ended) {
    tcgetattr(process_->master(), &modes_.after);
    modes_.ended = true;
  }
  return status;
}

}  // namespace e2e
