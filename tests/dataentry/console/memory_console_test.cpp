#include "dataentry/console/memory_console.h"

#include <gtest/gtest.h>

#include <vector>

#include "console_fixture.h"
#include "dates/today.h"

namespace dataentry {
namespace {

TEST(MemoryConsole, CallsTheKeyWaitHookBeforeEachKeyButNotBeforeAScanCode) {
  MemoryConsole console;
  console.Key('a').Extended(pc::kUp).Key(0xff);
  std::vector<std::size_t> keys_left_at_wait;
  console.OnKeyWait([&] { keys_left_at_wait.push_back(console.KeysLeft()); });
  EXPECT_EQ(console.ReadKeyCode(), 'a');
  EXPECT_EQ(console.ReadKeyCode(), 0);
  EXPECT_EQ(console.ReadKeyCode(), pc::kUp);
  EXPECT_EQ(console.ReadKeyCode(), 0xff);
  EXPECT_THROW(console.ReadKeyCode(), KeysExhausted);
  // Once per key, the last when no key was left.
  EXPECT_EQ(keys_left_at_wait, (std::vector<std::size_t>{4, 3, 1, 0}));
}

using MemoryConsoleDateTest = ProgramStateTest;

// Today as the console and the date library each give it.
void ExpectToday(const SystemDate& expected) {
  const SystemDate system_date = GetSystemDate();
  EXPECT_EQ(system_date.year, expected.year);
  EXPECT_EQ(system_date.month, expected.month);
  EXPECT_EQ(system_date.day, expected.day);
  dates::DateRec today;
  dates::Today(today);
  EXPECT_EQ(today, (dates::DateRec{expected.year, expected.month, expected.day}));
}

TEST_F(MemoryConsoleDateTest, ItsDateIsTodayForTheConsoleAndTheDateLibrary) {
  MemoryConsole console;
  SetActiveConsole(&console);
  ExpectToday({2024, 7, 4});
  console.SetDate({1999, 12, 25});
  ExpectToday({1999, 12, 25});
}

TEST_F(MemoryConsoleDateTest, PutsBackTheSourceBeforeItWhenDestroyed) {
  {
    MemoryConsole outer;
    SetActiveConsole(&outer);
    outer.SetDate({2001, 2, 3});
    {
      MemoryConsole inner;
      inner.SetDate({1999, 12, 25});
      ExpectToday({1999, 12, 25});
    }
    ExpectToday({2001, 2, 3});
  }
  EXPECT_FALSE(dates::DateSourceInstalled());  // the system clock again
}

// The reset puts the system clock back; a date set afterwards is in force again.
TEST_F(MemoryConsoleDateTest, SetDateInstallsItsSourceAgainAfterAReset) {
  MemoryConsole console;
  ResetProgramState();
  EXPECT_FALSE(dates::DateSourceInstalled());
  SetActiveConsole(&console);
  console.SetDate({1999, 12, 25});
  ExpectToday({1999, 12, 25});
}

}  // namespace
}  // namespace dataentry
