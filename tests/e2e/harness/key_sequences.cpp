#include "key_sequences.h"

#include <curses.h>
#include <fcntl.h>
#include <term.h>  // last: it defines many short macros
#include <unistd.h>

#include <map>
#include <mutex>
#include <optional>

namespace e2e {
namespace {

struct KeyEntry {
  const char* name;
  const char* literal;     // fixed bytes, or null
  const char* capability;  // terminfo string capability, when `literal` is null
  // What a real terminal (xterm in keypad-transmit mode, VT220 editing keys) sends for the
  // key when the entry has no such capability: vt100's lacks Home, End, PgUp, PgDn, Ins,
  // Del and Shift-Tab although the terminals that run under it send them.
  const char* standard = nullptr;
};

constexpr KeyEntry kKeys[] = {
    {"Esc", "\x1b", nullptr},
    {"Enter", "\r", nullptr},
    {"Tab", "\t", nullptr},
    {"Space", " ", nullptr},
    {"Backspace", nullptr, "kbs"},
    {"Up", nullptr, "kcuu1", "\x1bOA"},
    {"Down", nullptr, "kcud1", "\x1bOB"},
    {"Left", nullptr, "kcub1", "\x1bOD"},
    {"Right", nullptr, "kcuf1", "\x1bOC"},
    {"Home", nullptr, "khome", "\x1bOH"},
    {"End", nullptr, "kend", "\x1bOF"},
    {"PgUp", nullptr, "kpp", "\x1b[5~"},
    {"PgDn", nullptr, "knp", "\x1b[6~"},
    {"Ins", nullptr, "kich1", "\x1b[2~"},
    {"Del", nullptr, "kdch1", "\x1b[3~"},
    {"F1", nullptr, "kf1", "\x1bOP"},
    {"F2", nullptr, "kf2", "\x1bOQ"},
    {"F3", nullptr, "kf3", "\x1bOR"},
    {"F4", nullptr, "kf4", "\x1bOS"},
    {"F5", nullptr, "kf5", "\x1b[15~"},
    {"F6", nullptr, "kf6", "\x1b[17~"},
    {"F7", nullptr, "kf7", "\x1b[18~"},
    {"F8", nullptr, "kf8", "\x1b[19~"},
    {"F9", nullptr, "kf9", "\x1b[20~"},
    {"F10", nullptr, "kf10", "\x1b[21~"},
    {"Shift-Tab", nullptr, "kcbt", "\x1b[Z"},
};

using Capabilities = std::map<std::string, std::string>;

// The capabilities besides the keys that tests look for in a program's output.
constexpr const char* kModeCapabilities[] = {"smkx", "rmkx", "smcup", "rmcup", "sgr0"};

// Reads the key capabilities of one terminfo entry and leaves ncurses' current terminal
// as it was, so that entries can be read one after another.
std::optional<Capabilities> ReadCapabilities(const std::string& term) {
  const int null_fd = open("/dev/null", O_RDWR | O_CLOEXEC);
  TERMINAL* previous = cur_term;
  int error = 0;
  const bool loaded = setupterm(term.c_str(), null_fd, &error) == OK;
  if (null_fd >= 0) close(null_fd);
  if (!loaded) {
    set_curterm(previous);
    return std::nullopt;
  }
  Capabilities caps;
  for (const KeyEntry& key : kKeys) {
    if (key.capability == nullptr) continue;
    const char* value = tigetstr(key.capability);
    if (value != nullptr && value != reinterpret_cast<char*>(-1)) caps[key.capability] = value;
  }
  for (const char* name : kModeCapabilities) {
    const char* value = tigetstr(name);
    if (value != nullptr && value != reinterpret_cast<char*>(-1)) caps[name] = value;
  }
  TERMINAL* mine = set_curterm(previous);
  del_curterm(mine);
  return caps;
}

// Terminfo entries are read once per process and terminal type.
const std::optional<Capabilities>& CapabilitiesOf(const std::string& term) {
  static std::mutex mutex;
  static std::map<std::string, std::optional<Capabilities>> cache;
  std::lock_guard lock(mutex);
  auto found = cache.find(term);
  if (found == cache.end()) found = cache.emplace(term, ReadCapabilities(term)).first;
  return found->second;
}

std::optional<char> CtrlLetter(std::string_view name) {
  constexpr std::string_view prefix = "Ctrl-";
  if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return std::nullopt;
  const char letter = name.back();
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  return static_cast<char>(letter - 'A' + 1);
}

}  // namespace

KeySequence LookUpKey(std::string_view term, std::string_view key_name) {
  if (const auto control = CtrlLetter(key_name)) return {std::string(1, *control), {}};
  for (const KeyEntry& key : kKeys) {
    if (key_name != key.name) continue;
    if (key.literal != nullptr) return {key.literal, {}};
    const auto& caps = CapabilitiesOf(std::string(term));
    if (!caps) return {{}, "no terminfo entry for TERM=" + std::string(term)};
    const auto found = caps->find(key.capability);
    if (found != caps->end()) return {found->second, {}, true};
    if (key.standard != nullptr) return {key.standard, {}, false};
    return {{},
            "TERM=" + std::string(term) + " cannot send the key " + key.name +
                ": its terminfo entry has no " + key.capability};
  }
  return {{}, "unknown key name \"" + std::string(key_name) + "\""};
}

std::string TerminfoString(std::string_view term, std::string_view capability) {
  const auto& caps = CapabilitiesOf(std::string(term));
  if (!caps) return {};
  const auto found = caps->find(std::string(capability));
  return found == caps->end() ? std::string() : found->second;
}

std::vector<std::string> KeyNames() {
  std::vector<std::string> names;
  for (const KeyEntry& key : kKeys) names.emplace_back(key.name);
  for (char letter = 'A'; letter <= 'Z'; ++letter) names.push_back(std::string("Ctrl-") + letter);
  return names;
}

}  // namespace e2e
