#include "dataentry/console/error_line.h"

#include <cstdint>

#include "dataentry/console/console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/program_state.h"
#include "dataentry/console/prompts.h"
#include "dataentry/console/screen_model.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"

namespace dataentry {

namespace {

struct ErrorLineState {
  ErrorWait wait = ErrorWait::kSpaceBar;
  bool operator==(const ErrorLineState&) const = default;
};
UnitState<ErrorLineState> state;

// Clears the message that waited for a key, the cursor staying where the reader put it.
void ClearErrorLine() {
  const Place cursor{CursorCol(), CursorRow()};
  ClearToEol(1, kErrorRow);
  MoveCursor(cursor);
}

}  // namespace

void ShowError(std::string_view msg) {
  Beep();
  ClearToEol(1, kErrorRow);
  WriteCentredAt(msg, kErrorRow);
  PrevFieldNo = FieldNo;  // as the prompt's wait does when it steps FieldNo
  if (state->wait == ErrorWait::kNextKey) {
    AtNextKey(ClearErrorLine);
    return;
  }
  WaitForSpace();
  ClearToEol(1, kErrorRow);
}

ErrorWaitScope::ErrorWaitScope(ErrorWait wait) : previous_(state->wait) { state->wait = wait; }

ErrorWaitScope::~ErrorWaitScope() { state->wait = previous_; }

}  // namespace dataentry
