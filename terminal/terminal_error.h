#pragma once
// The failure of the terminal backend: no terminal to work on, a terminal type it cannot
// drive, or a terminal that has gone away. The message names the problem, not a program.
#include <stdexcept>
#include <string>

namespace ui {

class TerminalError : public std::runtime_error {
 public:
  explicit TerminalError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ui
