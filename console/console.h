#pragma once
// The PC text console: screen, keyboard, speaker, video mode, clock and program end.
// A Console keeps its screen image in a ScreenModel; the devices behind it differ
// (a real terminal, or memory for the tests). The free functions below work on the
// one active console.
#include <cstdint>
#include <string>
#include <string_view>

#include "console/screen_model.h"

namespace ui {

struct SystemDate {
  std::int16_t year = 0;
  std::uint8_t month = 0;
  std::uint8_t day = 0;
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
  // Ends the program with the exit code. A non-empty report is one line for standard
  // output, written once the terminal is restored (the run-time error stop).
  [[noreturn]] virtual void Stop(int exit_code, const std::string& report) = 0;

 private:
  ScreenModel screen_;
};

// The console that the free functions use; the program or the test installs it.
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
[[noreturn]] void HaltProgram(int exit_code);

}  // namespace ui
