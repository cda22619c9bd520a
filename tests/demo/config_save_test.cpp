#include "demo/config_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "case_table.h"
#include "config_bytes.h"
#include "console_fixture.h"
#include "demo/config_file.h"
#include "demo/file_ops.h"
#include "demo/program.h"
#include "memory_files.h"
#include "mounted_dir.h"
#include "temp_dir.h"

namespace ui {
namespace {

using namespace test;

struct stat StatOf(const char* path) {
  struct stat info {};
  EXPECT_EQ(lstat(path, &info), 0) << path;
  return info;
}

class SaveConfigTest : public ConsoleTest {
 protected:
  SaveConfigTest() {
    ConfigFile.name = "ZO24.CFG";
    BackColor = 1;
    ForeColor = 14;
  }

  // Saves and gives the exit code of the run-time error stop, or -1 when there was none.
  int SaveAndStop() {
    try {
      SaveConfig();
    } catch (const ProgramHalt& halt) {
      EXPECT_EQ(halt.report.rfind("Runtime error " + std::to_string(halt.exit_code) + ":", 0), 0u);
      return halt.exit_code;
    }
    return -1;
  }
};

// The real file system, in a directory of the test's own.
class SaveToDiskTest : public SaveConfigTest {
 protected:
  TempWorkDir dir;
};

TEST_F(SaveToDiskTest, OverwritesTheFileInPlaceKeepingItsInodeAndMode) {
  WriteFile("ZO24.CFG", ConfigBytes(3, 4, 300, 0xff));
  ASSERT_EQ(chmod("ZO24.CFG", 0600), 0);
  const struct stat before = StatOf("ZO24.CFG");
  EXPECT_EQ(SaveAndStop(), -1);
  EXPECT_EQ(ReadFile("ZO24.CFG"), ConfigBytes(1, 14));  // shortened to the record
  const struct stat after = StatOf("ZO24.CFG");
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"ZO24.CFG"});
}

TEST_F(SaveToDiskTest, WritesThroughASymbolicLinkAndKeepsTheLink) {
  WriteFile("target", ConfigBytes(3, 4));
  std::filesystem::create_symlink("target", "ZO24.CFG");
  EXPECT_EQ(SaveAndStop(), -1);
  EXPECT_TRUE(std::filesystem::is_symlink("ZO24.CFG"));
  EXPECT_EQ(ReadFile("target"), ConfigBytes(1, 14));
  EXPECT_EQ(FileNames(dir.path()).size(), 2u);
}

TEST_F(SaveToDiskTest, KeepsTheHardLinksOfTheFile) {
  WriteFile("ZO24.CFG", ConfigBytes(3, 4));
  std::filesystem::create_hard_link("ZO24.CFG", "other");
  EXPECT_EQ(SaveAndStop(), -1);
  EXPECT_EQ(ReadFile("other"), ConfigBytes(1, 14));
  EXPECT_EQ(StatOf("ZO24.CFG").st_nlink, 2u);
}

TEST_F(SaveToDiskTest, CreatesAMissingFileWithMode0644LessTheUmask) {
  const mode_t previous = umask(027);
  const int code = SaveAndStop();
  umask(previous);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(ReadFile("ZO24.CFG"), ConfigBytes(1, 14));
  EXPECT_EQ(StatOf("ZO24.CFG").st_mode & 0777, 0640u);
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"ZO24.CFG"});
}

TEST_F(SaveToDiskTest, RefusesALinkToNowhereWithoutCreatingItsTarget) {
  std::filesystem::create_symlink("elsewhere", "ZO24.CFG");
  EXPECT_EQ(SaveAndStop(), 5);
  EXPECT_FALSE(std::filesystem::exists("elsewhere"));
  EXPECT_TRUE(std::filesystem::is_symlink("ZO24.CFG"));
}

// A tmpfs of one page, filled by the old record or by another file.
class SaveToFullDiskTest : public SaveToDiskTest {
 protected:
  bool MountFull(const std::string& name, std::size_t size) {
    if (!full_.MountTmpfsOfOnePage()) return false;
    WriteFile(full_.path() / name, ConfigBytes(3, 4, size));
    std::filesystem::current_path(full_.path());
    return true;
  }
  ~SaveToFullDiskTest() override { std::filesystem::current_path(dir.path()); }

 private:
  MountedDir full_{dir};  // unmounted after the way out of it
};

TEST_F(SaveToFullDiskTest, OverwritingInPlaceNeedsNoRoom) {
  if (!MountFull("ZO24.CFG", 128)) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
  WriteFile("filler", std::string(4096 - 128, '\x01'));  // whatever room is left
  EXPECT_EQ(SaveAndStop(), -1);
  EXPECT_EQ(ReadFile("ZO24.CFG"), ConfigBytes(1, 14));
}

TEST_F(SaveToFullDiskTest, ANewFileThatFindsNoRoomStopsWith101AndIsRemoved) {
  if (!MountFull("filler", 4096)) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
  EXPECT_EQ(SaveAndStop(), 101);
  EXPECT_EQ(FileNames("."), std::vector<std::string>{"filler"});
}

// The file system in memory: kinds of file, refusals and injected failures.
class SaveToMemoryTest : public SaveConfigTest {
 protected:
  MemoryFiles files;
};

TEST_F(SaveToMemoryTest, OpensTheExistingFileWithoutTruncatingOrCreating) {
  files.Put("ZO24.CFG", ConfigBytes(3, 4));
  EXPECT_EQ(SaveAndStop(), -1);
  ASSERT_EQ(files.OpenFlags().size(), 1u);
  EXPECT_EQ(files.OpenFlags()[0] & (O_ACCMODE | O_TRUNC | O_CREAT | O_NONBLOCK),
            O_RDWR | O_NONBLOCK);
  EXPECT_GE(files.Calls(FileCall::kFsync), 1);
  EXPECT_EQ(files.OpenDescriptors(), 0u);
}

TEST_F(SaveToMemoryTest, WritesTheZeroWordsWhateverTheOldFileHeld) {
  files.Put("ZO24.CFG", ConfigBytes(3, 4, 128, 0x77));
  EXPECT_EQ(SaveAndStop(), -1);
  EXPECT_EQ(files.Bytes("ZO24.CFG"), ConfigBytes(1, 14));
}

TEST_F(SaveToMemoryTest, SavesInADirectoryTheUserMayNotWrite) {
  files.Put("ZO24.CFG", ConfigBytes(3, 4));
  files.SetDirectoryWritable(false);
  EXPECT_EQ(SaveAndStop(), -1);
  EXPECT_EQ(files.Bytes("ZO24.CFG"), ConfigBytes(1, 14));
}

TEST_F(SaveToMemoryTest, SavesOnAFullDiskAndShortensALongerFile) {
  files.Put("ZO24.CFG", ConfigBytes(3, 4, 1000, 0xee));
  const ino_t inode = files.Inode("ZO24.CFG");
  files.SetDiskRoom(0);
  EXPECT_EQ(SaveAndStop(), -1);
  EXPECT_EQ(files.Bytes("ZO24.CFG"), ConfigBytes(1, 14));
  EXPECT_EQ(files.Inode("ZO24.CFG"), inode);
}

TEST_F(SaveToMemoryTest, RepeatsAnInterruptedWriteAndGoesOnAfterAShortOne) {
  files.Put("ZO24.CFG", ConfigBytes(3, 4));
  files.FailCall(FileCall::kPwrite, 1, EINTR);
  files.SetWriteChunk(50);
  EXPECT_EQ(SaveAndStop(), -1);
  EXPECT_EQ(files.Bytes("ZO24.CFG"), ConfigBytes(1, 14));
}

// How a failure is injected into a save.
struct FailureCase {
  const char* name;
  void (*inject)(MemoryFiles& files);
  int exit_code;
};

void FailFirst(MemoryFiles& files, FileCall call, int error) { files.FailCall(call, 0, error); }

const FailureCase kExistingFileFailures[] = {
    {"OpenIsRefused", [](MemoryFiles& f) { FailFirst(f, FileCall::kOpen, EACCES); }, 5},
    {"ReadOnlyFileSystem", [](MemoryFiles& f) { FailFirst(f, FileCall::kOpen, EROFS); }, 5},
    {"NotADirectory", [](MemoryFiles& f) { FailFirst(f, FileCall::kOpen, ENOTDIR); }, 3},
    {"TheKindCannotBeTold", [](MemoryFiles& f) { FailFirst(f, FileCall::kFstat, EIO); }, 101},
    {"TheOldBytesCannotBeRead", [](MemoryFiles& f) { FailFirst(f, FileCall::kPread, EIO); }, 100},
    {"WriteFindsTheDiskFull", [](MemoryFiles& f) { FailFirst(f, FileCall::kPwrite, ENOSPC); }, 101},
    {"WriteFails", [](MemoryFiles& f) { FailFirst(f, FileCall::kPwrite, EIO); }, 101},
    {"WriteIsRefused", [](MemoryFiles& f) { FailFirst(f, FileCall::kPwrite, EACCES); }, 5},
    {"WritePastTheSizeLimit", [](MemoryFiles& f) { FailFirst(f, FileCall::kPwrite, EFBIG); }, 101},
    {"AShortWriteThenAFailure",
     [](MemoryFiles& f) {
       f.SetWriteChunk(60);
       f.FailCall(FileCall::kPwrite, 1, EIO);
     },
     101},
    {"AWriteOfNothing", [](MemoryFiles& f) { f.SetWriteChunk(0); }, 101},
    {"FsyncFails", [](MemoryFiles& f) { FailFirst(f, FileCall::kFsync, EIO); }, 101},
    {"ShorteningFails", [](MemoryFiles& f) { FailFirst(f, FileCall::kFtruncate, EIO); }, 101},
    {"ASizeLimitOfNothing", [](MemoryFiles& f) { f.SetFileSizeLimit(0); }, 101},
};

class SaveExistingFailureTest : public SaveToMemoryTest,
                                public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveExistingFailureTest, StopsAndLeavesTheOldBytes) {
  const std::string old = ConfigBytes(3, 4, 200, 0x5a);  // longer, so that it would be shortened
  files.Put("ZO24.CFG", old, 0600);
  GetParam().inject(files);
  EXPECT_EQ(SaveAndStop(), GetParam().exit_code);
  EXPECT_EQ(files.Bytes("ZO24.CFG"), old);
  EXPECT_EQ(files.Mode("ZO24.CFG"), 0600u);
  EXPECT_EQ(files.Names(), std::vector<std::string>{"ZO24.CFG"});
}

INSTANTIATE_TEST_SUITE_P(Operations, SaveExistingFailureTest,
                         ::testing::ValuesIn(kExistingFileFailures), test::CaseName());

TEST_F(SaveToMemoryTest, AFailureAfterAShorterFileWasLengthenedPutsItsLengthBack) {
  const std::string old =
      ConfigBytes(3, 4, 100);  // shorter than a record, as another program left it
  files.Put("ZO24.CFG", old);
  files.FailCall(FileCall::kFsync, 0, EIO);
  EXPECT_EQ(SaveAndStop(), 101);
  EXPECT_EQ(files.Bytes("ZO24.CFG"), old);
}

const FailureCase kNewFileFailures[] = {
    {"TheDirectoryIsNotWritable", [](MemoryFiles& f) { f.SetDirectoryWritable(false); }, 5},
    {"NoRoomForANewName", [](MemoryFiles& f) { f.FailCall(FileCall::kOpen, 1, ENOSPC); }, 101},
    {"WriteFindsTheDiskFull", [](MemoryFiles& f) { f.SetDiskRoom(0); }, 101},
    {"AShortWriteThenAFullDisk", [](MemoryFiles& f) { f.SetDiskRoom(100); }, 101},
    {"WriteFails", [](MemoryFiles& f) { FailFirst(f, FileCall::kPwrite, EIO); }, 101},
    {"ASizeLimitOfNothing", [](MemoryFiles& f) { f.SetFileSizeLimit(0); }, 101},
    {"ASizeLimitWithinTheRecord", [](MemoryFiles& f) { f.SetFileSizeLimit(64); }, 101},
    {"FsyncFails", [](MemoryFiles& f) { FailFirst(f, FileCall::kFsync, EIO); }, 101},
    {"CloseFails", [](MemoryFiles& f) { FailFirst(f, FileCall::kClose, EIO); }, 101},
};

class SaveNewFailureTest : public SaveToMemoryTest,
                           public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveNewFailureTest, StopsAndLeavesNoFile) {
  GetParam().inject(files);
  EXPECT_EQ(SaveAndStop(), GetParam().exit_code);
  EXPECT_TRUE(files.Names().empty());
  EXPECT_EQ(files.OpenDescriptors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Operations, SaveNewFailureTest, ::testing::ValuesIn(kNewFileFailures),
                         test::CaseName());

TEST_F(SaveToMemoryTest, ANewFileThatCannotBeRemovedStillStopsWithTheWriteError) {
  files.SetDiskRoom(0);
  files.FailCall(FileCall::kUnlink, 0, EIO);
  EXPECT_EQ(SaveAndStop(), 101);
  EXPECT_EQ(files.Calls(FileCall::kUnlink), 1);
  EXPECT_EQ(files.OpenDescriptors(), 0u);
}

TEST_F(SaveToMemoryTest, CreatesANewFileOnlyWithExclusiveCreation) {
  EXPECT_EQ(SaveAndStop(), -1);
  ASSERT_EQ(files.OpenFlags().size(), 2u);  // the try of an existing file, then the new one
  EXPECT_EQ(files.OpenFlags()[1] & (O_CREAT | O_EXCL | O_TRUNC), O_CREAT | O_EXCL);
  EXPECT_EQ(files.Bytes("ZO24.CFG"), ConfigBytes(1, 14));
  EXPECT_EQ(files.Mode("ZO24.CFG"), 0644u);
}

class SaveOverKindTest : public SaveToMemoryTest,
                         public ::testing::WithParamInterface<OtherKind> {};

TEST_P(SaveOverKindTest, NeverWritesToOrReplacesAnotherKindOfFile) {
  files.PutKind("ZO24.CFG", GetParam().kind);
  EXPECT_EQ(SaveAndStop(), 5);
  EXPECT_EQ(files.Kind("ZO24.CFG"), GetParam().kind);
  EXPECT_EQ(files.Calls(FileCall::kPwrite), 0);
  EXPECT_EQ(files.Names(), std::vector<std::string>{"ZO24.CFG"});
  EXPECT_FALSE(files.Blocked());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveOverKindTest, ::testing::ValuesIn(kOtherKinds),
                         test::CaseName());

// A signal that ends the program while a new file is written removes it: in a child of the
// test, the program's end by a signal called as the console's handler calls it.
class SaveInterruptedTest : public SaveToDiskTest {
 protected:
  static void EndBySignalOnSigterm() {
    struct sigaction action {};
    action.sa_handler = [](int sig) { EndBySignal(sig, false); };
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
  }
};

TEST_F(SaveInterruptedTest, ASignalDuringTheWriteRemovesTheNewFile) {
  EXPECT_EXIT(
      {
        EndBySignalOnSigterm();
        ActiveFileOps().pwrite = [](int fd, const void* buffer, std::size_t count, off_t offset) {
          const ssize_t n = SystemFileOps().pwrite(fd, buffer, count / 2, offset);
          raise(SIGTERM);
          return n;
        };
        SaveConfig();
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "");
  EXPECT_TRUE(FileNames(dir.path()).empty());
}

TEST_F(SaveInterruptedTest, ASignalAsTheFileIsCreatedWaitsUntilItIsMarkedAndRemovesIt) {
  EXPECT_EXIT(
      {
        EndBySignalOnSigterm();
        ActiveFileOps().open = [](const char* path, int flags, mode_t mode) {
          const int fd = SystemFileOps().open(path, flags, mode);
          if (flags & O_CREAT) raise(SIGTERM);
          return fd;
        };
        SaveConfig();
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "");
  EXPECT_TRUE(FileNames(dir.path()).empty());
}

TEST_F(SaveInterruptedTest, ASignalAfterTheSaveLeavesTheFile) {
  EXPECT_EXIT(
      {
        EndBySignalOnSigterm();
        SaveConfig();
        raise(SIGTERM);
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "");
  EXPECT_EQ(ReadFile("ZO24.CFG"), ConfigBytes(1, 14));
}

}  // namespace
}  // namespace ui
