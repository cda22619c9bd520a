#include "demo/config_save.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>

#include "dataentry/console/colors.h"
#include "demo/config_file.h"
#include "demo/file_ops.h"
#include "demo/regular_file.h"
#include "demo/run_time_error.h"
#include "demo/unfinished_file.h"

namespace demo {

using namespace dataentry;

namespace {

using RecordBytes = std::array<unsigned char, kConfigBytes>;

constexpr mode_t kNewFileMode = 0644;  // less the umask
constexpr int kNewFileFlags = O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC;
// A file without a name, in the directory opened: named only when it is complete.
constexpr int kUnnamedFileFlags = O_TMPFILE | O_RDWR | O_CLOEXEC;
constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

int WriteNumber(int error) { return RunTimeErrorNumber(error, FileAction::kWrite); }

// Writes count bytes at offset 0; gives 0 or the run-time error number. A write that
// makes no progress is a short write.
int WriteFromStart(int fd, const unsigned char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n =
        ActiveFileOps().pwrite(fd, bytes + done, count - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return WriteNumber(errno);
    if (n == 0) return kDiskWriteError;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// What an existing file held where the record goes, and its length: enough to put it
// back after a failed save.
struct OldContents {
  RecordBytes head{};
  std::size_t head_size = 0;
  off_t size = 0;
};

// Reads the head of a file of old.size bytes; gives 0 or the run-time error number.
int ReadOldContents(int fd, OldContents& old) {
  const auto wanted = static_cast<std::size_t>(std::clamp<off_t>(old.size, 0, kConfigBytes));
  while (old.head_size < wanted) {
    const ssize_t n =
        ActiveFileOps().pread(fd, old.head.data() + old.head_size, wanted - old.head_size,
                              static_cast<off_t>(old.head_size));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return RunTimeErrorNumber(errno, FileAction::kRead);
    if (n == 0) break;  // shorter than it was a moment ago: that much is put back
    old.head_size += static_cast<std::size_t>(n);
  }
  return 0;
}

// After a failed save, as far as the system lets it: the save has failed already.
void PutBack(int fd, const OldContents& old) {
  WriteFromStart(fd, old.head.data(), old.head_size);
  if (old.size < static_cast<off_t>(kConfigBytes)) ActiveFileOps().ftruncate(fd, old.size);
  ActiveFileOps().fsync(fd);
}

// The record at offset 0 and made durable before a longer file is cut to it, so that any
// failure finds the old bytes still there to put back. The cut needs no fsync of its own:
// the record is durable, and a file that keeps its old tail after a crash reads the same.
void Overwrite(const RegularFile& file, const RecordBytes& record) {
  OldContents old{.size = file.info.st_size};
  int number = ReadOldContents(file.fd, old);
  if (number == 0) {
    number = WriteFromStart(file.fd, record.data(), record.size());
    if (number == 0 && ActiveFileOps().fsync(file.fd) != 0) number = WriteNumber(errno);
    if (number == 0 && old.size > static_cast<off_t>(kConfigBytes) &&
        ActiveFileOps().ftruncate(file.fd, kConfigBytes) != 0) {
      number = WriteNumber(errno);
    }
    if (number != 0) PutBack(file.fd, old);
  }
  if (number != 0) {
    ActiveFileOps().close(file.fd);
    RunTimeError(number);
  }
  if (ActiveFileOps().close(file.fd) != 0) {
    RunTimeError(RunTimeErrorNumber(errno, FileAction::kClose));
  }
}

// The way of creating a file where no unnamed one can be made: a file of the name appears
// only while this runs; it stays only when it is complete.
void CreateNamed(const std::string& name, const RecordBytes& record) {
  int fd = -1;
  int open_error = 0;
  {
    const EndSignalsHeld held;  // a handler sees the file created and marked, or neither
    fd = ActiveFileOps().open(name.c_str(), kNewFileFlags, kNewFileMode);
    open_error = errno;
    if (fd >= 0) ArmUnfinishedFileRemoval(name.c_str());
  }
  // EEXIST: the name was missing a moment ago, or is a link to nowhere; not followed.
  if (fd < 0) RunTimeError(WriteNumber(open_error));
  int number = WriteFromStart(fd, record.data(), record.size());
  if (number == 0 && ActiveFileOps().fsync(fd) != 0) number = WriteNumber(errno);
  if (ActiveFileOps().close(fd) != 0 && number == 0) {
    number = RunTimeErrorNumber(errno, FileAction::kClose);
  }
  if (number != 0) {
    RemoveUnfinishedFile();
    RunTimeError(number);
  }
  DisarmUnfinishedFileRemoval();
}

// The directory that a new file of the name goes in.
std::string DirectoryOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

// The errors of an unnamed file's open that say only that none can be made there.
bool NoUnnamedFiles(int error) {
  switch (error) {
    case EOPNOTSUPP:  // the file system has none
    case EISDIR:      // a kernel without them, on a directory that exists
    case ENOENT:      // the same, on one that does not: the named way reports it
    case EINVAL:      // a system that does not know the flag
      return true;
    default: return false;
  }
}

// After the link, so that a crash of the system does not lose the new name. A failure is not
// the save's: the file is complete and in place for every reader already, and a name lost in
// a crash leaves no file, which reads as the defaults, the state before the save, never a
// broken file. Nor may a directory that can be written but not read (and so not be opened
// here) fail a save that worked.
void SyncDirectory(const std::string& directory) {
  const int fd = ActiveFileOps().open(directory.c_str(), kDirectoryFlags, 0);
  if (fd < 0) return;
  ActiveFileOps().fsync(fd);
  ActiveFileOps().close(fd);
}

enum class Created { kYes, kNoUnnamedFiles };

// The record written to a file without a name and synced, and only then the name given to
// it: the name never stands for less than the whole record, even when the program is killed
// on the way, and nothing needs removing after a failure. The file is named through
// /proc/self/fd, which needs no privilege (AT_EMPTY_PATH does). kNoUnnamedFiles, with
// nothing made, where the file system cannot make unnamed files or there is no /proc.
Created CreateLinked(const std::string& name, const RecordBytes& record) {
  const std::string directory = DirectoryOf(name);
  const int fd = ActiveFileOps().open(directory.c_str(), kUnnamedFileFlags, kNewFileMode);
  if (fd < 0) {
    const int open_error = errno;
    if (NoUnnamedFiles(open_error)) return Created::kNoUnnamedFiles;
    RunTimeError(WriteNumber(open_error));
  }
  int number = WriteFromStart(fd, record.data(), record.size());
  if (number == 0 && ActiveFileOps().fsync(fd) != 0) number = WriteNumber(errno);
  if (number == 0) {
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const int linked =
        ActiveFileOps().linkat(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
    if (linked != 0) {
      // ENOENT: no /proc, or the directory has gone, which the named way reports.
      if (errno == ENOENT) {
        ActiveFileOps().close(fd);
        return Created::kNoUnnamedFiles;
      }
      // EEXIST: the name was taken meanwhile; that file is not replaced.
      number = WriteNumber(errno);
    }
  }
  if (ActiveFileOps().close(fd) != 0 && number == 0) {
    number = RunTimeErrorNumber(errno, FileAction::kClose);
    ActiveFileOps().unlink(name.c_str());  // named just now: a failed save leaves no new file
  }
  if (number != 0) RunTimeError(number);
  SyncDirectory(directory);
  return Created::kYes;
}

// A missing file: made unnamed and named when complete where the system can, else created
// by its name.
void CreateNew(const std::string& name, const RecordBytes& record) {
  if (CreateLinked(name, record) == Created::kNoUnnamedFiles) CreateNamed(name, record);
}

}  // namespace

void SaveConfig() {
  const std::string& name = ConfigFile.name;
  if (name.size() >= kUnfinishedPathCap) RunTimeError(kPathNotFound);
  ConfigBuffer.fill(0);
  ConfigBuffer[0] = BackColor;
  ConfigBuffer[1] = ForeColor;
  const RecordBytes record = EncodeConfig(ConfigBuffer);

  const RegularFile file = OpenRegularFile(name, FileAccess::kReadWrite);
  if (file.fd >= 0) {
    Overwrite(file, record);
  } else if (file.error == ENOENT) {
    CreateNew(name, record);
  } else {
    // Another kind of file (a FIFO, device, directory) is never written to or replaced.
    RunTimeError(file.error == 0 ? kAccessDenied : WriteNumber(file.error));
  }
}

}  // namespace demo
