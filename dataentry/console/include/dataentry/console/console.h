#pragma once
// The PC text console: an 80x25 screen, keyboard, speaker, video mode, clock and program
// end. A Console keeps its screen image in a ScreenModel; the devices behind it differ
// (a real terminal, or memory for the tests). The free functions below work on the
// one active console. Columns 1-80 and rows 1-25 are counted from 1, column first; a call
// that takes a place has a form for a (col, row) pair and one for a Place.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dataentry/console/error.h"
#include "dataentry/console/key.h"
#include "dataentry/console/place.h"
#include "dataentry/console/program_halt.h"
#include "dataentry/console/screen_model.h"

namespace dataentry {

// Today's date as the console gives it.
struct SystemDate {
  std::int16_t year = 0;
  std::uint8_t month = 0;  // 1-12
  std::uint8_t day = 0;    // 1-31
};

// A console call with no console installed (SetActiveConsole).
class NoConsoleError : public Error {
 public:
  NoConsoleError() : Error("no console is installed") {}
};

// The devices of a console; its screen is the model, which both consoles share.
class Console {
 public:
  Console() = default;
  // The active console that is destroyed is no longer the active one: the calls below throw
  // NoConsoleError until another is installed.
  virtual ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  ScreenModel& Screen() { return screen_; }
  const ScreenModel& Screen() const { return screen_; }

  // Waits for one key, without echo, and gives it as a value. A key whose PC code
  // ReadKeyCode has begun (the 0 given, not yet its scan code) comes first.
  Key ReadKey();
  // Waits for one key, without echo, and gives its PC code (Key::Pc): an extended key
  // (cursor, editing and function keys, Alt combinations) gives 0 and then its scan code
  // at the next call.
  std::uint8_t ReadKeyCode();
  virtual void SoundOn(std::uint16_t hz) = 0;  // the speaker on at hz, until SoundOff
  virtual void SoundOff() = 0;
  virtual void DelayMs(std::uint16_t ms) = 0;  // returns after ms milliseconds
  // Whether the key read last had already arrived when the previous tone ended: typed
  // ahead, or pasted, while the speaker sounded. Such a key, refused, gets no tone of its
  // own, so that a burst of refused keys costs one tone. False on a console that does not
  // know when its keys arrived.
  virtual bool KeyArrivedDuringTone() { return false; }
  virtual std::uint8_t GetVideoMode() = 0;              // 7: monochrome
  virtual void SetBorderColor(std::uint8_t color) = 0;  // a terminal has no border
  // Today from the program's one clock, the date library's (dates::Today): the system clock
  // in the local time zone, unless a source is installed there (as a MemoryConsole does).
  SystemDate GetSystemDate() const;
  // Off: Ctrl-Break never stops the program and reads as the code 3.
  virtual void SetBreakCheck(bool on) = 0;
  // The run is over: the device is let go with the last screen left standing on it. When
  // report_follows, the report's line goes on the row after the cursor's.
  virtual void Finish(bool report_follows) = 0;

  // Ends the run: Finish (a report follows when it is not empty), then throws
  // ProgramHalt{exit_code, report}.
  [[noreturn]] void Halt(int exit_code, const std::string& report);

 protected:
  // Waits for the device's next key, without echo.
  virtual Key NextKey() = 0;

 private:
  friend class ActiveConsoleScope;

  ScreenModel screen_;
  std::optional<std::uint8_t> scan_code_next_;  // the scan code behind a 0 ReadKeyCode gave
  // Lives as long as the console: a scope that is to put it back sees whether it still can.
  std::shared_ptr<Console*> self_ = std::make_shared<Console*>(this);
};

// The console that the free functions use; the program or the test installs it (nullptr:
// none), and it stays the active one until another is installed or it is destroyed. Every
// call below throws NoConsoleError while none is installed.
void SetActiveConsole(Console* console);
Console& ActiveConsole();

// Makes a console the active one while the scope lives, and puts the one active before it
// back when the scope ends, on every way out (none, should that console have been
// destroyed meanwhile).
class ActiveConsoleScope {
 public:
  explicit ActiveConsoleScope(Console& console);
  ~ActiveConsoleScope();
  ActiveConsoleScope(const ActiveConsoleScope&) = delete;
  ActiveConsoleScope& operator=(const ActiveConsoleScope&) = delete;

 private:
  std::weak_ptr<Console*> previous_;
};

// The screen, through the active console's model (see ScreenModel for the writing rules).
void ClearScreen();                 // all 25 rows in the current background; cursor at 1, 1
void MoveCursor(int col, int row);  // a place outside 1-80, 1-25 leaves the cursor where it is
void MoveCursor(Place to);          // the same for a place
// Clears from the cursor to column 80 of its row in the current colours; the cursor stays.
void ClearLineRest();
int CursorCol();
int CursorRow();
void SetTextColor(std::uint8_t color);   // 0-15; 16 and above: the low four bits, blinking
void SetBackground(std::uint8_t color);  // only the low three bits count: 8-15 act as 0-7
// Writes text at the cursor in the current colours and leaves the cursor behind it: past
// column 80 on column 1 of the next row, past row 25 the screen scrolls up one row. The
// character 8 (backspace) moves the cursor one column left (not at column 1) and writes
// nothing.
void WriteText(std::string_view text);
void WriteNewLine();  // cursor to column 1 of the next row, scrolling at the bottom

// The devices of the active console (see Console).
Key ReadKey();
std::uint8_t ReadKeyCode();
// Runs action once, when the next key has been read and before it is given to the caller
// (a message that stays until a key clears itself so). A later call replaces the action;
// ClearScreen drops it, and so does nullptr.
void AtNextKey(void (*action)());
void SoundOn(std::uint16_t hz);
void SoundOff();
void DelayMs(std::uint16_t ms);
bool KeyArrivedDuringTone();
std::uint8_t GetVideoMode();
void SetBorderColor(std::uint8_t color);
SystemDate GetSystemDate();
void BreakCheck(bool on);
// Ends the run with the exit code, the last screen left on the terminal: throws ProgramHalt
// (see Console::Halt) for the program's main to catch.
[[noreturn]] void HaltProgram(int exit_code);

}  // namespace dataentry
