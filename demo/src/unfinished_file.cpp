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

// The mark, read by a signal's handler: marked is set last and cleared first.
struct MarkState {
  volatile std::sig_atomic_t marked = 0;
  std::array<char, kUnfinishedPathCap> path{};
  int (*unlink)(const char*) = nullptr;
  bool operator==(const MarkState&) const = default;
};
UnitState<MarkState> state;

}  // namespace

bool ArmUnfinishedFileRemoval(const char* path) {
  state->marked = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  const std::size_t length = std::strlen(path);
  if (length >= state->path.size()) return false;
  std::memcpy(state->path.data(), path, length + 1);
  state->unlink = ActiveFileOps().unlink;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  state->marked = 1;
  return true;
}

void DisarmUnfinishedFileRemoval() { state->marked = 0; }

void RemoveUnfinishedFile() {
  if (!state->marked) return;
  state->marked = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  const int saved_errno = errno;
  state->unlink(state->path.data());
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
