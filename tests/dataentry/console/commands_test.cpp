/*
 * Checks how key codes become command codes, which codes the two command sets hold, and how a
 * scope narrows the exit set. ReadCommand takes one code from the console, or two when the first
 * is 0, and makes a single code of them. The exit set is a global: a scope object takes codes out
 * of it and puts the earlier set back when it ends, so scopes must end in the reverse order of
 * their making.
 */
#include "dataentry/console/commands.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "console_fixture.h"

namespace dataentry {
namespace {

struct KeyCase {
  std::vector<std::uint8_t> keys;  // what the console gives, one code per read
  std::uint8_t code;               // what ReadCommand makes of it
};

class ReadCommandTest : public ConsoleTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ReadCommandTest, GivesTheCommandOfTheKey) {
  for (auto k : GetParam().keys) console.Key(k);
  std::uint8_t code = 0;
  ReadCommand(code);
  EXPECT_EQ(code, GetParam().code);
  // A 0 must take its scan code along; one left behind would be read as the next key.
  EXPECT_EQ(console.KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    TranslationTable, ReadCommandTest,
    ::testing::Values(KeyCase{{10}, CmdFieldForward}, KeyCase{{11}, CmdFieldBack},
                      KeyCase{{12}, CmdRight}, KeyCase{{0, pc::kF2}, CmdErase},
                      KeyCase{{0, pc::kF3}, CmdFieldBack}, KeyCase{{0, pc::kF4}, CmdFieldForward},
                      KeyCase{{0, pc::kF5}, CmdLeft}, KeyCase{{0, pc::kF6}, CmdRight},
                      KeyCase{{0, pc::kF7}, CmdPageBack}, KeyCase{{0, pc::kF8}, CmdPageForward},
                      KeyCase{{0, pc::kHome}, CmdHome}, KeyCase{{0, pc::kUp}, CmdFieldBack},
                      KeyCase{{0, pc::kPgUp}, CmdPageBack}, KeyCase{{0, pc::kLeft}, CmdLeft},
                      KeyCase{{0, pc::kRight}, CmdRight}, KeyCase{{0, pc::kEnd}, CmdEnd},
                      KeyCase{{0, pc::kDown}, CmdFieldForward},
                      KeyCase{{0, pc::kPgDn}, CmdPageForward}, KeyCase{{0, pc::kDel}, CmdDelete}));

// An extended key without a command gets 128 added: F1 has scan code 59 and gives 187. By the same
// sum 200 is 128 + 72, the code of Up, which is why the plain character 200 comes out as the
// command of Up.
INSTANTIATE_TEST_SUITE_P(
    PassThrough, ReadCommandTest,
    ::testing::Values(
        // Control codes that are commands already.
        KeyCase{{1}, 1}, KeyCase{{3}, 3}, KeyCase{{4}, 4}, KeyCase{{5}, 5}, KeyCase{{6}, 6},
        KeyCase{{7}, 7}, KeyCase{{8}, 8}, KeyCase{{13}, 13}, KeyCase{{18}, 18}, KeyCase{{19}, 19},
        KeyCase{{24}, 24}, KeyCase{{25}, 25}, KeyCase{{27}, 27},
        // Tab, Ctrl-B and printable characters are no commands.
        KeyCase{{9}, 9}, KeyCase{{2}, 2}, KeyCase{{'a'}, 'a'}, KeyCase{{' '}, ' '},
        // Extended keys without a command: 128 + scan code.
        KeyCase{{0, pc::kF1}, 187}, KeyCase{{0, pc::kIns}, 210}, KeyCase{{0, pc::kShiftTab}, 143},
        KeyCase{{0, pc::kF10}, 196},
        // A scan code of 128 or more is used unchanged.
        KeyCase{{0, pc::kCtrlPgUp}, 132},
        // An ordinary character whose code is in the table is translated as well.
        KeyCase{{200}, CmdFieldBack}, KeyCase{{209}, CmdPageForward}));

// Goes through all the byte values, so a code too many in a set fails as surely as a missing one.
TEST(CommandSets, HoldTheirCommandsAndNoPrintableCharacter) {
  for (unsigned code = 0; code < 256; ++code) {
    const bool exit =
        code == 3 || code == 5 || code == 13 || code == 18 || code == 24 || code == 27;
    const bool edit =
        code == 1 || code == 4 || code == 6 || code == 7 || code == 8 || code == 19 || code == 25;
    EXPECT_EQ(InitialExitCommands.Contains(code), exit) << code;
    EXPECT_EQ(EditCommands.Contains(code), edit) << code;
  }
  EXPECT_FALSE(EditCommands.Contains(256));
}

class NarrowedExitCommandsTest : public ProgramStateTest {};

TEST_F(NarrowedExitCommandsTest, TakesTheCodesOutUntilItsScopeEndsAnExceptionsWayToo) {
  // Starts from a set that is not the initial one, so that a scope putting back
  // InitialExitCommands, and not what it found, would fail the last check.
  ExitCommands = InitialExitCommands.Without({CmdCancel});
  const CommandSet before = ExitCommands;
  try {
    // The scope object needs a name: an unnamed one would end at its semicolon and put the codes
    // back at once.
    const NarrowedExitCommands narrowed({CmdEnter, CmdPageForward});
    EXPECT_EQ(ExitCommands, before.Without({CmdEnter, CmdPageForward}));
    {
      const NarrowedExitCommands inner({CmdFieldBack});
      EXPECT_FALSE(ExitCommands.Contains(CmdFieldBack));
      EXPECT_FALSE(ExitCommands.Contains(CmdEnter));
    }
    EXPECT_TRUE(ExitCommands.Contains(CmdFieldBack));
    // Unwinding destroys the outer scope object before the handler is entered, so the set is whole
    // again after the catch.
    throw std::runtime_error("out of the scope");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ExitCommands, before);
}

}  // namespace
}  // namespace dataentry
