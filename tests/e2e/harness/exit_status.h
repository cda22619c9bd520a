#pragma once

#include <ostream>
#include <string>

namespace e2e {

// How a program ended: its exit code, the signal that ended it, or not (yet) at all.
struct ExitStatus {
  enum class Kind { kRunning, kExited, kSignalled };
  Kind kind = Kind::kRunning;
  int value = 0;  // the exit code or the signal number

  static ExitStatus Code(int code) { return {Kind::kExited, code}; }
  static ExitStatus Signal(int signal) { return {Kind::kSignalled, signal}; }
  static ExitStatus FromWaitStatus(int wait_status);
  friend bool operator==(const ExitStatus&, const ExitStatus&) = default;
};

std::string Describe(const ExitStatus& status);
inline void PrintTo(const ExitStatus& status, std::ostream* out) { *out << Describe(status); }

}  // namespace e2e
