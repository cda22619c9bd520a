#include "dataentry/terminal/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "dataentry/terminal/terminal_error.h"

namespace dataentry {

namespace {

// The signals whose default action ends the process (besides the crash signals), and the
// crash signals: the terminal is given back before any of them takes effect.
constexpr std::array kEndSignals{SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1,
                                 SIGUSR2,   SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ,
                                 SIGVTALRM, SIGPROF, SIGPWR,  SIGIO,   SIGSTKFLT};
constexpr std::array kCrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// How long a handler waits for a terminal that takes no more (a stalled link, Ctrl-S):
// what it has not taken by then is given up, so that the signal still takes effect.
constexpr long kLeaveBudgetMs = 500;

// The session the handlers serve: set before the first handler is installed, cleared once
// the last is put back. The only state of the session outside it.
std::atomic<TerminalSession*> serving{nullptr};
static_assert(std::atomic<TerminalSession*>::is_always_lock_free, "read in a signal handler");

// The program's choice, not a session's: it may be set before a console opens and holds
// for every console after.
SignalEndHook end_hook = nullptr;

// The signals whose handler was left in place at the end of a run to take the default action
// itself (DisarmForTheEnd); read in the handler.
std::array<volatile sig_atomic_t, NSIG> left_for_default{};

long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
}

// The signal's default action, from inside its handler: for a signal that ends the process,
// the end, as the signal itself would have ended it.
void DefaultAction(int sig) {
  signal(sig, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(sig);
}

// Installs `handler` for `sig`; `before` receives what was there.
bool Install(int sig, void (*handler)(int, siginfo_t*, void*), struct sigaction* before) {
  struct sigaction action {};
  action.sa_sigaction = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  return sigaction(sig, &action, before) == 0;
}

bool IsDefault(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

}  // namespace

TerminalSession::~TerminalSession() { Disarm(); }

void TerminalSession::Notify() const {
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(event_pipe_[1], &byte, 1);  // full: already told
}

// Writes the leave bytes without ever blocking: a descriptor that blocks is made
// non-blocking for the while, and a terminal that takes no more is waited for in poll
// only until the budget is spent.
void TerminalSession::WriteLeaveBytes() const {
  const int flags = fcntl(leave_fd_, F_GETFL);
  const bool switched =
      flags >= 0 && (flags & O_NONBLOCK) == 0 && fcntl(leave_fd_, F_SETFL, flags | O_NONBLOCK) == 0;
  const long end = NowMs() + kLeaveBudgetMs;
  std::size_t done = 0;
  while (done < leave_length_) {
    const ssize_t put = write(leave_fd_, leave_bytes_.data() + done, leave_length_ - done);
    if (put > 0) {
      done += static_cast<std::size_t>(put);
      continue;
    }
    if (put < 0 && errno == EINTR) continue;
    const long left = end - NowMs();
    if (put == 0 || errno != EAGAIN || left <= 0) break;
    pollfd out{leave_fd_, POLLOUT, 0};
    if (poll(&out, 1, static_cast<int>(left)) == 0) break;
  }
  if (switched) fcntl(leave_fd_, F_SETFL, flags);
}

void TerminalSession::LeaveTerminal() const {
  WriteLeaveBytes();
  RestoreModes();
}

// The console's wait takes the terminal back: raw keys, full screen, everything repainted.
void TerminalSession::TakeTerminalBack() {
  continued_ = 1;
  Notify();
}

// Calls the handler that was there before the console's, if it was one of the program's own;
// false for the default action (or an ignored signal).
bool TerminalSession::CallPrevious(int sig, siginfo_t* info, void* context) const {
  const struct sigaction& before = previous_[static_cast<std::size_t>(sig)];
  if ((before.sa_flags & SA_SIGINFO) != 0) {
    if (before.sa_sigaction == nullptr) return false;
    before.sa_sigaction(sig, info, context);
    return true;
  }
  if (before.sa_handler == SIG_DFL || before.sa_handler == SIG_IGN) return false;
  before.sa_handler(sig);
  return true;
}

void TerminalSession::OnSignal(int sig, siginfo_t* info, void* context) {
  const int saved_errno = errno;
  if (TerminalSession* session = serving.load(std::memory_order_acquire)) {
    session->Serve(sig, info, context);
  } else if (sig > 0 && sig < NSIG && left_for_default[static_cast<std::size_t>(sig)] != 0) {
    left_for_default[static_cast<std::size_t>(sig)] = 0;
    DefaultAction(sig);
  }
  errno = saved_errno;
}

void TerminalSession::Serve(int sig, siginfo_t* info, void* context) {
  const Duty what = sig > 0 && sig < NSIG ? duty_[static_cast<std::size_t>(sig)] : Duty::kNone;
  switch (what) {
    case Duty::kNone: break;
    case Duty::kEnd:
    case Duty::kCrash:
    case Duty::kStop:
      if (armed_) LeaveTerminal();
      if (CallPrevious(sig, info, context)) {
        // The program's own handler let the program go on: the console takes the terminal back.
        if (armed_) TakeTerminalBack();
        break;
      }
      if (what == Duty::kStop) {
        // Stops the program the way the signal would; returns once the program has been
        // continued, or at once where nothing may stop it (the kernel drops the stop of an
        // orphaned process group). Either way the console takes the terminal again.
        DefaultAction(sig);
        [[maybe_unused]] const bool again = Install(sig, OnSignal, nullptr);
        if (armed_) TakeTerminalBack();
        break;
      }
      if (end_hook != nullptr) end_hook(sig, what == Duty::kCrash);
      DefaultAction(sig);
      break;
    case Duty::kContinue:
      CallPrevious(sig, info, context);
      if (armed_) TakeTerminalBack();
      break;
    case Duty::kResize:
      CallPrevious(sig, info, context);
      resized_ = 1;
      Notify();
      break;
  }
}

// Installed and asked for what was there in one call (Arm blocks the signals meanwhile).
void TerminalSession::Handle(int sig, Duty what) {
  struct sigaction before {};
  if (!Install(sig, OnSignal, &before)) return;
  const auto index = static_cast<std::size_t>(sig);
  // A handler left for the default action at the end of an earlier run stands for it.
  if ((before.sa_flags & SA_SIGINFO) != 0 && before.sa_sigaction == OnSignal) {
    before = {};
    before.sa_handler = SIG_DFL;
  }
  left_for_default[index] = 0;
  // A signal the program ignores ends nothing and stops nothing: it stays ignored.
  const bool ignored = (before.sa_flags & SA_SIGINFO) == 0 && before.sa_handler == SIG_IGN;
  if (ignored && what != Duty::kContinue && what != Duty::kResize) {
    sigaction(sig, &before, nullptr);
    return;
  }
  duty_[index] = what;
  previous_[index] = before;
  installed_[index] = true;
}

bool TerminalSession::SaveModes(int fd) {
  if (tcgetattr(fd, &saved_modes_) != 0) return false;
  modes_fd_ = fd;
  return true;
}

bool TerminalSession::SetRawModes() const {
  if (modes_fd_ < 0) return false;
  termios raw = saved_modes_;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return tcsetattr(modes_fd_, TCSANOW, &raw) == 0;
}

void TerminalSession::RestoreModes() const {
  if (modes_fd_ >= 0) tcsetattr(modes_fd_, TCSANOW, &saved_modes_);
}

void TerminalSession::Arm(const std::string& leave, int fd) {
  TerminalSession* none = nullptr;
  if (!serving.compare_exchange_strong(none, this)) {
    throw TerminalError("another terminal console is open");
  }
  leave_fd_ = fd;
  leave_length_ = std::min(leave.size(), leave_bytes_.size());
  std::memcpy(leave_bytes_.data(), leave.data(), leave_length_);
  if (event_pipe_[0] < 0 && pipe2(event_pipe_, O_NONBLOCK | O_CLOEXEC) != 0) {
    const int error = errno;
    serving.store(nullptr);
    throw TerminalError(std::string("no pipe for the terminal's events: ") + std::strerror(error));
  }
  resized_ = 0;
  continued_ = 0;
  // A signal that comes while the handlers go in waits until each knows its duty.
  sigset_t all;
  sigset_t mask;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &mask);
  for (int sig : kEndSignals) Handle(sig, Duty::kEnd);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Handle(sig, Duty::kEnd);
  for (int sig : kCrashSignals) Handle(sig, Duty::kCrash);
  // A stop from the keyboard, and one for reading or writing the terminal from the
  // background (the shell's job control, or a signal sent by hand).
  for (int sig : {SIGTSTP, SIGTTIN, SIGTTOU}) Handle(sig, Duty::kStop);
  Handle(SIGCONT, Duty::kContinue);
  Handle(SIGWINCH, Duty::kResize);
  armed_ = 1;
  pthread_sigmask(SIG_SETMASK, &mask, nullptr);
}

void TerminalSession::Disarm() { PutBack(false); }

void TerminalSession::DisarmForTheEnd() { PutBack(true); }

void TerminalSession::PutBack(bool leave_defaults) {
  if (!armed_) return;
  armed_ = 0;
  for (int sig = 1; sig < NSIG; ++sig) {
    const auto index = static_cast<std::size_t>(sig);
    if (!installed_[index]) continue;
    if (leave_defaults && IsDefault(previous_[index])) {
      left_for_default[index] = 1;
    } else {
      sigaction(sig, &previous_[index], nullptr);
    }
    installed_[index] = false;
    duty_[index] = Duty::kNone;
  }
  for (int& end : event_pipe_) {
    close(end);
    end = -1;
  }
  serving.store(nullptr);
}

TerminalEvents TerminalSession::TakeEvents() {
  char drain[64];
  while (event_pipe_[0] >= 0 && read(event_pipe_[0], drain, sizeof drain) > 0) {
  }
  TerminalEvents events;
  events.resized = resized_ != 0;
  events.continued = continued_ != 0;
  resized_ = 0;
  continued_ = 0;
  return events;
}

void SetSignalEndHook(SignalEndHook hook) { end_hook = hook; }

}  // namespace dataentry
