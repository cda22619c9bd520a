#pragma once
// Rows of a test table name themselves: in the test's name and in its output.
#include <cctype>
#include <ostream>
#include <string>

namespace test {

template <class Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// text as a part of a test's name: every character but a letter or a digit becomes "_"
// ("xterm-256color" -> "xterm_256color").
inline std::string TestName(std::string text) {
  for (char& c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
  }
  return text;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for rows with a name.
struct CaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return TestName(info.param.name);
  }
};

}  // namespace test
