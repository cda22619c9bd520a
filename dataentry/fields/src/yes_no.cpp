#include "dataentry/fields/yes_no.h"

#include "dataentry/console/commands.h"
#include "dataentry/console/console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/tones.h"

namespace dataentry {

namespace {

std::uint8_t UpperCase(std::uint8_t code) {
  return (code >= 'a' && code <= 'z') ? static_cast<std::uint8_t>(code - 'a' + 'A') : code;
}

bool MovesForward(std::uint8_t code) {
  return code == CmdPageForward || code == CmdEnter || code == CmdFieldForward;
}

}  // namespace

bool IsAnswered(YesNoValue value) { return value != Unanswered; }

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the writers' interface, value then place
void WriteYesNoAt(YesNoValue value, std::uint8_t col, std::uint8_t row) {
  MoveCursor(col, row);
  WriteText(!IsAnswered(value) ? "___" : value != 0 ? "YES" : "NO ");
}

void AskYesNo(bool& value, std::uint8_t col, std::uint8_t row) {
  MoveCursor(col, row);
  WriteText("   ");
  MoveCursor(col, row);
  std::uint8_t code = 0;
  for (;;) {
    ReadCommand(code);
    code = UpperCase(code);
    if (code == 'Y' || code == 'N') break;
    Buzz();
  }
  WriteText(code == 'Y' ? "YES" : "NO ");
  value = code == 'Y';
}

void EditYesNo(YesNoValue& value, std::uint8_t col, std::uint8_t row) {
  WriteYesNoAt(value, col, row);
  MoveCursor(col, row);
  std::uint8_t code = 0;
  do {
    ReadCommand(code);
    const std::uint8_t key = UpperCase(code);
    if (key == 'Y' || key == 'N') {
      value = key == 'Y' ? 1 : 0;
      code = CmdFieldForward;
      StepField(code);
    } else if (ExitCommands.Contains(code)) {
      if (!IsAnswered(value) && MovesForward(code)) {
        Buzz();
        code = 0;
      } else {
        StepField(code);
      }
    } else {
      Buzz();
    }
  } while (!ExitCommands.Contains(code));
  WriteYesNoAt(value, col, row);
}

}  // namespace dataentry
