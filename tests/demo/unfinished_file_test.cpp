/*
 * Checks the mark that lets a half-written file be removed when the program is cut short. Arming
 * records the path together with the file operations then in force; removing uses the mark once,
 * and disarming or a reset drops it. The first tests call these steps directly, some on files in
 * memory. The later ones run EndBySignal in a child process and look at its exit code and at the
 * file on disk.
 */
#include "demo/unfinished_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

#include "console_fixture.h"
#include "dataentry/console/program_state.h"
#include "demo/program.h"
#include "memory_files.h"
#include "temp_dir.h"

namespace demo {

using namespace dataentry;
namespace {

using namespace test;

using UnfinishedFileTest = ProgramStateTest;

TEST_F(UnfinishedFileTest, RemovesTheMarkedFileOnceAndKeepsErrno) {
  MemoryFiles files;
  files.Put("ZO24.CFG", "half");
  ASSERT_TRUE(ArmUnfinishedFileRemoval("ZO24.CFG"));
  // A value set by hand, so that a change made during the removal would show. Code interrupted by
  // a signal may still be about to read errno.
  errno = EINTR;
  RemoveUnfinishedFile();
  EXPECT_EQ(errno, EINTR);
  EXPECT_FALSE(files.Has("ZO24.CFG"));
  files.Put("ZO24.CFG", "another program's");
  RemoveUnfinishedFile();  // the mark went with the first removal
  EXPECT_TRUE(files.Has("ZO24.CFG"));
  // Still 1 after two calls: the second did not even try to unlink.
  EXPECT_EQ(files.Calls(FileCall::kUnlink), 1);
}

TEST_F(UnfinishedFileTest, RemovesNothingOnceDisarmedOrAfterAReset) {
  MemoryFiles files;
  files.Put("ZO24.CFG", "complete");
  ASSERT_TRUE(ArmUnfinishedFileRemoval("ZO24.CFG"));
  DisarmUnfinishedFileRemoval();
  RemoveUnfinishedFile();
  ASSERT_TRUE(ArmUnfinishedFileRemoval("ZO24.CFG"));
  ResetProgramState();
  RemoveUnfinishedFile();
  EXPECT_TRUE(files.Has("ZO24.CFG"));
  EXPECT_EQ(files.Calls(FileCall::kUnlink), 0);
}

TEST_F(UnfinishedFileTest, RemovesWithTheOperationsInForceWhenMarked) {
  TempWorkDir dir;
  // A real file on disk, because the memory files do not exist yet when the path is marked.
  WriteFile("ZO24.CFG", "\x01");
  ASSERT_TRUE(ArmUnfinishedFileRemoval("ZO24.CFG"));  // the system's operations
  {
    MemoryFiles files;  // replaced afterwards, as a signal may find them
    RemoveUnfinishedFile();
    EXPECT_EQ(files.Calls(FileCall::kUnlink), 0);
  }
  EXPECT_FALSE(std::filesystem::exists("ZO24.CFG"));
}

TEST_F(UnfinishedFileTest, RefusesAPathWithoutRoomInTheBuffer) {
  MemoryFiles files;
  files.Put("ZO24.CFG", "x");
  ASSERT_TRUE(ArmUnfinishedFileRemoval("ZO24.CFG"));
  // A path of kUnfinishedPathCap characters leaves no room for the terminating null; one character
  // less, as in the last check, just fits.
  EXPECT_FALSE(ArmUnfinishedFileRemoval(std::string(kUnfinishedPathCap, 'a').c_str()));
  RemoveUnfinishedFile();  // the refused path cleared the old mark too
  EXPECT_TRUE(files.Has("ZO24.CFG"));
  EXPECT_TRUE(ArmUnfinishedFileRemoval(std::string(kUnfinishedPathCap - 1, 'a').c_str()));
}

// The program's end by a signal, in a child of the test, called as the console's handler
// calls it once the terminal is given back.
class EndBySignalTest : public UnfinishedFileTest {
 protected:
  // The child inherits the working directory, so both processes mean the same file by the relative
  // name ZO24.CFG.
  TempWorkDir dir;
};

TEST_F(EndBySignalTest, RemovesTheFileAndEndsWithTheSignalsNumberAbove128) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGPIPE}) {
    WriteFile("ZO24.CFG", "\x01");
    // The mark is set inside the child and is gone with it, so the test's own process stays
    // unmarked. SIGTERM, number 15, has to give exit code 143.
    EXPECT_EXIT(
        {
          ArmUnfinishedFileRemoval("ZO24.CFG");
          EndBySignal(sig, false);
        },
        ::testing::ExitedWithCode(128 + sig), "")
        << sig;
    EXPECT_FALSE(std::filesystem::exists("ZO24.CFG")) << sig;
  }
}

TEST_F(EndBySignalTest, AfterACrashRemovesTheFileAndLeavesTheEndToTheSignal) {
  WriteFile("ZO24.CFG", "\x01");
  // With true as second argument EndBySignal returns, so the child reports by its own exit code:
  // 42 if the file is gone, 1 if it is still there.
  EXPECT_EXIT(
      {
        ArmUnfinishedFileRemoval("ZO24.CFG");
        EndBySignal(SIGSEGV, true);
        _exit(access("ZO24.CFG", F_OK) == 0 ? 1 : 42);  // it came back: the signal's turn
      },
      ::testing::ExitedWithCode(42), "");
}

TEST_F(EndBySignalTest, LeavesACompleteFileInPlace) {
  WriteFile("ZO24.CFG", "\x01");
  // Nothing was armed before this call, so the end by a signal has no file to remove.
  EXPECT_EXIT(EndBySignal(SIGTERM, false), ::testing::ExitedWithCode(128 + SIGTERM), "");
  EXPECT_TRUE(std::filesystem::exists("ZO24.CFG"));
}

}  // namespace
}  // namespace demo
