#include "dataentry/console/tones.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_table.h"
#include "console_fixture.h"
#include "dataentry/console/error_line.h"

namespace dataentry {
namespace {

// A memory console that says, as a terminal's does, whether the key read last had arrived
// while the previous tone sounded.
class TypedAheadConsole : public MemoryConsole {
 public:
  bool KeyArrivedDuringTone() override { return typed_ahead; }
  bool typed_ahead = false;
};

class TonesTest : public ProgramStateTest {
 protected:
  TonesTest() { SetActiveConsole(&console); }
  ~TonesTest() override { SetActiveConsole(nullptr); }

  TypedAheadConsole console;
};

struct ToneCase {
  const char* name;
  void (*sound)();
  bool typed_ahead;
  std::vector<ToneRecord> tones;
};

void PrintTo(const ToneCase& c, std::ostream* out) { *out << c.name; }

void Plain() { Tone(300, 50); }

const ToneCase kToneCases[] = {
    {"BeepForAKeyTypedAfterTheTone", Beep, false, {{456, 200}}},
    {"BeepForAKeyTypedDuringTheTone", Beep, true, {}},
    {"BuzzForAKeyTypedAfterTheTone", Buzz, false, {{50, 100}}},
    {"BuzzForAKeyTypedDuringTheTone", Buzz, true, {}},
    // A tone of its own, no refusal's, always sounds.
    {"ToneForAKeyTypedDuringTheTone", Plain, true, {{300, 50}}},
};

class RefusalToneTest : public TonesTest, public ::testing::WithParamInterface<ToneCase> {};

TEST_P(RefusalToneTest, SoundsOnlyForAKeyTypedAfterThePreviousTone) {
  const ToneCase& c = GetParam();
  console.typed_ahead = c.typed_ahead;
  c.sound();
  EXPECT_EQ(console.Tones(), c.tones);
}

INSTANTIATE_TEST_SUITE_P(Tones, RefusalToneTest, ::testing::ValuesIn(kToneCases), test::CaseName());

// The error line for an entry whose key came during the previous tone: the message and its
// wait as ever, without the error tone.
TEST_F(TonesTest, TheErrorLineForAKeyTypedAheadShowsItsMessageWithoutATone) {
  console.typed_ahead = true;
  std::string shown;
  console.OnKeyWait([&] { shown = console.Text({34, 23}, 12); });
  console.Type(" ");
  ShowError("NOT THAT ONE");
  EXPECT_EQ(shown, "NOT THAT ONE");
  EXPECT_EQ(console.BeepCount(), 0);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.Row(23), std::string(80, ' '));
}

}  // namespace
}  // namespace dataentry
