/*
 * Checks how a PC text attribute and the cells of a model turn into what a terminal is sent.
 * Tables of cases drive StyleOf for the colours, CellOf and AppendText for the bytes and widths of
 * the columns, and SameLook for whether two cells can be told apart on the screen. The text cases
 * go through SentColumns, which writes into a new ScreenModel and reads the columns back one at a
 * time. The last test derives the abilities from loaded terminal descriptions.
 */
#include "dataentry/terminal/cell_style.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_table.h"
#include "terminal_rig.h"

namespace dataentry {
namespace {

// The colour of the text is in the low four bits of fore and blinking in the bit worth 16, so 16 +
// 15 is blinking white. Of back the low three bits count: 9 is read as 1, which is blue and comes
// out as 4.
struct StyleCase {
  const char* name;
  ColorDepth depth;
  std::uint8_t fore;
  std::uint8_t back;
  TermStyle expected;
};

constexpr StyleAbilities kAll{ColorDepth::kSixteen, true, true, true};

// fg, bg, bold, blink, reverse
const StyleCase kStyleCases[] = {
    {"GreyOnBlack16", ColorDepth::kSixteen, 7, 0, {7, 0, false, false, false}},
    {"BlueIsFour", ColorDepth::kSixteen, 7, 1, {7, 4, false, false, false}},
    {"RedIsOne", ColorDepth::kSixteen, 4, 0, {1, 0, false, false, false}},
    {"BrownIsYellowThree", ColorDepth::kSixteen, 6, 0, {3, 0, false, false, false}},
    {"CyanIsSix", ColorDepth::kSixteen, 3, 5, {6, 5, false, false, false}},
    {"YellowIsBrightThree16", ColorDepth::kSixteen, 14, 1, {11, 4, false, false, false}},
    {"DarkGreyIsBrightBlack16", ColorDepth::kSixteen, 8, 0, {8, 0, false, false, false}},
    {"WhiteIsBrightSeven16", ColorDepth::kSixteen, 15, 7, {15, 7, false, false, false}},
    {"YellowIsBoldBrown8", ColorDepth::kEight, 14, 1, {3, 4, true, false, false}},
    {"DarkGreyIsBoldBlack8", ColorDepth::kEight, 8, 0, {0, 0, true, false, false}},
    {"BlinkingGrey16", ColorDepth::kSixteen, 16 + 7, 0, {7, 0, false, true, false}},
    {"BlinkingWhite8", ColorDepth::kEight, 16 + 15, 2, {7, 2, true, true, false}},
    {"BackgroundHighBitsIgnored", ColorDepth::kSixteen, 7, 9, {7, 4, false, false, false}},
    {"MonoNormal", ColorDepth::kMonochrome, 7, 0, {-1, -1, false, false, false}},
    {"MonoReverse", ColorDepth::kMonochrome, 0, 7, {-1, -1, false, false, true}},
    {"MonoAnyBackgroundIsReverse", ColorDepth::kMonochrome, 7, 1, {-1, -1, false, false, true}},
    {"MonoBrightIsBold", ColorDepth::kMonochrome, 15, 0, {-1, -1, true, false, false}},
    {"MonoBlinkingBrightReverse", ColorDepth::kMonochrome, 16 + 9, 3, {-1, -1, true, true, true}},
};

class CellStyleTest : public ::testing::TestWithParam<StyleCase> {};

// Bright colours take two paths: 14 is 6 with the bright bit, and 6 maps to 3, so sixteen colours
// give 3 + 8 = 11 while eight colours give 3 with bold.
TEST_P(CellStyleTest, MapsThePcColoursOntoTheTerminal) {
  const StyleCase& c = GetParam();
  StyleAbilities abilities = kAll;
  abilities.depth = c.depth;
  EXPECT_EQ(StyleOf(c.fore, c.back, abilities), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CellStyleTest, ::testing::ValuesIn(kStyleCases), test::CaseName());

// With the abilities to show them, 16 + 15 on 7 would ask for bold, blink and reverse in
// monochrome; without them the style must equal a default one. Eight colours without bold lose
// only the brightness: 14 on 1 stays 3 on 4.
TEST(CellStyle, LeavesOutWhatTheTerminalCannotShow) {
  const StyleAbilities none{ColorDepth::kMonochrome, false, false, false};
  EXPECT_EQ(StyleOf(16 + 15, 7, none), TermStyle{});
  const StyleAbilities no_bold{ColorDepth::kEight, false, true, true};
  EXPECT_EQ(StyleOf(14, 1, no_bold), (TermStyle{3, 4, false, false, false}));
}

// What a column of the model sends: its text, and the columns the write takes.
struct Column {
  std::string text;
  int width;
  bool operator==(const Column&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it in failure messages.
// PrintToString escapes control bytes, which would otherwise act on the terminal that shows the
// log.
void PrintTo(const Column& column, std::ostream* out) {
  *out << testing::PrintToString(column.text) << " x" << column.width;
}

// The first columns of row 1 after `text` was written from column 1, as sent.
std::vector<Column> SentColumns(const std::string& text, std::size_t count, bool utf8) {
  ScreenModel model;
  model.WriteText(text);
  StyleAbilities abilities = kAll;
  abilities.utf8 = utf8;
  std::vector<Column> columns;
  for (int col = 1; col <= static_cast<int>(count); ++col) {
    const TermCell cell = CellOf(model, {col, 1}, abilities);
    std::string sent;
    AppendText(cell, model, sent);
    // The byte count in the cell must match what AppendText really adds: 3 for the wide U+738B in
    // UTF-8, 0 for its right half. ASSERT macros need a function that returns void, so this is an
    // EXPECT and the remaining columns are still collected.
    EXPECT_EQ(sent.size(), cell.bytes)
        << "column " << col << " of " << testing::PrintToString(text);
    columns.push_back({sent, cell.width});
  }
  return columns;
}

struct SentCase {
  const char* name;
  const char* text;
  // The size of this list is also the number of columns read back. Where a text ends in x, the x
  // must land right after the columns its predecessor takes, so a wrong width shows as a shifted
  // x.
  std::vector<Column> columns;
};

// Without UTF-8 a character outside printable ASCII is a '?' in each of its columns.
const SentCase kPlainCases[] = {
    {"Controls", "\x01\x1b\x7f", {{"?", 1}, {"?", 1}, {"?", 1}, {" ", 1}}},
    {"PrintableAscii", "~a ", {{"~", 1}, {"a", 1}, {" ", 1}}},
    {"Accented", "\xc3\xa9x", {{"?", 1}, {"x", 1}}},
    {"C1Control", "\xc2\x85x", {{"?", 1}, {"x", 1}}},
    {"BrokenUtf8", "\xe9x", {{"?", 1}, {"x", 1}}},
    {"WideIsTwo", "\xe7\x8e\x8bx", {{"?", 1}, {"?", 1}, {"x", 1}}},
    {"ClusterOnAsciiIsOne", "q\xcc\x81x", {{"?", 1}, {"x", 1}}},
    {"EmojiIsTwo", "\xf0\x9f\x98\x80x", {{"?", 1}, {"?", 1}, {"x", 1}}},
};

// With UTF-8 a printable character is sent as it is, with what joins it; a lone mark on a
// no-break space; the others as '?'.
const SentCase kUtf8Cases[] = {
    {"Controls", "\x01\x1b\x7f", {{"?", 1}, {"?", 1}, {"?", 1}, {" ", 1}}},
    {"PrintableAscii", "~a ", {{"~", 1}, {"a", 1}, {" ", 1}}},
    {"Accented", "\xc3\xa9x", {{"\xc3\xa9", 1}, {"x", 1}}},
    {"C1Control", "\xc2\x85x", {{"?", 1}, {"x", 1}}},
    {"BrokenUtf8IsAReplacement", "\xe9x", {{"\xef\xbf\xbd", 1}, {"x", 1}}},
    {"Wide", "\xe7\x8e\x8bx", {{"\xe7\x8e\x8b", 2}, {"", 0}, {"x", 1}}},
    {"Cluster", "q\xcc\x81x", {{"q\xcc\x81", 1}, {"x", 1}}},
    {"WideCluster", "\xe7\x8e\x8b\xcc\x81x", {{"\xe7\x8e\x8b\xcc\x81", 2}, {"", 0}, {"x", 1}}},
    {"Emoji", "\xf0\x9f\x98\x80x", {{"\xf0\x9f\x98\x80", 2}, {"", 0}, {"x", 1}}},
    {"LoneMarkOnNoBreakSpace", "\xcc\x81x", {{"\xc2\xa0\xcc\x81", 1}, {"x", 1}}},
    {"LoneMarksOnNoBreakSpace", "\xcc\x81\xcc\x82x", {{"\xc2\xa0\xcc\x81\xcc\x82", 1}, {"x", 1}}},
    {"LoneJoinerOnNoBreakSpace", "\xe2\x80\x8dx", {{"\xc2\xa0\xe2\x80\x8d", 1}, {"x", 1}}},
    {"NoBreakSpace", "\xc2\xa0x", {{"\xc2\xa0", 1}, {"x", 1}}},
    {"PrivateUse", "\xee\x80\x80x", {{"?", 1}, {"x", 1}}},
    {"Unassigned", "\xcd\xb8x", {{"?", 1}, {"x", 1}}},
    {"FormatCharacter", "\xc2\xadx", {{"?", 1}, {"x", 1}}},
};

// There are two fixture classes because an instantiation runs all the tests of its suite: with one
// class, each table would also go through the other test and fail there.
class PlainSentTest : public ::testing::TestWithParam<SentCase> {};
class Utf8SentTest : public ::testing::TestWithParam<SentCase> {};

TEST_P(PlainSentTest, ShowsCharactersOutsidePrintableAsciiAsQuestionMarks) {
  const SentCase& c = GetParam();
  EXPECT_EQ(SentColumns(c.text, c.columns.size(), false), c.columns);
}

TEST_P(Utf8SentTest, SendsPrintableCharactersAsUtf8) {
  const SentCase& c = GetParam();
  EXPECT_EQ(SentColumns(c.text, c.columns.size(), true), c.columns);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainSentTest, ::testing::ValuesIn(kPlainCases), test::CaseName());
INSTANTIATE_TEST_SUITE_P(Cases, Utf8SentTest, ::testing::ValuesIn(kUtf8Cases), test::CaseName());

struct LookCase {
  const char* name;
  // The values of a TermCell are the character, its style, the width, the byte count and whether
  // it is a cluster. So {' ', {7, 4}, 0, 0} is the right half of a wide character and not a blank.
  TermCell a;
  TermCell b;
  bool same;
};

// A blank shows only its background unless it is reversed. Then its text colour fills the cell, so
// 7 on 4 and 7 on 1 look alike, and 7 on 4 and 2 on 4 do not. A cluster may hold ' ' as its
// character and is still no blank, so its text colour counts.
const LookCase kLookCases[] = {
    {"BlankTextColourIsInvisible", {' ', {7, 4}}, {' ', {14, 4, true, true}}, true},
    {"BlankBackgroundShows", {' ', {7, 4}}, {' ', {7, 1}}, false},
    {"ReversedBlankShowsItsTextColour",
     {' ', {7, 4, false, false, true}},
     {' ', {7, 1, false, true, true}},
     true},
    {"ReversedBlankDiffersByTextColour",
     {' ', {7, 4, false, false, true}},
     {' ', {2, 4, false, false, true}},
     false},
    {"ReverseAgainstPlainBlank", {' ', {7, 4, false, false, true}}, {' ', {7, 4}}, false},
    {"CharacterShowsEverything", {'a', {7, 4}}, {'a', {7, 4, true}}, false},
    {"OtherCharacter", {'a', {7, 4}}, {'b', {7, 4}}, false},
    {"SameCharacter", {'a', {7, 4}}, {'a', {7, 4}}, true},
    {"RightHalvesShowTheirLeftHalf", {' ', {7, 4}, 0, 0}, {' ', {2, 1, true}, 0, 0}, true},
    {"RightHalfIsNoBlank", {' ', {7, 4}, 0, 0}, {' ', {7, 4}}, false},
    {"WideAgainstNarrow", {U'\u738b', {7, 4}, 2, 3}, {U'\u738b', {7, 4}, 1, 3}, false},
    {"ClusterIsNoCodePoint", {' ', {7, 4}, 1, 3, true}, {' ', {7, 4}}, false},
    {"ClusterShowsItsTextColour", {' ', {7, 4}, 1, 3, true}, {' ', {2, 4}, 1, 3, true}, false},
    {"UnknownAgainstBlank", kUnknownCell, {' ', {}}, false},
    {"UnknownAgainstQuestionMark", kUnknownCell, {'?', {}}, false},
};

class SameLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(SameLookTest, ComparesWhatTheViewerSees) {
  const LookCase& c = GetParam();
  // Both orders are checked because the answer must not depend on which cell comes first.
  EXPECT_EQ(SameLook(c.a, c.b), c.same);
  EXPECT_EQ(SameLook(c.b, c.a), c.same);
}

INSTANTIATE_TEST_SUITE_P(Cases, SameLookTest, ::testing::ValuesIn(kLookCases), test::CaseName());

struct AbilitiesCase {
  const char* term;
  ColorDepth depth;
};

const AbilitiesCase kAbilityCases[] = {
    {"xterm-256color", ColorDepth::kSixteen}, {"tmux-256color", ColorDepth::kSixteen},
    {"screen", ColorDepth::kEight},           {"linux", ColorDepth::kEight},
    {"vt100", ColorDepth::kMonochrome},
};

TEST(CellStyle, DecidesTheColourDepthFromTheTerminalsDescription) {
  for (const AbilitiesCase& c : kAbilityCases) {
    // The loaded description lives only until the end of this statement, so the abilities must
    // hold values of their own and not refer to it.
    const StyleAbilities abilities = AbilitiesOf(*term_test::LoadCaps(c.term));
    EXPECT_EQ(abilities.depth, c.depth) << c.term;
    EXPECT_TRUE(abilities.bold && abilities.blink && abilities.reverse) << c.term;
  }
}

}  // namespace
}  // namespace dataentry
