#pragma once
// Key scripts for the screen tests, written as text for MemoryConsole::Type: an
// extended key is the 0 and the scan code that the keyboard gives for it.
#include <ostream>
#include <string>

#include "dataentry/console/pc_keys.h"

namespace ui::demo_test {

inline std::string Ext(pc::Scan scan) { return std::string{'\0', static_cast<char>(scan)}; }

inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kErase = "\x19";  // Ctrl-Y
inline const std::string kBackspace = "\b";
inline const std::string kUp = Ext(pc::kUp);
inline const std::string kDown = Ext(pc::kDown);
inline const std::string kPgUp = Ext(pc::kPgUp);
inline const std::string kPgDn = Ext(pc::kPgDn);

// Names a row of a test table by its name in the test's output.
template <class Case>
  requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

}  // namespace ui::demo_test
