#include "dataentry/console/program_state.h"

#include <gtest/gtest.h>

#include "dataentry/console/colors.h"
#include "dataentry/console/commands.h"
#include "dataentry/console/memory_console.h"
#include "dataentry/console/navigation.h"
#include "demo/config_file.h"
#include "demo/file_ops.h"
#include "demo/main_menu.h"
#include "demo/today_text.h"
#include "demo/unfinished_file.h"
#include "memory_files.h"

namespace demo {

using namespace dataentry;
namespace {

TEST(ResetProgramState, PutsEveryGlobalOfTheProgramBackToItsStartValue) {
  MemoryConsole console;
  SetActiveConsole(&console);
  FieldNo = 3;
  ScreenNo = 4;
  PrevFieldNo = 5;
  PrevScreenNo = 6;
  ExitCommands = InitialExitCommands.Without({CmdEnter});
  BackColor = 9;
  ForeColor = 15;
  MonoScreen = true;
  ConfigBuffer[7] = 7;
  ConfigFile.name = "ZO24.CFG";
  TodayText = " 7/ 4/2024";
  Choice = 4;
  QuitAnswer = true;
  ActiveFileOps().unlink = [](const char*) { return -1; };

  ResetProgramState();

  EXPECT_EQ(FieldNo, 0);
  EXPECT_EQ(ScreenNo, 0);
  EXPECT_EQ(PrevFieldNo, 0);
  EXPECT_EQ(PrevScreenNo, 0);
  EXPECT_EQ(ExitCommands, InitialExitCommands);
  EXPECT_EQ(BackColor, 0);
  EXPECT_EQ(ForeColor, 7);
  EXPECT_FALSE(MonoScreen);
  EXPECT_EQ(ConfigBuffer, ConfigRecord{});
  EXPECT_EQ(ConfigFile.name, "");
  EXPECT_EQ(TodayText, "");
  EXPECT_EQ(Choice, 0);
  EXPECT_FALSE(QuitAnswer);
  EXPECT_EQ(ActiveFileOps().unlink, SystemFileOps().unlink);
}

TEST(ResetProgramState, ForgetsAnUnfinishedFile) {
  MemoryFiles files;
  files.Put("ZO24.CFG", "complete by now");
  ASSERT_TRUE(ArmUnfinishedFileRemoval("ZO24.CFG"));
  ResetProgramState();
  ActiveFileOps() = MemoryFiles::Ops();  // the reset put the system's back
  RemoveUnfinishedFile();
  EXPECT_TRUE(files.Has("ZO24.CFG"));
}

}  // namespace
}  // namespace demo
