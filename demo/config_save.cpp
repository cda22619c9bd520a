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

namespace ui {

namespace {

using RecordBytes = std::array<unsigned char, kConfigBytes>;

constexpr mode_t kNewFileMode = 0644;  // less the umask
constexpr int kNewFileFlags = O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC;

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

// Gives 0 or the run-time error number.
int ReadOldContents(int fd, off_t size, OldContents& old) {
  old.size = size;
  const auto wanted = static_cast<std::size_t>(std::clamp<off_t>(size, 0, kConfigBytes));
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
  OldContents old;
  int number = ReadOldContents(file.fd, file.info.st_size, old);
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

// A file of the name appears only while this runs; it stays only when it is complete.
void CreateNew(const std::string& name, const RecordBytes& record) {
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

}  // namespace

void SaveConfig() {
  const std::string& name = ConfigFile.name;
  if (name.size() >= kUnfinishedPathCap) RunTimeError(kPathNotFound);
  ConfigBuffer.fill(0);
  ConfigBuffer[0] = BackColor;
  ConfigBuffer[1] = ForeColor;
  const RecordBytes record = EncodeConfig(ConfigBuffer);

  const RegularFile file = OpenRegularFile(name);
  if (file.fd >= 0) {
    Overwrite(file, record);
  } else if (file.error == ENOENT) {
    CreateNew(name, record);
  } else {
    // Another kind of file (a FIFO, device, directory) is never written to or replaced.
    RunTimeError(file.error == 0 ? kAccessDenied : WriteNumber(file.error));
  }
}

}  // namespace ui
