#include "dataentry/terminal/terminal_restore.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include "dataentry/terminal/terminal_error.h"

namespace dataentry {

namespace {

enum class Duty : unsigned char { kNone, kEnd, kCrash, kStop, kContinue, kResize };

// The signals whose default action ends the process (besides the crash signals), and the
// crash signals: the terminal is given back before any of them takes effect.
constexpr std::array kEndSignals{SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1,
                                 SIGUSR2,   SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ,
                                 SIGVTALRM, SIGPROF, SIGPWR,  SIGIO,   SIGSTKFLT};
constexpr std::array kCrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// What the console's handler does for each signal number, and what was there before it.
std::array<Duty, NSIG> duty{};
std::array<struct sigaction, NSIG> previous{};
std::array<bool, NSIG> installed{};

termios saved_modes{};
int modes_fd = -1;
volatile sig_atomic_t armed = 0;
SignalEndHook end_hook = nullptr;

// What a handler writes, prepared ahead because a signal handler may only write, and where.
std::array<char, 512> leave_bytes{};
std::size_t leave_length = 0;
int leave_fd = STDOUT_FILENO;
// How long a handler waits for a terminal that takes no more (a stalled link, Ctrl-S):
// what it has not taken by then is given up, so that the signal still takes effect.
constexpr long kLeaveBudgetMs = 500;

// The self-pipe of the events, and the events themselves.
int event_pipe[2] = {-1, -1};
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t continued = 0;

void Notify() {
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(event_pipe[1], &byte, 1);  // full: already told
}

long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
}

// Writes the leave bytes without ever blocking: a descriptor that blocks is made
// non-blocking for the while, and a terminal that takes no more is waited for in poll
// only until the budget is spent.
void WriteLeaveBytes() {
  const int flags = fcntl(leave_fd, F_GETFL);
  const bool switched =
      flags >= 0 && (flags & O_NONBLOCK) == 0 && fcntl(leave_fd, F_SETFL, flags | O_NONBLOCK) == 0;
  const long end = NowMs() + kLeaveBudgetMs;
  std::size_t done = 0;
  while (done < leave_length) {
    const ssize_t put = write(leave_fd, leave_bytes.data() + done, leave_length - done);
    if (put > 0) {
      done += static_cast<std::size_t>(put);
      continue;
    }
    if (put < 0 && errno == EINTR) continue;
    const long left = end - NowMs();
    if (put == 0 || errno != EAGAIN || left <= 0) break;
    pollfd out{leave_fd, POLLOUT, 0};
    if (poll(&out, 1, static_cast<int>(left)) == 0) break;
  }
  if (switched) fcntl(leave_fd, F_SETFL, flags);
}

void LeaveTerminal() {
  WriteLeaveBytes();
  RestoreTerminalModes();
}

// The console's wait takes the terminal back: raw keys, full screen, everything repainted.
void TakeTerminalBack() {
  continued = 1;
  Notify();
}

// Calls the handler that was there before the console's, if it was one of the program's own;
// false for the default action (or an ignored signal).
bool CallPrevious(int sig, siginfo_t* info, void* context) {
  const struct sigaction& before = previous[static_cast<std::size_t>(sig)];
  if ((before.sa_flags & SA_SIGINFO) != 0) {
    if (before.sa_sigaction == nullptr) return false;
    before.sa_sigaction(sig, info, context);
    return true;
  }
  if (before.sa_handler == SIG_DFL || before.sa_handler == SIG_IGN) return false;
  before.sa_handler(sig);
  return true;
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

void OnSignal(int sig, siginfo_t* info, void* context);

void Install(int sig) {
  struct sigaction action {};
  action.sa_sigaction = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigaction(sig, &action, nullptr);
}

// Stops the program the way the signal would, with the terminal given back first; returns
// once the program has been continued, or at once where nothing may stop it (the kernel
// drops the stop of an orphaned process group). Either way the console takes the terminal
// again.
void StopHere(int sig) {
  DefaultAction(sig);
  Install(sig);
}

void OnSignal(int sig, siginfo_t* info, void* context) {
  const int saved_errno = errno;
  const Duty what = sig > 0 && sig < NSIG ? duty[static_cast<std::size_t>(sig)] : Duty::kNone;
  switch (what) {
    case Duty::kNone: break;
    case Duty::kEnd:
    case Duty::kCrash:
    case Duty::kStop:
      if (armed) LeaveTerminal();
      if (CallPrevious(sig, info, context)) {
        // The program's own handler let the program go on: the console takes the terminal back.
        if (armed) TakeTerminalBack();
        break;
      }
      if (what == Duty::kStop) {
        StopHere(sig);
        if (armed) TakeTerminalBack();
        break;
      }
      if (end_hook != nullptr) end_hook(sig, what == Duty::kCrash);
      DefaultAction(sig);
      break;
    case Duty::kContinue:
      CallPrevious(sig, info, context);
      if (armed) TakeTerminalBack();
      break;
    case Duty::kResize:
      CallPrevious(sig, info, context);
      resized = 1;
      Notify();
      break;
  }
  errno = saved_errno;
}

void Handle(int sig, Duty what) {
  struct sigaction before {};
  if (sigaction(sig, nullptr, &before) != 0) return;
  // A signal the program ignores ends nothing and stops nothing: it stays ignored.
  const bool ignored = (before.sa_flags & SA_SIGINFO) == 0 && before.sa_handler == SIG_IGN;
  if (ignored && what != Duty::kContinue && what != Duty::kResize) return;
  const auto index = static_cast<std::size_t>(sig);
  duty[index] = what;
  previous[index] = before;
  installed[index] = true;
  Install(sig);
}

}  // namespace

bool SaveTerminalModes(int fd) {
  if (tcgetattr(fd, &saved_modes) != 0) return false;
  modes_fd = fd;
  return true;
}

bool SetRawModes() {
  if (modes_fd < 0) return false;
  termios raw = saved_modes;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return tcsetattr(modes_fd, TCSANOW, &raw) == 0;
}

void RestoreTerminalModes() {
  if (modes_fd >= 0) tcsetattr(modes_fd, TCSANOW, &saved_modes);
}

void ArmTerminalRestore(const std::string& leave, int fd) {
  leave_fd = fd;
  leave_length = std::min(leave.size(), leave_bytes.size());
  std::memcpy(leave_bytes.data(), leave.data(), leave_length);
  if (event_pipe[0] < 0 && pipe2(event_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw TerminalError(std::string("no pipe for the terminal's events: ") + std::strerror(errno));
  }
  resized = 0;
  continued = 0;
  for (int sig : kEndSignals) Handle(sig, Duty::kEnd);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Handle(sig, Duty::kEnd);
  for (int sig : kCrashSignals) Handle(sig, Duty::kCrash);
  // A stop from the keyboard, and one for reading or writing the terminal from the
  // background (the shell's job control, or a signal sent by hand).
  for (int sig : {SIGTSTP, SIGTTIN, SIGTTOU}) Handle(sig, Duty::kStop);
  Handle(SIGCONT, Duty::kContinue);
  Handle(SIGWINCH, Duty::kResize);
  armed = 1;
}

void DisarmTerminalRestore() {
  if (!armed) return;
  armed = 0;
  for (int sig = 1; sig < NSIG; ++sig) {
    const auto index = static_cast<std::size_t>(sig);
    if (!installed[index]) continue;
    sigaction(sig, &previous[index], nullptr);
    installed[index] = false;
    duty[index] = Duty::kNone;
  }
  for (int& fd : event_pipe) {
    close(fd);
    fd = -1;
  }
}

void SetSignalEndHook(SignalEndHook hook) { end_hook = hook; }

int TerminalEventFd() { return event_pipe[0]; }

TerminalEvents TakeTerminalEvents() {
  char drain[64];
  while (event_pipe[0] >= 0 && read(event_pipe[0], drain, sizeof drain) > 0) {
  }
  TerminalEvents events;
  events.resized = resized != 0;
  events.continued = continued != 0;
  resized = 0;
  continued = 0;
  return events;
}

}  // namespace dataentry
