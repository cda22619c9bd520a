// Preloaded (LD_PRELOAD) into a program under test, so that a test can end it in the middle
// of writing a file: a pwrite of 128 bytes to a descriptor that is not a terminal does not
// happen. Instead the file named by HOLD_WRITE_MARKER is created, to tell the test, and the
// write never returns. Without HOLD_WRITE_MARKER every write goes through unchanged.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>

namespace {

constexpr std::size_t kHeldCount = 128;

using PwriteCall = ssize_t (*)(int, const void*, std::size_t, off_t);

}  // namespace

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): <unistd.h> has __names
extern "C" ssize_t pwrite(int fd, const void* buffer, std::size_t count, off_t offset) {
  static const auto next = reinterpret_cast<PwriteCall>(dlsym(RTLD_NEXT, "pwrite"));
  const char* marker = std::getenv("HOLD_WRITE_MARKER");
  if (marker != nullptr && count == kHeldCount && isatty(fd) == 0) {
    const int made = open(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (made >= 0) close(made);
    for (;;) pause();  // until a signal ends the program
  }
  return next(fd, buffer, count, offset);
}
