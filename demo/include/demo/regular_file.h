#pragma once
// Opening a name only when it is a regular file: a FIFO, socket, device or directory of
// that name is not opened for use, and the open never waits.
#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace demo {

// What the file is opened for: a read needs no right to write, so that a file the user may
// read but not write (mode 0444, another user's, on a read-only mount) is read all the same.
enum class FileAccess : std::uint8_t { kRead, kReadWrite };

struct RegularFile {
  int fd = -1;          // open for `access` when the name is a regular file
  int error = 0;        // with fd -1: errno of the failed open or fstat, 0 for another kind
  struct stat info {};  // the file's status when fd is open
};

// Opens name for `access` without blocking and without taking a terminal as the controlling
// one, then checks the kind on the descriptor (not by name first, which another process
// could change in between). Another kind of file is closed again.
RegularFile OpenRegularFile(const std::string& name, FileAccess access);

}  // namespace demo
