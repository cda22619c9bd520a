#pragma once
// The file operations the program uses, behind one seam so that tests can make an
// operation fail as a full disk or a refused access would.
#include <sys/types.h>

#include <cstddef>

namespace ui {

struct FileOps {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*read)(int fd, void* buffer, std::size_t count);
  ssize_t (*write)(int fd, const void* buffer, std::size_t count);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*unlink)(const char* path);
};

// The operations in force; the system's own unless a test replaced some.
FileOps& ActiveFileOps();
// The system's own operations.
FileOps SystemFileOps();

}  // namespace ui
