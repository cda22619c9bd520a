#include "dataentry/console/navigation.h"

#include "dataentry/console/commands.h"

namespace dataentry {

std::int16_t FieldNo = 0;
std::int16_t ScreenNo = 0;
std::int16_t PrevFieldNo = 0;
std::int16_t PrevScreenNo = 0;

std::optional<FieldExit> ExitOf(std::uint16_t code) {
  switch (code) {
    case CmdEnter:
    case CmdFieldForward: return FieldExit::kNext;
    case CmdFieldBack: return FieldExit::kPrevious;
    case CmdPageForward: return FieldExit::kPageForward;
    case CmdPageBack: return FieldExit::kPageBack;
    case CmdCancel: return FieldExit::kCancel;
    default: return std::nullopt;
  }
}

std::optional<FieldExit> ExitOf(Command command) {
  return ExitOf(static_cast<std::uint16_t>(command));
}

void StepField(std::uint16_t code) {
  const std::optional<FieldExit> exit = ExitOf(code);
  if (exit) {
    StepField(*exit);
  } else {
    PrevFieldNo = FieldNo;
  }
}

void StepField(FieldExit exit) {
  PrevFieldNo = FieldNo;
  switch (exit) {
    case FieldExit::kNext: FieldNo = static_cast<std::int16_t>(FieldNo + 1); break;
    case FieldExit::kPrevious: FieldNo = static_cast<std::int16_t>(FieldNo - 1); break;
    case FieldExit::kPageForward: FieldNo = PageForwardMark; break;
    case FieldExit::kPageBack: FieldNo = PageBackMark; break;
    case FieldExit::kCancel: FieldNo = CancelMark; break;
  }
}

ScreenExit ScreenExitOf(std::int16_t field_no) {
  if (field_no < 1) return ScreenExit::kBack;
  if (field_no == CancelMark) return ScreenExit::kCancel;
  return ScreenExit::kForward;
}

void StepScreen() {
  PrevScreenNo = ScreenNo;
  switch (ScreenExitOf(FieldNo)) {
    case ScreenExit::kBack: ScreenNo = static_cast<std::int16_t>(ScreenNo - 1); break;
    case ScreenExit::kCancel: ScreenNo = CancelMark; break;
    case ScreenExit::kForward: ScreenNo = static_cast<std::int16_t>(ScreenNo + 1); break;
  }
}

}  // namespace dataentry
