#include "demo/unfinished_file.h"

#include <signal.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "console/program_state.h"
#include "demo/file_ops.h"

namespace ui {

namespace {

std::array<char, kUnfinishedPathCap> marked_path{};
int (*marked_unlink)(const char*) = nullptr;
volatile std::sig_atomic_t marked = 0;

// Signals sent from outside that end a process by default.
constexpr std::array kOutsideSignals{SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGPIPE, SIGALRM,
                                     SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGXCPU};
// Signals of a fault in the program itself.
constexpr std::array kFaultSignals{SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSYS};

std::array<struct sigaction, NSIG> before{};

// The handlers behind it end the program (the console's restore the terminal first); one that
// returned would let the save go on into a file no longer there.
void OnEndSignal(int sig, siginfo_t* info, void* context) {
  RemoveUnfinishedFile();
  const struct sigaction& previous = before[static_cast<std::size_t>(sig)];
  if (previous.sa_flags & SA_SIGINFO) {
    previous.sa_sigaction(sig, info, context);
  } else if (previous.sa_handler == SIG_DFL) {
    signal(sig, SIG_DFL);  // delivered once this handler returns: the default end
    raise(sig);
  } else if (previous.sa_handler != SIG_IGN) {
    previous.sa_handler(sig);
  }
}

// An ignored signal stays ignored: it ends nothing, so nothing is removed.
void Install(int sig) {
  struct sigaction previous {};
  if (sigaction(sig, nullptr, &previous) != 0) return;
  if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN) return;
  before[static_cast<std::size_t>(sig)] = previous;
  struct sigaction action {};
  action.sa_sigaction = OnEndSignal;
  action.sa_flags = SA_SIGINFO | (previous.sa_flags & SA_RESTART);
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

const StateReset kReset{[] { DisarmUnfinishedFileRemoval(); }};

}  // namespace

bool ArmUnfinishedFileRemoval(const char* path) {
  marked = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  const std::size_t length = std::strlen(path);
  if (length >= marked_path.size()) return false;
  std::memcpy(marked_path.data(), path, length + 1);
  marked_unlink = ActiveFileOps().unlink;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  marked = 1;
  return true;
}

void DisarmUnfinishedFileRemoval() { marked = 0; }

void RemoveUnfinishedFile() {
  if (!marked) return;
  marked = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  const int saved_errno = errno;
  marked_unlink(marked_path.data());
  errno = saved_errno;
}

void InstallUnfinishedFileRemoval() {
  static bool installed = false;  // a second time would chain the handler to itself
  if (installed) return;
  installed = true;
  for (int sig : kOutsideSignals) Install(sig);
  for (int sig : kFaultSignals) Install(sig);
}

EndSignalsHeld::EndSignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int sig : kOutsideSignals) sigaddset(&held, sig);
  sigprocmask(SIG_BLOCK, &held, &previous_);
}

EndSignalsHeld::~EndSignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace ui
