#pragma once
// The one base of the errors the data-entry library throws: a caller catches
// dataentry::Error for all of them, or the error's own class (NoConsoleError,
// TerminalError) for one. The end of a run is not among them: see program_halt.h.
#include <stdexcept>

namespace dataentry {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace dataentry
