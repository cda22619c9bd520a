/*
 * Tests of LoadConfig, which sets the console's colours from the ZO24.CFG of the working
 * directory. A test starts from colours 1 and 7, puts a file on the disk or in MemoryFiles, or
 * replaces a system call through ActiveFileOps(), then loads and compares. Three outcomes are told
 * apart: the colours of the record, 0 and 7 when the file counts as missing, and a ProgramHalt
 * with code 100 when the record cannot be read whole. The last test checks the byte layout of the
 * record by itself.
 */
#include "demo/config_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "case_table.h"
#include "config_bytes.h"
#include "console_fixture.h"
#include "demo/file_ops.h"
#include "memory_files.h"
#include "mounted_dir.h"
#include "temp_dir.h"

namespace demo {

using namespace dataentry;
namespace {

using namespace test;

class LoadConfigTest : public ConsoleTest {
 protected:
  LoadConfigTest() {
    BackColor = 1;  // the library's colour default, which the file or 0/7 replaces
    ForeColor = 7;
  }

  // Compares the variables as they stand, but the screen's colours masked: the background to its
  // low 3 bits, the text colour to its low 8.
  void ExpectColors(int back, int fore) {
    EXPECT_EQ(BackColor, back);
    EXPECT_EQ(ForeColor, fore);
    EXPECT_EQ(console.Screen().Background(), back & 7);
    EXPECT_EQ(console.Screen().TextColor(), fore & 0xff);
  }

  TempWorkDir dir;
};

TEST_F(LoadConfigTest, WithoutAFileTakesBlackAndGrey) {
  LoadConfig();
  ExpectColors(0, 7);
  EXPECT_EQ(ConfigFile.name, "ZO24.CFG");
}

TEST_F(LoadConfigTest, TakesTheColoursOfTheRecord) {
  WriteFile("ZO24.CFG", ConfigBytes(1, 14));
  LoadConfig();
  ExpectColors(1, 14);
}

TEST_F(LoadConfigTest, ReadsOnlyTheFirstRecordOfALongerFile) {
  for (std::size_t size : {std::size_t{129}, std::size_t{300}, std::size_t{1} << 20}) {
    WriteFile("ZO24.CFG", ConfigBytes(2, 11, size, 0xff));
    // Undoes the previous round, whose 2 would otherwise satisfy the check even if this load did
    // nothing.
    BackColor = 1;
    LoadConfig();
    ExpectColors(2, 11);
    EXPECT_EQ(ReadFile("ZO24.CFG").size(), size);  // read, never changed
  }
}

TEST_F(LoadConfigTest, TakesOutOfRangeColoursAsTheyStand) {
  WriteFile("ZO24.CFG", ConfigBytes(9, 7));
  LoadConfig();
  EXPECT_EQ(BackColor, 9);
  // 9 & 7 = 1: the variable keeps the file's value, and only the screen's background is cut to 3
  // bits.
  EXPECT_EQ(console.Screen().Background(), 1);
}

TEST_F(LoadConfigTest, AShortFileStopsWithRunTimeError100) {
  // A record is 128 bytes. Four bytes already hold both colours and 127 lack only the last one,
  // yet each stops the load, as the empty file does.
  for (std::size_t size : {std::size_t{4}, std::size_t{0}, std::size_t{127}}) {
    auto bytes = ConfigBytes(1, 14);
    bytes.resize(size);
    WriteFile("ZO24.CFG", bytes);
    try {
      LoadConfig();
      ADD_FAILURE() << "no stop for a file of " << size << " bytes";
    } catch (const ProgramHalt& halt) {
      EXPECT_EQ(halt.exit_code, 100) << size;
      EXPECT_EQ(halt.report, "Runtime error 100: disk read error");
    }
  }
}

// Start-up only reads: a file that may not be written is read all the same, and one that
// may not be read either counts as missing.
TEST_F(LoadConfigTest, AFileThatCannotBeOpenedForWritingIsRead) {
  WriteFile("ZO24.CFG", ConfigBytes(1, 14));
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): open's own parameters
  ActiveFileOps().open = [](const char* path, int flags, mode_t mode) {
    // The access mode is a field to be masked out, not a single bit: O_RDONLY is 0 on Linux, so it
    // cannot be tested with a plain &.
    if ((flags & O_ACCMODE) != O_RDONLY) {
      errno = EACCES;
      return -1;
    }
    return SystemFileOps().open(path, flags, mode);
  };
  LoadConfig();
  ExpectColors(1, 14);
}

TEST_F(LoadConfigTest, AFileThatCannotBeOpenedAtAllCountsAsMissing) {
  WriteFile("ZO24.CFG", ConfigBytes(1, 14));
  ActiveFileOps().open = [](const char*, int, mode_t) {
    errno = EACCES;
    return -1;
  };
  LoadConfig();
  ExpectColors(0, 7);
}

TEST_F(LoadConfigTest, AFileOfMode0444IsOpenedForReadingOnly) {
  MemoryFiles files;
  files.Put("ZO24.CFG", ConfigBytes(1, 14), 0444);
  LoadConfig();
  ExpectColors(1, 14);
  ASSERT_FALSE(files.OpenFlags().empty());
  for (int flags : files.OpenFlags()) EXPECT_EQ(flags & O_ACCMODE, O_RDONLY);
  EXPECT_EQ(files.OpenDescriptors(), 0u);
}

TEST_F(LoadConfigTest, AFileOnAReadOnlyMountIsRead) {
  std::filesystem::create_directory("source");
  WriteFile("source/ZO24.CFG", ConfigBytes(1, 14));
  MountedDir readonly(dir);
  if (!readonly.BindReadOnly(dir.path() / "source")) {
    GTEST_SKIP() << "read-only bind mounts are not allowed here";
  }
  std::filesystem::current_path(readonly.path());
  LoadConfig();
  // Leaves the mount before readonly goes out of scope, since a working directory inside a mount
  // keeps it busy.
  std::filesystem::current_path(dir.path());
  ExpectColors(1, 14);
}

TEST_F(LoadConfigTest, OnAMonochromeDisplayTheFileIsNotRead) {
  WriteFile("ZO24.CFG", ConfigBytes(1, 14));
  MonoScreen = true;
  // Static, so that the lambda can count without a capture; it is set to 0 below because it
  // outlives one run of the test.
  static int reads = 0;
  reads = 0;
  ActiveFileOps().pread = [](int, void*, std::size_t, off_t) -> ssize_t {
    ++reads;
    return -1;
  };
  LoadConfig();
  ExpectColors(0, 7);
  EXPECT_EQ(reads, 0);
}

// Only a regular file counts: another kind of file of the name is missing, and is opened
// without waiting (a FIFO with nobody at the other end would wait for ever).
class LoadConfigKindTest : public LoadConfigTest,
                           public ::testing::WithParamInterface<OtherKind> {};

TEST_P(LoadConfigKindTest, CountsAsMissingAndNeverWaits) {
  MemoryFiles files;
  files.PutKind("ZO24.CFG", GetParam().kind);
  LoadConfig();
  ExpectColors(0, 7);
  EXPECT_FALSE(files.Blocked());
  EXPECT_EQ(files.Calls(FileCall::kPread), 0);
  EXPECT_EQ(files.OpenDescriptors(), 0u);
  for (int flags : files.OpenFlags()) {
    // Of the four masked flags exactly two may be set: O_NONBLOCK and O_NOCTTY are required,
    // O_CREAT and O_TRUNC forbidden.
    EXPECT_EQ(flags & (O_NONBLOCK | O_NOCTTY | O_CREAT | O_TRUNC), O_NONBLOCK | O_NOCTTY);
  }
  EXPECT_EQ(files.Names(), std::vector<std::string>{"ZO24.CFG"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, LoadConfigKindTest, ::testing::ValuesIn(kOtherKinds),
                         test::CaseName());

TEST_F(LoadConfigTest, AFileWhoseKindCannotBeToldCountsAsMissing) {
  MemoryFiles files;
  // Were these bytes read, each colour would be 0x0101 = 257, so 0 and 7 show that the record was
  // not used.
  files.Put("ZO24.CFG", std::string(128, '\x01'));
  files.FailCall(FileCall::kFstat, 0, EIO);
  LoadConfig();
  ExpectColors(0, 7);
  EXPECT_EQ(files.OpenDescriptors(), 0u);
}

TEST_F(LoadConfigTest, AReadErrorAfterTheTestStopsWithRunTimeError100) {
  MemoryFiles files;
  files.Put("ZO24.CFG", std::string(128, '\x01'));
  // Here fstat succeeds, so the file no longer counts as missing and the failed read stops the
  // program.
  files.FailCall(FileCall::kPread, 0, EIO);
  try {
    LoadConfig();
    ADD_FAILURE() << "no stop";
  } catch (const ProgramHalt& halt) {
    EXPECT_EQ(halt.exit_code, 100);
  }
}

// The kinds on a real file system: a socket and a device reached through a link.
TEST_F(LoadConfigTest, ASocketOrADeviceOfTheNameCountsAsMissing) {
  {
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (dir.path() / "ZO24.CFG").string();
    // Strictly less, so that a zero byte from the initialisation of address still ends the path.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    LoadConfig();
    ExpectColors(0, 7);
    close(sock);
    // Closing a bound socket leaves its name in the directory, and the symbolic link below needs
    // that name free.
    std::filesystem::remove("ZO24.CFG");
  }
  std::filesystem::create_symlink("/dev/zero", "ZO24.CFG");
  // The first load left 0 here, so without this the second could pass by doing nothing.
  BackColor = 1;
  LoadConfig();
  ExpectColors(0, 7);  // not the zeros a read of the device would give
}

TEST(ConfigRecord, EncodesLittleEndianWordsAndDecodesThemBack) {
  ConfigRecord record{};
  record[0] = 1;
  record[1] = 14;
  // Word 63 fills bytes 126 and 127; -2 is 0xfffe, stored low byte first as fe ff, which also
  // checks that the sign survives decoding.
  record[63] = -2;
  const auto bytes = EncodeConfig(record);
  EXPECT_EQ(bytes[0], 0x01);
  EXPECT_EQ(bytes[1], 0x00);
  EXPECT_EQ(bytes[2], 0x0e);
  EXPECT_EQ(bytes[3], 0x00);
  EXPECT_EQ(bytes[126], 0xfe);
  EXPECT_EQ(bytes[127], 0xff);
  EXPECT_EQ(DecodeConfig(bytes), record);
}

}  // namespace
}  // namespace demo
