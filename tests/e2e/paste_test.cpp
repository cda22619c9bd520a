// A paste into a field: the accepted characters typed in order, the refused ones costing
// one tone for the whole burst, and the Esc typed right after it taking effect at once. The
// same for a paste of entries that a field's check refuses with the error tone.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "demo_steps.h"
#include "key_sequences.h"
#include "support/case_table.h"
#include "terminal.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPasteLength = 10'000;
constexpr int kNameWidth = 15;

struct PasteCase {
  const char* name;
  std::string typed_first;  // typed, and drawn, before the paste
  std::string paste;
  std::string field;  // the name field afterwards
};

void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }

// Fifteen letters with 665 refused characters (a non-ASCII one, two bytes) after each.
std::string Mixed() {
  std::string paste;
  for (char letter : std::string("Brackenfieldxyz")) {
    paste += letter;
    for (int i = 0; i < kPasteLength / kNameWidth - 1; ++i) paste += "\xc3\xa9";
  }
  return paste;
}

const PasteCase kCases[] = {
    {"IntoAFullField", "Brackenfieldxyz", std::string(kPasteLength, 'q'), "Brackenfieldxyz"},
    {"OfRefusedAndAcceptedCharacters", "", Mixed(), "Brackenfieldxyz"},
};

class PasteTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteTest, TypesWhatTheFieldTakesAndLeavesAtOnceWithTheEscAfterIt) {
  const PasteCase& c = GetParam();
  e2e::Terminal t;
  ASSERT_TRUE(t.Start({}) && e2e::ToMenu(t)) << t.ScreenDump();
  ASSERT_TRUE(t.Type("2") && t.Press("Enter") && t.WaitForRow(1, "SCREEN 1 -- STRINGS") &&
              t.WaitForIdle());
  if (!c.typed_first.empty()) {
    ASSERT_TRUE(t.Type(c.typed_first) && t.WaitForIdle());
  }
  const int bells = t.Screen().Bells();
  // Returns once the program has read the paste and the Esc: the paste's end.
  ASSERT_TRUE(t.Type(c.paste + "\x1b"));
  const Clock::time_point pasted = Clock::now();
  ASSERT_TRUE(t.WaitForText("Do it again?", 1000ms)) << "Esc not taken within 1 s of the paste\n"
                                                     << t.ScreenDump();
  EXPECT_LT(Clock::now() - pasted, 1000ms);
  ASSERT_TRUE(t.WaitForIdle());
  // Back on the screen, the field shows what was typed.
  ASSERT_TRUE(t.Type("y") && t.WaitForRow(1, "SCREEN 1 -- STRINGS") && t.WaitForIdle());
  EXPECT_EQ(t.Row(8).substr(20, kNameWidth), c.field) << t.ScreenDump();
  // One tone for the burst; a terminal that hands the paste on in slow pieces may make it a
  // few bursts, never one tone per refused key.
  EXPECT_GE(t.Screen().Bells(), bells + 1);
  EXPECT_LE(t.Screen().Bells(), bells + 3);
}

INSTANTIATE_TEST_SUITE_P(Pastes, PasteTest, ::testing::ValuesIn(kCases), test::CaseName());

// Ctrl-Y 9 Enter, 100 times, into the colour screen's background field: each Enter's check
// refuses 9 with the error tone (200 ms), which one tone per refusal would make 20 s of
// tones, and 100 bells, before the Esc after them is taken.
TEST(PasteOfRefusedEntries, CostsOneErrorToneAndLeavesAtOnceWithTheEscAfterIt) {
  constexpr int kRefusals = 100;
  e2e::Terminal t;
  ASSERT_TRUE(t.Start({}) && e2e::ToMenu(t)) << t.ScreenDump();
  ASSERT_TRUE(t.Type("4") && t.Press("Enter") && t.WaitForText("CHANGE COLORS") && t.WaitForIdle());
  const std::string refused =
      e2e::LookUpKey(t.Term(), "Ctrl-Y").bytes + "9" + e2e::LookUpKey(t.Term(), "Enter").bytes;
  std::string paste;
  for (int i = 0; i < kRefusals; ++i) paste += refused;
  const int bells = t.Screen().Bells();
  // Returns once the program has read the paste and the Esc.
  ASSERT_TRUE(t.Type(paste + "\x1b"));
  const Clock::time_point pasted = Clock::now();
  ASSERT_TRUE(t.WaitForRow(4, "MAIN MENU", 1000ms)) << "Esc not taken within 1 s of the paste\n"
                                                    << t.ScreenDump();
  EXPECT_LT(Clock::now() - pasted, 1000ms);
  ASSERT_TRUE(t.WaitForIdle());
  // The paste is one write, read by the program before its first tone ends.
  EXPECT_EQ(t.Screen().Bells(), bells + 1);
  // Esc left the colours as they were on entry.
  EXPECT_EQ(t.CellColors(1, 1).bg.index, 0);
}

}  // namespace
