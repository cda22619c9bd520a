/*
 * Shows and reads yes/no answers in three screen columns. AskYesNo insists on Y or N, while
 * EditYesNo works as a form field that can also be left by exit commands. Both read keys through
 * the same filter and buzz at those they refuse.
 */
#include "dataentry/fields/yes_no.h"

#include <optional>

#include "dataentry/console/commands.h"
#include "dataentry/console/console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/tones.h"

namespace dataentry {

namespace {

// Y or N in either case; 0 for any other key.
char32_t Answer(const Key& key) {
  const char32_t c = key.Character();
  if (c == 'y' || c == 'Y') return 'Y';
  if (c == 'n' || c == 'N') return 'N';
  return 0;
}

}  // namespace

bool IsAnswered(YesNoValue value) { return value != Unanswered; }

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the writers' interface, value then place
void WriteYesNoAt(YesNoValue value, std::uint8_t col, std::uint8_t row) {
  WriteYesNoAt(value, Place{col, row});
}

void WriteYesNoAt(YesNoValue value, Place at) {
  MoveCursor(at);
  // Any value other than 0 and Unanswered shows as YES. The space in "NO " covers the last column
  // of an earlier YES.
  WriteText(!IsAnswered(value) ? "___" : value != 0 ? "YES" : "NO ");
}

void AskYesNo(bool& value, std::uint8_t col, std::uint8_t row) { AskYesNo(value, Place{col, row}); }

// The old value is neither shown nor used, and no key leaves without an answer.
void AskYesNo(bool& value, Place at) {
  MoveCursor(at);
  WriteText("   ");
  MoveCursor(at);
  char32_t answer = 0;
  while ((answer = Answer(ReadKey())) == 0) Buzz();
  WriteText(answer == 'Y' ? "YES" : "NO ");
  value = answer == 'Y';
}

FieldExit EditYesNo(YesNoValue& value, std::uint8_t col, std::uint8_t row) {
  return EditYesNo(value, Place{col, row});
}

FieldExit EditYesNo(YesNoValue& value, Place at) {
  WriteYesNoAt(value, at);
  MoveCursor(at);
  std::optional<FieldExit> exit;
  while (!exit) {
    const Key key = ReadKey();
    const std::optional<Command> command = key.AsCommand();
    // An answer ends the edit at once. Otherwise an exit command is needed, and while the value is
    // unanswered, one that leaves forward is refused with a buzz.
    if (const char32_t answer = Answer(key)) {
      value = answer == 'Y' ? 1 : 0;
      exit = FieldExit::kNext;
    } else if (command && ExitCommands.Contains(*command) &&
               (IsAnswered(value) || !LeavesForward(*ExitOf(*command)))) {
      exit = ExitOf(*command);
    } else {
      Buzz();
    }
  }
  StepField(*exit);
  WriteYesNoAt(value, at);
  return *exit;
}

}  // namespace dataentry
