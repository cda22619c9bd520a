#pragma once
// The terminal types the end-to-end tests run under, and a test name for each.
#include <gtest/gtest.h>

#include <string>

namespace e2e {

inline constexpr const char* kAllTerms[] = {"xterm-256color", "tmux-256color", "screen", "linux",
                                            "vt100"};

// "xterm-256color" -> "xterm_256color", for a parameterised test's name.
inline std::string TermTestName(const testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

}  // namespace e2e
