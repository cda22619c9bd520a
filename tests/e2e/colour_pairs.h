#pragma once
// The colour pairs that the byte tests run the program under, each with every terminal
// type: the parameter, its colours file, its label and its test name.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "support/case_table.h"
#include "support/config_bytes.h"
#include "support/temp_dir.h"

namespace e2e {

// A colour pair of the configuration file; back < 0: no file, the program's own pair.
struct Colours {
  const char* name;
  int back;
  int fore;
};

using TermAndColours = std::tuple<const char*, Colours>;

// The pair's colours file in dir, if it has one.
inline void WriteColoursFile(const test::TempDir& dir, const Colours& colours) {
  if (colours.back >= 0) dir.Write("ZO24.CFG", test::ConfigBytes(colours.back, colours.fore));
}

// "TERM=xterm-256color, colours own", for the messages of failed checks and the figures.
inline std::string Label(const TermAndColours& param) {
  return std::string("TERM=") + std::get<0>(param) + ", colours " + std::get<1>(param).name;
}

// "xterm_256color_own", for a parameterised test's name.
inline std::string TermAndColoursName(const testing::TestParamInfo<TermAndColours>& info) {
  return test::TestName(std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name);
}

}  // namespace e2e
