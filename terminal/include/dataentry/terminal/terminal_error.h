#pragma once
// The failure of the terminal backend: no terminal to work on ("standard input and output
// must be a terminal"), a terminal type it cannot drive (not set, not known, a printing
// terminal or a generic type, without cursor addressing or clearing, or a capability taking a
// text parameter), or a terminal that has gone away (thrown from a wait). The
// message names the problem, not a program; the program decides what to print and how to
// end.
#include <stdexcept>
#include <string>

namespace dataentry {

class TerminalError : public std::runtime_error {
 public:
  explicit TerminalError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace dataentry
