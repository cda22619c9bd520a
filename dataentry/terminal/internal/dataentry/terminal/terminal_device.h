// Internal to the terminal backend: not installed, and not for users of the library.
#pragma once
// The terminal the console works on: the descriptor it reads keys from and the one it
// writes to. A program's are its standard input and output when both are terminals, and
// otherwise its controlling terminal, opened here and closed at the end; descriptors a
// caller gives are never closed.

namespace dataentry {

class TerminalDevice {
 public:
  // The program's terminal. Throws TerminalError when standard input or output is not a
  // terminal and there is no controlling terminal either.
  static TerminalDevice OfProgram();
  // The caller's terminal. Throws TerminalError when either descriptor is not a terminal.
  static TerminalDevice Given(int in, int out);

  ~TerminalDevice();
  TerminalDevice(TerminalDevice&& other) noexcept;
  TerminalDevice(const TerminalDevice&) = delete;
  TerminalDevice& operator=(const TerminalDevice&) = delete;
  TerminalDevice& operator=(TerminalDevice&&) = delete;

  int In() const { return in_; }
  int Out() const { return out_; }

 private:
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): two descriptors, the keys' one first
  TerminalDevice(int in, int out, bool owned) : in_(in), out_(out), owned_(owned) {}

  int in_;
  int out_;
  bool owned_;  // in_ and out_ are the controlling terminal, opened here
};

}  // namespace dataentry
