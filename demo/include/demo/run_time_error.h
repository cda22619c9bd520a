#pragma once
// The run-time error stop: the terminal restored, one line on standard output naming
// the error, and the error number as the exit code (the report and the code travel in
// ProgramHalt to main, which writes the one and ends with the other).
#include <string>

namespace demo {

// Run-time error numbers of the file operations.
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kDiskReadError = 100;
constexpr int kDiskWriteError = 101;
constexpr int kFileNotOpen = 103;

enum class FileAction { kOpen, kRead, kWrite, kClose };

// The run-time error number of a failed file operation with the given errno.
int RunTimeErrorNumber(int error, FileAction action);
// "Runtime error 100: disk read error".
std::string RunTimeErrorReport(int number);
[[noreturn]] void RunTimeError(int number);

}  // namespace demo
