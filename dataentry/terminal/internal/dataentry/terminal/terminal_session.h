// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// The console's session with the terminal: what undoes everything the console did to it, on
// every way out, in one place: the saved tty modes, the bytes that leave full-screen mode,
// and the signal handlers with those they replaced. The handlers that must not end the
// program (a stop, a return from it, a new window size) report to the console's wait
// through a descriptor. One session is armed at a time; the signal handler reaches it
// through the one pointer it needs.
#include <termios.h>

#include <array>
#include <csignal>
#include <cstddef>
#include <string>

#include "dataentry/terminal/signals.h"

namespace dataentry {

struct TerminalEvents {
  bool resized = false;    // SIGWINCH: the window may have a new size
  bool continued = false;  // SIGCONT: back from a stop, with or without SIGTSTP before it
};

class TerminalSession {
 public:
  TerminalSession() = default;
  ~TerminalSession();  // disarms
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Saves the modes of the terminal on `fd`; call before anything changes them. False when
  // `fd` has no modes to save.
  bool SaveModes(int fd);
  // The saved modes made raw: no echo, no line editing, no signal or flow-control keys
  // (Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q are keys), Enter and Ctrl-J apart, no output
  // processing, 8 bits.
  bool SetRawModes() const;
  // Puts the saved modes back (safe inside a signal handler).
  void RestoreModes() const;

  // Installs the handlers, saving those they replace. `leave` is what a handler writes to
  // `fd` before it restores the modes, when a signal would end or stop the program: the
  // bytes that leave full-screen mode. It writes without blocking, and gives up what a
  // terminal that takes no more has not taken within half a second. For every signal that
  // ends a process by default (SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGUSR1, the real-time
  // signals...), for the crash signals (SIGSEGV, SIGABRT...) and for the stops (SIGTSTP,
  // SIGTTIN, SIGTTOU), the handler gives the terminal back and then does what was there
  // before: the program's own handler, after which the console takes the terminal back, or
  // else the default action (the end, or the stop), with the signal end hook called first
  // for an end. A signal the program ignores stays ignored. SIGCONT and SIGWINCH become
  // events (and reach a handler of the program's own as well). Throws TerminalError when
  // the event descriptor cannot be made, or while a session (this one or another) is armed.
  void Arm(const std::string& leave, int fd);
  // Puts back the handlers that were there before and closes the event descriptor.
  void Disarm();
  // The same at the end of the run, where the program is about to exit: a handler that
  // replaced the default action is left in place and from then on takes that action
  // itself, so that putting it back costs no call. The program's own handlers, and ignored
  // signals, are put back as Disarm does. A later Arm takes such a handler for the default.
  void DisarmForTheEnd();

  // Readable when an event is waiting, for the console's poll; -1 when not armed.
  int EventFd() const { return event_pipe_[0]; }
  // The events since the last call; empties the descriptor.
  TerminalEvents TakeEvents();

 private:
  enum class Duty : unsigned char { kNone, kEnd, kCrash, kStop, kContinue, kResize };

  // Inside a signal handler: only async-signal-safe calls from here on.
  static void OnSignal(int sig, siginfo_t* info, void* context);
  void Serve(int sig, siginfo_t* info, void* context);
  void Notify() const;
  void WriteLeaveBytes() const;
  void LeaveTerminal() const;
  void TakeTerminalBack();
  bool CallPrevious(int sig, siginfo_t* info, void* context) const;

  // Takes `sig` over for `what`, saving the handler it replaces.
  void Handle(int sig, Duty what);
  // Puts back the handlers; with `leave_defaults`, those that replaced the default action
  // are left to take it themselves.
  void PutBack(bool leave_defaults);

  // What the handler does for each signal number, and what was there before it.
  std::array<Duty, NSIG> duty_{};
  std::array<struct sigaction, NSIG> previous_{};
  std::array<bool, NSIG> installed_{};

  termios saved_modes_{};
  int modes_fd_ = -1;
  volatile sig_atomic_t armed_ = 0;

  // What a handler writes, prepared ahead because a signal handler may only write, and
  // where.
  std::array<char, 512> leave_bytes_{};
  std::size_t leave_length_ = 0;
  int leave_fd_ = -1;

  // The self-pipe of the events, and the events themselves.
  int event_pipe_[2] = {-1, -1};
  volatile sig_atomic_t resized_ = 0;
  volatile sig_atomic_t continued_ = 0;
};

}  // namespace dataentry
