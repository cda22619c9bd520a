#include "dataentry/console/console.h"

#include "dataentry/console/program_state.h"
#include "dates/today.h"

namespace dataentry {

namespace {

struct ConsoleState {
  Console* active = nullptr;
  void (*at_next_key)() = nullptr;
  bool operator==(const ConsoleState&) const = default;
};
UnitState<ConsoleState> state;

void RunNextKeyAction() {
  if (state->at_next_key == nullptr) return;
  void (*const action)() = state->at_next_key;
  state->at_next_key = nullptr;
  action();
}

}  // namespace

void SetActiveConsole(Console* console) { state->active = console; }

Console& ActiveConsole() {
  if (state->active == nullptr) throw NoConsoleError();
  return *state->active;
}

Console::~Console() {
  if (state->active == this) state->active = nullptr;
}

ActiveConsoleScope::ActiveConsoleScope(Console& console) {
  if (state->active != nullptr) previous_ = state->active->self_;
  state->active = &console;
}

ActiveConsoleScope::~ActiveConsoleScope() {
  const std::shared_ptr<Console*> previous = previous_.lock();
  state->active = previous ? *previous : nullptr;
}

SystemDate Console::GetSystemDate() const {
  dates::DateRec today;
  dates::Today(today);
  return SystemDate{today.Year, static_cast<std::uint8_t>(today.Month),
                    static_cast<std::uint8_t>(today.Day)};
}

Key Console::ReadKey() {
  if (scan_code_next_) {
    const PcKeyCode code{true, *scan_code_next_};
    scan_code_next_.reset();
    return Key::OfPcCode(code);
  }
  const Key key = NextKey();
  RunNextKeyAction();
  return key;
}

std::uint8_t Console::ReadKeyCode() {
  if (scan_code_next_) {
    const std::uint8_t scan = *scan_code_next_;
    scan_code_next_.reset();
    return scan;
  }
  const PcKeyCode code = NextKey().Pc();
  RunNextKeyAction();
  if (!code.extended) return code.code;
  scan_code_next_ = code.code;
  return 0;
}

void Console::Halt(int exit_code, const std::string& report) {
  Finish(!report.empty());
  throw ProgramHalt{exit_code, report};
}

void ClearScreen() {
  ActiveConsole().Screen().Clear();
  state->at_next_key = nullptr;
}
void MoveCursor(int col, int row) { ActiveConsole().Screen().MoveCursor(Place{col, row}); }
void MoveCursor(Place to) { ActiveConsole().Screen().MoveCursor(to); }
void ClearLineRest() { ActiveConsole().Screen().ClearLineRest(); }
int CursorCol() { return ActiveConsole().Screen().Cursor().col; }
int CursorRow() { return ActiveConsole().Screen().Cursor().row; }
void SetTextColor(std::uint8_t color) { ActiveConsole().Screen().SetTextColor(color); }
void SetBackground(std::uint8_t color) { ActiveConsole().Screen().SetBackground(color); }
void WriteText(std::string_view text) { ActiveConsole().Screen().WriteText(text); }
void WriteNewLine() { ActiveConsole().Screen().WriteNewLine(); }
Key ReadKey() { return ActiveConsole().ReadKey(); }
std::uint8_t ReadKeyCode() { return ActiveConsole().ReadKeyCode(); }
void AtNextKey(void (*action)()) { state->at_next_key = action; }
void SoundOn(std::uint16_t hz) { ActiveConsole().SoundOn(hz); }
void SoundOff() { ActiveConsole().SoundOff(); }
void DelayMs(std::uint16_t ms) { ActiveConsole().DelayMs(ms); }
bool KeyArrivedDuringTone() { return ActiveConsole().KeyArrivedDuringTone(); }
std::uint8_t GetVideoMode() { return ActiveConsole().GetVideoMode(); }
void SetBorderColor(std::uint8_t color) { ActiveConsole().SetBorderColor(color); }
SystemDate GetSystemDate() { return ActiveConsole().GetSystemDate(); }
void BreakCheck(bool on) { ActiveConsole().SetBreakCheck(on); }
void HaltProgram(int exit_code) { ActiveConsole().Halt(exit_code, ""); }

}  // namespace dataentry
