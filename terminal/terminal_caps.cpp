/*
 * Loads one terminal type's entry from the terminfo database and turns its capabilities into byte
 * strings ready to send. Load looks up fixed strings, flags and numbers once, while strings with
 * parameters stay as templates until Format or FormatAttributes fills them in and caches the
 * result. The library works on one current terminal, cur_term, so Select makes this object's entry
 * current before it is used. Padded then expands the padding marks through tputs.
 */
#include "dataentry/terminal/terminal_caps.h"

#include <term.h>  // last: it defines a macro for every capability name

#include <array>
#include <cstdlib>

#include "dataentry/terminal/terminal_error.h"

namespace ui {

namespace {

// Load uses one index for this table and for fixed_, so the names must stand in the order of Cap's
// enumerators.
constexpr std::array<const char*, static_cast<int>(Cap::kCount)> kFixedNames{
    "clear", "el",  "cr", "home",  "cuf1",  "cub1",  "cud1", "cuu1", "sgr0", "bold",
    "blink", "rev", "op", "smcup", "rmcup", "cnorm", "smkx", "rmkx", "bel"};

constexpr std::array<const char*, static_cast<int>(ParamCap::kCount)> kParamNames{
    "cup", "hpa", "vpa", "cuf", "cub", "cud", "cuu", "setaf", "setab", "ech", "rep", "sgr"};

const char* StringCap(const char* name) {
  const char* text = tigetstr(name);
  // tigetstr gives -1 for a name that is no string capability and null for one the terminal lacks;
  // callers see null for both.
  return text == reinterpret_cast<const char*>(-1) ? nullptr : text;
}

// tputs hands the padded bytes to a function of one character; this is where they go.
thread_local std::string* padded_out = nullptr;
int AppendPadded(int ch) {
  padded_out->push_back(static_cast<char>(ch));
  return ch;
}

}  // namespace

std::unique_ptr<TerminalCaps> TerminalCaps::Load(const std::string& name, int fd) {
  TERMINAL* previous = cur_term;
  int error = 0;
  // With an error pointer passed, setupterm returns on failure instead of ending the program.
  if (setupterm(name.empty() ? nullptr : name.c_str(), fd, &error) != 0) {  // 0 is OK
    set_curterm(previous);
    throw TerminalError("the terminal type (TERM) is not known");
  }
  std::unique_ptr<TerminalCaps> caps(new TerminalCaps());
  caps->terminal_ = cur_term;
  const char* env_term = std::getenv("TERM");
  caps->name_ = !name.empty() ? name : env_term != nullptr ? env_term : "";
  for (int i = 0; i < static_cast<int>(Cap::kCount); ++i) {
    caps->fixed_[i] = caps->Padded(StringCap(kFixedNames[i]));
  }
  for (int i = 0; i < static_cast<int>(ParamCap::kCount); ++i) {
    // Kept unpadded: padding can be expanded only once the parameters are filled in.
    if (const char* text = StringCap(kParamNames[i])) caps->params_[i] = text;
  }
  caps->auto_margins_ = tigetflag("am") > 0;
  caps->eats_newline_ = tigetflag("xenl") > 0;
  caps->erases_in_color_ = tigetflag("bce") > 0;
  caps->moves_in_standout_ = tigetflag("msgr") > 0;
  // tigetnum is negative for an absent number, which becomes 0 here.
  caps->colors_ = tigetnum("colors") > 0 ? tigetnum("colors") : 0;
  caps->attributes_without_color_ = tigetnum("ncv") > 0 ? tigetnum("ncv") : 0;
  if (!caps->Has(ParamCap::kMoveTo) || !caps->Has(Cap::kClearScreen)) {
    throw TerminalError("the terminal type " + caps->name_ +
                        " cannot move the cursor or clear the screen");
  }
  return caps;
}

TerminalCaps::~TerminalCaps() {
  if (terminal_ != nullptr) del_curterm(terminal_);
}

void TerminalCaps::Select() const {
  if (cur_term != terminal_) set_curterm(terminal_);
}

std::string TerminalCaps::Padded(const char* text) const {
  std::string out;
  if (text == nullptr) return out;
  Select();
  padded_out = &out;
  tputs(text, 1, AppendPadded);
  padded_out = nullptr;
  return out;
}

const std::string& TerminalCaps::Format(ParamCap cap, int p1, int p2) const {
  const std::string& text = params_[static_cast<int>(cap)];
  if (text.empty()) return text;
  // For p1 = 5 and p2 = 10 the key is cap << 48 | 5 << 24 | 10; values from 0 to 16777215 keep the
  // three fields apart.
  const std::uint64_t key = (static_cast<std::uint64_t>(cap) << 48) |
                            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p1)) << 24) |
                            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p2)) & 0xffffff);
  auto [entry, added] = formatted_.try_emplace(key);
  if (added) {
    Select();
    entry->second = Padded(tiparm(text.c_str(), p1, p2));
  }
  return entry->second;
}

const std::string& TerminalCaps::FormatAttributes(bool reverse, bool blink, bool bold) const {
  const std::string& text = params_[static_cast<int>(ParamCap::kAttributes)];
  if (text.empty()) return text;
  // One slot for each combination: reverse with bold is 4 | 1 = 5. An empty slot counts as not yet
  // formatted.
  std::string& entry = attributes_[(reverse ? 4 : 0) | (blink ? 2 : 0) | (bold ? 1 : 0)];
  if (entry.empty()) {
    Select();
    // standout, underline, reverse, blink, dim, bold, invisible, protected, alternate charset
    entry = Padded(
        tiparm(text.c_str(), 0, 0, reverse ? 1 : 0, blink ? 1 : 0, 0, bold ? 1 : 0, 0, 0, 0));
  }
  return entry;
}

const char* TerminalCaps::Lookup(const char* name) const {
  Select();
  return StringCap(name);
}

}  // namespace ui
