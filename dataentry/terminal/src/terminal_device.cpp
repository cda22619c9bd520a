#include "dataentry/terminal/terminal_device.h"

#include <fcntl.h>
#include <unistd.h>

#include "dataentry/terminal/terminal_error.h"

namespace dataentry {

TerminalDevice TerminalDevice::OfProgram() {
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    return TerminalDevice(STDIN_FILENO, STDOUT_FILENO, false);
  }
  // As other full-screen programs do, with input or output redirected: the terminal of the
  // session, for both.
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) {
    throw TerminalError(
        "standard input or output is not a terminal, and there is no controlling terminal");
  }
  return TerminalDevice(tty, tty, true);
}

TerminalDevice TerminalDevice::Given(int in, int out) {
  if (!isatty(in) || !isatty(out)) {
    throw TerminalError("the descriptors given for the terminal are not a terminal");
  }
  return TerminalDevice(in, out, false);
}

TerminalDevice::TerminalDevice(TerminalDevice&& other) noexcept
    : in_(other.in_), out_(other.out_), owned_(other.owned_) {
  other.owned_ = false;
}

TerminalDevice::~TerminalDevice() {
  if (owned_) close(in_);  // out_ is the same descriptor
}

}  // namespace dataentry
