/*
 * Tests the editing steps on a text entry directly, without the key loop of an editor around them.
 * A case builds an entry over a local text, draws it once, applies one command or one insertion,
 * and then compares the text, the cursor and the columns on the screen. The entry changes the text
 * it was built over, and the tests do not draw again, so a missing redraw shows up as a wrong
 * image.
 */
#include "dataentry/fields/edit_core.h"

#include <gtest/gtest.h>

#include "case_table.h"
#include "dataentry/console/commands.h"
#include "dataentry/console/console.h"
#include "support/console_fixture.h"

namespace dataentry {
namespace {

using test::PrintTo;

constexpr Place kAt{10, 5};
constexpr std::uint8_t kWidth = 5;

// Draws the entry as its editor does, with the screen cursor at the text cursor.
class EditCoreTest : public ConsoleTest {
 protected:
  // Has to run before the step under test, which must find the entry already on the screen as it
  // would during editing.
  static void Show(const FieldEntry& entry) {
    entry.Draw();
    MoveCursor(entry.ColumnOf(entry.cursor), entry.at.row);
  }
};

// The cursor counts the characters before it, from 0 to the length of the text: in "AB" a 2 stands
// behind the B.
struct CommandCase {
  const char* name;
  LineText text;
  std::uint8_t cursor;
  std::uint8_t cmd;
  LineText text_after;
  std::uint8_t cursor_after;
  const char* image;  // the field's columns afterwards
  int buzzes;
};

class EditCommands : public EditCoreTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(EditCommands, ChangeTextCursorAndScreen) {
  const CommandCase& c = GetParam();
  LineText text = c.text;
  FieldEntry entry{.text = text, .width = kWidth, .at = kAt, .cursor = c.cursor};
  Show(entry);
  ApplyEditCommand(entry, c.cmd);
  EXPECT_EQ(text, c.text_after);
  EXPECT_EQ(entry.cursor, c.cursor_after);
  // Reads one column more than the field has; that column must still be blank, so a command that
  // draws too far is caught.
  EXPECT_EQ(console.Text(kAt, kWidth + 1), std::string(c.image) + " ");
  EXPECT_EQ(console.BuzzCount(), c.buzzes);
}

// Moving or deleting with nothing on that side buzzes and changes nothing, but Home, End and Erase
// stay silent even when there is nothing to do. Deleting must also redraw the freed column:
// "ABCDE" without its A is shown as "BCDE_". The command code for Enter is ignored without a buzz,
// as leaving is not decided at this level.
INSTANTIATE_TEST_SUITE_P(
    Table, EditCommands,
    ::testing::Values(
        CommandCase{"HomeFromTheEnd", "AB", 2, CmdHome, "AB", 0, "AB___", 0},
        CommandCase{"HomeAtTheStart", "AB", 0, CmdHome, "AB", 0, "AB___", 0},
        CommandCase{"EndFromTheStart", "AB", 0, CmdEnd, "AB", 2, "AB___", 0},
        CommandCase{"EndAtTheEnd", "AB", 2, CmdEnd, "AB", 2, "AB___", 0},
        CommandCase{"LeftInside", "AB", 2, CmdLeft, "AB", 1, "AB___", 0},
        CommandCase{"LeftAtTheStartBuzzes", "AB", 0, CmdLeft, "AB", 0, "AB___", 1},
        CommandCase{"RightInside", "AB", 0, CmdRight, "AB", 1, "AB___", 0},
        CommandCase{"RightAtTheEndBuzzes", "AB", 2, CmdRight, "AB", 2, "AB___", 1},
        CommandCase{"BackspaceInside", "ABC", 2, CmdBackspace, "AC", 1, "AC___", 0},
        CommandCase{"BackspaceAtTheEnd", "ABC", 3, CmdBackspace, "AB", 2, "AB___", 0},
        CommandCase{"BackspaceAtTheStartBuzzes", "ABC", 0, CmdBackspace, "ABC", 0, "ABC__", 1},
        CommandCase{"DeleteUnderTheCursor", "ABC", 1, CmdDelete, "AC", 1, "AC___", 0},
        CommandCase{"DeleteInAFullField", "ABCDE", 0, CmdDelete, "BCDE", 0, "BCDE_", 0},
        CommandCase{"DeleteAtTheEndBuzzes", "ABC", 3, CmdDelete, "ABC", 3, "ABC__", 1},
        CommandCase{"EraseFromInside", "ABC", 1, CmdErase, "", 0, "_____", 0},
        CommandCase{"EraseAnEmptyText", "", 0, CmdErase, "", 0, "_____", 0},
        CommandCase{"AnExitCodeDoesNothing", "AB", 1, CmdEnter, "AB", 1, "AB___", 0}),
    test::CaseName());

// capacity limits the characters kept and width the columns drawn. They are set apart so that a
// text can be full while the field still has a free column.
struct InsertCase {
  const char* name;
  LineText text;
  std::uint8_t cursor;
  std::size_t capacity;
  std::uint8_t width;
  LineText text_after;
  std::uint8_t cursor_after;
  const char* image;
};

class InsertAtCursorCases : public EditCoreTest,
                            public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InsertAtCursorCases, InsertsXAndRedrawsTheRest) {
  const InsertCase& c = GetParam();
  LineText text = c.text;
  FieldEntry entry{
      .text = text, .capacity = c.capacity, .width = c.width, .at = kAt, .cursor = c.cursor};
  Show(entry);
  InsertAtCursor(entry, 'X');
  EXPECT_EQ(text, c.text_after);
  EXPECT_EQ(entry.cursor, c.cursor_after);
  EXPECT_EQ(console.Text(kAt, c.width), c.image);
  // Losing a character to the capacity is silent; the full-text rows rely on this check.
  EXPECT_TRUE(console.Tones().empty());
}

// With capacity 5, X before "ABCDE" makes six characters and the last is cut, giving "XABCD" with
// the cursor at 1. At the end X itself is the sixth and is cut, and the cursor stays at 5 so that
// it does not pass the text.
INSTANTIATE_TEST_SUITE_P(
    Table, InsertAtCursorCases,
    ::testing::Values(
        InsertCase{"IntoAnEmptyText", "", 0, 80, 5, "X", 1, "X____"},
        InsertCase{"BetweenTwoCharacters", "AB", 1, 80, 5, "AXB", 2, "AXB__"},
        InsertCase{"AtTheStart", "AB", 0, 80, 5, "XAB", 1, "XAB__"},
        InsertCase{"PastCapacityLosesTheLastCharacter", "ABCDE", 0, 5, 6, "XABCD", 1, "XABCD_"},
        InsertCase{"AtTheEndOfAFullTextLosesTheTypedOne", "ABCDE", 5, 5, 6, "ABCDE", 5, "ABCDE_"}),
    test::CaseName());

}  // namespace
}  // namespace dataentry
