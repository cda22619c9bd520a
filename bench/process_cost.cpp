#include "process_cost.h"

#include <unistd.h>

#include <fstream>
#include <string>

#include "process_state.h"

namespace bench {
namespace {

using e2e::ProcFile;

// utime + stime of /proc/<pid>/stat, in clock ticks.
std::optional<std::chrono::nanoseconds> CpuTimeFromStat(pid_t pid) {
  const std::optional<std::uint64_t> ticks = e2e::CpuTicks(pid);
  const long ticks_per_second = sysconf(_SC_CLK_TCK);
  if (!ticks || ticks_per_second <= 0) return std::nullopt;
  return std::chrono::nanoseconds(*ticks * 1'000'000'000ull /
                                  static_cast<std::uint64_t>(ticks_per_second));
}

}  // namespace

std::optional<std::chrono::nanoseconds> CpuTime(pid_t pid) {
  // "time on the CPU in ns, time waiting for it in ns, time slices"
  std::ifstream in(ProcFile(pid, "schedstat"));
  std::uint64_t on_cpu = 0;
  if (in >> on_cpu && on_cpu > 0) return std::chrono::nanoseconds(on_cpu);
  return CpuTimeFromStat(pid);
}

std::optional<std::uint64_t> PeakResidentKiB(pid_t pid) {
  return e2e::ProcField(ProcFile(pid, "status"), "VmHWM");
}

}  // namespace bench
