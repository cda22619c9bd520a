#pragma once
// A file the program has created and not yet finished: removed again if the save fails or
// a signal ends the program before it is complete.
#include <csignal>
#include <cstddef>

namespace demo {

constexpr std::size_t kUnfinishedPathCap = 256;  // room for the path and its terminator

// Marks path (shorter than kUnfinishedPathCap) for removal through the unlink of the file
// operations in force now; false, with nothing marked, for a longer path.
bool ArmUnfinishedFileRemoval(const char* path);
// The file is complete: nothing is removed any more.
void DisarmUnfinishedFileRemoval();
// Removes the marked file, if any, and clears the mark. Async-signal-safe: one unlink of a
// path prepared beforehand; errno is kept.
void RemoveUnfinishedFile();

// Holds back the signals that may arrive from outside while it lives, so that a file is
// created and marked in one step as far as a handler can see.
class EndSignalsHeld {
 public:
  EndSignalsHeld();
  ~EndSignalsHeld();
  EndSignalsHeld(const EndSignalsHeld&) = delete;
  EndSignalsHeld& operator=(const EndSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace demo
