/*
 * Opens a file by name and hands back its descriptor only when fstat shows a regular file;
 * otherwise the descriptor is closed here.
 */
#include "demo/regular_file.h"

#include <fcntl.h>

#include <cerrno>

#include "demo/file_ops.h"

namespace demo {

RegularFile OpenRegularFile(const std::string& name, FileAccess access) {
  RegularFile file;
  const int mode = access == FileAccess::kRead ? O_RDONLY : O_RDWR;
  // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer.
  const int fd = ActiveFileOps().open(name.c_str(), mode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) {
    file.error = errno;
    return file;
  }
  if (ActiveFileOps().fstat(fd, &file.info) != 0) {
    file.error = errno;
  } else if (S_ISREG(file.info.st_mode)) {
    file.fd = fd;
    return file;
  }
  ActiveFileOps().close(fd);  // nothing was read or written through it
  return file;
}

}  // namespace demo
