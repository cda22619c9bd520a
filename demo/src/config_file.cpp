/*
 * Loads the two colours from a fixed-size record of 16-bit words, low byte first, and puts them
 * into effect. LoadConfig sets defaults, probes the name with FileExists, then reads and decodes
 * the record into ConfigBuffer. EncodeConfig is the inverse of DecodeConfig and serves the save,
 * which also takes its file name from ConfigFile, so LoadConfig has to run before it.
 */
#include "demo/config_file.h"

#include <cerrno>

#include "dataentry/console/colors.h"
#include "dataentry/console/program_state.h"
#include "demo/file_ops.h"
#include "demo/regular_file.h"
#include "demo/run_time_error.h"

namespace demo {

using namespace dataentry;

ConfigRecord ConfigBuffer{};
ConfigFileBinding ConfigFile;

namespace {

constexpr const char* kConfigName = "ZO24.CFG";

const NamedGlobalReset kBufferReset{ConfigBuffer};
const NamedGlobalReset kFileReset{ConfigFile};

// Reads the whole record; a file that ends before 128 bytes is a disk read error.
void ReadRecord(int fd, std::array<unsigned char, kConfigBytes>& bytes) {
  std::size_t got = 0;
  while (got < bytes.size()) {
    // A read may deliver less than asked, so each round continues at got: after 100 of 128 bytes
    // the next asks for 28 at offset 100.
    const ssize_t n =
        ActiveFileOps().pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RunTimeError(RunTimeErrorNumber(errno, FileAction::kRead));
    if (n == 0) RunTimeError(kDiskReadError);
    got += static_cast<std::size_t>(n);
  }
}

}  // namespace

std::array<unsigned char, kConfigBytes> EncodeConfig(const ConfigRecord& record) {
  std::array<unsigned char, kConfigBytes> bytes{};
  for (std::size_t i = 0; i < kConfigWords; ++i) {
    // Unsigned, so that the shift brings in zeros for a negative value: -2 becomes 0xfffe, stored
    // as fe ff.
    const auto word = static_cast<std::uint16_t>(record[i]);
    bytes[2 * i] = static_cast<unsigned char>(word & 0xff);
    bytes[2 * i + 1] = static_cast<unsigned char>(word >> 8);
  }
  return bytes;
}

ConfigRecord DecodeConfig(const std::array<unsigned char, kConfigBytes>& bytes) {
  ConfigRecord record{};
  for (std::size_t i = 0; i < kConfigWords; ++i) {
    record[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
  return record;
}

bool FileExists(const std::string& name) {
  // Just the first 14 characters of the name are tested, and a file that cannot be opened for
  // reading counts as missing.
  const RegularFile file = OpenRegularFile(name.substr(0, 14), FileAccess::kRead);
  if (file.fd < 0) return false;
  if (ActiveFileOps().close(file.fd) != 0) {
    RunTimeError(RunTimeErrorNumber(errno, FileAction::kClose));
  }
  return true;
}

void LoadConfig() {
  ConfigFile.name = kConfigName;
  // These stand when the file is missing or the screen is monochrome.
  BackColor = 0;
  ForeColor = 7;
  if (FileExists(ConfigFile.name) && !MonoScreen) {
    const RegularFile file = OpenRegularFile(ConfigFile.name, FileAccess::kRead);
    if (file.fd < 0 && file.error != 0) {
      RunTimeError(RunTimeErrorNumber(file.error, FileAction::kOpen));
    }
    // A name that has become another kind of file since the test stays missing.
    if (file.fd >= 0) {
      std::array<unsigned char, kConfigBytes> bytes{};
      ReadRecord(file.fd, bytes);
      if (ActiveFileOps().close(file.fd) != 0) {
        RunTimeError(RunTimeErrorNumber(errno, FileAction::kClose));
      }
      ConfigBuffer = DecodeConfig(bytes);
      BackColor = ConfigBuffer[0];  // taken as they stand, without a range check
      ForeColor = ConfigBuffer[1];
    }
  }
  ApplyColors();
}

}  // namespace demo
