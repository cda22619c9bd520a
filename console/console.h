#pragma once
// The PC text console: screen, keyboard, speaker, video mode, clock and program end.
// A Console keeps its screen image in a ScreenModel; the devices behind it differ
// (a real terminal, or memory for the tests). The free functions below work on the
// one active console.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "dataentry/console/screen_model.h"

namespace ui {

struct SystemDate {
  std::int16_t year = 0;
  std::uint8_t month = 0;
  std::uint8_t day = 0;
};

// The end of a run, thrown by HaltProgram (and by a program's error stop) once the console
// has let go of the terminal. Ending the process is the program's decision: its main
// catches this, writes the report, if any, on one line of standard output and ends with
// the exit code.
struct ProgramHalt {
  int exit_code = 0;
  std::string report;  // empty for HaltProgram
};

// A console call with no console installed (SetActiveConsole).
class NoConsoleError : public std::logic_error {
 public:
  NoConsoleError() : std::logic_error("no console is installed") {}
};

class Console {
 public:
  virtual ~Console() = default;

  ScreenModel& Screen() { return screen_; }
  const ScreenModel& Screen() const { return screen_; }

  // Waits for one key; an extended key gives 0 and then its scan code.
  virtual std::uint8_t ReadKeyCode() = 0;
  virtual void SoundOn(std::uint16_t hz) = 0;
  virtual void SoundOff() = 0;
  virtual void DelayMs(std::uint16_t ms) = 0;
  virtual std::uint8_t GetVideoMode() = 0;  // 7: monochrome
  virtual void SetBorderColor(std::uint8_t color) = 0;
  virtual SystemDate GetSystemDate() = 0;
  virtual void SetBreakCheck(bool on) = 0;
  // The run is over: the screen is brought up to date and the device let go; the terminal
  // console leaves the last screen standing on the terminal when keep_last_screen.
  virtual void Finish(bool keep_last_screen) = 0;

  // Ends the run: Finish (keeping the last screen when the report is empty), then throws
  // ProgramHalt{exit_code, report}.
  [[noreturn]] void Halt(int exit_code, const std::string& report);

 private:
  ScreenModel screen_;
};

// The console that the free functions use; the program or the test installs it (nullptr:
// none). Every call below throws NoConsoleError while none is installed.
void SetActiveConsole(Console* console);
Console& ActiveConsole();

void ClearScreen();
void MoveCursor(int col, int row);
void ClearLineRest();
int CursorCol();
int CursorRow();
void SetTextColor(std::uint8_t color);
void SetBackground(std::uint8_t color);
void WriteText(std::string_view text);
void WriteNewLine();
std::uint8_t ReadKeyCode();
void SoundOn(std::uint16_t hz);
void SoundOff();
void DelayMs(std::uint16_t ms);
std::uint8_t GetVideoMode();
void SetBorderColor(std::uint8_t color);
SystemDate GetSystemDate();
void BreakCheck(bool on);
// Ends the run with the exit code, the last screen left on the terminal: throws ProgramHalt
// (see Console::Halt) for the program's main to catch.
[[noreturn]] void HaltProgram(int exit_code);

}  // namespace ui
