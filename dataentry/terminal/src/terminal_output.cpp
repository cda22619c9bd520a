#include "dataentry/terminal/terminal_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <string>

namespace dataentry {

namespace {

// The same terminal opened again for writing, non-blocking; -1 when it cannot be. The
// device is checked, so that a name that now means another file is never written.
int Reopen(int fd) {
  struct stat shared {};
  if (fstat(fd, &shared) != 0 || !S_ISCHR(shared.st_mode)) return -1;
  std::array<char, PATH_MAX> name{};
  const std::string by_descriptor = "/proc/self/fd/" + std::to_string(fd);
  const char* named = ttyname_r(fd, name.data(), name.size()) == 0 ? name.data() : nullptr;
  for (const char* path : std::array{named, by_descriptor.c_str()}) {
    if (path == nullptr) continue;
    const int own = open(path, O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (own < 0) continue;
    struct stat opened {};
    if (fstat(own, &opened) == 0 && opened.st_rdev == shared.st_rdev) return own;
    close(own);
  }
  return -1;
}

}  // namespace

TerminalOutput::TerminalOutput(int fd) : fd_(Reopen(fd)), owned_(fd_ >= 0) {
  if (!owned_) fd_ = fd;
}

TerminalOutput::~TerminalOutput() {
  if (owned_) close(fd_);
}

bool TerminalOutput::Write(std::string_view bytes, TerminalInput& input) const {
  while (!bytes.empty()) {
    const ssize_t put = write(fd_, bytes.data(), bytes.size());
    if (put > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(put));
      continue;
    }
    if (put < 0 && errno == EINTR) continue;
    if (put == 0 || errno != EAGAIN || !input.WaitForOutputRoom(fd_)) return false;
  }
  return true;
}

}  // namespace dataentry
