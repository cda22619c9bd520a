#pragma once
// The real console: the screen model rendered on the terminal through its terminfo
// description, and the terminal's keys read raw and given as PC key codes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "console/console.h"
#include "terminal/cell_style.h"
#include "terminal/renderer.h"
#include "terminal/terminal_caps.h"
#include "terminal/terminal_input.h"
#include "terminal/terminal_restore.h"

namespace ui {

// While a TerminalConsole is open, a signal that would end or stop the program gives the
// terminal back first (modes, full-screen mode, colours); then the handler the program had
// installed before the console opened runs (and if it returns, the console takes the
// terminal back and repaints), or else the signal's default action. A signal the program
// ignores stays ignored. Back from a stop (SIGCONT), the console takes the terminal back and
// repaints. The console puts the program's handlers back when it closes. One console at a
// time.
//
// SetSignalEndHook: `hook` is called for a signal whose default action follows (the program
// had no handler of its own), after the terminal is given back and before that action; crash
// is true for SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP and SIGSYS. It runs inside
// the signal handler, so it may only make async-signal-safe calls; it may end the process
// itself (_exit). nullptr: none.
class TerminalConsole : public Console {
 public:
  // Takes the terminal on standard input and output over: raw keys, full-screen mode, the
  // signal handlers above. Throws TerminalError when they are no terminal, or when the
  // terminal type (TERM) is unknown or cannot move the cursor or clear the screen.
  TerminalConsole();
  // Gives the terminal back as it was found.
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Throws TerminalError when the terminal has gone away (so does every wait).
  std::uint8_t ReadKeyCode() override;
  void SoundOn(std::uint16_t hz) override;
  void SoundOff() override {}
  void DelayMs(std::uint16_t ms) override;
  std::uint8_t GetVideoMode() override;
  void SetBorderColor(std::uint8_t) override {}  // a terminal has no border
  SystemDate GetSystemDate() override;
  void SetBreakCheck(bool) override {}  // the keys are raw: Ctrl-C is always a key
  // Gives the terminal back, with the last screen printed on the normal screen when
  // keep_last_screen; the console is then done with the terminal.
  void Finish(bool keep_last_screen) override;

 private:
  void Enter();
  void Leave(bool print_last_screen);
  // Takes the events, reads the terminal's size, and brings the screen up to date: the
  // model, or the size notice while the terminal is too small.
  void Refresh();
  void Render();
  void ShowSizeNotice();
  // One look at the terminal (see TerminalInput::Wait); true when an event is waiting.
  bool Wait(std::optional<KeyClock::time_point> until);
  void Send(const std::string& bytes);

  std::unique_ptr<TerminalCaps> caps_;
  StyleAbilities abilities_;
  std::optional<Renderer> renderer_;
  std::optional<TerminalInput> input_;
  std::optional<std::uint8_t> pending_scan_;
  std::string pending_;  // sent with the next render: the bell
  bool active_ = false;
  bool large_enough_ = true;
  bool notice_shown_ = false;
  int cols_ = 0;
  int rows_ = 0;
};

}  // namespace ui
