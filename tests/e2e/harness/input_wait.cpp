#include "input_wait.h"

#include <sys/syscall.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace e2e {
namespace {

// Whether a blocked system call `nr` with these arguments waits for input indefinitely.
bool UntimedInputWait(long nr, const std::uint64_t (&arg)[6]) {
  const auto as_int = [](std::uint64_t value) { return static_cast<std::int32_t>(value); };
  switch (nr) {
    case SYS_read: return true;
    case SYS_ppoll: return arg[2] == 0;  // no timespec
    case SYS_pselect6: return arg[4] == 0;
    case SYS_epoll_pwait: return as_int(arg[3]) < 0;
#ifdef SYS_poll
    case SYS_poll: return as_int(arg[2]) < 0;
#endif
#ifdef SYS_select
    case SYS_select: return arg[4] == 0;
#endif
#ifdef SYS_epoll_wait
    case SYS_epoll_wait: return as_int(arg[3]) < 0;
#endif
    default: return false;
  }
}

}  // namespace

std::optional<bool> WaitsForInput(pid_t pid) {
  // "nr arg1 ... arg6 sp pc" while blocked in a call, "running" otherwise.
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  std::string first;
  if (!(in >> first)) return std::nullopt;
  if (first == "running" || first.starts_with("-")) return false;  // -1: not in a call
  std::uint64_t arg[6] = {};
  for (std::uint64_t& value : arg) {
    std::string text;
    if (!(in >> text)) return std::nullopt;
    value = std::stoull(text, nullptr, 16);
  }
  const long nr = std::stol(first);
  return nr >= 0 && UntimedInputWait(nr, arg);
}

}  // namespace e2e
