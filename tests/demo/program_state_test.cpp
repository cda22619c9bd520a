/*
 * Checks that ResetProgramState brings the program's global state back to its start values. One
 * test moves the globals by hand and compares each after the reset, one arms the removal of an
 * unfinished file and shows that the reset disarms it, and a table-driven one makes a single
 * change per row and asks StatesAwayFromStart whether the registry noticed. The state belongs to
 * the whole process, so what one test leaves moved is still moved for the next test in that
 * process.
 */
#include "dataentry/console/program_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_table.h"
#include "dataentry/console/colors.h"
#include "dataentry/console/commands.h"
#include "dataentry/console/memory_console.h"
#include "dataentry/console/navigation.h"
#include "dates/today.h"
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
  // Each value set here differs from the one expected after the reset: a FieldNo that the reset
  // skipped would still be 3 and fail its check against 0.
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
  // The registry's own answer also covers what has no check of its own above, such as the active
  // console set at the start of the test.
  EXPECT_EQ(StatesAwayFromStart(), std::vector<std::string>{});
}

TEST(ResetProgramState, ForgetsAnUnfinishedFile) {
  MemoryFiles files;
  files.Put("ZO24.CFG", "complete by now");
  ASSERT_TRUE(ArmUnfinishedFileRemoval("ZO24.CFG"));
  ResetProgramState();
  ActiveFileOps() = MemoryFiles::Ops();  // the reset put the system's back
  // With nothing armed, this call must leave the file alone; a name that survived the reset would
  // cost the file its entry in files.
  RemoveUnfinishedFile();
  EXPECT_TRUE(files.Has("ZO24.CFG"));
}

using test::PrintTo;

// One change to the program's state: the registered state it moves, by the file that
// declares it.
struct StateChange {
  const char* name;
  const char* declared_in;
  void (*change)(MemoryConsole& console);
};

// A row must move exactly one registered state, because the test accepts only one entry in the
// registry's answer. Rows may share a declaring file, as ConfigBuffer and ConfigFile do.
const StateChange kStateChanges[] = {
    {"ActiveConsole", "dataentry/console/src/console.cpp",
     [](MemoryConsole& console) { SetActiveConsole(&console); }},
    {"FileOperations", "demo/src/file_ops.cpp",
     [](MemoryConsole&) { ActiveFileOps().unlink = [](const char*) { return -1; }; }},
    {"UnfinishedFile", "demo/src/unfinished_file.cpp",
     [](MemoryConsole&) { ArmUnfinishedFileRemoval("ZO24.CFG"); }},
    {"ConfigBuffer", "demo/src/config_file.cpp", [](MemoryConsole&) { ConfigBuffer[0] = 1; }},
    {"ConfigFile", "demo/src/config_file.cpp",
     [](MemoryConsole&) { ConfigFile.name = "ZO24.CFG"; }},
    {"TodayText", "demo/src/today_text.cpp", [](MemoryConsole&) { TodayText = "12/25/1999"; }},
    {"Choice", "demo/src/main_menu.cpp", [](MemoryConsole&) { Choice = 2; }},
    {"QuitAnswer", "demo/src/main_menu.cpp", [](MemoryConsole&) { QuitAnswer = true; }},
    {"DateSource", "dataentry/console/src/program_state.cpp",
     [](MemoryConsole&) { dates::SetDateSource([] {
                            return dates::DateRec{2031, 12, 9};
                          }); }},
    {"MemoryConsoleDate", "dataentry/console/src/program_state.cpp",
     [](MemoryConsole& console) {
       console.SetDate({1999, 12, 25});
     }},
};

class RegisteredStateTest : public ::testing::TestWithParam<StateChange> {
 protected:
  // Runs before the console member is destroyed, so the active console never points at a dead
  // object, and also when an ASSERT has left the test early.
  ~RegisteredStateTest() override { ResetProgramState(); }

  MemoryConsole console;
};

// The registry sees each change, by where the state is declared, and the reset undoes it:
// after ResetProgramState every registered state is at its start value.
TEST_P(RegisteredStateTest, IsSeenAwayFromItsStartAndPutBackByTheReset) {
  ResetProgramState();
  ASSERT_EQ(StatesAwayFromStart(), std::vector<std::string>{});
  GetParam().change(console);
  const std::vector<std::string> away = StatesAwayFromStart();
  // No entry means that the change went unnoticed, two that it moved something else as well. The
  // ASSERT also guards the away[0] below.
  ASSERT_EQ(away.size(), 1U) << ::testing::PrintToString(away);
  EXPECT_NE(away[0].find(GetParam().declared_in), std::string::npos) << away[0];
  ResetProgramState();
  EXPECT_EQ(StatesAwayFromStart(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Changes, RegisteredStateTest, ::testing::ValuesIn(kStateChanges),
                         test::CaseName{});

}  // namespace
}  // namespace demo
