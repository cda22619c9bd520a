#pragma once
// A working directory kept in memory and reached through the file operations seam: files
// of every kind, descriptors, files without a name (O_TMPFILE) that a link names, a
// directory that may refuse new names, a disk that fills up, a file-size limit, short
// writes, failures injected into chosen calls, and another program's file appearing.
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

namespace demo {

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

enum class FileCall {
  kOpen,
  kFstat,
  kPread,
  kPwrite,
  kFtruncate,
  kFsync,
  kClose,
  kUnlink,
  kLinkat
};
constexpr std::size_t kFileCallKinds = 9;

// A name that came to stand for a regular file (created, or linked to one), and what the
// file held then.
struct Appearance {
  std::string name;
  std::string bytes;
  bool durable = false;  // every byte had been synced
};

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

  // false: no name may be made or removed, nor a file without a name (EACCES).
  void SetDirectoryWritable(bool writable) { directory_writable_ = writable; }
  // Not 0: an open of a file without a name (O_TMPFILE) fails with this error, as where the
  // file system or the kernel has none.
  void SetUnnamedFileError(int error) { unnamed_file_error_ = error; }
  // false: there is no /proc, so an open file is not reached as /proc/self/fd/N (ENOENT).
  void SetProcAvailable(bool available) { proc_available_ = available; }
  // How many bytes the files may grow by in all; past it a write is short or ENOSPC.
  void SetDiskRoom(std::size_t bytes) { disk_room_ = bytes; }
  // No file grows past this length (EFBIG), as under a file-size limit.
  void SetFileSizeLimit(off_t length) { size_limit_ = length; }
  // Every write takes at most this many bytes.
  void SetWriteChunk(std::size_t bytes) { write_chunk_ = bytes; }
  // The call-th call (from 0) of that kind fails with error and changes nothing (a close
  // still lets its descriptor go, as the system's does).
  void FailCall(FileCall kind, int call, int error);
  // Another program makes a regular file of the name, holding bytes, right after the
  // call-th call (from 0) of that kind, unless the name is taken by then.
  void PutAfterCall(FileCall kind, int call, const std::string& name, std::string bytes);

  // An injected failure has happened.
  bool FailureInjected() const { return failure_injected_; }
  int Calls(FileCall kind) const { return calls_[static_cast<std::size_t>(kind)]; }
  // The flags and the paths of every open, in order.
  const std::vector<int>& OpenFlags() const { return open_flags_; }
  const std::vector<std::string>& OpenPaths() const { return open_paths_; }
  std::size_t OpenDescriptors() const { return descriptors_.size(); }
  // A call would have waited for ever (a FIFO opened or read without O_NONBLOCK).
  bool Blocked() const { return blocked_; }
  // Every name that an open or a link through the seam made stand for a regular file, in
  // order (not those of Put and PutAfterCall).
  const std::vector<Appearance>& Appearances() const { return appearances_; }
  // The names when the working directory (".") was last synced; nothing if it never was.
  const std::optional<std::vector<std::string>>& NamesAtDirectorySync() const {
    return names_at_directory_sync_;
  }

  // The operations of the seam, for a test that replaces only some of them.
  static FileOps Ops();

 private:
  struct Node {
    FileKind kind = FileKind::kRegular;
    std::string bytes;
    mode_t mode = 0644;
    ino_t inode = 0;
    bool durable = false;  // synced since its bytes last changed
  };
  struct Descriptor {
    std::shared_ptr<Node> node;
    int flags = 0;
  };

  struct Arrival {
    FileCall kind;
    int call;
    std::string name;
    std::string bytes;
  };

  static MemoryFiles& Current();
  // True (errno set) when this call is to fail; counts the call either way.
  bool Injected(FileCall kind);
  // After a call of that kind has been counted and done: the files that arrive then.
  template <class Result>
  Result After(FileCall kind, Result result);
  Descriptor* Find(int fd);
  // The file of a name: the working directory for ".", nothing for a missing name.
  std::shared_ptr<Node> Lookup(const std::string& name) const;
  // The name comes to stand for node.
  void Name(const std::string& name, const std::shared_ptr<Node>& node);
  std::shared_ptr<Node> NewNode(FileKind kind, mode_t mode);
  int Open(const char* path, int flags, mode_t mode);
  int OpenUnnamed(const std::string& directory, int flags, mode_t mode);
  int Stat(int fd, struct stat* info);
  ssize_t Read(int fd, void* buffer, std::size_t count, off_t offset);
  ssize_t Write(int fd, const void* buffer, std::size_t count, off_t offset);
  int Truncate(int fd, off_t length);
  int Sync(int fd);
  int Close(int fd);
  int Unlink(const char* path);
  int Link(int old_dir_fd, const char* old_path, int new_dir_fd, const char* new_path, int flags);
  // Resizes a regular file within the disk's room; false (errno ENOSPC) when it does not fit.
  bool Resize(Node& node, std::size_t length);

  static MemoryFiles* current_;
  FileOps previous_{};
  std::map<std::string, std::shared_ptr<Node>> names_;
  std::shared_ptr<Node> work_dir_;
  std::map<int, Descriptor> descriptors_;
  int next_fd_ = 100;
  ino_t next_inode_ = 1000;
  bool directory_writable_ = true;
  int unnamed_file_error_ = 0;
  bool proc_available_ = true;
  std::size_t disk_room_ = std::size_t{1} << 40;  // plenty
  off_t size_limit_ = static_cast<off_t>(1) << 40;
  mode_t umask_ = 022;
  std::size_t write_chunk_ = static_cast<std::size_t>(-1);
  struct Failure {
    int call = -1;  // -1: none
    int error = 0;
  };
  std::array<Failure, kFileCallKinds> failures_{};
  std::vector<Arrival> arrivals_;
  std::vector<Appearance> appearances_;
  std::optional<std::vector<std::string>> names_at_directory_sync_;
  std::array<int, kFileCallKinds> calls_{};
  std::vector<int> open_flags_;
  std::vector<std::string> open_paths_;
  bool failure_injected_ = false;
  bool blocked_ = false;
};

}  // namespace demo
