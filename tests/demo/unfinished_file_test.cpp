#include "demo/unfinished_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

#include "console/program_state.h"
#include "memory_files.h"
#include "temp_dir.h"

namespace ui {
namespace {

class UnfinishedFileTest : public ::testing::Test {
 protected:
  UnfinishedFileTest() { ResetProgramState(); }
  ~UnfinishedFileTest() override { ResetProgramState(); }
};

TEST_F(UnfinishedFileTest, RemovesTheMarkedFileOnceAndKeepsErrno) {
  MemoryFiles files;
  files.Put("ZO24.CFG", "half");
  ASSERT_TRUE(ArmUnfinishedFileRemoval("ZO24.CFG"));
  errno = EINTR;
  RemoveUnfinishedFile();
  EXPECT_EQ(errno, EINTR);
  EXPECT_FALSE(files.Has("ZO24.CFG"));
  files.Put("ZO24.CFG", "another program's");
  RemoveUnfinishedFile();  // the mark went with the first removal
  EXPECT_TRUE(files.Has("ZO24.CFG"));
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
  WriteBytes("ZO24.CFG", {1});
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
  EXPECT_FALSE(ArmUnfinishedFileRemoval(std::string(kUnfinishedPathCap, 'a').c_str()));
  RemoveUnfinishedFile();  // the refused path cleared the old mark too
  EXPECT_TRUE(files.Has("ZO24.CFG"));
  EXPECT_TRUE(ArmUnfinishedFileRemoval(std::string(kUnfinishedPathCap - 1, 'a').c_str()));
}

// The handler, in a child of the test: the marked file goes, then the handler before it runs.
class UnfinishedFileSignalTest : public UnfinishedFileTest {
 protected:
  TempWorkDir dir;
};

TEST_F(UnfinishedFileSignalTest, RemovesTheFileThenEndsAsTheSignalWould) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR2, SIGABRT}) {
    WriteBytes("ZO24.CFG", {1});
    EXPECT_EXIT(
        {
          signal(sig, SIG_DFL);
          InstallUnfinishedFileRemoval();
          ArmUnfinishedFileRemoval("ZO24.CFG");
          raise(sig);
        },
        ::testing::KilledBySignal(sig), "")
        << sig;
    EXPECT_FALSE(std::filesystem::exists("ZO24.CFG")) << sig;
  }
}

TEST_F(UnfinishedFileSignalTest, HandsTheSignalOnToTheHandlerBeforeIt) {
  WriteBytes("ZO24.CFG", {1});
  EXPECT_EXIT(
      {
        signal(SIGTERM, [](int) {
          // The file has gone before this handler runs.
          _exit(access("ZO24.CFG", F_OK) == 0 ? 1 : 42);
        });
        InstallUnfinishedFileRemoval();
        ArmUnfinishedFileRemoval("ZO24.CFG");
        raise(SIGTERM);
      },
      ::testing::ExitedWithCode(42), "");
}

TEST_F(UnfinishedFileSignalTest, HandsTheSignalOnToAHandlerThatTakesItsDetails) {
  WriteBytes("ZO24.CFG", {1});
  EXPECT_EXIT(
      {
        struct sigaction action {};
        action.sa_flags = SA_SIGINFO;
        action.sa_sigaction = [](int sig, siginfo_t* info, void*) {
          _exit(sig == SIGHUP && info != nullptr && info->si_signo == SIGHUP ? 43 : 1);
        };
        sigaction(SIGHUP, &action, nullptr);
        InstallUnfinishedFileRemoval();
        ArmUnfinishedFileRemoval("ZO24.CFG");
        raise(SIGHUP);
      },
      ::testing::ExitedWithCode(43), "");
  EXPECT_FALSE(std::filesystem::exists("ZO24.CFG"));
}

TEST_F(UnfinishedFileSignalTest, LeavesAnIgnoredSignalIgnoredAndTheFileInPlace) {
  WriteBytes("ZO24.CFG", {1});
  EXPECT_EXIT(
      {
        signal(SIGUSR1, SIG_IGN);
        InstallUnfinishedFileRemoval();
        ArmUnfinishedFileRemoval("ZO24.CFG");
        raise(SIGUSR1);
        _exit(access("ZO24.CFG", F_OK) == 0 ? 44 : 1);
      },
      ::testing::ExitedWithCode(44), "");
}

}  // namespace
}  // namespace ui
