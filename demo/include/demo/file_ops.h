#pragma once
// The file operations the program uses, behind one seam so that tests can put the files in
// memory and make an operation fail as a full disk or a refused access would.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace demo {

struct FileOps {
  int (*open)(const char* path, int flags, mode_t mode);
  int (*fstat)(int fd, struct stat* info);
  ssize_t (*pread)(int fd, void* buffer, std::size_t count, off_t offset);
  ssize_t (*pwrite)(int fd, const void* buffer, std::size_t count, off_t offset);
  int (*ftruncate)(int fd, off_t length);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*unlink)(const char* path);
  // Gives an existing file (an unnamed one too, reached through /proc/self/fd) a new name.
  int (*linkat)(int old_dir_fd, const char* old_path, int new_dir_fd, const char* new_path,
                int flags);
  bool operator==(const FileOps&) const = default;
};

// The operations in force; the system's own unless a test replaced some.
FileOps& ActiveFileOps();
// The system's own operations.
FileOps SystemFileOps();

}  // namespace demo
