#include "process_state.h"

#include <sys/syscall.h>

#include <fstream>
#include <sstream>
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

std::optional<bool> WaitsForInput(pid_t pid) {
  // "nr arg1 ... arg6 sp pc" while blocked in a call, "running" otherwise.
  std::ifstream in(ProcFile(pid, "syscall"));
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

// The one-letter state of the line "State:\tT (stopped)".
std::optional<char> StateLetter(const std::string& path) {
  std::ifstream in(path);
  std::string key;
  while (in >> key) {
    if (key == "State:") {
      char letter = 0;
      if (in >> letter) return letter;
      return std::nullopt;
    }
    in.ignore(4096, '\n');
  }
  return std::nullopt;
}

}  // namespace

std::string ProcFile(pid_t pid, const char* name) {
  return "/proc/" + std::to_string(pid) + "/" + name;
}

// The second field of /proc/<pid>/stat, the command's name in parentheses, may hold
// spaces, so the fields are counted after it.
std::optional<std::uint64_t> CpuTicks(pid_t pid) {
  std::ifstream in(ProcFile(pid, "stat"));
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  const auto name_end = line.rfind(')');
  if (name_end == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(name_end + 1));
  std::string field;
  for (int i = 3; i < 14; ++i) fields >> field;  // state ... cmajflt
  std::uint64_t user = 0;
  std::uint64_t system = 0;
  if (!(fields >> user >> system)) return std::nullopt;
  return user + system;
}

std::optional<std::uint64_t> ProcField(const std::string& path, const std::string& name) {
  std::ifstream in(path);
  std::string key;
  std::uint64_t value = 0;
  while (in >> key) {
    if (key == name + ":") {
      if (in >> value) return value;
      return std::nullopt;
    }
    in.ignore(4096, '\n');
  }
  return std::nullopt;
}

std::optional<ProcessState> ReadProcessState(pid_t pid) {
  const std::string status = ProcFile(pid, "status");
  const auto voluntary = ProcField(status, "voluntary_ctxt_switches");
  const auto involuntary = ProcField(status, "nonvoluntary_ctxt_switches");
  const auto bytes_read = ProcField(ProcFile(pid, "io"), "rchar");
  const auto waiting = WaitsForInput(pid);
  const auto state = StateLetter(status);
  const auto cpu = CpuTicks(pid);
  if (!voluntary || !involuntary || !bytes_read || !waiting || !state || !cpu) return std::nullopt;
  return ProcessState{*waiting, *voluntary + *involuntary, *bytes_read, *state == 'T', *cpu};
}

}  // namespace e2e
