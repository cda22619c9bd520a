#include "demo/unfinished_file.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "dataentry/console/program_state.h"
#include "demo/file_ops.h"

namespace demo {

using namespace dataentry;

namespace {

std::array<char, kUnfinishedPathCap> marked_path{};
int (*marked_unlink)(const char*) = nullptr;
volatile std::sig_atomic_t marked = 0;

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

EndSignalsHeld::EndSignalsHeld() {
  // Every signal that may come from outside; a fault of the program's own is not held.
  sigset_t held;
  sigfillset(&held);
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) sigdelset(&held, fault);
  sigprocmask(SIG_BLOCK, &held, &previous_);
}

EndSignalsHeld::~EndSignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace demo
