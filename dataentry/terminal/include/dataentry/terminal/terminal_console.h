#pragma once
// The real console: the screen model rendered on the terminal through its terminfo
// description, and the terminal's keys read raw and given as keys.
#include <cstdint>
#include <memory>

#include "dataentry/console/console.h"
#include "dataentry/terminal/signals.h"

namespace dataentry {

// While a TerminalConsole is open, a signal that would end or stop the program gives the
// terminal back first (modes, full-screen mode, colours); then the handler the program had
// installed before the console opened runs (and if it returns, the console takes the
// terminal back and repaints), or else the signal's default action. A signal the program
// ignores stays ignored. Back from a stop (SIGCONT), the console takes the terminal back and
// repaints. The console puts the program's handlers back when it closes. One console at a
// time. A terminal of 80x24 serves while row 25 of the model is blank and the cursor is not
// on it; a smaller one (or row 25 in use) shows a short notice instead of the screen until
// it is large enough, and the keys typed meanwhile are dropped, but for Ctrl-C, which
// raises SIGINT; a resize repaints. While the console is open the keypad is in transmit
// mode (smkx), and it is switched back on every way out. Every byte the console sends, the
// restore on a signal and the last screen after the end included, goes to the terminal it
// works on, never to a redirected standard output. Output goes through a non-blocking
// descriptor of the console's own: while the terminal takes no more, the console waits in
// poll and goes on reading and stamping keys; a signal's handler gives up, after half a
// second, what a stalled terminal does not take. A refused key that arrived while the
// previous tone sounded gets no tone of its own (see KeyArrivedDuringTone).
class TerminalConsole : public Console {
 public:
  // Takes the program's terminal over: raw keys, full-screen mode, the signal handlers
  // above. That is the terminal on standard input and output, or, when either is not a
  // terminal (redirected), the controlling terminal (/dev/tty), opened for both and closed
  // at the end. Throws TerminalError when there is no terminal at all, when the terminal
  // type (TERM) is unknown or cannot move the cursor or clear the screen, or while another
  // TerminalConsole is open.
  TerminalConsole();
  // Takes over the terminal the caller has open: keys read from `input_fd`, output written
  // to `output_fd` (the same descriptor, or two of one terminal). The console never closes
  // them. Throws TerminalError as above, and when either is not a terminal.
  TerminalConsole(int input_fd, int output_fd);
  // Gives the terminal back as it was found.
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void SoundOn(std::uint16_t hz) override;  // the terminal's bell, whatever hz
  void SoundOff() override;
  // Decided by the keys' arrival stamps and the time the last tone's delay ended.
  bool KeyArrivedDuringTone() override;
  // Brings the terminal up to date, then waits ms milliseconds, reading the keys typed
  // meanwhile.
  void DelayMs(std::uint16_t ms) override;
  std::uint8_t GetVideoMode() override;          // 7 on a terminal without colours, 3 otherwise
  void SetBorderColor(std::uint8_t) override {}  // a terminal has no border
  void SetBreakCheck(bool) override {}           // the keys are raw: Ctrl-C is always a key
  // Gives the terminal back with the last screen printed on the normal screen below the
  // shell's lines and the cursor where the model has it. Without a report to follow, the
  // colours last in use stay in force; with one, they are reset and the cursor waits at the
  // start of the row after its own. The console is then done with the terminal.
  void Finish(bool report_follows) override;

  // Sends the whole screen again at once (the size notice while the terminal is too small),
  // for a caller whose own output to the terminal spoiled it: what the terminal shows is
  // forgotten and drawn again from the model. Does nothing after Finish. Throws
  // TerminalError when the terminal has gone away.
  void Repaint();

 protected:
  // Gives the next key, bringing the terminal up to date with the model before it waits
  // for one: a UTF-8 character where the locale's text is UTF-8, the cursor, editing and
  // function keys with their modifiers, Alt with a key in every form terminals send it.
  // Throws TerminalError when the terminal has gone away (so does every wait).
  Key NextKey() override;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace dataentry
