/*
 * Keeps one table of file operations, filled on first use and handed out by reference, so a
 * replaced entry affects later callers.
 */
#include "demo/file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace ui {

namespace {
// Wrapped because ::open is variadic and does not match the pointer type.
int OpenFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
}  // namespace

FileOps SystemFileOps() {
  return FileOps{OpenFile, ::read, ::write, ::fsync, ::close, std::rename, ::unlink};
}

FileOps& ActiveFileOps() {
  static FileOps ops = SystemFileOps();
  return ops;
}

}  // namespace ui
