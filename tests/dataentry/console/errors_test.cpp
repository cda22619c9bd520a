/*
 * Checks which handler of a program sees a call that fails, runs out of scripted keys or ends the
 * run. CatchOf makes the call inside a chain of handlers and returns which of them took it.
 */
#include <gtest/gtest.h>

#include <exception>

#include "console_fixture.h"
#include "dataentry/console/console.h"
#include "dataentry/console/error.h"
#include "dataentry/console/memory_console.h"
#include "dataentry/console/program_halt.h"

namespace dataentry {
namespace {

// What a program's handlers catch of each way a call can fail or end.
enum class Caught { kLibraryError, kOtherException, kProgramHalt, kNothing };

template <typename Call>
Caught CatchOf(Call call) {
  // Handlers are tried in order. ProgramHalt stands last, so if it were a std::exception the
  // handler above would take it and the test of HaltProgram would fail.
  try {
    call();
  } catch (const Error&) {
    return Caught::kLibraryError;
  } catch (const std::exception&) {
    return Caught::kOtherException;
  } catch (const ProgramHalt&) {
    return Caught::kProgramHalt;
  }
  return Caught::kNothing;
}

TEST_F(ProgramStateTest, ACallWithoutAConsoleIsALibraryError) {
  EXPECT_EQ(CatchOf([] { ClearScreen(); }), Caught::kLibraryError);
  EXPECT_THROW(ClearScreen(), NoConsoleError);
}

TEST_F(ConsoleTest, TheEndOfARunPassesEveryHandlerOfFailures) {
  EXPECT_EQ(CatchOf([] { HaltProgram(3); }), Caught::kProgramHalt);
}

TEST_F(ConsoleTest, TheEndOfTheKeyScriptIsNoLibraryError) {
  EXPECT_EQ(CatchOf([] { ReadKeyCode(); }), Caught::kOtherException);
}

}  // namespace
}  // namespace dataentry
