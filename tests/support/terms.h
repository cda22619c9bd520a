#pragma once
// The terminal types the terminal and end-to-end tests run under, and a test name for each.
#include <gtest/gtest.h>

#include <string>

#include "case_table.h"

namespace test {

inline constexpr const char* kAllTerms[] = {"xterm-256color", "tmux-256color", "screen", "linux",
                                            "vt100"};

// "xterm-256color" -> "xterm_256color", for a parameterised test's name.
inline std::string TermTestName(const testing::TestParamInfo<const char*>& info) {
  return TestName(info.param);
}

}  // namespace test
