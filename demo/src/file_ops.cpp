/*
 * Keeps one table of file system calls that the program's file code goes through. ActiveFileOps
 * hands out a reference to the live table, so an entry replaced there is used by every later call
 * made through it.
 */
#include "demo/file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include "dataentry/console/program_state.h"

namespace demo {

using namespace dataentry;

namespace {

// The system's open is variadic; this form with three fixed parameters fits a plain function
// pointer.
int OpenFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int StatFile(int fd, struct stat* info) { return ::fstat(fd, info); }

struct FileOpsState {
  FileOps ops = SystemFileOps();
  bool operator==(const FileOpsState&) const = default;
};
UnitState<FileOpsState> state;

}  // namespace

FileOps SystemFileOps() {
  return FileOps{OpenFile, StatFile, ::pread,  ::pwrite, ::ftruncate,
                 ::fsync,  ::close,  ::unlink, ::linkat};
}

FileOps& ActiveFileOps() { return state->ops; }

}  // namespace demo
