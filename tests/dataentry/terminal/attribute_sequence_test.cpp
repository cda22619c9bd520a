/*
 * Checks the bytes AttributeSequence sends to change a terminal from one style to another, for
 * each terminal in kAllTerms. SetUp loads the capabilities and derives from them what the terminal
 * can show; StyleOf then fits colour numbers to those abilities. One test feeds the bytes to an
 * emulated terminal and looks at the cell drawn, and the others compare the bytes themselves, so
 * the result has to be both right and short.
 */
#include "dataentry/terminal/attribute_sequence.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "dataentry/terminal/terminal_caps.h"
#include "emulated_terminal.h"
#include "support/terms.h"
#include "terminal_rig.h"

namespace dataentry {
namespace {

using term_test::EmulatedTerminal;
using term_test::LoadCaps;

class AttributeSequenceTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    caps = LoadCaps(GetParam());
    // Needs the capabilities loaded on the line before.
    abilities = AbilitiesOf(*caps);
  }
  std::unique_ptr<TerminalCaps> caps;
  StyleAbilities abilities;
};

void ExpectPen(const term_test::ShownCell& cell, const TermStyle& style) {
  EXPECT_EQ(cell.fg, style.fg);
  EXPECT_EQ(cell.bg, style.bg);
  EXPECT_EQ(cell.bold, style.bold);
  EXPECT_EQ(cell.blink, style.blink);
  EXPECT_EQ(cell.reverse, style.reverse);
}

TEST_P(AttributeSequenceTest, TakesTheTerminalFromAnyStyleToAnyOther) {
  // A fixed seed draws the same numbers on each run, and SCOPED_TRACE names the step that failed.
  std::mt19937 random(7);
  EmulatedTerminal screen(80, 25, caps->erases_in_color());
  const auto any_style = [&] {
    if (random() % 8 == 0) return TermStyle{};  // the terminal's defaults
    // Foregrounds from 16 up are the lower sixteen with blink added, as 16 + 7 is used further
    // down.
    return StyleOf(static_cast<std::uint8_t>(random() % 32),
                   static_cast<std::uint8_t>(random() % 8), abilities);
  };
  for (int i = 0; i < 400; ++i) {
    const TermStyle from = any_style();
    const TermStyle to = any_style();
    // Every fifth step passes no known style, so the sequence may not rely on anything about the
    // terminal's state.
    const bool known = i % 5 != 0;
    // From a known style, or from whatever the last step left when it is not known.
    if (known) screen.Feed(AttributeSequence(*caps, std::nullopt, from));
    // The x takes the first cell, so the y written after the change lands at column 1 of row 0,
    // the cell checked below.
    screen.Feed(caps->Format(ParamCap::kMoveTo, 0, 0) + "x");
    screen.Feed(AttributeSequence(*caps, known ? std::optional(from) : std::nullopt, to) + "y");
    SCOPED_TRACE(i);
    ExpectPen(screen.At(1, 0), to);
  }
}

TEST_P(AttributeSequenceTest, SendsNothingForTheSameStyle) {
  const TermStyle style = StyleOf(14, 1, abilities);
  EXPECT_EQ(AttributeSequence(*caps, style, style), "");
}

TEST_P(AttributeSequenceTest, SendsOnlyWhatChangesWhenNothingGoesOff) {
  if (abilities.depth == ColorDepth::kMonochrome) {
    const TermStyle plain = StyleOf(7, 0, abilities);
    EXPECT_EQ(AttributeSequence(*caps, plain, StyleOf(15, 0, abilities)), caps->Get(Cap::kBold));
    EXPECT_EQ(AttributeSequence(*caps, plain, StyleOf(7, 1, abilities)), caps->Get(Cap::kReverse));
    return;
  }
  const TermStyle grey_on_blue = StyleOf(7, 1, abilities);
  EXPECT_EQ(AttributeSequence(*caps, grey_on_blue, StyleOf(2, 1, abilities)),
            caps->Format(ParamCap::kForeground, 2));
  // Background 4 is sent as 1 because the PC palette has red at 4 and terminals have it at 1;
  // green is 2 in both.
  EXPECT_EQ(AttributeSequence(*caps, grey_on_blue, StyleOf(7, 4, abilities)),
            caps->Format(ParamCap::kBackground, 1));
  EXPECT_EQ(AttributeSequence(*caps, grey_on_blue, StyleOf(16 + 7, 1, abilities)),
            caps->Get(Cap::kBlink));
}

TEST_P(AttributeSequenceTest, ResetsWhenAnAttributeGoesOff) {
  const TermStyle blinking = StyleOf(16 + 15, 1, abilities);
  const TermStyle steady = StyleOf(15, 1, abilities);
  const std::string bytes = AttributeSequence(*caps, blinking, steady);
  const std::string reset = caps->Get(Cap::kAttributesOff);
  const std::string by_sgr = caps->FormatAttributes(steady.reverse, false, steady.bold);
  // The attributes may go off by a full reset or by one sequence that sets them all. The second
  // may be empty, and every string starts with an empty one, hence the test for that first.
  EXPECT_TRUE(bytes.starts_with(reset) || (!by_sgr.empty() && bytes.starts_with(by_sgr))) << bytes;
  // And no longer than a reset followed by everything.
  const std::string everything = AttributeSequence(*caps, std::nullopt, steady);
  EXPECT_LE(bytes.size(), everything.size());
}

INSTANTIATE_TEST_SUITE_P(Terms, AttributeSequenceTest, ::testing::ValuesIn(test::kAllTerms),
                         test::TermTestName);

}  // namespace
}  // namespace dataentry
