#pragma once
// A working directory kept in memory and reached through the file operations seam: files
// of every kind, descriptors, a directory that may refuse new names, a disk that fills up,
// a file-size limit, short writes, and failures injected into chosen calls.
#include <sys/stat.h>
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "demo/file_ops.h"

namespace ui {

enum class FileKind { kRegular, kFifo, kSocket, kCharDevice, kDirectory };

// Every kind but a regular file, as the rows of a test table.
struct OtherKind {
  const char* name;
  FileKind kind;
};
inline constexpr std::array<OtherKind, 4> kOtherKinds{{
    {"Fifo", FileKind::kFifo},
    {"Socket", FileKind::kSocket},
    {"Device", FileKind::kCharDevice},
    {"Directory", FileKind::kDirectory},
}};

enum class FileCall { kOpen, kFstat, kPread, kPwrite, kFtruncate, kFsync, kClose, kUnlink };
constexpr std::size_t kFileCallKinds = 8;

class MemoryFiles {
 public:
  // Installs itself as the file operations in force; one at a time.
  MemoryFiles();
  // Puts the system's operations back.
  ~MemoryFiles();
  MemoryFiles(const MemoryFiles&) = delete;
  MemoryFiles& operator=(const MemoryFiles&) = delete;

  void Put(const std::string& name, std::string bytes, mode_t mode = 0644);
  // A FIFO, socket, device (it reads as zeros and takes every write) or directory.
  void PutKind(const std::string& name, FileKind kind);
  bool Has(const std::string& name) const;
  std::optional<FileKind> Kind(const std::string& name) const;
  // A regular file's bytes; nothing for a missing name or another kind.
  std::optional<std::string> Bytes(const std::string& name) const;
  mode_t Mode(const std::string& name) const;
  ino_t Inode(const std::string& name) const;
  std::vector<std::string> Names() const;  // sorted

  // false: no name may be made or removed (EACCES).
  void SetDirectoryWritable(bool writable) { directory_writable_ = writable; }
  // How many bytes the files may grow by in all; past it a write is short or ENOSPC.
  void SetDiskRoom(std::size_t bytes) { disk_room_ = bytes; }
  // No file grows past this length (EFBIG), as under a file-size limit.
  void SetFileSizeLimit(off_t length) { size_limit_ = length; }
  // Every write takes at most this many bytes.
  void SetWriteChunk(std::size_t bytes) { write_chunk_ = bytes; }
  // The call-th call (from 0) of that kind fails with error and changes nothing (a close
  // still lets its descriptor go, as the system's does).
  void FailCall(FileCall kind, int call, int error);

  // An injected failure has happened.
  bool FailureInjected() const { return failure_injected_; }
  int Calls(FileCall kind) const { return calls_[static_cast<std::size_t>(kind)]; }
  // The flags of every open, in order.
  const std::vector<int>& OpenFlags() const { return open_flags_; }
  std::size_t OpenDescriptors() const { return descriptors_.size(); }
  // A call would have waited for ever (a FIFO opened or read without O_NONBLOCK).
  bool Blocked() const { return blocked_; }

  // The operations of the seam, for a test that replaces only some of them.
  static FileOps Ops();

 private:
  struct Node {
    FileKind kind = FileKind::kRegular;
    std::string bytes;
    mode_t mode = 0644;
    ino_t inode = 0;
  };
  struct Descriptor {
    std::shared_ptr<Node> node;
    int flags = 0;
  };

  static MemoryFiles& Current();
  // True (errno set) when this call is to fail; counts the call either way.
  bool Injected(FileCall kind);
  Descriptor* Find(int fd);
  std::shared_ptr<Node> NewNode(FileKind kind, mode_t mode);
  int Open(const char* path, int flags, mode_t mode);
  int Stat(int fd, struct stat* info);
  ssize_t Read(int fd, void* buffer, std::size_t count, off_t offset);
  ssize_t Write(int fd, const void* buffer, std::size_t count, off_t offset);
  int Truncate(int fd, off_t length);
  int Sync(int fd);
  int Close(int fd);
  int Unlink(const char* path);
  // Resizes a regular file within the disk's room; false (errno ENOSPC) when it does not fit.
  bool Resize(Node& node, std::size_t length);

  static MemoryFiles* current_;
  FileOps previous_{};
  std::map<std::string, std::shared_ptr<Node>> names_;
  std::map<int, Descriptor> descriptors_;
  int next_fd_ = 100;
  ino_t next_inode_ = 1000;
  bool directory_writable_ = true;
  std::size_t disk_room_ = std::size_t{1} << 40;  // plenty
  off_t size_limit_ = static_cast<off_t>(1) << 40;
  mode_t umask_ = 022;
  std::size_t write_chunk_ = static_cast<std::size_t>(-1);
  struct Failure {
    int call = -1;  // -1: none
    int error = 0;
  };
  std::array<Failure, kFileCallKinds> failures_{};
  std::array<int, kFileCallKinds> calls_{};
  std::vector<int> open_flags_;
  bool failure_injected_ = false;
  bool blocked_ = false;
};

}  // namespace ui
