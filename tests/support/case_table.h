#pragma once
// Rows of a test table name themselves: in the test's name and in its output.
#include <ostream>
#include <string>

namespace ui::test {

template <class Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The name generator of INSTANTIATE_TEST_SUITE_P for rows with a name.
struct CaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return info.param.name;
  }
};

}  // namespace ui::test
