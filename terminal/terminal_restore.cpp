#include "terminal/terminal_restore.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "terminal/terminal_error.h"

namespace ui {

namespace {

enum class Duty { kEnd, kCrash, kStop, kContinue, kResize };

struct HandledSignal {
  int sig;
  Duty duty;
};

// Every signal the console handles, and what its handler does.
constexpr std::array<HandledSignal, 12> kHandled{{
    {SIGTERM, Duty::kEnd},   {SIGHUP, Duty::kEnd},      {SIGINT, Duty::kEnd},
    {SIGQUIT, Duty::kEnd},   {SIGSEGV, Duty::kCrash},   {SIGBUS, Duty::kCrash},
    {SIGFPE, Duty::kCrash},  {SIGILL, Duty::kCrash},    {SIGABRT, Duty::kCrash},
    {SIGTSTP, Duty::kStop},  {SIGCONT, Duty::kContinue}, {SIGWINCH, Duty::kResize},
}};

termios saved_modes{};
int modes_fd = -1;
volatile sig_atomic_t armed = 0;
std::array<struct sigaction, kHandled.size()> previous{};

// What a handler writes, prepared ahead because a signal handler may only write.
std::array<char, 512> leave_bytes{};
std::size_t leave_length = 0;

// The self-pipe of the events, and the events themselves.
int event_pipe[2] = {-1, -1};
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t continued = 0;

void Notify() {
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(event_pipe[1], &byte, 1);  // full: already told
}

void LeaveTerminal() {
  std::size_t done = 0;
  while (done < leave_length) {
    const ssize_t put = write(STDOUT_FILENO, leave_bytes.data() + done, leave_length - done);
    if (put > 0) {
      done += static_cast<std::size_t>(put);
    } else if (put < 0 && errno != EINTR) {
      break;
    }
  }
  RestoreTerminalModes();
}

void Install(int sig, void (*handler)(int), struct sigaction* old) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(sig, &action, old);
}

void OnSignal(int sig);

// Stops the program the way SIGTSTP would, with the terminal given back first; returns
// once the program has been continued, or at once where nothing may stop it (the kernel
// drops the stop of an orphaned process group). Either way the console takes the terminal
// again.
void StopHere() {
  LeaveTerminal();
  signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  Install(SIGTSTP, OnSignal, nullptr);
  continued = 1;
  Notify();
}

void OnSignal(int sig) {
  const int saved_errno = errno;
  Duty duty = Duty::kEnd;
  for (const HandledSignal& handled : kHandled) {
    if (handled.sig == sig) duty = handled.duty;
  }
  switch (duty) {
    case Duty::kEnd:
      if (armed) LeaveTerminal();
      _exit(128 + sig);
    case Duty::kCrash:
      if (armed) {
        armed = 0;
        LeaveTerminal();
      }
      signal(sig, SIG_DFL);  // end the way the signal would have ended it
      raise(sig);
      break;
    case Duty::kStop:
      if (armed) {
        StopHere();
      } else {
        signal(SIGTSTP, SIG_DFL);
        raise(SIGTSTP);
      }
      break;
    case Duty::kContinue:
      continued = 1;
      Notify();
      break;
    case Duty::kResize:
      resized = 1;
      Notify();
      break;
  }
  errno = saved_errno;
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
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                        ICRNL | IXON | IXOFF);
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

void ArmTerminalRestore(const std::string& leave) {
  leave_length = std::min(leave.size(), leave_bytes.size());
  std::memcpy(leave_bytes.data(), leave.data(), leave_length);
  if (event_pipe[0] < 0 && pipe2(event_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw TerminalError(std::string("no pipe for the terminal's events: ") + std::strerror(errno));
  }
  resized = 0;
  continued = 0;
  for (std::size_t i = 0; i < kHandled.size(); ++i) Install(kHandled[i].sig, OnSignal, &previous[i]);
  armed = 1;
}

void DisarmTerminalRestore() {
  if (!armed) return;
  armed = 0;
  for (std::size_t i = 0; i < kHandled.size(); ++i) sigaction(kHandled[i].sig, &previous[i], nullptr);
  for (int& fd : event_pipe) {
    close(fd);
    fd = -1;
  }
}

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

}  // namespace ui
