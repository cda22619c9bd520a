// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// Writing the terminal without ever blocking on it: through a descriptor of the console's
// own, opened non-blocking, so that while the terminal takes no more (a stalled link, a
// terminal stopped by Ctrl-S) the program waits in poll, reading and stamping the keys
// typed meanwhile. The descriptor the program shares with the shell keeps its own flags.
#include <string_view>

#include "dataentry/terminal/terminal_input.h"

namespace dataentry {

class TerminalOutput {
 public:
  // Opens the terminal on `fd` anew, non-blocking; where that cannot be done, `fd` itself
  // is written (and a blocking one then blocks while the terminal takes nothing).
  explicit TerminalOutput(int fd);
  ~TerminalOutput();
  TerminalOutput(const TerminalOutput&) = delete;
  TerminalOutput& operator=(const TerminalOutput&) = delete;

  int Fd() const { return fd_; }
  // Writes all of `bytes`, reading `input` while the terminal takes no more; false when
  // the terminal has gone away.
  bool Write(std::string_view bytes, TerminalInput& input) const;

 private:
  int fd_;
  bool owned_;
};

}  // namespace dataentry
