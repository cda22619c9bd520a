#pragma once
// The bytes a program sends for each step of a walk through it beside the fewest its
// terminal allows for the same change of the screen, with the steps sorted by kind.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "byte_bound/byte_bound.h"
#include "emulated_screen.h"
#include "screen_frame.h"

namespace e2e {

enum class StepKind {
  kFirstScreen,     // the program's start, until it waits for its first key
  kNewScreen,       // a key that draws another screen
  kNextField,       // a key that leaves a field for the next one
  kTypedCharacter,  // a character typed into a field and shown there
  kErrorShown,      // a key after which an error message waits on the error line
  kErrorCleared,    // the key that takes the message away and goes back to the field
  kDateDigit,       // a digit typed into a date field (the cursor may skip a '/')
  kOther,
  kEnd,  // the last key: the program gives the terminal back and ends
};

inline constexpr StepKind kStepKinds[] = {
    StepKind::kFirstScreen,    StepKind::kNewScreen,  StepKind::kNextField,
    StepKind::kTypedCharacter, StepKind::kErrorShown, StepKind::kErrorCleared,
    StepKind::kDateDigit,      StepKind::kOther,      StepKind::kEnd};

const char* StepKindName(StepKind kind);

// One step: the key (empty for the first screen), the program's bytes for it, the bound
// (kNoBound where the terminal type cannot make the change the program made).
struct StepBytes {
  StepKind kind = StepKind::kOther;
  std::string key;
  std::size_t ours = 0;
  std::size_t bound = 0;
};

// The sums over some steps: ours and bound over those with a bound; `unbounded` counts
// the others.
struct StepTotal {
  std::size_t steps = 0;
  std::size_t unbounded = 0;
  std::size_t ours = 0;
  std::size_t bound = 0;
  // ours / bound; 0 without bytes on either side, infinity where only the bound is 0.
  double Ratio() const;
};

StepTotal TotalOf(const std::vector<StepBytes>& steps);
StepTotal TotalOf(const std::vector<StepBytes>& steps, StepKind kind);
// The whole walk as the bound can judge it: every step, less the end where the program
// leaves the alternate screen (`leaves_alt_screen`: the entry has rmcup). It prints its last
// screen there below the shell's lines, scrolling them up, and the bound's model has no
// scrolling: it would clear them.
StepTotal WalkTotal(const std::vector<StepBytes>& steps, bool leaves_alt_screen);

// The indexes of the `count` steps that send the most bytes over their bound, most first
// (an earlier step first among equals; a step without a bound before all).
std::vector<std::size_t> WorstSteps(const std::vector<StepBytes>& steps, std::size_t count);

// Works out each step's bound from the emulated screen between the steps of one run of a
// program and keeps them.
class StepLedger {
 public:
  explicit StepLedger(const TermCosts& costs) : costs_(costs) {}

  // A step of `ours` bytes after which the screen is `now`; the first is the program's
  // first screen, drawn over what it cannot know.
  void Add(StepKind kind, std::string key, std::size_t ours, const EmulatedScreen& now);
  // The last key, with what the program sent from it to its end.
  void AddEnd(std::string key, std::size_t ours, const EmulatedScreen& now);

  const std::vector<StepBytes>& steps() const { return steps_; }

 private:
  const TermCosts& costs_;
  std::optional<ScreenFrameSnapshot> last_;
  std::vector<StepBytes> steps_;
};

}  // namespace e2e
