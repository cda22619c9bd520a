#include "demo/config_save.h"

#include <fcntl.h>

#include <cerrno>
#include <random>
#include <string>

#include "console/colors.h"
#include "demo/config_file.h"
#include "demo/file_ops.h"
#include "demo/run_time_error.h"

namespace ui {

namespace {

constexpr mode_t kNewFileMode = 0644;  // less the umask
constexpr int kNameTries = 100;

[[noreturn]] void Fail(int error, FileAction action) {
  RunTimeError(RunTimeErrorNumber(error, action));
}

// An existing file must be writable, as the file it replaces would have to be.
void CheckWritable(const std::string& name) {
  const int fd = ActiveFileOps().open(name.c_str(), O_RDWR, 0);
  if (fd < 0) {
    if (errno == ENOENT) return;
    Fail(errno, FileAction::kOpen);
  }
  if (ActiveFileOps().close(fd) != 0) Fail(errno, FileAction::kClose);
}

std::string RandomSuffix(std::mt19937& random) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string suffix = ".";
  for (int i = 0; i < 6; ++i) suffix += kLetters[pick(random)];
  return suffix;
}

// Creates a file of a new name beside name ("ZO24.CFG.XXXXXX") and gives its descriptor.
int CreateTemporary(const std::string& name, std::string& temporary) {
  std::mt19937 random(std::random_device{}());
  for (int i = 0; i < kNameTries; ++i) {
    temporary = name + RandomSuffix(random);
    const int fd =
        ActiveFileOps().open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, kNewFileMode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) Fail(errno, FileAction::kWrite);
  }
  Fail(EEXIST, FileAction::kWrite);
}

// Writes all of bytes; gives 0 or the run-time error number. A write that makes no
// progress is a short write.
int WriteAll(int fd, const unsigned char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ActiveFileOps().write(fd, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return RunTimeErrorNumber(errno, FileAction::kWrite);
    if (n == 0) return kDiskWriteError;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// The record into the new file, made durable and closed; gives 0 or the error number.
// The descriptor is closed either way.
int FillTemporary(int fd) {
  ConfigBuffer.fill(0);
  ConfigBuffer[0] = BackColor;
  ConfigBuffer[1] = ForeColor;
  const auto bytes = EncodeConfig(ConfigBuffer);
  int number = WriteAll(fd, bytes.data(), bytes.size());
  if (number == 0 && ActiveFileOps().fsync(fd) != 0) {
    number = RunTimeErrorNumber(errno, FileAction::kWrite);
  }
  if (ActiveFileOps().close(fd) != 0 && number == 0) {
    number = RunTimeErrorNumber(errno, FileAction::kClose);
  }
  return number;
}

}  // namespace

void SaveConfig() {
  const std::string& name = ConfigFile.name;
  CheckWritable(name);
  std::string temporary;
  const int fd = CreateTemporary(name, temporary);
  int number = FillTemporary(fd);
  if (number == 0 && ActiveFileOps().rename(temporary.c_str(), name.c_str()) != 0) {
    number = RunTimeErrorNumber(errno, FileAction::kWrite);
  }
  if (number != 0) {
    ActiveFileOps().unlink(temporary.c_str());
    RunTimeError(number);
  }
}

}  // namespace ui
