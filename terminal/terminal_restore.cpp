#include "terminal/terminal_restore.h"

#include <curses.h>
#include <signal.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace ui {

namespace {

termios saved_modes{};
bool modes_saved = false;
volatile sig_atomic_t armed = 0;

// The strings written on an abnormal end, prepared ahead because a signal handler
// may only write.
std::array<char, 512> leave_sequence{};
std::size_t leave_length = 0;

constexpr std::array<int, 4> kEndSignals{SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array<int, 5> kCrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void Append(const char* capability) {
  const char* text = tigetstr(capability);
  if (text == nullptr || text == reinterpret_cast<char*>(-1)) return;
  // Padding ("$<5>") is a delay for tputs, not text: it is left out.
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    if (leave_length + 1 >= leave_sequence.size()) return;
    leave_sequence[leave_length++] = *p;
  }
}

void OnSignal(int sig) {
  if (armed) {
    armed = 0;
    if (leave_length > 0) {
      [[maybe_unused]] ssize_t written = write(STDOUT_FILENO, leave_sequence.data(), leave_length);
    }
    RestoreTerminalModes();
  }
  for (int end_signal : kEndSignals) {
    if (sig == end_signal) _exit(128 + sig);
  }
  signal(sig, SIG_DFL);  // a crash: end the way the signal would have ended it
  raise(sig);
}

}  // namespace

void SaveTerminalModes() { modes_saved = tcgetattr(STDIN_FILENO, &saved_modes) == 0; }

void RestoreTerminalModes() {
  if (modes_saved) tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes);
}

void ArmTerminalRestore() {
  leave_length = 0;
  for (const char* capability : {"sgr0", "cnorm", "rmkx", "rmcup"}) Append(capability);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int sig : kEndSignals) sigaction(sig, &action, nullptr);
  for (int sig : kCrashSignals) sigaction(sig, &action, nullptr);
  armed = 1;
}

void DisarmTerminalRestore() { armed = 0; }

}  // namespace ui
