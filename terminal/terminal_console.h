#pragma once
// The real console: the screen model rendered on the terminal through ncurses,
// the terminal's keys read raw and given as PC key codes.
#include <cstdint>
#include <optional>
#include <string>

#include "console/console.h"
#include "terminal/terminal_keys.h"

namespace ui {

class TerminalConsole : public Console {
 public:
  // Takes over the terminal. When standard input or output is not a terminal, or
  // the terminal type is unknown, writes one line to stderr and exits with code 1.
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  std::uint8_t ReadKeyCode() override;
  void SoundOn(std::uint16_t hz) override;
  void SoundOff() override {}
  void DelayMs(std::uint16_t ms) override;
  std::uint8_t GetVideoMode() override { return monochrome_ ? 7 : 3; }
  void SetBorderColor(std::uint8_t) override {}  // a terminal has no border
  SystemDate GetSystemDate() override;
  void SetBreakCheck(bool) override {}  // the terminal is raw: Ctrl-C is always a key
  [[noreturn]] void Stop(int exit_code, const std::string& report) override;

 private:
  void Render();
  bool LargeEnough() const;
  void ShowSizeNotice();
  int ReadTerminalKey();
  void SkipContinuationBytes(int count);  // the rest of a UTF-8 character
  PcKeyCode KeyAfterEsc();                // Esc alone, or Esc with what came with it  // one ncurses key; ends the program when the terminal is gone
  // Leaves curses mode; prints the last image to the normal screen when asked.
  void Leave(bool keep_image);

  bool monochrome_ = false;
  bool active_ = false;
  bool full_redraw_ = true;
  std::uint64_t drawn_version_ = 0;
  std::optional<std::uint8_t> pending_scan_;
};

}  // namespace ui
