#include "process_cost.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "process_state.h"

namespace bench {
namespace {

using e2e::ProcFile;

// utime + stime of /proc/<pid>/stat (fields 14 and 15), in clock ticks.
std::optional<std::chrono::nanoseconds> CpuTimeFromStat(pid_t pid) {
  std::ifstream in(ProcFile(pid, "stat"));
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // The command name (field 2) is in parentheses and may hold blanks: count from its end.
  const auto name_end = line.rfind(')');
  if (name_end == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(name_end + 1));
  std::string field;
  for (int skipped = 3; skipped <= 13; ++skipped) fields >> field;  // state .. cmajflt
  std::uint64_t utime = 0;
  std::uint64_t stime = 0;
  if (!(fields >> utime >> stime)) return std::nullopt;
  const long ticks_per_second = sysconf(_SC_CLK_TCK);
  if (ticks_per_second <= 0) return std::nullopt;
  return std::chrono::nanoseconds((utime + stime) * 1'000'000'000ull /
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
