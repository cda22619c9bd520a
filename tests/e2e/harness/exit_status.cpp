/*
 * Turns the status word filled in by waitpid into an ExitStatus and words it for messages.
 */
#include "exit_status.h"

#include <sys/wait.h>

#include <cstring>

namespace e2e {

ExitStatus ExitStatus::FromWaitStatus(int wait_status) {
  if (WIFEXITED(wait_status)) return Code(WEXITSTATUS(wait_status));
  if (WIFSIGNALED(wait_status)) return Signal(WTERMSIG(wait_status));
  // Neither exited nor killed, as for a stopped child: the default kind, kRunning, stands.
  return {};
}

std::string Describe(const ExitStatus& status) {
  switch (status.kind) {
    case ExitStatus::Kind::kExited: return "exit code " + std::to_string(status.value);
    case ExitStatus::Kind::kSignalled:
      return "signal " + std::to_string(status.value) + " (" + strsignal(status.value) + ")";
    case ExitStatus::Kind::kRunning: break;
  }
  return "still running";
}

}  // namespace e2e
