/*
 * Tests the note, a text field of several rows, at three depths: how a text is split into lines,
 * how the field answers keys on a test console, and how it behaves between other fields on a
 * declared screen. The first two run as tables of cases through one parameterised test each. In
 * the key test a hook records text, rows, cursor and buzz count at each wait for a key, and these
 * records are compared with the table only after editing has ended. The field is bound to a text
 * variable that it changes while keys arrive, so that variable has to outlive the editor.
 */
#include "dataentry/fields/note_field.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "case_table.h"
#include "dataentry/console/console.h"
#include "dataentry/console/key.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/fields/form_screen.h"
#include "support/console_fixture.h"
#include "support/keys.h"

namespace dataentry {
namespace {

using test::PrintTo;

// The lines WrapNote makes of a text, as texts.
std::vector<std::string> LineTexts(std::string_view text, std::uint8_t width) {
  std::vector<std::string> texts;
  for (const NoteLine& line : WrapNote(text, width)) {
    // A line is a pair of byte offsets into the text, the end exclusive. "Hello Monday" at width
    // 10 gives 0 to 6 and 6 to 12, so the pieces are "Hello " and "Monday", the space staying with
    // the first.
    texts.emplace_back(text.substr(line.begin, line.end - line.begin));
  }
  return texts;
}

// The width counts screen columns, not bytes or characters. The expected lines keep their trailing
// spaces, so joined together they give the text back.
struct WrapCase {
  const char* name;
  std::string text;
  std::uint8_t width;
  std::vector<std::string> lines;
};

class WrapNoteLines : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapNoteLines, FollowOneAnotherAndBreakAtSpaces) {
  const WrapCase& c = GetParam();
  const std::vector<NoteLine> lines = WrapNote(c.text, c.width);
  // An assertion that stops the test, because front() and back() below are undefined on an empty
  // vector. An empty text must still give one line, so that a cursor has a line to stand on.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().begin, 0u);
  EXPECT_EQ(lines.back().end, c.text.size());
  // With the first line starting at 0 and the last ending at the text's size, this makes the lines
  // cover the text without a gap or an overlap: no byte is lost or shown twice, not even a space
  // at a break.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].begin, lines[i - 1].end) << "line " << i;
  }
  EXPECT_EQ(LineTexts(c.text, c.width), c.lines);
}

// Spaces behind a word stay on its line even past the width: "Hello   " is eight columns in a
// field of five. A word goes to the next line whole unless it is longer than a line by itself, as
// "cdefgh" at width 5, which is cut to "cdefg" and "h". A combining mark takes no column and a
// wide character two, so four letters and a wide character need six columns and break at width 5.
// A character wider than the whole width still gets a line, since otherwise the split could not
// advance.
INSTANTIATE_TEST_SUITE_P(
    Table, WrapNoteLines,
    ::testing::Values(
        WrapCase{"EmptyTextIsOneEmptyLine", "", 8, {""}},
        WrapCase{"TextThatFits", "one two", 8, {"one two"}},
        WrapCase{"TextThatFillsTheWidth", "one two!", 8, {"one two!"}},
        WrapCase{"WordThatDoesNotFitMovesWhole", "Hello Monday", 10, {"Hello ", "Monday"}},
        WrapCase{"BreakAtTheLastSpaceThatFits", "ab cd efgh", 6, {"ab cd ", "efgh"}},
        WrapCase{"SpacesBehindAFullWordStayOnItsLine", "Hello   world", 5, {"Hello   ", "world"}},
        WrapCase{"SpacesThatFitStayOnTheLine", "ab  cd", 4, {"ab  ", "cd"}},
        WrapCase{"LongWordBrokenAtTheWidth", "abcdefgh", 3, {"abc", "def", "gh"}},
        WrapCase{"LongWordAfterAShortOne", "ab cdefgh ij", 5, {"ab ", "cdefg", "h ij"}},
        WrapCase{"LeadingSpacesAreKept", "  ab", 3, {"  ", "ab"}},
        WrapCase{"AccentedLettersCountOneColumn",
                 "Jos\u00e9 M\u00fcller",
                 6,
                 {"Jos\u00e9 ", "M\u00fcller"}},
        WrapCase{"CombiningMarkStaysWithItsLetter", "abcde\u0301f", 5, {"abcde\u0301", "f"}},
        WrapCase{"WideCharacterThatDoesNotFitGoesOn", "abcd\u738b", 5, {"abcd", "\u738b"}},
        WrapCase{
            "WideCharactersBrokenByColumns", "\u738b\u5c0f\u660e", 4, {"\u738b\u5c0f", "\u660e"}},
        WrapCase{"NoBreakAtANoBreakSpace", "ab\u00a0cd", 4, {"ab\u00a0c", "d"}},
        WrapCase{"CharacterWiderThanTheWidthTakesALine", "\u738ba", 1, {"\u738b", "a"}}),
    test::CaseName());

// Column and row differ and neither is 0, so a field that swapped them or wrote from the screen's
// corner would fail the comparisons.
constexpr Place kAt{10, 5};

// Defined ahead of the constants because they call it while they are initialised.
Key Named(NamedKey name) { return Key::Named(name); }
const Key kKeyUp = Named(NamedKey::kUp);
const Key kKeyDown = Named(NamedKey::kDown);
const Key kKeyLeft = Named(NamedKey::kLeft);
const Key kKeyRight = Named(NamedKey::kRight);
const Key kKeyHome = Named(NamedKey::kHome);
const Key kKeyEnd = Named(NamedKey::kEnd);
const Key kKeyDel = Named(NamedKey::kDelete);
// Backspace, Enter and erase are made from a command, while the cursor keys, Delete and Page Down
// are made from a named key.
const Key kKeyBack = Key::Of(Command::kBackspace);
const Key kKeyEnter = Key::Of(Command::kEnter);
const Key kKeyErase = Key::Of(Command::kErase);
const Key kKeyPgDn = Named(NamedKey::kPageDown);

// The cursor's place counted from the field's first column and row.
struct Spot {
  int col;
  int row;
  // EXPECT_EQ on two spots needs this comparison.
  bool operator==(const Spot&) const = default;
};
// GoogleTest finds this overload through the type's namespace and uses it to print a spot in a
// failure message instead of its raw bytes.
void PrintTo(const Spot& spot, std::ostream* os) {
  *os << "col " << spot.col << " row " << spot.row;
}

// Keys (a text typed, else one key) and what the field shows after them: the text, its
// rows, the cursor (none once the field is left) and the buzzes they cost.
struct Step {
  // When this is not empty the key below is ignored. One step may thus stand for many keys, of
  // which only the state after the last one is compared.
  std::string type = {};
  Key key = {};
  std::string text = {};
  // Exactly as many rows as the field has, each as wide as the field. The test itself adds the
  // blank column behind them and the blank row below.
  std::vector<std::string> rows = {};
  // Left out in the steps that leave the field, where the cursor is not compared.
  std::optional<Spot> cursor = {};
  // Counts the buzzes of this step alone, not the total since the field was entered.
  int buzzes = 0;
};

struct NoteCase {
  const char* name;
  std::string start;
  // Width and rows give the visible window only; a text may have more lines than rows and then
  // scrolls.
  std::uint8_t width;
  std::uint8_t rows;
  // Counted in characters, not bytes. At capacity 6, "abc de" is full and two more letters buzz,
  // yet a combining accent is taken because it merges with the "e": the text stays at six
  // characters although it grows to seven bytes in UTF-8.
  std::size_t capacity;
  std::vector<Step> steps;
  std::optional<FieldExit> exit = {};  // none: the field is still edited after the last key
};

// ConsoleTest is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class NoteFieldSteps : public ConsoleTest, public ::testing::WithParamInterface<NoteCase> {};

// All keys are queued first, then one call to edit reads them while the hook takes the records.
// The record with index k shows the state after k keys, so a step is checked by looking up how
// many keys had been read at its end.
TEST_P(NoteFieldSteps, ShowTheWrappedTextAndTheCursorAfterEachStep) {
  const NoteCase& c = GetParam();
  // The editor changes this variable directly, which is why the hook can read the text in the
  // middle of editing.
  LineText text = c.start;
  const FieldEditor note = NoteField(text, c.width, c.rows, c.capacity);
  // What the screen holds: the field's rows, each with the column behind it, and the row
  // below the field, where the note must write nothing.
  struct Seen {
    // A copy made at that moment; a reference would show the final text in all the records.
    std::string text;
    std::vector<std::string> rows;
    Spot cursor;
    int buzzes;
  };
  std::vector<Seen> seen;
  // Captures the locals by reference and reads the live console, so it may only run while this
  // test body is active.
  const auto look = [&] {
    Seen now{text, {}, {CursorCol() - kAt.col, CursorRow() - kAt.row}, console.BuzzCount()};
    // The bound is inclusive on purpose: a field of 3 rows and 8 columns is read as 4 rows of 9
    // columns, which brings the row below and the column behind it into the comparison.
    for (int row = 0; row <= c.rows; ++row) {
      now.rows.push_back(console.Text({kAt.col, kAt.row + row}, c.width + 1));
    }
    seen.push_back(now);
  };
  // Has to be set before edit is called. The first wait then records the field as it opens, before
  // a key is read.
  console.OnKeyWait(look);
  std::vector<std::size_t> read_by;  // the keys read once a step is done
  std::size_t queued = 0;
  for (const Step& step : c.steps) {
    if (step.type.empty()) {
      console.Press(step.key);
    } else {
      console.TypeText(step.type);
    }
    // Nothing is read until edit runs, so the keys left are all the keys queued so far. "one two "
    // followed by "t" gives 8 and then 9.
    queued = console.KeysLeft();
    read_by.push_back(queued);
  }
  if (c.exit) {
    EXPECT_EQ(note.edit(kAt), *c.exit);
    // After the key that leaves the field there is no further wait, so the hook does not run and
    // the last state has to be recorded here.
    look();
  } else {
    // A field that is still being edited asks for another key when the queue is empty. That wait
    // makes the last record, and the exception is the way out of edit.
    EXPECT_THROW(note.edit(kAt), KeysExhausted);
  }
  // The hook refers to locals of this body, while the console belongs to the fixture and lives
  // longer.
  console.OnKeyWait({});
  // One record for each key and one for the state before the first. It stops the test on a
  // mismatch because the counts in read_by are used as indexes below; 9 keys need 10 records.
  ASSERT_EQ(seen.size(), queued + 1);
  // Index of the record at the end of the previous step. It starts at 0, the field as it opened.
  std::size_t before = 0;
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    const Seen& after = seen[read_by[i]];
    SCOPED_TRACE("after step " + std::to_string(i + 1));
    EXPECT_EQ(after.text, step.text);
    std::vector<std::string> rows;
    // The column behind the field must stay blank. Text cells compare as characters, so a row with
    // a wide character has fewer characters than columns.
    for (const std::string& row : step.rows) rows.push_back(row + " ");
    // The row below the field, blank over the same number of columns.
    rows.emplace_back(c.width + 1, ' ');
    EXPECT_EQ(after.rows, rows);
    if (step.cursor) {
      EXPECT_EQ(after.cursor, *step.cursor);
    }
    // The console's count only grows, so the step's own buzzes are a difference. With 6 keys read
    // before and 8 after, records 6 and 8 are subtracted.
    EXPECT_EQ(after.buzzes - seen[before].buzzes, step.buzzes);
    before = read_by[i];
  }
}

// Underscores are positions without text, and they turn to blanks once the field is left. Behind a
// line that fills the width the cursor stands at the start of the next row: "one two " in 8
// columns puts it at column 0 of row 1. A run of Up and Down aims at the column it began in: from
// 7 it goes to 2 on "ab ", to 6 on "abcdef ", and back to 7 further down; Left ends the run, and
// the next one aims at 6. A scrolled note goes back to its first lines when it is left.
INSTANTIATE_TEST_SUITE_P(
    Table, NoteFieldSteps,
    ::testing::Values(
        NoteCase{"WrapsAtASpaceWhileTyping",
                 "",
                 8,
                 3,
                 100,
                 {{.type = "one two ",
                   .text = "one two ",
                   .rows = {"one two ", "________", "________"},
                   .cursor = Spot{0, 1}},
                  {.type = "t",
                   .text = "one two t",
                   .rows = {"one two ", "t_______", "________"},
                   .cursor = Spot{1, 1}}}},
        NoteCase{"AWordThatNoLongerFitsMovesWhole",
                 "",
                 10,
                 2,
                 100,
                 {{.type = "Hello Mon",
                   .text = "Hello Mon",
                   .rows = {"Hello Mon_", "__________"},
                   .cursor = Spot{9, 0}},
                  {.type = "d",
                   .text = "Hello Mond",
                   .rows = {"Hello Mond", "__________"},
                   .cursor = Spot{0, 1}},
                  {.type = "a",
                   .text = "Hello Monda",
                   .rows = {"Hello ____", "Monda_____"},
                   .cursor = Spot{5, 1}},
                  {.type = "y",
                   .text = "Hello Monday",
                   .rows = {"Hello ____", "Monday____"},
                   .cursor = Spot{6, 1}},
                  {.key = kKeyBack,
                   .text = "Hello Monda",
                   .rows = {"Hello ____", "Monda_____"},
                   .cursor = Spot{5, 1}},
                  {.key = kKeyBack,
                   .text = "Hello Mond",
                   .rows = {"Hello Mond", "__________"},
                   .cursor = Spot{0, 1}}}},
        NoteCase{"ALongWordIsBrokenAtTheWidth",
                 "",
                 5,
                 3,
                 100,
                 {{.type = "abcdefgh",
                   .text = "abcdefgh",
                   .rows = {"abcde", "fgh__", "_____"},
                   .cursor = Spot{3, 1}},
                  {.type = " ij",
                   .text = "abcdefgh ij",
                   .rows = {"abcde", "fgh _", "ij___"},
                   .cursor = Spot{2, 2}}}},
        NoteCase{"EditsInsideTheTextWrapWhatFollows",
                 "abc defg hi",
                 8,
                 2,
                 100,
                 {{.key = kKeyUp,
                   .text = "abc defg hi",
                   .rows = {"abc defg", "hi______"},
                   .cursor = Spot{2, 0}},
                  {.key = kKeyEnd,
                   .text = "abc defg hi",
                   .rows = {"abc defg", "hi______"},
                   .cursor = Spot{7, 0}},
                  {.key = kKeyDel,
                   .text = "abc def hi",
                   .rows = {"abc def ", "hi______"},
                   .cursor = Spot{7, 0}},
                  {.key = kKeyBack,
                   .text = "abc de hi",
                   .rows = {"abc de _", "hi______"},
                   .cursor = Spot{6, 0}},
                  {.key = kKeyBack,
                   .text = "abc d hi",
                   .rows = {"abc d hi", "________"},
                   .cursor = Spot{5, 0}},
                  {.type = "x",
                   .text = "abc dx hi",
                   .rows = {"abc dx _", "hi______"},
                   .cursor = Spot{6, 0}}}},
        NoteCase{"UpAndDownKeepTheColumnOfTheirRun",
                 "abcdef ab abcdefg",
                 8,
                 3,
                 100,
                 {{.key = kKeyUp,
                   .text = "abcdef ab abcdefg",
                   .rows = {"abcdef _", "ab _____", "abcdefg_"},
                   .cursor = Spot{2, 1}},
                  {.key = kKeyUp,
                   .text = "abcdef ab abcdefg",
                   .rows = {"abcdef _", "ab _____", "abcdefg_"},
                   .cursor = Spot{6, 0}},
                  {.key = kKeyDown,
                   .text = "abcdef ab abcdefg",
                   .rows = {"abcdef _", "ab _____", "abcdefg_"},
                   .cursor = Spot{2, 1}},
                  {.key = kKeyDown,
                   .text = "abcdef ab abcdefg",
                   .rows = {"abcdef _", "ab _____", "abcdefg_"},
                   .cursor = Spot{7, 2}},
                  {.key = kKeyLeft,
                   .text = "abcdef ab abcdefg",
                   .rows = {"abcdef _", "ab _____", "abcdefg_"},
                   .cursor = Spot{6, 2}},
                  {.key = kKeyUp,
                   .text = "abcdef ab abcdefg",
                   .rows = {"abcdef _", "ab _____", "abcdefg_"},
                   .cursor = Spot{2, 1}},
                  {.key = kKeyDown,
                   .text = "abcdef ab abcdefg",
                   .rows = {"abcdef _", "ab _____", "abcdefg_"},
                   .cursor = Spot{6, 2}},
                  {.key = kKeyDown,
                   .text = "abcdef ab abcdefg",
                   .rows = {"abcdef  ", "ab      ", "abcdefg "}}},
                 FieldExit::kNext},
        NoteCase{"UpOnTheFirstLineLeavesBackward",
                 "one two three",
                 8,
                 2,
                 100,
                 {{.key = kKeyUp,
                   .text = "one two three",
                   .rows = {"one two ", "three___"},
                   .cursor = Spot{5, 0}},
                  {.key = kKeyUp, .text = "one two three", .rows = {"one two ", "three   "}}},
                 FieldExit::kPrevious},
        NoteCase{"EnterLeavesForwardFromAnyLine",
                 "one two three",
                 8,
                 2,
                 100,
                 {{.key = kKeyUp,
                   .text = "one two three",
                   .rows = {"one two ", "three___"},
                   .cursor = Spot{5, 0}},
                  {.key = kKeyEnter, .text = "one two three", .rows = {"one two ", "three   "}}},
                 FieldExit::kNext},
        NoteCase{"PageDownLeavesAsInEveryField",
                 "",
                 4,
                 2,
                 100,
                 {{.type = "ab", .text = "ab", .rows = {"ab__", "____"}, .cursor = Spot{2, 0}},
                  {.key = kKeyPgDn, .text = "ab", .rows = {"ab  ", "    "}}},
                 FieldExit::kPageForward},
        NoteCase{
            "ACharacterPastTheCapacityBuzzes",
            "",
            5,
            2,
            6,
            {{.type = "abc de", .text = "abc de", .rows = {"abc _", "de___"}, .cursor = Spot{2, 1}},
             {.type = "fg",
              .text = "abc de",
              .rows = {"abc _", "de___"},
              .cursor = Spot{2, 1},
              .buzzes = 2},
             {.type = "\u0301",
              .text = "abc d\u00e9",
              .rows = {"abc _", "d\u00e9___"},
              .cursor = Spot{2, 1}}}},
        NoteCase{"ScrollsALineAtATimeToKeepTheCursorInView",
                 "",
                 4,
                 2,
                 40,
                 {{.type = "aaaa bbbb ",
                   .text = "aaaa bbbb ",
                   .rows = {"bbbb", "____"},
                   .cursor = Spot{0, 1}},
                  {.type = "cccc",
                   .text = "aaaa bbbb cccc",
                   .rows = {"cccc", "____"},
                   .cursor = Spot{0, 1}},
                  {.key = kKeyUp,
                   .text = "aaaa bbbb cccc",
                   .rows = {"cccc", "____"},
                   .cursor = Spot{0, 0}},
                  {.key = kKeyUp,
                   .text = "aaaa bbbb cccc",
                   .rows = {"bbbb", "cccc"},
                   .cursor = Spot{0, 0}},
                  {.key = kKeyUp,
                   .text = "aaaa bbbb cccc",
                   .rows = {"aaaa", "bbbb"},
                   .cursor = Spot{0, 0}},
                  {.key = kKeyDown,
                   .text = "aaaa bbbb cccc",
                   .rows = {"aaaa", "bbbb"},
                   .cursor = Spot{0, 1}},
                  {.key = kKeyDown,
                   .text = "aaaa bbbb cccc",
                   .rows = {"bbbb", "cccc"},
                   .cursor = Spot{0, 1}},
                  {.key = kKeyDown,
                   .text = "aaaa bbbb cccc",
                   .rows = {"cccc", "____"},
                   .cursor = Spot{0, 1}},
                  {.key = kKeyDown, .text = "aaaa bbbb cccc", .rows = {"aaaa", "bbbb"}}},
                 FieldExit::kNext},
        NoteCase{"AccentedLettersWrapByColumnsAndCompose",
                 "",
                 6,
                 2,
                 100,
                 {{.type = "Jos\u00e9 M\u00fc",
                   .text = "Jos\u00e9 M\u00fc",
                   .rows = {"Jos\u00e9 _", "M\u00fc____"},
                   .cursor = Spot{2, 1}},
                  {.type = "e\u0301",
                   .text = "Jos\u00e9 M\u00fc\u00e9",
                   .rows = {"Jos\u00e9 _", "M\u00fc\u00e9___"},
                   .cursor = Spot{3, 1}}}},
        NoteCase{"AWideCharacterThatDoesNotFitStartsTheNextLine",
                 "",
                 5,
                 2,
                 100,
                 {{.type = "abcd\u738b",
                   .text = "abcd\u738b",
                   .rows = {"abcd_", "\u738b___"},
                   .cursor = Spot{2, 1}},
                  {.key = kKeyLeft,
                   .text = "abcd\u738b",
                   .rows = {"abcd_", "\u738b___"},
                   .cursor = Spot{0, 1}},
                  {.key = kKeyLeft,
                   .text = "abcd\u738b",
                   .rows = {"abcd_", "\u738b___"},
                   .cursor = Spot{3, 0}},
                  {.key = kKeyRight,
                   .text = "abcd\u738b",
                   .rows = {"abcd_", "\u738b___"},
                   .cursor = Spot{0, 1}},
                  {.type = "e",
                   .text = "abcde\u738b",
                   .rows = {"abcde", "\u738b___"},
                   .cursor = Spot{0, 1}}}},
        NoteCase{"AWideCharacterWiderThanTheFieldBuzzes",
                 "",
                 1,
                 2,
                 100,
                 {{.type = "a\u738b",
                   .text = "a",
                   .rows = {"a", "_"},
                   .cursor = Spot{0, 1},
                   .buzzes = 1}}},
        NoteCase{
            "LeftRightHomeAndEndWithinAndAcrossLines",
            "Hello world",
            6,
            2,
            100,
            {{.key = kKeyHome,
              .text = "Hello world",
              .rows = {"Hello ", "world_"},
              .cursor = Spot{0, 1}},
             {.key = kKeyLeft,
              .text = "Hello world",
              .rows = {"Hello ", "world_"},
              .cursor = Spot{5, 0}},
             {.key = kKeyLeft,
              .text = "Hello world",
              .rows = {"Hello ", "world_"},
              .cursor = Spot{4, 0}},
             {.key = kKeyRight,
              .text = "Hello world",
              .rows = {"Hello ", "world_"},
              .cursor = Spot{5, 0}},
             {.key = kKeyRight,
              .text = "Hello world",
              .rows = {"Hello ", "world_"},
              .cursor = Spot{0, 1}},
             {.key = kKeyEnd,
              .text = "Hello world",
              .rows = {"Hello ", "world_"},
              .cursor = Spot{5, 1}},
             {.key = kKeyUp,
              .text = "Hello world",
              .rows = {"Hello ", "world_"},
              .cursor = Spot{5, 0}},
             {.key = kKeyHome,
              .text = "Hello world",
              .rows = {"Hello ", "world_"},
              .cursor = Spot{0, 0}},
             {.key = kKeyLeft,
              .text = "Hello world",
              .rows = {"Hello ", "world_"},
              .cursor = Spot{0, 0},
              .buzzes = 1},
             {.key = kKeyErase, .text = "", .rows = {"______", "______"}, .cursor = Spot{0, 0}},
             {.key = kKeyRight,
              .text = "",
              .rows = {"______", "______"},
              .cursor = Spot{0, 0},
              .buzzes = 1}}},
        NoteCase{"BehindALineThatFillsTheWidthTheCursorStartsTheNextRow",
                 "Hello world",
                 5,
                 3,
                 100,
                 {{.key = kKeyUp,
                   .text = "Hello world",
                   .rows = {"Hello", "world", "_____"},
                   .cursor = Spot{0, 1}},
                  {.key = kKeyUp,
                   .text = "Hello world",
                   .rows = {"Hello", "world", "_____"},
                   .cursor = Spot{0, 0}},
                  {.key = kKeyEnd,
                   .text = "Hello world",
                   .rows = {"Hello", "world", "_____"},
                   .cursor = Spot{4, 0}},
                  {.key = kKeyRight,
                   .text = "Hello world",
                   .rows = {"Hello", "world", "_____"},
                   .cursor = Spot{0, 1}},
                  {.key = kKeyDown,
                   .text = "Hello world",
                   .rows = {"Hello", "world", "_____"},
                   .cursor = Spot{0, 2}},
                  {.type = "!",
                   .text = "Hello world!",
                   .rows = {"Hello", "world", "!____"},
                   .cursor = Spot{1, 2}}}}),
    test::CaseName());

// The text wraps to "one two ", "three " and "four", one line more than the field has rows.
// Showing uses blanks where editing has underscores.
TEST_F(ConsoleTest, NoteShownBeforeItIsEditedTakesItsFirstRowsWithBlanks) {
  LineText text = "one two three four";
  // Old content under the second row. "three" covers five of the eight marks, so the other three
  // vanish only if the field blanks the rest of its row.
  WriteAt("########", kAt.col, kAt.row + 1);
  NoteField(text, 8, 2, 100).show(kAt);
  EXPECT_EQ(console.Text(kAt, 9), "one two  ");
  EXPECT_EQ(console.Text({kAt.col, kAt.row + 1}, 9), "three    ");
  // The third line, "four", must not spill into the row below the field.
  EXPECT_EQ(console.Text({kAt.col, kAt.row + 2}, 9), std::string(9, ' '));
}

// Needs no console, since asking for emptiness and clearing work on the bound text alone.
TEST(NoteFieldTest, IsEmptyWithNothingButSpaces) {
  LineText text;
  const FieldEditor note = NoteField(text, 8, 2, 100);
  EXPECT_TRUE(note.is_empty());
  // The same editor is asked again after the variable changed from outside: it has to look at the
  // text at each call, not remember an answer.
  text = "   ";
  EXPECT_TRUE(note.is_empty());
  text = "  a ";
  EXPECT_FALSE(note.is_empty());
  // Clearing goes through the editor to the bound variable and leaves no spaces behind.
  note.clear();
  EXPECT_EQ(text, "");
}

// On a declared screen the note is left from its first and last lines to the fields
// around it, and its check runs as it is left forward.
TEST_F(ConsoleTest, NoteOnAScreenHandsUpAndDownOnToTheFieldsAroundIt) {
  LineText name;
  LineText note;
  LineText city;
  int checked = 0;
  // An empty refusal accepts the value. The counter is captured by reference so that the calls can
  // be counted after the screen has ended.
  const Check<LineText> check = [&checked](const LineText&) -> Refusal {
    ++checked;
    return {};
  };
  // The note takes rows 4 and 5, so the next field starts at row 6.
  const FormScreen screen{.fields = {
                              {.at = {10, 3}, .editor = TextField(name, 10)},
                              {.at = {10, 4}, .editor = NoteField(note, 6, 2, 40, check)},
                              {.at = {10, 6}, .editor = TextField(city, 10)},
                          }};
  using test::kDown;
  using test::kUp;
  // "aa bb cc" wraps at six columns to "aa bb " and "cc". The first Up goes to the upper line, the
  // second leaves for the name, where "x" is added at the end. Down enters the note again with the
  // cursor at its end, so "!" follows "cc" and the next Down, on the last line, leaves forward to
  // the city.
  console.Type("N" + kDown + "aa bb cc" + kUp + kUp + "x" + kDown + "!" + kDown + "C" +
               test::kEnter);
  EXPECT_EQ(RunFormScreen(screen), ScreenExit::kForward);
  EXPECT_EQ(name, "Nx");
  EXPECT_EQ(note, "aa bb cc!");
  EXPECT_EQ(city, "C");
  // The note is left twice, by Up and by Down, and only the way forward runs the check.
  EXPECT_EQ(checked, 1);
  EXPECT_EQ(console.Text({10, 4}, 6), "aa bb ");
  EXPECT_EQ(console.Text({10, 5}, 6), "cc!   ");
}

}  // namespace
}  // namespace dataentry
