#include "dataentry/console/console.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "case_table.h"
#include "console_fixture.h"
#include "dataentry/console/memory_console.h"
#include "place_cases.h"

namespace dataentry {
namespace {

using test::PrintTo;

using ActiveConsoleTest = ProgramStateTest;

// On the heap, so that a use after it is gone is seen by the address sanitizer.
TEST_F(ActiveConsoleTest, ADestroyedConsoleIsNoLongerActive) {
  auto console = std::make_unique<MemoryConsole>();
  SetActiveConsole(console.get());
  WriteText("x");
  console.reset();
  EXPECT_THROW(ClearScreen(), NoConsoleError);
  EXPECT_THROW(ActiveConsole(), NoConsoleError);
}

TEST_F(ActiveConsoleTest, DestroyingAConsoleThatIsNotActiveLeavesTheActiveOne) {
  MemoryConsole active;
  SetActiveConsole(&active);
  { const MemoryConsole other; }
  EXPECT_EQ(&ActiveConsole(), &active);
}

TEST_F(ActiveConsoleTest, ScopesPutBackTheConsoleBeforeThemInTurn) {
  MemoryConsole outer;
  MemoryConsole inner;
  {
    const ActiveConsoleScope outer_scope(outer);
    {
      const ActiveConsoleScope inner_scope(inner);
      EXPECT_EQ(&ActiveConsole(), &inner);
    }
    EXPECT_EQ(&ActiveConsole(), &outer);
  }
  EXPECT_THROW(ClearScreen(), NoConsoleError);  // none was active before
}

// The console active before the scope is gone when the scope ends: none is put back.
TEST_F(ActiveConsoleTest, AScopePutsBackNoneWhenTheConsoleBeforeItIsGone) {
  auto before = std::make_unique<MemoryConsole>();
  SetActiveConsole(before.get());
  MemoryConsole console;
  {
    const ActiveConsoleScope scope(console);
    before.reset();
  }
  EXPECT_THROW(ClearScreen(), NoConsoleError);
}

// How a scope may be left.
struct WayOut {
  const char* name;
  void (*body)();
};

const WayOut kWaysOut[] = {
    {"End", [] { WriteText("x"); }},
    {"Exception", [] { throw std::runtime_error("left"); }},
    {"Halt", [] { HaltProgram(3); }},
};

class ScopeWayOutTest : public ActiveConsoleTest, public ::testing::WithParamInterface<WayOut> {};

// The scope's console outlives it, so only the scope puts the one before back.
TEST_P(ScopeWayOutTest, PutsBackTheConsoleBeforeIt) {
  MemoryConsole before;
  SetActiveConsole(&before);
  MemoryConsole console;
  try {
    const ActiveConsoleScope scope(console);
    EXPECT_EQ(&ActiveConsole(), &console);
    GetParam().body();
  } catch (const std::runtime_error&) {
  } catch (const ProgramHalt&) {
  }
  EXPECT_EQ(&ActiveConsole(), &before);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, ScopeWayOutTest, ::testing::ValuesIn(kWaysOut), test::CaseName{});

class MoveCursorToPlaceTest : public ConsoleTest,
                              public ::testing::WithParamInterface<test::PlaceCase> {};

// Every writer's Place form moves by it: to the place on the screen, nowhere for a place off
// it, not to the place its low bytes would name.
TEST_P(MoveCursorToPlaceTest, GoesToAPlaceOnTheScreenAndStaysForOneOffIt) {
  const test::PlaceCase& c = GetParam();
  MoveCursor(test::kCursorBeforeWrite.col, test::kCursorBeforeWrite.row);
  MoveCursor(c.given);
  const Place expected = c.on_screen ? c.given : test::kCursorBeforeWrite;
  EXPECT_EQ(CursorCol(), expected.col);
  EXPECT_EQ(CursorRow(), expected.row);
}

INSTANTIATE_TEST_SUITE_P(Places, MoveCursorToPlaceTest, ::testing::ValuesIn(test::kPlaceCases),
                         test::CaseName{});

}  // namespace
}  // namespace dataentry
