// Each kind of step of a walk through uidemo costs at most 5% more bytes than the fewest
// its terminal type allows for the change the step makes to the screen, under every
// terminal type, with the program's own colours and with a pair from its colours file.
#include "step_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "byte_bound/byte_bound.h"
#include "colour_pairs.h"
#include "demo_steps.h"
#include "support/temp_dir.h"
#include "support/terms.h"
#include "terminal.h"

namespace {

using e2e::StepKind;
using test::TempDir;

using e2e::Colours;

constexpr Colours kColours[] = {{"own", -1, -1}, {"blue_yellow", 1, 14}};

// One row of the walk: a typed character or a date digit is each character of `keys` as a
// step of its own; any other kind is one key, a single character typed as it is or a key
// name pressed. Afterwards row `row` shows `shows` (row 0: some row shows it; empty:
// nothing is checked).
struct WalkStep {
  StepKind kind;
  std::string_view keys;
  int row;
  std::string_view shows;
};

constexpr std::string_view kBlankRow =
    "                                                                                ";

// The title to the menu, the first data-entry screen with a name, a refused zip and a right
// one, the other screens paged through, the dates demo with a refused month and a year too
// early, the quit question, the end.
constexpr WalkStep kWalk[] = {
    {StepKind::kNewScreen, "Space", 4, "MAIN MENU"},
    {StepKind::kTypedCharacter, "2", 19, "==>  2"},
    {StepKind::kNewScreen, "Enter", 1, "SCREEN 1 -- STRINGS"},
    {StepKind::kTypedCharacter, "Ada", 8, "Ada"},
    {StepKind::kNextField, "Enter", 0, ""},
    {StepKind::kTypedCharacter, "Lovelace", 9, "Lovelace"},
    {StepKind::kNextField, "Enter", 0, ""},
    {StepKind::kNextField, "Enter", 0, ""},
    {StepKind::kNextField, "Enter", 0, ""},
    {StepKind::kTypedCharacter, "Leeds", 12, "Leeds"},
    {StepKind::kNextField, "Enter", 0, ""},
    {StepKind::kNextField, "Enter", 0, ""},
    {StepKind::kTypedCharacter, "123", 14, "123"},
    {StepKind::kErrorShown, "Enter", 23, "MUST BE NUMERIC OR NOT ENTERED"},
    {StepKind::kErrorCleared, "Space", 23, kBlankRow},
    {StepKind::kTypedCharacter, "12345", 14, "12345"},
    {StepKind::kNewScreen, "Enter", 1, "SCREEN 2 -- INTEGERS"},
    {StepKind::kTypedCharacter, "-1", 0, ""},
    {StepKind::kOther, "Ctrl-A", 0, ""},
    {StepKind::kTypedCharacter, "5", 8, "5-1"},
    {StepKind::kErrorShown, "Enter", 23, "** CONVERSION ERROR 2"},
    {StepKind::kErrorCleared, "Space", 23, kBlankRow},
    {StepKind::kOther, "Ctrl-G", 0, ""},
    {StepKind::kNextField, "Enter", 12, "TOTAL    51"},
    {StepKind::kNewScreen, "PgDn", 1, "SCREEN 3 -- REALS"},
    {StepKind::kNewScreen, "PgDn", 1, "SCREEN 4 -- BOOLEANS"},
    {StepKind::kNewScreen, "PgDn", 0, "Do it again?"},
    {StepKind::kNewScreen, "n", 4, "MAIN MENU"},
    {StepKind::kTypedCharacter, "3", 0, ""},
    {StepKind::kNewScreen, "Enter", 1, "Enter two dates, press ESC to quit."},
    {StepKind::kDateDigit, "13012024", 6, "13/01/2024"},
    {StepKind::kErrorShown, "Enter", 23, "INVALID MONTH"},
    {StepKind::kErrorCleared, "Space", 23, kBlankRow},
    {StepKind::kOther, "Ctrl-Y", 6, "__/__/____"},
    {StepKind::kDateDigit, "07042024", 6, "07/04/2024"},
    {StepKind::kNextField, "Enter", 8, "Thursday, July 4, 2024"},
    {StepKind::kDateDigit, "12311562", 0, ""},
    {StepKind::kErrorShown, "Enter", 23, "CAN'T HANDLE YEAR LESS THAN 1563"},
    {StepKind::kErrorCleared, "Esc", 23, kBlankRow},
    {StepKind::kDateDigit, "03151987", 0, ""},
    {StepKind::kNextField, "Enter", 21, "There are 13626 days (about 448 months)"},
    {StepKind::kNewScreen, "Esc", 4, "MAIN MENU"},
    {StepKind::kOther, "Esc", 21, "QUIT NOW? (Y/N)"},
};

class StepBytesTest : public ::testing::TestWithParam<e2e::TermAndColours> {
 protected:
  void SetUp() override {
    const auto& [term, colours] = GetParam();
    std::string why;
    costs = e2e::TermCosts::Load(term, &why);
    ASSERT_TRUE(costs) << why;
    e2e::WriteColoursFile(dir, colours);
    ledger.emplace(*costs);
  }

  std::string Label() const { return e2e::Label(GetParam()); }

  // Starts the program and records its first screen: the title, waiting for the space bar.
  bool Start() {
    if (!t.Start(e2e::In(dir.path(), std::get<0>(GetParam()))) || !e2e::AtTitle(t)) return false;
    ledger->Add(StepKind::kFirstScreen, "", t.Output().size(), t.Screen());
    return true;
  }

  // One key, until the program waits for the next one.
  bool Step(StepKind kind, std::string_view key) {
    const std::size_t before = t.Output().size();
    const bool sent = key.size() == 1 ? t.Type(key) : t.Press(key);
    if (!sent || !t.WaitForIdle()) return false;
    ledger->Add(kind, std::string(key), t.Output().size() - before, t.Screen());
    return true;
  }

  bool Walk(const WalkStep& step) {
    const bool each_character =
        step.kind == StepKind::kTypedCharacter || step.kind == StepKind::kDateDigit;
    if (each_character) {
      for (std::size_t i = 0; i < step.keys.size(); ++i)
        if (!Step(step.kind, step.keys.substr(i, 1))) return false;
    } else if (!Step(step.kind, step.keys)) {
      return false;
    }
    if (step.shows.empty()) return true;
    return step.row == 0 ? t.Screen().Contains(step.shows)
                         : t.Row(step.row).find(step.shows) != std::string::npos;
  }

  // The last key: the program gives the terminal back and ends.
  bool End(std::string_view key) {
    const std::size_t before = t.Output().size();
    if (!t.Type(key) || t.WaitForExit() != e2e::ExitStatus::Code(0)) return false;
    ledger->AddEnd(std::string(key), t.Output().size() - before, t.Screen());
    return true;
  }

  void Print() const {
    const std::vector<e2e::StepBytes>& steps = ledger->steps();
    std::cout << Label() << ": ours / bound by step kind\n";
    for (StepKind kind : e2e::kStepKinds) {
      const e2e::StepTotal total = e2e::TotalOf(steps, kind);
      if (total.steps == 0) continue;
      char line[120];
      std::snprintf(line, sizeof line,
                    "  %-16s %3zu steps %6zu bytes, bound %6zu: %.2f (%zu without a bound)\n",
                    e2e::StepKindName(kind), total.steps, total.ours, total.bound, total.Ratio(),
                    total.unbounded);
      std::cout << line;
    }
    std::cout << "  most over the bound:";
    for (std::size_t i : e2e::WorstSteps(steps, 4))
      std::cout << " step " << i << " (" << (steps[i].key.empty() ? "start" : steps[i].key) << ", "
                << e2e::StepKindName(steps[i].kind) << ") " << steps[i].ours << " / "
                << steps[i].bound << ";";
    std::cout << std::endl;
  }

  std::unique_ptr<e2e::TermCosts> costs;
  TempDir dir;
  e2e::Terminal t;
  std::optional<e2e::StepLedger> ledger;
};

TEST_P(StepBytesTest, EachKindOfStepCostsAtMostFivePercentOverTheBound) {
  ASSERT_TRUE(Start()) << t.ScreenDump();
  for (const WalkStep& step : kWalk)
    ASSERT_TRUE(Walk(step)) << "after " << step.keys << ", row " << step.row << " should show \""
                            << step.shows << "\"\n"
                            << t.ScreenDump();
  ASSERT_TRUE(End("y")) << t.ScreenDump();
  Print();
  // Leaving the alternate screen, the program prints its last screen below the shell's
  // lines, row after row, scrolling them up: the bound's model has no scrolling and takes
  // the cheaper clear, which would wipe them. Its end is held to the bound only where it
  // stays on the one screen.
  const bool leaves_alt_screen = !costs->Get("rmcup").empty();
  for (StepKind kind : e2e::kStepKinds) {
    const e2e::StepTotal total = e2e::TotalOf(ledger->steps(), kind);
    if (total.steps == 0) continue;
    EXPECT_EQ(total.unbounded, 0u)
        << Label() << ", " << e2e::StepKindName(kind) << ": " << total.unbounded
        << " steps make a change the terminal type cannot make";
    if (kind == StepKind::kEnd && leaves_alt_screen) continue;
    EXPECT_LE(total.ours * 100, total.bound * 105)
        << Label() << ", " << e2e::StepKindName(kind) << ": " << total.ours << " bytes in "
        << total.steps << " steps, bound " << total.bound;
  }
  const e2e::StepTotal walk = e2e::WalkTotal(ledger->steps(), leaves_alt_screen);
  EXPECT_LE(walk.ours * 100, walk.bound * 105)
      << Label() << ", the whole walk: " << walk.ours << " bytes, bound " << walk.bound;
}

INSTANTIATE_TEST_SUITE_P(StepBytes, StepBytesTest,
                         ::testing::Combine(::testing::ValuesIn(test::kAllTerms),
                                            ::testing::ValuesIn(kColours)),
                         e2e::TermAndColoursName);

}  // namespace
