#pragma once
// The error line: a message on row 23 that waits for the space bar on row 24, or one that
// stays until the next key.
#include <cstdint>
#include <string_view>

namespace dataentry {

// How ShowError lets the user go on: by the space bar (the wait below), or at once, the
// message staying on row 23 until the next key, which clears it and is then handled as
// usual, so that typing after a refusal goes on.
enum class ErrorWait : std::uint8_t { kSpaceBar, kNextKey };

// Beeps (silent for a key typed ahead during the previous tone, see Beep) and shows the
// first 80 columns of msg centred on row 23 (from column (80 - columns) / 2, column 1 for
// 79 or 80 columns).
// With ErrorWait::kSpaceBar (the rule unless an ErrorWaitScope says otherwise), "PRESS SPACE
// BAR TO CONTINUE" follows on row 24 (PromptSpace). The space bar or Esc ends the wait, every
// other key buzzes; Esc does not cancel anything. Afterwards rows 23 and 24 are clear in the
// current colours and the cursor is at column 1 of row 23.
// With ErrorWait::kNextKey it returns at once, the cursor behind the message; the next key
// read clears row 23 in the current colours, puts the cursor back where it stood and is
// given to its reader. A ClearScreen before that key drops the clearing.
// Either way FieldNo is as it was (PrevFieldNo equals it). The caller decides what follows,
// as a rule by setting FieldNo back to the wrong field.
void ShowError(std::string_view msg);

// Makes ShowError wait as given while the scope lives, and puts the way before it back when
// the scope ends.
class ErrorWaitScope {
 public:
  explicit ErrorWaitScope(ErrorWait wait);
  ~ErrorWaitScope();
  ErrorWaitScope(const ErrorWaitScope&) = delete;
  ErrorWaitScope& operator=(const ErrorWaitScope&) = delete;

 private:
  ErrorWait previous_;
};

}  // namespace dataentry
