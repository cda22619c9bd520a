/*
 * Runs the space-bar prompts and the error line against a console in memory whose keys are queued
 * before the call. A prompt reads until it gets a key it accepts, buzzes for the others and blanks
 * its row on the way out. When the queue runs dry, KeysExhausted leaves the prompt in the middle
 * of its wait, which lets a test see the text that stands meanwhile. Results come back through the
 * globals FieldNo, PrevFieldNo and ExitCommands. ShowError waits for a key itself or, under an
 * ErrorWaitScope, leaves its message for the next key read to clear.
 */
#include "dataentry/console/prompts.h"

#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"
#include "dataentry/console/error_line.h"
#include "dataentry/console/screen_writer.h"

namespace dataentry {
namespace {

const std::string kBlankRow(80, ' ');

using PromptTest = ConsoleTest;

TEST_F(PromptTest, PromptSpaceBuzzesUntilTheSpaceBar) {
  FieldNo = 4;
  // Enter, Down and x are refused with one buzz each, three in all; the space is accepted and
  // steps FieldNo from 4 to 5.
  console.Key(pc::kEnter).Extended(pc::kDown).Type("x").Type(" ");
  WriteAt("old text", 1, 24);
  PromptSpace();
  EXPECT_EQ(FieldNo, 5);
  EXPECT_EQ(PrevFieldNo, 4);
  EXPECT_EQ(console.BuzzCount(), 3);
  EXPECT_EQ(console.Row(24), kBlankRow);
}

TEST_F(PromptTest, PromptSpaceShowsItsTextAndEscGivesCancelMark) {
  FieldNo = 4;
  console.Key(pc::kEsc);
  try {
    PromptSpace();
  } catch (...) {
  }
  EXPECT_EQ(FieldNo, CancelMark);
  EXPECT_EQ(console.BuzzCount(), 0);
  // While waiting, the prompt stands at column 26.
  MemoryConsole waiting;
  SetActiveConsole(&waiting);
  // With no key queued the first read throws, so the prompt has not been cleared yet. Its 27
  // characters after 25 blanks leave 28 more: 25 + 27 + 28 = 80.
  EXPECT_THROW(PromptSpace(), KeysExhausted);
  EXPECT_EQ(waiting.Row(24),
            std::string(25, ' ') + "PRESS SPACE BAR TO CONTINUE" + std::string(28, ' '));
}

struct SpaceOrUpCase {
  const char* name;
  pc::Scan extended;  // 0: use key
  std::uint8_t key;
  std::int16_t field_no;  // FieldNo afterwards, from 3
};

class PromptSpaceOrUpTest : public ConsoleTest,
                            public ::testing::WithParamInterface<SpaceOrUpCase> {};

TEST_P(PromptSpaceOrUpTest, StepsLikeTheLastFieldAndRestoresExitCommands) {
  const auto& c = GetParam();
  FieldNo = 3;
  if (c.extended != 0) {
    console.Extended(c.extended);
  } else {
    console.Key(c.key);
  }
  PromptSpaceOrUp();
  EXPECT_EQ(FieldNo, c.field_no) << c.name;
  EXPECT_EQ(console.BuzzCount(), 0) << c.name;
  // ExitCommands is shared state, so it must be as it was whichever key ended the prompt.
  EXPECT_EQ(ExitCommands, InitialExitCommands) << c.name;
  EXPECT_EQ(console.Row(24), kBlankRow);
}

// From field 3, the space steps on to 4, while Up, Ctrl-E, F3 and Ctrl-K step back to 2. PgUp and
// F7 leave PageBackMark, and Esc leaves CancelMark.
INSTANTIATE_TEST_SUITE_P(Keys, PromptSpaceOrUpTest,
                         ::testing::Values(SpaceOrUpCase{"space", pc::Scan{}, ' ', 4},
                                           SpaceOrUpCase{"up", pc::kUp, 0, 2},
                                           SpaceOrUpCase{"ctrl-e", pc::Scan{}, pc::Ctrl('E'), 2},
                                           SpaceOrUpCase{"f3", pc::kF3, 0, 2},
                                           SpaceOrUpCase{"ctrl-k", pc::Scan{}, pc::Ctrl('K'), 2},
                                           SpaceOrUpCase{"pgup", pc::kPgUp, 0, PageBackMark},
                                           SpaceOrUpCase{"f7", pc::kF7, 0, PageBackMark},
                                           SpaceOrUpCase{"esc", pc::Scan{}, pc::kEsc, CancelMark}));

TEST_F(PromptTest, PromptSpaceOrUpRefusesTheForwardKeys) {
  FieldNo = 3;
  // Seven keys give seven buzzes, and FieldNo stays 3 because the prompt is still waiting when the
  // queue is empty.
  console.Key(pc::kEnter).Extended(pc::kDown).Extended(pc::kPgDn).Key(pc::Ctrl('X'));
  console.Key(pc::Ctrl('C')).Extended(pc::kF4).Type("a");
  EXPECT_THROW(PromptSpaceOrUp(), KeysExhausted);
  EXPECT_EQ(console.BuzzCount(), 7);
  EXPECT_EQ(FieldNo, 3);
  EXPECT_EQ(console.Text({14, 24}, 50), "PRESS SPACE BAR TO CONTINUE OR UP-ARROW TO GO BACK");
}

TEST_F(PromptTest, PromptSpaceOrUpRestoresExitCommandsWhenTheKeysRunOut) {
  // Enter is refused and then no key is left, so the prompt ends by an exception; the exit
  // commands have to be put back on that path as well.
  console.Key(pc::kEnter);
  EXPECT_THROW(PromptSpaceOrUp(), KeysExhausted);
  EXPECT_EQ(ExitCommands, InitialExitCommands);
}

TEST_F(PromptTest, ShowErrorCentresTheMessageAndKeepsFieldNo) {
  // Space and Esc both dismiss the error. Unlike in PromptSpace, Esc leaves no CancelMark behind:
  // FieldNo is 5 again either way.
  for (std::uint8_t key : {std::uint8_t{' '}, std::uint8_t{pc::kEsc}}) {
    MemoryConsole screen;
    SetActiveConsole(&screen);
    FieldNo = 5;
    screen.Key(pc::kEnter).Key(key);
    const std::string message(30, 'm');
    ShowError(message);
    EXPECT_EQ(FieldNo, 5);
    EXPECT_EQ(PrevFieldNo, 5);
    EXPECT_EQ(screen.BeepCount(), 1);
    EXPECT_EQ(screen.BuzzCount(), 1);  // Enter
    EXPECT_EQ(screen.Row(23), kBlankRow);
    EXPECT_EQ(screen.Row(24), kBlankRow);
  }
}

TEST_F(PromptTest, ShowErrorWritesWhileWaitingFromTheCentreOrColumnOne) {
  struct Case {
    std::size_t length;
    int first_col;
  };
  // The first column is (80 - length) / 2 rounded down, but at least 1: 30 gives 25, 13 gives 33,
  // and 79, 80 and 100 all give 1.
  for (const Case c : {Case{30, 25}, Case{13, 33}, Case{79, 1}, Case{80, 1}, Case{100, 1}}) {
    MemoryConsole screen;
    SetActiveConsole(&screen);
    WriteAt("leftover", 1, 23);
    // The last character differs from the rest so that a message shifted or cut short by one
    // column is noticed. At length 100 it lies beyond the 80 columns shown.
    const std::string message = std::string(c.length - 1, 'm') + "!";
    EXPECT_THROW(ShowError(message), KeysExhausted);
    const std::string shown = message.substr(0, 80);
    EXPECT_EQ(screen.Text({c.first_col, 23}, static_cast<int>(shown.size())), shown) << c.length;
    EXPECT_EQ(screen.Row(23).substr(0, c.first_col - 1), std::string(c.first_col - 1, ' '));
  }
}

// A message outside ASCII is centred by the columns it takes, not by its bytes.
TEST_F(PromptTest, ShowErrorCentresAMessageByItsColumns) {
  // The three texts take six columns each but 8, 10 and 9 bytes. By columns they start at (80 - 6)
  // / 2 = 37; by bytes they would start at 36, 35 and 35.
  for (const std::string message :
       {"R\u00c9SUM\u00c9", "Re\u0301sume\u0301", "\u738b\u5c0f\u660e"}) {
    MemoryConsole screen;
    SetActiveConsole(&screen);
    EXPECT_THROW(ShowError(message), KeysExhausted);
    EXPECT_EQ(screen.Row(23).substr(0, 36), std::string(36, ' ')) << message;
    EXPECT_EQ(screen.Text({37, 23}, 6), message) << message;
  }
}

// Waiting for the next key only: the message stands until a key is read, which clears it,
// puts the cursor back where its reader left it and is given to that reader.
TEST_F(PromptTest, AnErrorThatWaitsForTheNextKeyGivesThatKeyOn) {
  MemoryConsole screen;
  SetActiveConsole(&screen);
  const ErrorWaitScope wait(ErrorWait::kNextKey);
  FieldNo = 5;
  ShowError("NOT SO");  // returns without reading a key
  EXPECT_EQ(PrevFieldNo, 5);
  EXPECT_EQ(screen.BeepCount(), 1);
  EXPECT_EQ(screen.Text({37, 23}, 6), "NOT SO");
  EXPECT_EQ(screen.Row(24), kBlankRow);
  // Moves the cursor after the message, as a field's reader would, so that the check below can
  // tell whether clearing row 23 brought it back here.
  MoveCursor(10, 4);
  screen.Type("x");
  EXPECT_EQ(ReadKey().Character(), U'x');
  EXPECT_EQ(screen.Row(23), kBlankRow);
  EXPECT_EQ(screen.Screen().Cursor(), (Place{10, 4}));
  // Only that key: a message written on row 23 after it stays.
  WriteAt("kept", 1, 23);
  screen.Type("y");
  ReadKey();
  EXPECT_EQ(screen.Text({1, 23}, 4), "kept");
}

TEST_F(PromptTest, AClearedScreenDropsTheErrorLinesClearing) {
  MemoryConsole screen;
  SetActiveConsole(&screen);
  {
    const ErrorWaitScope wait(ErrorWait::kNextKey);
    ShowError("NOT SO");
  }
  // The clearing of row 23 is still pending here, although the scope has ended. If it outlived
  // ClearScreen, the next key read would wipe the new screen's own line.
  ClearScreen();
  WriteAt("the next screen's own line", 1, 23);
  screen.Type(" ");
  ReadKey();
  EXPECT_EQ(screen.Text({1, 23}, 26), "the next screen's own line");
  // The scope's end put the space-bar wait back.
  screen.Type(" ");
  ShowError("AGAIN");
  EXPECT_EQ(screen.Row(23), kBlankRow);
}

}  // namespace
}  // namespace dataentry
