#pragma once
// The end of a run, thrown by HaltProgram (and by a program's error stop) once the console
// has let go of the terminal. Ending the process is the program's decision: its main
// catches this, writes the report, if any, on one line of standard output and ends with
// the exit code.
//
// It is not an error, and on purpose derives from nothing: a handler written for failures,
// `catch (const std::exception&)` or `catch (const dataentry::Error&)`, must not stop a
// program's end on its way to main.
#include <string>

namespace dataentry {

struct ProgramHalt {
  int exit_code = 0;
  std::string report;  // empty for HaltProgram
};

}  // namespace dataentry
