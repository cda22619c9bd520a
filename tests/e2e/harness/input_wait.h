#pragma once

#include <sys/types.h>

#include <optional>

namespace e2e {

// Whether the process `pid` sleeps waiting for input without a time limit: blocked in a
// read, or in a poll or select that has no timeout. Nothing when the kernel does not say
// (the process is gone, or /proc/<pid>/syscall cannot be read).
std::optional<bool> WaitsForInput(pid_t pid);

}  // namespace e2e
