#include "demo/config_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "console_fixture.h"
#include "demo/config_file.h"
#include "demo/file_ops.h"
#include "temp_dir.h"

namespace ui {
namespace {

// What the injected operations saw, and how many calls of a kind succeed before the
// injected failure.
struct Seen {
  std::vector<std::string> opened;
  std::vector<int> open_flags;
  std::vector<std::pair<std::string, std::string>> renamed;
  int writes = 0;
};
Seen seen;

std::vector<std::string> Files(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

class SaveConfigTest : public ConsoleTest {
 protected:
  SaveConfigTest() {
    seen = Seen{};
    ConfigFile.name = "ZO24.CFG";
    BackColor = 1;
    ForeColor = 14;
    ActiveFileOps().open = [](const char* path, int flags, mode_t mode) {
      seen.opened.push_back(path);
      seen.open_flags.push_back(flags);
      return SystemFileOps().open(path, flags, mode);
    };
    ActiveFileOps().rename = [](const char* from, const char* to) {
      seen.renamed.emplace_back(from, to);
      return SystemFileOps().rename(from, to);
    };
  }
  ~SaveConfigTest() override { ActiveFileOps() = SystemFileOps(); }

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

  TempWorkDir dir;
};

TEST_F(SaveConfigTest, WritesANewFileBesideTheOldOneAndRenamesItOver) {
  WriteBytes("ZO24.CFG", ConfigBytes(3, 4, 300, 0xff));
  EXPECT_EQ(SaveAndStop(), -1);
  EXPECT_EQ(ReadBytes("ZO24.CFG"), ConfigBytes(1, 14));
  EXPECT_EQ(Files(dir.Path()), std::vector<std::string>{"ZO24.CFG"});
  ASSERT_EQ(seen.renamed.size(), 1u);
  const std::string& temporary = seen.renamed[0].first;
  EXPECT_EQ(temporary.rfind("ZO24.CFG.", 0), 0u) << temporary;
  EXPECT_EQ(seen.renamed[0].second, "ZO24.CFG");
  for (std::size_t i = 0; i < seen.opened.size(); ++i) {
    if (seen.opened[i] == "ZO24.CFG") {
      EXPECT_EQ(seen.open_flags[i], O_RDWR) << "the old file is only tried, never emptied";
    } else {
      EXPECT_EQ(seen.opened[i], temporary);
      EXPECT_EQ(seen.open_flags[i], O_WRONLY | O_CREAT | O_EXCL);
    }
  }
}

TEST_F(SaveConfigTest, CreatesAMissingFileWithMode0644LessTheUmask) {
  const mode_t previous = umask(027);
  const int code = SaveAndStop();
  umask(previous);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(ReadBytes("ZO24.CFG"), ConfigBytes(1, 14));
  struct stat info {};
  ASSERT_EQ(stat("ZO24.CFG", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(SaveConfigTest, TakesAnotherNameWhenTheTemporaryNameIsTaken) {
  ActiveFileOps().open = [](const char* path, int flags, mode_t mode) {
    seen.opened.push_back(path);
    if ((flags & O_CREAT) && seen.opened.size() < 4) {
      errno = EEXIST;
      return -1;
    }
    return SystemFileOps().open(path, flags, mode);
  };
  EXPECT_EQ(SaveAndStop(), -1);
  ASSERT_EQ(seen.opened.size(), 4u);  // the probe of the old file, then three names
  EXPECT_NE(seen.opened[1], seen.opened[2]);
  EXPECT_EQ(seen.opened[3], seen.renamed.at(0).first);
  EXPECT_EQ(ReadBytes("ZO24.CFG"), ConfigBytes(1, 14));
}

struct RefusedCase {
  const char* name;
  int error;
  int exit_code;
};

class SaveRefusedTest : public SaveConfigTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(SaveRefusedTest, AnOldFileThatMayNotBeWrittenStopsBeforeAnythingIsWritten) {
  WriteBytes("ZO24.CFG", ConfigBytes(3, 4));
  static int error = 0;
  error = GetParam().error;
  ActiveFileOps().open = [](const char* path, int flags, mode_t mode) {
    seen.opened.push_back(path);
    if (std::string(path) == "ZO24.CFG") {
      errno = error;
      return -1;
    }
    return SystemFileOps().open(path, flags, mode);
  };
  EXPECT_EQ(SaveAndStop(), GetParam().exit_code);
  EXPECT_EQ(seen.opened, std::vector<std::string>{"ZO24.CFG"});
  EXPECT_EQ(ReadBytes("ZO24.CFG"), ConfigBytes(3, 4));
  EXPECT_EQ(Files(dir.Path()), std::vector<std::string>{"ZO24.CFG"});
}

INSTANTIATE_TEST_SUITE_P(Errors, SaveRefusedTest,
                         ::testing::Values(RefusedCase{"Access", EACCES, 5},
                                           RefusedCase{"Permission", EPERM, 5},
                                           RefusedCase{"ReadOnlyFileSystem", EROFS, 5},
                                           RefusedCase{"NotADirectory", ENOTDIR, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// One file operation made to fail after the probe of the old file.
struct FailureCase {
  const char* name;
  void (*inject)(FileOps& ops);
  int exit_code;
};

void FailCreate(FileOps& ops, int error) {
  static int code = 0;
  code = error;
  ops.open = [](const char* path, int flags, mode_t mode) {
    if (flags & O_CREAT) {
      errno = code;
      return -1;
    }
    return SystemFileOps().open(path, flags, mode);
  };
}

const FailureCase kFailures[] = {
    {"WriteFindsTheDiskFull",
     [](FileOps& ops) {
       ops.write = [](int, const void*, std::size_t) -> ssize_t {
         errno = ENOSPC;
         return -1;
       };
     },
     101},
    {"AShortWriteThenAFullDisk",
     [](FileOps& ops) {
       ops.write = [](int fd, const void* buffer, std::size_t count) -> ssize_t {
         if (seen.writes++ == 0) return SystemFileOps().write(fd, buffer, count / 2);
         errno = ENOSPC;
         return -1;
       };
     },
     101},
    {"AWriteOfNothing",
     [](FileOps& ops) { ops.write = [](int, const void*, std::size_t) -> ssize_t { return 0; }; },
     101},
    {"AnInterruptedWriteIsRepeated",
     [](FileOps& ops) {
       ops.write = [](int fd, const void* buffer, std::size_t count) -> ssize_t {
         if (seen.writes++ == 0) {
           errno = EINTR;
           return -1;
         }
         return SystemFileOps().write(fd, buffer, count);
       };
     },
     -1},
    {"FsyncFails",
     [](FileOps& ops) {
       ops.fsync = [](int) {
         errno = EIO;
         return -1;
       };
     },
     101},
    {"CloseFails",
     [](FileOps& ops) {
       ops.close = [](int fd) {
         SystemFileOps().close(fd);
         errno = EIO;
         return -1;
       };
     },
     101},
    {"RenameIsRefused",
     [](FileOps& ops) {
       ops.rename = [](const char*, const char*) {
         errno = EACCES;
         return -1;
       };
     },
     5},
    {"RenameFails",
     [](FileOps& ops) {
       ops.rename = [](const char*, const char*) {
         errno = EIO;
         return -1;
       };
     },
     101},
    {"TheDirectoryIsNotWritable", [](FileOps& ops) { FailCreate(ops, EACCES); }, 5},
    {"NoRoomForANewFile", [](FileOps& ops) { FailCreate(ops, ENOSPC); }, 101},
};

class SaveFailureTest : public SaveConfigTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailureTest, LeavesTheOldFileAsItWasAndNoTemporaryFile) {
  WriteBytes("ZO24.CFG", ConfigBytes(3, 4, 200, 0x5a));
  GetParam().inject(ActiveFileOps());
  const int code = SaveAndStop();
  EXPECT_EQ(code, GetParam().exit_code);
  EXPECT_EQ(Files(dir.Path()), std::vector<std::string>{"ZO24.CFG"});
  EXPECT_EQ(ReadBytes("ZO24.CFG"),
            code == -1 ? ConfigBytes(1, 14) : ConfigBytes(3, 4, 200, 0x5a));
}

TEST_P(SaveFailureTest, LeavesNoFileWhenThereWasNone) {
  GetParam().inject(ActiveFileOps());
  const int code = SaveAndStop();
  EXPECT_EQ(code, GetParam().exit_code);
  EXPECT_EQ(Files(dir.Path()), code == -1 ? std::vector<std::string>{"ZO24.CFG"}
                                          : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Operations, SaveFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveConfigTest, ARealFullDiskStopsWith101AndKeepsTheOldFile) {
  ActiveFileOps() = SystemFileOps();
  std::filesystem::create_directory("full");
  if (mount("tmpfs", "full", "tmpfs", 0, "size=4k") != 0) {
    GTEST_SKIP() << "mounting a tmpfs is not allowed here";
  }
  // The old record fills the one page of the file system.
  WriteBytes("full/ZO24.CFG", ConfigBytes(3, 4));
  std::filesystem::current_path("full");
  const int code = SaveAndStop();
  std::filesystem::current_path(dir.Path());
  const auto old_bytes = ReadBytes("full/ZO24.CFG");
  const auto files = Files("full");
  EXPECT_EQ(umount("full"), 0);
  EXPECT_EQ(code, 101);
  EXPECT_EQ(old_bytes, ConfigBytes(3, 4));
  EXPECT_EQ(files, std::vector<std::string>{"ZO24.CFG"});
}

}  // namespace
}  // namespace ui
