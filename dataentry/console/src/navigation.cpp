#include "dataentry/console/navigation.h"

#include "dataentry/console/commands.h"

namespace dataentry {

std::int16_t FieldNo = 0;
std::int16_t ScreenNo = 0;
std::int16_t PrevFieldNo = 0;
std::int16_t PrevScreenNo = 0;

void StepField(std::uint16_t code) {
  PrevFieldNo = FieldNo;
  switch (code) {
    case CmdEnter:
    case CmdFieldForward: FieldNo = static_cast<std::int16_t>(FieldNo + 1); break;
    case CmdFieldBack: FieldNo = static_cast<std::int16_t>(FieldNo - 1); break;
    case CmdPageForward: FieldNo = PageForwardMark; break;
    case CmdPageBack: FieldNo = PageBackMark; break;
    case CmdCancel: FieldNo = CancelMark; break;
    default: break;
  }
}

void StepScreen() {
  PrevScreenNo = ScreenNo;
  if (FieldNo < 1) {
    ScreenNo = static_cast<std::int16_t>(ScreenNo - 1);
  } else if (FieldNo == CancelMark) {
    ScreenNo = CancelMark;
  } else {
    ScreenNo = static_cast<std::int16_t>(ScreenNo + 1);
  }
}

}  // namespace dataentry
