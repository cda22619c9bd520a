#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// The bytes a terminal sends for one key, or why it cannot send that key.
struct KeySequence {
  std::string bytes;
  std::string problem;         // empty when `bytes` is valid
  bool from_terminfo = false;  // the entry's own sequence, not the standard form
  bool ok() const { return problem.empty(); }
};

// Looks `key_name` up for the terminal type `term`. Cursor, editing and function keys,
// Backspace and Shift-Tab come from the terminal's terminfo entry, or where it has none
// from the standard form a real terminal sends (xterm's, VT220's editing keys); Esc, Enter,
// Tab, Space and Ctrl-A..Ctrl-Z are the fixed control codes every terminal sends.
KeySequence LookUpKey(std::string_view term, std::string_view key_name);

// A mode capability of the terminal type (smkx, rmkx, smcup, rmcup, sgr0) as its terminfo
// entry has it; empty when it has none.
std::string TerminfoString(std::string_view term, std::string_view capability);

// Every key name LookUpKey knows, the Ctrl letters last.
std::vector<std::string> KeyNames();

}  // namespace e2e
