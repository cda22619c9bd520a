// "ZO24.CFG" on a real file system, with the real program: other kinds of file of that name
// at start-up, saving in place through links, in a directory the user may not write, on a
// full disk and under a file-size limit, and a new file's save killed half-way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "address_sanitizer.h"
#include "demo_steps.h"
#include "support/case_table.h"
#include "support/config_bytes.h"
#include "support/mounted_dir.h"
#include "support/temp_dir.h"
#include "terminal.h"

namespace {

using test::ConfigBytes;
using test::FileNames;
using test::PrintTo;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

struct stat LinkStat(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(lstat(path.c_str(), &info), 0) << path << ": " << std::strerror(errno);
  return info;
}

using e2e::In;
using e2e::ToMenu;

// From the start: the colour screen, blue and yellow confirmed with Y.
bool SaveBlueOnYellow(e2e::Terminal& t) {
  return ToMenu(t) && t.Type("4") && t.Press("Enter") && t.WaitForText("CHANGE COLORS") &&
         t.WaitForIdle() && t.Press("Ctrl-Y") && t.Type("1") && t.Press("Enter") &&
         t.WaitForIdle() && t.Press("Ctrl-Y") && t.Type("14") && t.Press("Enter") &&
         t.WaitForText("Is this OK? (Y/N)") && t.WaitForIdle() && t.Type("y");
}

bool Quit(e2e::Terminal& t) {
  return t.WaitForText("MAIN MENU") && t.WaitForIdle() && e2e::QuitFromMenu(t);
}

// Whether a child of this process may become the unprivileged user.
bool CanBecomeNobody() {
  if (geteuid() != 0) return false;
  const pid_t pid = fork();
  if (pid == 0) _exit(setgid(kNobody) == 0 && setuid(kNobody) == 0 ? 0 : 1);
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// Another kind of file of the name: start-up takes the defaults and never waits on it.
struct KindCase {
  const char* name;
  std::function<void(const fs::path& path)> make;
  mode_t kind;
};

void MakeSocket(const fs::path& path) {
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(sock);  // the name stays
}

const KindCase kKinds[] = {
    {"Fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, S_IFIFO},
    {"Socket", MakeSocket, S_IFSOCK},
    {"LinkToDevZero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, S_IFLNK},
    {"LinkToDevNull", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, S_IFLNK},
    {"Directory", [](const fs::path& p) { fs::create_directory(p); }, S_IFDIR},
};

class OtherKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(OtherKindTest, StartsWithTheDefaultsAndLeavesItAsItWas) {
  TempDir dir;
  const fs::path path = dir.path() / "ZO24.CFG";
  GetParam().make(path);
  const struct stat before = LinkStat(path);
  ASSERT_EQ(before.st_mode & S_IFMT, GetParam().kind);
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(In(dir.path())));
  ASSERT_TRUE(t.WaitForText("Brackenfield")) << t.ScreenDump();
  ASSERT_TRUE(t.WaitForIdle()) << "the title waits for its key, not for the file";
  EXPECT_EQ(t.CellColors(1, 1).bg.index, 0);
  EXPECT_EQ(t.CellColors(31, 6).fg.index, 7);
  ASSERT_TRUE(t.Press("Esc"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  const struct stat after = LinkStat(path);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"ZO24.CFG"});
}

TEST_P(OtherKindTest, SavingOverItStopsWithError5AndLeavesItAsItWas) {
  TempDir dir;
  const fs::path path = dir.path() / "ZO24.CFG";
  GetParam().make(path);
  const struct stat before = LinkStat(path);
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(In(dir.path())));
  ASSERT_TRUE(SaveBlueOnYellow(t)) << t.ScreenDump();
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(5));
  EXPECT_NE(t.Output().find("Runtime error 5: file access denied"), std::string::npos);
  const struct stat after = LinkStat(path);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"ZO24.CFG"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, OtherKindTest, ::testing::ValuesIn(kKinds), test::CaseName());

// The file a save writes to, with what else the directory holds.
struct Snapshot {
  std::string bytes;
  ino_t inode = 0;
  mode_t mode = 0;
  std::vector<std::string> names;
};

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a folder, then a file in it
Snapshot Take(const fs::path& dir, const fs::path& file) {
  Snapshot s;
  struct stat info {};
  if (stat(file.c_str(), &info) == 0) {
    s.inode = info.st_ino;
    s.mode = info.st_mode;
    s.bytes = ReadFile(file);
  }
  s.names = FileNames(dir);
  return s;
}

// The file holds `bytes`, by default the save's colours (blue on yellow), in the same file:
// its inode and mode kept, and no other name in the directory.
void ExpectSavedInPlace(const Snapshot& before, const Snapshot& after,
                        const std::string& bytes = ConfigBytes(1, 14)) {
  EXPECT_EQ(after.bytes, bytes);
  EXPECT_EQ(after.inode, before.inode);
  EXPECT_EQ(after.mode, before.mode);
  EXPECT_EQ(after.names, before.names);
}

// Runs the save in dir with options, then quits when it succeeded; gives the exit status.
e2e::ExitStatus RunSave(e2e::RunOptions options) {
  e2e::Terminal t;
  if (!t.Start(std::move(options))) return {};
  if (!SaveBlueOnYellow(t)) {
    ADD_FAILURE() << t.ScreenDump();
    return {};
  }
  // The menu comes back after a save that worked, or the program stops with its error.
  if (!t.WaitUntil([&] { return t.Screen().Contains("MAIN MENU") || !t.Running(); })) return {};
  if (t.Running() && !Quit(t)) return {};
  return t.WaitForExit();
}

TEST(SaveInPlace, KeepsTheInodeAndMode0600AndShortensALongerFile) {
  TempDir dir;
  dir.Write("ZO24.CFG", ConfigBytes(2, 15, 300));
  const fs::path file = dir.path() / "ZO24.CFG";
  ASSERT_EQ(chmod(file.c_str(), 0600), 0);
  const Snapshot before = Take(dir.path(), file);
  EXPECT_EQ(RunSave(In(dir.path())), e2e::ExitStatus::Code(0));
  const Snapshot after = Take(dir.path(), file);
  ExpectSavedInPlace(before, after);
  EXPECT_EQ(after.mode, S_IFREG | 0600);
}

TEST(SaveInPlace, WritesThroughASymbolicLinkThatStaysALink) {
  TempDir dir;
  dir.Write("colours.dat", ConfigBytes(2, 15));
  fs::create_symlink("colours.dat", dir.path() / "ZO24.CFG");
  const fs::path target = dir.path() / "colours.dat";
  const Snapshot before = Take(dir.path(), target);
  EXPECT_EQ(RunSave(In(dir.path())), e2e::ExitStatus::Code(0));
  const Snapshot after = Take(dir.path(), target);
  ExpectSavedInPlace(before, after);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "ZO24.CFG"));
  EXPECT_EQ(fs::read_symlink(dir.path() / "ZO24.CFG"), "colours.dat");
}

// File modes bind only a user without privileges: as root the program runs as nobody.
TEST(SaveInPlace, SavesAWritableFileInADirectoryTheUserMayNotWrite) {
  e2e::RunOptions options;
  if (geteuid() == 0) {
    if (!CanBecomeNobody()) GTEST_SKIP() << "running as root and unable to become nobody";
    options.user = e2e::RunOptions::User{kNobody, kNobody};
  }
  TempDir base;
  const fs::path dir = base.path() / "readonly";
  fs::create_directory(dir);
  const fs::path file = dir / "ZO24.CFG";
  WriteFile(file, ConfigBytes(2, 15));
  if (options.user) {
    ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);
  }
  ASSERT_EQ(chmod(base.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
  options.workdir = dir;
  const Snapshot before = Take(dir, file);
  const e2e::ExitStatus status = RunSave(options);
  const Snapshot after = Take(dir, file);
  chmod(dir.c_str(), 0755);  // so that the directory can be removed
  EXPECT_EQ(status, e2e::ExitStatus::Code(0));
  ExpectSavedInPlace(before, after);
}

// A file the user may read but not write: its colours at start-up, which needs no write; a
// save over it stops with run-time error 5 and leaves it as it was. As root, whom file modes
// do not bind, the program runs as nobody.
struct ReadOnlyCase {
  const char* name;
  mode_t mode;
  bool users_own;  // the user's file; else another user's (root's)
};

const ReadOnlyCase kReadOnlyFiles[] = {
    {"Mode0444", 0444, true},
    {"AnotherUsersMode0644", 0644, false},
};

class ReadOnlyFileTest : public ::testing::TestWithParam<ReadOnlyCase> {
 protected:
  // The colours file, green and white, as the case makes it, and the options to run the
  // program with; or why this user cannot arrange the case.
  std::optional<std::string> Prepare() {
    const ReadOnlyCase& c = GetParam();
    dir_.Write("ZO24.CFG", ConfigBytes(2, 15));
    options_ = In(dir_.path());
    if (geteuid() == 0) {
      if (!CanBecomeNobody()) return "running as root and unable to become nobody";
      options_.user = e2e::RunOptions::User{kNobody, kNobody};
      // The temporary directory, 0700, opened to the program.
      EXPECT_EQ(chmod(dir_.path().c_str(), 0755), 0) << std::strerror(errno);
      if (c.users_own) {
        EXPECT_EQ(chown(file().c_str(), kNobody, kNobody), 0) << std::strerror(errno);
      }
    } else if (!c.users_own) {
      return "only root can give a file to another user";
    }
    EXPECT_EQ(chmod(file().c_str(), c.mode), 0) << std::strerror(errno);
    before_ = Take(dir_.path(), file());
    return std::nullopt;
  }
  fs::path file() const { return dir_.path() / "ZO24.CFG"; }
  void ExpectUnchanged() const {
    ExpectSavedInPlace(before_, Take(dir_.path(), file()), before_.bytes);
  }

  TempDir dir_;
  e2e::RunOptions options_;
  Snapshot before_;
};

TEST_P(ReadOnlyFileTest, StartsInItsColours) {
  if (const auto why = Prepare()) GTEST_SKIP() << *why;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(options_));
  ASSERT_TRUE(e2e::AtTitle(t)) << t.ScreenDump();
  EXPECT_EQ(t.CellColors(1, 1).bg.index, 2);    // PC 2, green
  EXPECT_EQ(t.CellColors(31, 6).fg.index, 15);  // PC 15, white
  ASSERT_TRUE(t.Press("Esc"));
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(0));
  ExpectUnchanged();
}

TEST_P(ReadOnlyFileTest, SavingOverItStopsWithError5AndLeavesItAsItWas) {
  if (const auto why = Prepare()) GTEST_SKIP() << *why;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(options_));
  ASSERT_TRUE(SaveBlueOnYellow(t)) << t.ScreenDump();
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(5));
  EXPECT_NE(t.Output().find("Runtime error 5: file access denied"), std::string::npos);
  ExpectUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Files, ReadOnlyFileTest, ::testing::ValuesIn(kReadOnlyFiles),
                         test::CaseName());

// A tmpfs of one page, made full by the old file or by another one.
TEST(SaveInPlace, OverwritesTheFileOnAFullDisk) {
  TempDir base;
  test::MountedDir disk(base);
  if (!disk.MountTmpfsOfOnePage()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
  const fs::path file = disk.path() / "ZO24.CFG";
  WriteFile(file, ConfigBytes(2, 15));
  const Snapshot before = Take(disk.path(), file);
  EXPECT_EQ(RunSave(In(disk.path())), e2e::ExitStatus::Code(0));
  const Snapshot after = Take(disk.path(), file);
  ExpectSavedInPlace(before, after);
}

TEST(SaveNew, OnAFullDiskStopsWithError101AndLeavesNoFile) {
  TempDir base;
  test::MountedDir disk(base);
  if (!disk.MountTmpfsOfOnePage()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
  WriteFile(disk.path() / "filler", std::string(4096, 'x'));  // as much as fits
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(In(disk.path())));
  ASSERT_TRUE(SaveBlueOnYellow(t)) << t.ScreenDump();
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(101));
  EXPECT_NE(t.Output().find("Runtime error 101: disk write error"), std::string::npos);
  EXPECT_EQ(FileNames(disk.path()), std::vector<std::string>{"filler"});
}

// The environment that preloads the write-holding library (hold_write/): the program's
// first write of a record blocks for ever, once `marker` has been created. An
// AddressSanitizer runtime wants to be the first library loaded; a preloaded one comes
// before it.
std::vector<std::string> HoldingTheRecordWrite(const fs::path& marker) {
  std::vector<std::string> env = {std::string("LD_PRELOAD=") + HOLD_WRITE_PATH,
                                  "HOLD_WRITE_MARKER=" + marker.string()};
#ifdef E2E_ADDRESS_SANITIZER
  const char* asan = std::getenv("ASAN_OPTIONS");
  env.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? std::string(asan) + ":" : "") +
                "verify_asan_link_order=0");
#endif
  return env;
}

// Killed where nothing can remove a half-made file: after the file was created, before its
// record was written. A later start must still reach the title.
TEST(SaveNew, AKillBeforeTheRecordIsWrittenLeavesNoFileOrAWholeOne) {
  TempDir dir;
  // Where the file system makes no unnamed files, the file is created by its name, and a
  // kill at this moment leaves it short: the one case the program cannot prevent.
  const int unnamed = open(dir.path().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (unnamed < 0) GTEST_SKIP() << "no unnamed files on this file system";
  close(unnamed);
  const TempDir signs;  // the marker stays out of the program's directory
  const fs::path marker = signs.path() / "held";
  {
    e2e::RunOptions options = In(dir.path());
    options.program = UIDEMO_PRELOADABLE_PATH;
    options.env = HoldingTheRecordWrite(marker);
    e2e::Terminal t;
    ASSERT_TRUE(t.Start(options));
    ASSERT_TRUE(SaveBlueOnYellow(t)) << t.ScreenDump();
    ASSERT_TRUE(t.WaitUntil([&] { return fs::exists(marker); }, std::chrono::seconds(30)))
        << "the record's write never came: " << t.ScreenDump();
    ASSERT_EQ(kill(t.Pid(), SIGKILL), 0);
    EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Signal(SIGKILL));
  }
  const std::vector<std::string> names = FileNames(dir.path());
  EXPECT_TRUE(names.empty() || names == std::vector<std::string>{"ZO24.CFG"})
      << ::testing::PrintToString(names);
  const fs::path file = dir.path() / "ZO24.CFG";
  if (fs::exists(file)) {
    EXPECT_EQ(fs::file_size(file), 128u) << "a new file was left unfinished";
  }

  e2e::Terminal again;
  ASSERT_TRUE(again.Start(In(dir.path())));
  ASSERT_TRUE(e2e::AtTitle(again)) << again.ScreenDump();
  ASSERT_TRUE(again.Press("Esc"));
  EXPECT_EQ(again.WaitForExit(), e2e::ExitStatus::Code(0));
}

// A file-size limit of nothing: the write fails with EFBIG instead of SIGXFSZ ending the
// program.
struct LimitCase {
  const char* name;
  bool file_present;
};

class SizeLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SizeLimitTest, StopsWithError101AndLeavesTheFileAsItWas) {
  TempDir dir;
  const fs::path file = dir.path() / "ZO24.CFG";
  if (GetParam().file_present) dir.Write("ZO24.CFG", ConfigBytes(2, 15));
  const Snapshot before = Take(dir.path(), file);
  e2e::RunOptions options = In(dir.path());
  options.file_size_limit = 0;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start(options));
  ASSERT_TRUE(SaveBlueOnYellow(t)) << t.ScreenDump();
  EXPECT_EQ(t.WaitForExit(), e2e::ExitStatus::Code(101));
  EXPECT_TRUE(e2e::ModesRestored(t.TtyModes()));
  EXPECT_NE(t.Output().find("Runtime error 101: disk write error"), std::string::npos);
  ExpectSavedInPlace(before, Take(dir.path(), file), before.bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, SizeLimitTest,
                         ::testing::Values(LimitCase{"Missing", false}, LimitCase{"Present", true}),
                         test::CaseName());

}  // namespace
