#pragma once
// The failure of the terminal backend: no terminal to work on (standard input or output
// redirected and no controlling terminal), a terminal type it cannot drive (not set, not known, a
// printing terminal or a generic type, without cursor addressing or clearing, or a capability
// taking a text parameter), or a terminal that has gone away (thrown from a wait). The message
// names the problem, not a program; the program decides what to print and how to end.
#include <string>

#include "dataentry/console/error.h"

namespace dataentry {

class TerminalError : public Error {
 public:
  explicit TerminalError(const std::string& message) : Error(message) {}
};

}  // namespace dataentry
