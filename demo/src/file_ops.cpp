#include "demo/file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include "dataentry/console/program_state.h"

namespace demo {

using namespace dataentry;

namespace {
int OpenFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int StatFile(int fd, struct stat* info) { return ::fstat(fd, info); }

const StateReset kReset{[] { ActiveFileOps() = SystemFileOps(); }};
}  // namespace

FileOps SystemFileOps() {
  return FileOps{OpenFile, StatFile, ::pread,  ::pwrite, ::ftruncate,
                 ::fsync,  ::close,  ::unlink, ::linkat};
}

FileOps& ActiveFileOps() {
  static FileOps ops = SystemFileOps();
  return ops;
}

}  // namespace demo
