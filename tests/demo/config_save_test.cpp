#include "demo/config_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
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

namespace demo {

using namespace dataentry;
namespace {

using namespace test;

struct stat StatOf(const char* path) {
  struct stat info {};
  EXPECT_EQ(lstat(path, &info), 0) << path;
  return info;
}

bool IsUnnamedOpen(int flags) { return (flags & O_TMPFILE) == O_TMPFILE; }

// The system's open, except that a file without a name cannot be made, as on a file system
// that has none.
int OpenWithoutUnnamedFiles(const char* path, int flags, mode_t mode) {
  if (IsUnnamedOpen(flags)) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return SystemFileOps().open(path, flags, mode);
}

// The two ways a new file is made: without a name and linked to it when complete, or, where
// the file system makes no file without a name, by its name.
struct NewFileWay {
  const char* name;
  bool linked;
  int create_open;  // which open (from 0) makes the file: after the try of an existing one
};
constexpr NewFileWay kLinked{"Linked", true, 1};
constexpr NewFileWay kByName{"ByName", false, 2};  // after the unnamed open that failed

void Prepare(MemoryFiles& files, const NewFileWay& way) {
  if (!way.linked) files.SetUnnamedFileError(EOPNOTSUPP);
}

// Names a test of a table row and a way: "WriteFails_Linked".
struct CaseAndWayName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return TestName(std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name);
  }
};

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

// A name with a directory part: the file is made in that directory, not the working one.
TEST_F(SaveToDiskTest, CreatesANewFileInTheDirectoryOfItsName) {
  std::filesystem::create_directories("sub/deeper");
  const mode_t previous = umask(022);
  for (const std::string& name :
       {std::string("sub/ZO24.CFG"), (dir.path() / "sub/deeper/ZO24.CFG").string()}) {
    SCOPED_TRACE(name);
    ConfigFile.name = name;
    EXPECT_EQ(SaveAndStop(), -1);
    EXPECT_EQ(ReadFile(name), ConfigBytes(1, 14));
    EXPECT_EQ(StatOf(name.c_str()).st_mode & 0777, 0644u);
  }
  umask(previous);
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"sub"});
  EXPECT_EQ(FileNames("sub"), (std::vector<std::string>{"ZO24.CFG", "deeper"}));
  EXPECT_EQ(FileNames("sub/deeper"), std::vector<std::string>{"ZO24.CFG"});
}

// Another program makes the file while the record is written: the link does not replace it.
TEST_F(SaveToDiskTest, ANameTakenWhileTheRecordIsWrittenStopsWith5AndKeepsThatFile) {
  const int probe = open(".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (probe < 0) GTEST_SKIP() << "no files without a name here: " << std::strerror(errno);
  close(probe);
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): pwrite's own parameters
  ActiveFileOps().pwrite = [](int fd, const void* buffer, std::size_t count, off_t offset) {
    if (!std::filesystem::exists("ZO24.CFG")) WriteFile("ZO24.CFG", "another program's");
    return SystemFileOps().pwrite(fd, buffer, count, offset);
  };
  EXPECT_EQ(SaveAndStop(), 5);
  EXPECT_EQ(ReadFile("ZO24.CFG"), "another program's");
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

// How a failure is injected into the making of a new file; way.create_open is the open that
// makes it.
struct NewFailureCase {
  const char* name;
  void (*inject)(MemoryFiles& files, const NewFileWay& way);
  int exit_code;
};

const NewFailureCase kNewFileFailures[] = {
    {"TheDirectoryIsNotWritable",
     [](MemoryFiles& f, const NewFileWay&) { f.SetDirectoryWritable(false); }, 5},
    {"NoRoomForANewName",
     [](MemoryFiles& f, const NewFileWay& way) {
       f.FailCall(FileCall::kOpen, way.create_open, ENOSPC);
     },
     101},
    {"ReadOnlyFileSystem",
     [](MemoryFiles& f, const NewFileWay& way) {
       f.FailCall(FileCall::kOpen, way.create_open, EROFS);
     },
     5},
    {"TooManyOpenFiles",
     [](MemoryFiles& f, const NewFileWay& way) {
       f.FailCall(FileCall::kOpen, way.create_open, EMFILE);
     },
     101},
    {"WriteFindsTheDiskFull", [](MemoryFiles& f, const NewFileWay&) { f.SetDiskRoom(0); }, 101},
    {"AShortWriteThenAFullDisk", [](MemoryFiles& f, const NewFileWay&) { f.SetDiskRoom(100); },
     101},
    {"WriteFails", [](MemoryFiles& f, const NewFileWay&) { FailFirst(f, FileCall::kPwrite, EIO); },
     101},
    {"WriteIsRefused",
     [](MemoryFiles& f, const NewFileWay&) { FailFirst(f, FileCall::kPwrite, EACCES); }, 5},
    {"ASizeLimitOfNothing", [](MemoryFiles& f, const NewFileWay&) { f.SetFileSizeLimit(0); }, 101},
    {"ASizeLimitWithinTheRecord", [](MemoryFiles& f, const NewFileWay&) { f.SetFileSizeLimit(64); },
     101},
    {"FsyncFails", [](MemoryFiles& f, const NewFileWay&) { FailFirst(f, FileCall::kFsync, EIO); },
     101},
    {"CloseFails", [](MemoryFiles& f, const NewFileWay&) { FailFirst(f, FileCall::kClose, EIO); },
     101},
};

// Only a linked file is linked.
const NewFailureCase kLinkFailures[] = {
    {"NoRoomForTheName",
     [](MemoryFiles& f, const NewFileWay&) { FailFirst(f, FileCall::kLinkat, ENOSPC); }, 101},
    {"TheLinkIsRefused",
     [](MemoryFiles& f, const NewFileWay&) { FailFirst(f, FileCall::kLinkat, EPERM); }, 5},
    {"TheLinkFails",
     [](MemoryFiles& f, const NewFileWay&) { FailFirst(f, FileCall::kLinkat, EIO); }, 101},
    {"TheDirectoryBecomesReadOnly",
     [](MemoryFiles& f, const NewFileWay&) { FailFirst(f, FileCall::kLinkat, EROFS); }, 5},
};

class SaveNewFailureTest
    : public SaveToMemoryTest,
      public ::testing::WithParamInterface<std::tuple<NewFailureCase, NewFileWay>> {};

TEST_P(SaveNewFailureTest, StopsAndLeavesNoFile) {
  const auto& [failure, way] = GetParam();
  Prepare(files, way);
  failure.inject(files, way);
  EXPECT_EQ(SaveAndStop(), failure.exit_code);
  EXPECT_TRUE(files.Names().empty());
  EXPECT_EQ(files.OpenDescriptors(), 0u);
  // A linked file's name stands for the whole record, synced, or for nothing (a close that
  // fails after the link takes the name away again).
  if (way.linked) {
    for (const Appearance& appeared : files.Appearances()) {
      EXPECT_EQ(appeared.bytes, ConfigBytes(1, 14)) << appeared.name;
      EXPECT_TRUE(appeared.durable) << appeared.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, SaveNewFailureTest,
                         ::testing::Combine(::testing::ValuesIn(kNewFileFailures),
                                            ::testing::Values(kLinked, kByName)),
                         CaseAndWayName());
INSTANTIATE_TEST_SUITE_P(Links, SaveNewFailureTest,
                         ::testing::Combine(::testing::ValuesIn(kLinkFailures),
                                            ::testing::Values(kLinked)),
                         CaseAndWayName());

TEST_F(SaveToMemoryTest, ANewFileThatCannotBeRemovedStillStopsWithTheWriteError) {
  files.SetUnnamedFileError(EOPNOTSUPP);  // only a file made by its name is removed
  files.SetDiskRoom(0);
  files.FailCall(FileCall::kUnlink, 0, EIO);
  EXPECT_EQ(SaveAndStop(), 101);
  EXPECT_EQ(files.Calls(FileCall::kUnlink), 1);
  EXPECT_EQ(files.OpenDescriptors(), 0u);
}

TEST_F(SaveToMemoryTest, CreatesANewFileWithoutANameAndNamesItOnlyWhenComplete) {
  EXPECT_EQ(SaveAndStop(), -1);
  ASSERT_EQ(files.OpenFlags().size(), 3u);  // the try of an existing file, the new one, "."
  EXPECT_EQ(files.OpenFlags()[1] & (O_TMPFILE | O_ACCMODE | O_CREAT | O_EXCL), O_TMPFILE | O_RDWR);
  EXPECT_EQ(files.OpenFlags()[2] & (O_ACCMODE | O_DIRECTORY), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(files.Appearances().size(), 1u);
  EXPECT_EQ(files.Appearances()[0].name, "ZO24.CFG");
  EXPECT_EQ(files.Appearances()[0].bytes, ConfigBytes(1, 14));
  EXPECT_TRUE(files.Appearances()[0].durable);
  EXPECT_EQ(files.NamesAtDirectorySync(), std::vector<std::string>{"ZO24.CFG"});
  EXPECT_EQ(files.Bytes("ZO24.CFG"), ConfigBytes(1, 14));
  EXPECT_EQ(files.Mode("ZO24.CFG"), 0644u);
  EXPECT_EQ(files.Names(), std::vector<std::string>{"ZO24.CFG"});
  EXPECT_EQ(files.OpenDescriptors(), 0u);
}

// The file without a name is made in the directory of the name, and that directory synced.
struct DirectoryCase {
  const char* name;
  const char* file;
  const char* directory;
};

const DirectoryCase kDirectories[] = {
    {"NoDirectoryPart", "ZO24.CFG", "."},
    {"ASubdirectory", "sub/ZO24.CFG", "sub"},
    {"TwoLevels", "sub/deeper/ZO24.CFG", "sub/deeper"},
    {"TheRoot", "/ZO24.CFG", "/"},
    {"AnAbsolutePath", "/home/user/ZO24.CFG", "/home/user"},
};

class SaveNewInDirectoryTest : public SaveToMemoryTest,
                               public ::testing::WithParamInterface<DirectoryCase> {};

TEST_P(SaveNewInDirectoryTest, MakesTheFileInTheDirectoryOfTheName) {
  if (std::string(GetParam().directory) != ".") {
    files.PutKind(GetParam().directory, FileKind::kDirectory);
  }
  ConfigFile.name = GetParam().file;
  EXPECT_EQ(SaveAndStop(), -1);
  EXPECT_EQ(files.OpenPaths(), (std::vector<std::string>{GetParam().file, GetParam().directory,
                                                         GetParam().directory}));
  EXPECT_EQ(files.Bytes(GetParam().file), ConfigBytes(1, 14));
}

INSTANTIATE_TEST_SUITE_P(Names, SaveNewInDirectoryTest, ::testing::ValuesIn(kDirectories),
                         test::CaseName());

TEST_F(SaveToMemoryTest, CreatesANewFileOnlyWithExclusiveCreation) {
  files.SetUnnamedFileError(EOPNOTSUPP);
  EXPECT_EQ(SaveAndStop(), -1);
  ASSERT_EQ(files.OpenFlags().size(), 3u);  // the existing file, the unnamed one, the new one
  EXPECT_EQ(files.OpenFlags()[2] & (O_CREAT | O_EXCL | O_TRUNC), O_CREAT | O_EXCL);
  EXPECT_EQ(files.Bytes("ZO24.CFG"), ConfigBytes(1, 14));
  EXPECT_EQ(files.Mode("ZO24.CFG"), 0644u);
}

// Where no file without a name can be made or named, the file is made by its name as it
// was before there were such files: complete, and the only name.
struct NoUnnamedCase {
  const char* name;
  void (*make)(MemoryFiles& files);
};

const NoUnnamedCase kNoUnnamedFiles[] = {
    {"TheFileSystemHasNone", [](MemoryFiles& f) { f.SetUnnamedFileError(EOPNOTSUPP); }},
    {"AnOldKernelOnADirectory", [](MemoryFiles& f) { f.SetUnnamedFileError(EISDIR); }},
    {"AnOldKernelOnNoDirectory", [](MemoryFiles& f) { f.SetUnnamedFileError(ENOENT); }},
    {"TheFlagIsUnknown", [](MemoryFiles& f) { f.SetUnnamedFileError(EINVAL); }},
    {"NoProc", [](MemoryFiles& f) { f.SetProcAvailable(false); }},
};

class SaveWithoutUnnamedFilesTest : public SaveToMemoryTest,
                                    public ::testing::WithParamInterface<NoUnnamedCase> {};

TEST_P(SaveWithoutUnnamedFilesTest, CreatesTheFileByItsName) {
  GetParam().make(files);
  EXPECT_EQ(SaveAndStop(), -1);
  ASSERT_FALSE(files.OpenFlags().empty());
  EXPECT_EQ(files.OpenFlags().back() & (O_CREAT | O_EXCL), O_CREAT | O_EXCL);
  ASSERT_EQ(files.Appearances().size(), 1u);
  EXPECT_EQ(files.Appearances()[0].bytes, "");  // named before it is written, as ever
  EXPECT_EQ(files.Bytes("ZO24.CFG"), ConfigBytes(1, 14));
  EXPECT_EQ(files.Mode("ZO24.CFG"), 0644u);
  EXPECT_EQ(files.Names(), std::vector<std::string>{"ZO24.CFG"});
  EXPECT_EQ(files.OpenDescriptors(), 0u);
  EXPECT_EQ(files.Calls(FileCall::kUnlink), 0);
}

INSTANTIATE_TEST_SUITE_P(Systems, SaveWithoutUnnamedFilesTest, ::testing::ValuesIn(kNoUnnamedFiles),
                         test::CaseName());

// Another program makes "ZO24.CFG" after the save found none: the save stops with error 5
// and leaves that file as it is, whenever it came.
struct RaceCase {
  const char* name;
  FileCall after;
  int call;
  NewFileWay way;
};

const RaceCase kRaces[] = {
    {"AfterTheUnnamedOpen", FileCall::kOpen, 1, kLinked},
    {"AfterTheWrite", FileCall::kPwrite, 0, kLinked},
    {"AfterTheFsync", FileCall::kFsync, 0, kLinked},
    {"BeforeTheExclusiveCreation", FileCall::kOpen, 1, kByName},
};

class SaveRaceTest : public SaveToMemoryTest, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(SaveRaceTest, StopsWith5AndLeavesTheOtherFile) {
  Prepare(files, GetParam().way);
  files.PutAfterCall(GetParam().after, GetParam().call, "ZO24.CFG", "another program's");
  EXPECT_EQ(SaveAndStop(), 5);
  EXPECT_EQ(files.Bytes("ZO24.CFG"), "another program's");
  EXPECT_EQ(files.Names(), std::vector<std::string>{"ZO24.CFG"});
  EXPECT_TRUE(files.Appearances().empty());
  EXPECT_EQ(files.Calls(FileCall::kUnlink), 0);
  EXPECT_EQ(files.OpenDescriptors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Moments, SaveRaceTest, ::testing::ValuesIn(kRaces), test::CaseName());

// The directory is synced after the link, and a failure there does not fail the save: the
// file is complete and named already.
const FailureCase kDirectorySyncFailures[] = {
    {"TheDirectoryCannotBeOpened", [](MemoryFiles& f) { f.FailCall(FileCall::kOpen, 2, EACCES); },
     -1},
    {"FsyncFails", [](MemoryFiles& f) { f.FailCall(FileCall::kFsync, 1, EIO); }, -1},
    {"CloseFails", [](MemoryFiles& f) { f.FailCall(FileCall::kClose, 1, EIO); }, -1},
};

class SaveDirectorySyncFailureTest : public SaveToMemoryTest,
                                     public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveDirectorySyncFailureTest, KeepsTheCompleteFile) {
  GetParam().inject(files);
  EXPECT_EQ(SaveAndStop(), GetParam().exit_code);
  EXPECT_TRUE(files.FailureInjected());
  EXPECT_EQ(files.Bytes("ZO24.CFG"), ConfigBytes(1, 14));
  EXPECT_EQ(files.Names(), std::vector<std::string>{"ZO24.CFG"});
  EXPECT_EQ(files.OpenDescriptors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Operations, SaveDirectorySyncFailureTest,
                         ::testing::ValuesIn(kDirectorySyncFailures), test::CaseName());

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

class SaveInterruptedNewTest : public SaveInterruptedTest,
                               public ::testing::WithParamInterface<NewFileWay> {};

TEST_P(SaveInterruptedNewTest, ASignalDuringTheWriteLeavesNoFile) {
  EXPECT_EXIT(
      {
        EndBySignalOnSigterm();
        if (!GetParam().linked) ActiveFileOps().open = OpenWithoutUnnamedFiles;
        // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): pwrite's own parameters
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

INSTANTIATE_TEST_SUITE_P(Ways, SaveInterruptedNewTest, ::testing::Values(kLinked, kByName),
                         test::CaseName());

// Only a file made by its name has a name to remove.
TEST_F(SaveInterruptedTest, ASignalAsTheFileIsCreatedWaitsUntilItIsMarkedAndRemovesIt) {
  EXPECT_EXIT(
      {
        EndBySignalOnSigterm();
        // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): open's own parameters
        ActiveFileOps().open = [](const char* path, int flags, mode_t mode) {
          const int fd = OpenWithoutUnnamedFiles(path, flags, mode);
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
}  // namespace demo
