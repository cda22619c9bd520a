#pragma once

#include <gtest/gtest.h>
#include <termios.h>

#include <string>

namespace e2e {

// The pseudo-terminal's modes before the program started and after it ended.
struct TtyModes {
  termios before{};
  termios after{};
  bool ended = false;  // `after` is valid only once the program has ended
};

// Succeeds when the modes after the run equal those before it (as `stty -g` would show);
// otherwise names the flags and control characters that differ.
testing::AssertionResult ModesRestored(const TtyModes& modes);

// The differences between two sets of modes, empty when they are the same.
std::string ModeDifferences(const termios& before, const termios& after);

}  // namespace e2e
