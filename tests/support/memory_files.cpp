/*
 * Simulates a file system behind the file operations seam, with nodes in memory in place of files.
 * The operations reach the one live object through Current(); each runs its handler, such as Open
 * or Write, and passes the result through After, which adds the files due to arrive at that point.
 * Each handler asks Injected once, which counts the call and may make it fail. Names and
 * descriptors share nodes, so an unlinked file lives on while a descriptor holds it. Failures come
 * back as -1 with errno set.
 */
#include "memory_files.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace demo {

namespace {

mode_t KindBits(FileKind kind) {
  switch (kind) {
    case FileKind::kRegular: return S_IFREG;
    case FileKind::kFifo: return S_IFIFO;
    case FileKind::kSocket: return S_IFSOCK;
    case FileKind::kCharDevice: return S_IFCHR;
    case FileKind::kDirectory: return S_IFDIR;
  }
  return 0;
}

// The access mode is a value under a mask, not a set of separate bits, so it is compared whole;
// O_RDWR passes both tests.
bool Reads(int flags) { return (flags & O_ACCMODE) != O_WRONLY; }
bool Writes(int flags) { return (flags & O_ACCMODE) != O_RDONLY; }

int Fail(int error) {
  errno = error;
  return -1;
}

// How a process reaches a file it has open: the link to it in /proc.
constexpr std::string_view kProcFds = "/proc/self/fd/";

}  // namespace

MemoryFiles* MemoryFiles::current_ = nullptr;

MemoryFiles::MemoryFiles() {
  if (current_ != nullptr) std::abort();  // one at a time: the seam has room for one
  current_ = this;
  // The working directory is kept out of names_: Lookup finds it as ".", but Names() does not list
  // it and Has(".") is false.
  work_dir_ = NewNode(FileKind::kDirectory, 0755);
  previous_ = ActiveFileOps();
  ActiveFileOps() = Ops();
}

MemoryFiles::~MemoryFiles() {
  // The seam must stop pointing here before current_ is cleared, since an operation called with no
  // live object aborts in Current().
  ActiveFileOps() = previous_;
  current_ = nullptr;
}

MemoryFiles& MemoryFiles::Current() {
  if (current_ == nullptr) std::abort();
  return *current_;
}

// The lambdas capture nothing and look the object up at each call. The handler runs while After's
// arguments are evaluated, so its count and errno are already set when After starts.
FileOps MemoryFiles::Ops() {
  return FileOps{
      [](const char* path, int flags, mode_t mode) {
        return Current().After(FileCall::kOpen, Current().Open(path, flags, mode));
      },
      [](int fd, struct stat* info) {
        return Current().After(FileCall::kFstat, Current().Stat(fd, info));
      },
      [](int fd, void* buffer, std::size_t count, off_t offset) {
        return Current().After(FileCall::kPread, Current().Read(fd, buffer, count, offset));
      },
      [](int fd, const void* buffer, std::size_t count, off_t offset) {
        return Current().After(FileCall::kPwrite, Current().Write(fd, buffer, count, offset));
      },
      [](int fd, off_t length) {
        return Current().After(FileCall::kFtruncate, Current().Truncate(fd, length));
      },
      [](int fd) { return Current().After(FileCall::kFsync, Current().Sync(fd)); },
      [](int fd) { return Current().After(FileCall::kClose, Current().Close(fd)); },
      [](const char* path) { return Current().After(FileCall::kUnlink, Current().Unlink(path)); },
      [](int old_dir_fd, const char* old_path, int new_dir_fd, const char* new_path, int flags) {
        return Current().After(FileCall::kLinkat,
                               Current().Link(old_dir_fd, old_path, new_dir_fd, new_path, flags));
      },
  };
}

template <class Result>
Result MemoryFiles::After(FileCall kind, Result result) {
  // Put allocates and may disturb errno, which the caller still needs to learn why the call
  // failed.
  const int saved_errno = errno;
  // Injected has already counted this call: after the first open the counter is 1, so the call
  // just done is number 0.
  const int done = calls_[static_cast<std::size_t>(kind)] - 1;
  for (const Arrival& arrival : arrivals_) {
    // A failed call triggers its arrivals too; only the kind and the number matter here.
    if (arrival.kind == kind && arrival.call == done && !Lookup(arrival.name)) {
      Put(arrival.name, arrival.bytes);
    }
  }
  errno = saved_errno;
  return result;
}

std::shared_ptr<MemoryFiles::Node> MemoryFiles::Lookup(const std::string& name) const {
  if (name == ".") return work_dir_;
  const auto it = names_.find(name);
  return it == names_.end() ? nullptr : it->second;
}

void MemoryFiles::Name(const std::string& name, const std::shared_ptr<Node>& node) {
  names_[name] = node;
  // Copies the contents as they are now. A file just created by Open is recorded empty and not
  // durable, while one synced before it was linked is recorded durable with its bytes.
  appearances_.push_back({name, node->bytes, node->durable});
}

std::shared_ptr<MemoryFiles::Node> MemoryFiles::NewNode(FileKind kind, mode_t mode) {
  auto node = std::make_shared<Node>();
  node->kind = kind;
  // Keeps only the permission and set-id bits, so the file type in st_mode comes from KindBits
  // alone.
  node->mode = mode & 07777;
  node->inode = next_inode_++;
  return node;
}

// Always makes a new node: a descriptor open on the name's old file keeps the old bytes. The bytes
// count as synced, and neither the disk room nor the umask applies.
void MemoryFiles::Put(const std::string& name, std::string bytes, mode_t mode) {
  auto node = NewNode(FileKind::kRegular, mode);
  node->bytes = std::move(bytes);
  node->durable = true;
  names_[name] = node;
}

void MemoryFiles::PutKind(const std::string& name, FileKind kind) {
  names_[name] = NewNode(kind, kind == FileKind::kDirectory ? 0755 : 0666);
}

bool MemoryFiles::Has(const std::string& name) const { return names_.contains(name); }

std::optional<FileKind> MemoryFiles::Kind(const std::string& name) const {
  const auto it = names_.find(name);
  if (it == names_.end()) return std::nullopt;
  return it->second->kind;
}

std::optional<std::string> MemoryFiles::Bytes(const std::string& name) const {
  const auto it = names_.find(name);
  if (it == names_.end() || it->second->kind != FileKind::kRegular) return std::nullopt;
  return it->second->bytes;
}

mode_t MemoryFiles::Mode(const std::string& name) const {
  const auto it = names_.find(name);
  return it == names_.end() ? 0 : it->second->mode;
}

ino_t MemoryFiles::Inode(const std::string& name) const {
  const auto it = names_.find(name);
  return it == names_.end() ? 0 : it->second->inode;
}

std::vector<std::string> MemoryFiles::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, node] : names_) names.push_back(name);
  return names;
}

// Holds one failure for each kind, so a second request for the same kind replaces the first. Calls
// are numbered from the object's creation, not from this request.
void MemoryFiles::FailCall(FileCall kind, int call, int error) {
  failures_[static_cast<std::size_t>(kind)] = {call, error};
}

void MemoryFiles::PutAfterCall(FileCall kind, int call, const std::string& name,
                               std::string bytes) {
  arrivals_.push_back({kind, call, name, std::move(bytes)});
}

bool MemoryFiles::Injected(FileCall kind) {
  const auto k = static_cast<std::size_t>(kind);
  // Counted even when the call fails, so a retry has the next number and gets past the failure.
  const int call = calls_[k]++;
  const Failure& failure = failures_[k];
  if (failure.call >= 0 && failure.call == call) {
    failure_injected_ = true;
    errno = failure.error;
    return true;
  }
  return false;
}

MemoryFiles::Descriptor* MemoryFiles::Find(int fd) {
  const auto it = descriptors_.find(fd);
  return it == descriptors_.end() ? nullptr : &it->second;
}

// Growth is taken from disk_room_ and shrinking gives it back. With 10 bytes of room, growing a
// file from 4 to 9 bytes leaves 5, and cutting it to 2 then leaves 12. On failure neither the file
// nor the room changes.
bool MemoryFiles::Resize(Node& node, std::size_t length) {
  const std::size_t size = node.bytes.size();
  if (length > size) {
    if (length - size > disk_room_) {
      errno = ENOSPC;
      return false;
    }
    disk_room_ -= length - size;
  } else {
    disk_room_ += size - length;
  }
  node.bytes.resize(length, '\0');
  node.durable = false;
  return true;
}

int MemoryFiles::Open(const char* path, int flags, mode_t mode) {
  // Recorded before anything can fail, so the lists include refused opens.
  open_flags_.push_back(flags);
  open_paths_.emplace_back(path);
  if (Injected(FileCall::kOpen)) return -1;
  const std::string name = path;
  // O_TMPFILE includes the O_DIRECTORY bit, so the whole mask must match; a plain test for a
  // common bit would also catch an ordinary open of a directory.
  if ((flags & O_TMPFILE) == O_TMPFILE) return OpenUnnamed(name, flags, mode);
  std::shared_ptr<Node> found = Lookup(name);
  if (!found) {
    if (!(flags & O_CREAT)) return Fail(ENOENT);
    if (!directory_writable_) return Fail(EACCES);
    // With the umask 022, a requested 0666 becomes 0644.
    found = NewNode(FileKind::kRegular, mode & ~umask_);
    Name(name, found);
  } else if ((flags & O_CREAT) && (flags & O_EXCL)) {
    return Fail(EEXIST);
  }
  Node& node = *found;
  if ((flags & O_DIRECTORY) && node.kind != FileKind::kDirectory) return Fail(ENOTDIR);
  if (node.kind == FileKind::kDirectory && Writes(flags)) return Fail(EISDIR);
  if (node.kind == FileKind::kSocket) return Fail(ENXIO);
  // Only the owner's bits are looked at, and O_RDWR needs both of them.
  if ((Writes(flags) && !(node.mode & 0200)) || (Reads(flags) && !(node.mode & 0400))) {
    return Fail(EACCES);
  }
  if (node.kind == FileKind::kFifo && (flags & O_ACCMODE) != O_RDWR) {
    // With nobody at the other end: an open without O_NONBLOCK waits for ever.
    if (!(flags & O_NONBLOCK)) {
      // Noted and failed with EINTR instead of really waiting, so the test goes on and can ask
      // Blocked().
      blocked_ = true;
      return Fail(EINTR);
    }
    // A non-blocking open for writing needs a reader at the other end, while one for reading
    // succeeds without a writer.
    if (Writes(flags)) return Fail(ENXIO);
  }
  // Resize does the truncation as part of the condition. It can fail only when a file grows, so a
  // cut to 0 succeeds and returns the old bytes to the disk room.
  if ((flags & O_TRUNC) && Writes(flags) && node.kind == FileKind::kRegular && !Resize(node, 0)) {
    return -1;
  }
  // Numbers start at 100 and are not used again, so a call on a closed descriptor gets EBADF
  // rather than another file.
  const int fd = next_fd_++;
  descriptors_[fd] = Descriptor{found, flags};
  return fd;
}

// A regular file on the directory's file system, without a name until a link gives it one.
int MemoryFiles::OpenUnnamed(const std::string& directory, int flags, mode_t mode) {
  if (unnamed_file_error_ != 0) return Fail(unnamed_file_error_);
  if (!Writes(flags)) return Fail(EINVAL);
  const std::shared_ptr<Node> dir = Lookup(directory);
  if (!dir) return Fail(ENOENT);
  if (dir->kind != FileKind::kDirectory) return Fail(ENOTDIR);
  if (!directory_writable_) return Fail(EACCES);
  const int fd = next_fd_++;
  // The descriptor is the node's only holder, so closing it before a link has named the file loses
  // the file.
  descriptors_[fd] = Descriptor{NewNode(FileKind::kRegular, mode & ~umask_), flags};
  return fd;
}

int MemoryFiles::Stat(int fd, struct stat* info) {
  if (Injected(FileCall::kFstat)) return -1;
  const Descriptor* d = Find(fd);
  if (d == nullptr) return Fail(EBADF);
  *info = {};
  info->st_mode = KindBits(d->node->kind) | d->node->mode;
  info->st_size = static_cast<off_t>(d->node->bytes.size());
  info->st_ino = d->node->inode;
  info->st_nlink = 1;
  return 0;
}

ssize_t MemoryFiles::Read(int fd, void* buffer, std::size_t count, off_t offset) {
  if (Injected(FileCall::kPread)) return -1;
  const Descriptor* d = Find(fd);
  if (d == nullptr || !Reads(d->flags)) return Fail(EBADF);
  if (offset < 0) return Fail(EINVAL);
  switch (d->node->kind) {
    case FileKind::kRegular: {
      const std::string& bytes = d->node->bytes;
      const auto at = static_cast<std::size_t>(offset);
      // Reading at or past the end gives 0, the end-of-file answer, and not an error.
      if (at >= bytes.size()) return 0;
      const std::size_t n = std::min(count, bytes.size() - at);
      std::memcpy(buffer, bytes.data() + at, n);
      return static_cast<ssize_t>(n);
    }
    case FileKind::kFifo:
      if (!(d->flags & O_NONBLOCK)) blocked_ = true;  // nothing ever arrives
      return Fail(d->flags & O_NONBLOCK ? EAGAIN : EINTR);
    case FileKind::kCharDevice: std::memset(buffer, 0, count); return static_cast<ssize_t>(count);
    default: return Fail(EISDIR);
  }
}

ssize_t MemoryFiles::Write(int fd, const void* buffer, std::size_t count, off_t offset) {
  if (Injected(FileCall::kPwrite)) return -1;
  const Descriptor* d = Find(fd);
  if (d == nullptr || !Writes(d->flags)) return Fail(EBADF);
  if (offset < 0) return Fail(EINVAL);
  if (d->node->kind != FileKind::kRegular) return static_cast<ssize_t>(count);  // swallowed
  if (offset >= size_limit_) return Fail(EFBIG);
  Node& node = *d->node;
  // The check above keeps the difference positive. With a limit of 100, a write of 10 bytes at
  // offset 96 is cut to 4; the next one, at 100, fails with EFBIG.
  std::size_t n = std::min({count, write_chunk_, static_cast<std::size_t>(size_limit_ - offset)});
  const auto at = static_cast<std::size_t>(offset);
  const std::size_t size = node.bytes.size();
  if (at + n > size) {
    // Finds where the file would end if it took all the room left. For a file of 10 bytes, 5 bytes
    // of room and a write of 10 at offset 12, room_end is 15 and n becomes 3; Resize fills bytes
    // 10 and 11 with zeros, which use room as well.
    const std::size_t room_end = size + disk_room_;
    if (at >= room_end) return Fail(ENOSPC);
    n = std::min(n, room_end - at);
    if (!Resize(node, at + n)) return -1;
  }
  std::memcpy(node.bytes.data() + at, buffer, n);
  // Needed for a write inside the present length, which does not go through Resize.
  node.durable = false;
  return static_cast<ssize_t>(n);
}

int MemoryFiles::Truncate(int fd, off_t length) {
  if (Injected(FileCall::kFtruncate)) return -1;
  const Descriptor* d = Find(fd);
  if (d == nullptr || !Writes(d->flags)) return Fail(EBADF);
  if (d->node->kind != FileKind::kRegular || length < 0) return Fail(EINVAL);
  if (length > size_limit_) return Fail(EFBIG);
  return Resize(*d->node, static_cast<std::size_t>(length)) ? 0 : -1;
}

int MemoryFiles::Sync(int fd) {
  if (Injected(FileCall::kFsync)) return -1;
  const Descriptor* d = Find(fd);
  if (d == nullptr) return Fail(EBADF);
  d->node->durable = true;
  // Opening "." yields work_dir_ itself, so comparing pointers tells a sync of the directory from
  // that of a file. Names added later are absent from this copy until the next such sync.
  if (d->node == work_dir_) names_at_directory_sync_ = Names();
  return 0;
}

int MemoryFiles::Close(int fd) {
  // Erased before Injected is asked, so the descriptor is gone even when the close reports a
  // failure.
  const bool known = descriptors_.erase(fd) != 0;
  if (Injected(FileCall::kClose)) return -1;
  return known ? 0 : Fail(EBADF);
}

int MemoryFiles::Unlink(const char* path) {
  if (Injected(FileCall::kUnlink)) return -1;
  const auto it = names_.find(path);
  if (it == names_.end()) return Fail(ENOENT);
  if (!directory_writable_) return Fail(EACCES);
  if (it->second->kind == FileKind::kDirectory) return Fail(EISDIR);
  // Only the name goes; open descriptors and other links still reach the node.
  names_.erase(it);
  return 0;
}

// Only names in the working directory; an open file is reached as /proc/self/fd/N, which
// the link follows to the file only with AT_SYMLINK_FOLLOW (else it would be a link to a
// link on another file system).
int MemoryFiles::Link(int old_dir_fd, const char* old_path, int new_dir_fd, const char* new_path,
                      int flags) {
  if (Injected(FileCall::kLinkat)) return -1;
  if (old_dir_fd != AT_FDCWD || new_dir_fd != AT_FDCWD) return Fail(EBADF);
  const std::string_view old_name = old_path;
  std::shared_ptr<Node> node;
  if (old_name.starts_with(kProcFds)) {
    if (!proc_available_) return Fail(ENOENT);
    if (!(flags & AT_SYMLINK_FOLLOW)) return Fail(EXDEV);
    const std::string_view number = old_name.substr(kProcFds.size());
    int fd = -1;
    // The whole rest of the path must be a number: "105" is looked up, while "105x" or nothing at
    // all ends in ENOENT.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), fd);
    const Descriptor* d =
        error == std::errc{} && end == number.data() + number.size() ? Find(fd) : nullptr;
    if (d == nullptr) return Fail(ENOENT);
    node = d->node;
  } else {
    node = Lookup(std::string(old_name));
    if (!node) return Fail(ENOENT);
  }
  if (node->kind == FileKind::kDirectory) return Fail(EPERM);
  const std::string name = new_path;
  // A link never replaces an existing name, so a file that arrived from PutAfterCall in the
  // meantime shows up here as EEXIST.
  if (Lookup(name)) return Fail(EEXIST);
  if (!directory_writable_) return Fail(EACCES);
  // The name shares the node with any open descriptor, so later writes through that descriptor
  // show under the name, though the recorded appearance keeps the bytes of this moment.
  Name(name, node);
  return 0;
}

}  // namespace demo
