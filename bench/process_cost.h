#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>

namespace bench {

// The CPU time a running process has used so far: from /proc/<pid>/schedstat in
// nanoseconds, or from the clock ticks of /proc/<pid>/stat where the kernel keeps no
// scheduler statistics. Nothing once the process is gone.
std::optional<std::chrono::nanoseconds> CpuTime(pid_t pid);

// The peak resident memory of a running process (VmHWM of /proc/<pid>/status), in KiB.
std::optional<std::uint64_t> PeakResidentKiB(pid_t pid);

}  // namespace bench
