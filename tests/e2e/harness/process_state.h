#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace e2e {

// What the kernel tells of a process, for waits that decide from events.
struct ProcessState {
  // Sleeps waiting for input without a time limit: blocked in a read, or in a poll or
  // select that has no timeout.
  bool waits_for_input = false;
  // Context switches so far: unchanged between two looks, the process has not run between
  // them.
  std::uint64_t switches = 0;
  // Bytes its read calls have returned so far (terminal input and files alike).
  std::uint64_t bytes_read = 0;
  // Stopped by a signal (SIGSTOP, SIGTSTP) and not yet continued.
  bool stopped = false;
  // Processor time used so far, user and system, in clock ticks (sysconf(_SC_CLK_TCK)).
  std::uint64_t cpu_ticks = 0;
};

// Nothing when the kernel does not say (the process is gone, or /proc/<pid> cannot be read).
std::optional<ProcessState> ReadProcessState(pid_t pid);

// utime + stime, fields 14 and 15 of /proc/<pid>/stat, in clock ticks (sysconf(_SC_CLK_TCK)).
std::optional<std::uint64_t> CpuTicks(pid_t pid);

// The path of /proc/<pid>/<name>.
std::string ProcFile(pid_t pid, const char* name);
// The number of the line "name: value" (or "name:\tvalue") of a /proc file; nothing when
// the file or the line is missing.
std::optional<std::uint64_t> ProcField(const std::string& path, const std::string& name);

}  // namespace e2e
