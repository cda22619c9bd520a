#include "dataentry/terminal/cell_style.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_table.h"
#include "terminal_rig.h"

namespace dataentry {
namespace {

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

TEST_P(CellStyleTest, MapsThePcColoursOntoTheTerminal) {
  const StyleCase& c = GetParam();
  StyleAbilities abilities = kAll;
  abilities.depth = c.depth;
  EXPECT_EQ(StyleOf(c.fore, c.back, abilities), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CellStyleTest, ::testing::ValuesIn(kStyleCases), test::CaseName());

TEST(CellStyle, LeavesOutWhatTheTerminalCannotShow) {
  const StyleAbilities none{ColorDepth::kMonochrome, false, false, false};
  EXPECT_EQ(StyleOf(16 + 15, 7, none), TermStyle{});
  const StyleAbilities no_bold{ColorDepth::kEight, false, true, true};
  EXPECT_EQ(StyleOf(14, 1, no_bold), (TermStyle{3, 4, false, false, false}));
}

TEST(CellStyle, ShowsCharactersOutsidePrintableAsciiAsQuestionMarks) {
  for (const char32_t ch : {U'\x01', U'\x1b', U'\x7f', U'\x80', U'\xe9'}) {
    EXPECT_EQ(CellOf(Cell{ch, 7, 0}, kAll).ch, '?') << static_cast<int>(ch);
  }
  EXPECT_EQ(CellOf(Cell{'~', 7, 0}, kAll).ch, '~');
  EXPECT_EQ(CellOf(Cell{' ', 7, 0}, kAll).ch, ' ');
}

struct LookCase {
  const char* name;
  TermCell a;
  TermCell b;
  bool same;
};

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
};

class SameLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(SameLookTest, ComparesWhatTheViewerSees) {
  const LookCase& c = GetParam();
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
    const StyleAbilities abilities = AbilitiesOf(*term_test::LoadCaps(c.term));
    EXPECT_EQ(abilities.depth, c.depth) << c.term;
    EXPECT_TRUE(abilities.bold && abilities.blink && abilities.reverse) << c.term;
  }
}

}  // namespace
}  // namespace dataentry
