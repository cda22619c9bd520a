#include "dataentry/terminal/terminal_caps.h"

#include <term.h>  // last: it defines a macro for every capability name

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "dataentry/terminal/terminal_error.h"

namespace dataentry {

namespace {

constexpr std::array<const char*, static_cast<int>(Cap::kCount)> kFixedNames{
    "clear", "el", "cr",    "home",  "cuf1",  "cub1", "cud1", "cuu1", "sgr0", "bold", "blink",
    "rev",   "op", "smcup", "rmcup", "cnorm", "smkx", "rmkx", "bel",  "ed",   "ht"};

constexpr std::array<const char*, static_cast<int>(ParamCap::kCount)> kParamNames{
    "cup", "hpa", "vpa", "cuf", "cub", "cud", "cuu", "setaf", "setab", "ech", "rep", "sgr"};

const char* StringCap(const char* name) {
  const char* text = tigetstr(name);
  return text == reinterpret_cast<const char*>(-1) ? nullptr : text;
}

bool IsDigit(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }

// Whether a parameterized capability takes a parameter as text: %s prints pop() as a
// string, also in its printf-like forms (%10s, %:-10s, %.3s), and %l pushes its length.
// Every parameter the program gives is a number, which tparm would take for a pointer.
// The rest of the % grammar (terminfo(5), "Parameterized Strings") is stepped over so that
// nothing in it reads as one of these: %% prints '%', %'c' is a character, %{nn} a number,
// %p, %P and %g name a parameter or a variable.
bool TakesText(std::string_view text) {
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    if (text[i] != '%' || ++i == size) continue;
    switch (text[i]) {
      case 's':
      case 'l': return true;
      case 'p':
      case 'P':
      case 'g': ++i; continue;
      case '\'': i += 2; continue;
      case '{':
        i = text.find('}', i);
        if (i == std::string_view::npos) return false;
        continue;
      default: break;
    }
    // %[[:]flags][width[.precision]][doxXs]: without the ':', %- and %+ are arithmetic.
    std::size_t at = i;
    const std::string_view flags = text[at] == ':' ? "-+# " : "# ";
    if (text[at] == ':') ++at;
    while (at < size && flags.find(text[at]) != std::string_view::npos) ++at;
    while (at < size && IsDigit(text[at])) ++at;
    if (at < size && text[at] == '.') ++at;
    while (at < size && IsDigit(text[at])) ++at;
    if (at < size && text[at] == 's') return true;
  }
  return false;
}

// The length of the padding that starts at `at` ("$<5>", "$<20000/>", "$<1.5*>"): a number
// with at most one decimal, "*" and "/" in either order or not at all, then ">"; 0 when
// what is there is not padding.
std::size_t PaddingAt(std::string_view text, std::size_t at) {
  if (text.substr(at, 2) != "$<") return 0;
  std::size_t end = at + 2;
  const std::size_t digits = end;
  while (end < text.size() && IsDigit(text[end])) ++end;
  if (end == digits) return 0;
  if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) end += 2;
  bool star = false;
  bool slash = false;
  for (; end < text.size(); ++end) {
    if (text[end] == '*' && !star) {
      star = true;
    } else if (text[end] == '/' && !slash) {
      slash = true;
    } else {
      break;
    }
  }
  return end < text.size() && text[end] == '>' ? end + 1 - at : 0;
}

// The bytes of a capability without its padding. The program never pads: the terminals it
// runs on keep up, and a delay at start-up ("$<20000/>" with npc) would only hold it.
std::string WithoutPadding(const char* text) {
  std::string out;
  if (text == nullptr) return out;
  const std::string_view all(text);
  for (std::size_t i = 0; i < all.size();) {
    if (const std::size_t padding = PaddingAt(all, i); padding > 0) {
      i += padding;
    } else {
      out.push_back(all[i++]);
    }
  }
  return out;
}

// The terminal type as a refusal line shows it: TERM may hold anything, and the line stays
// one line.
std::string Shown(const std::string& name) {
  std::string shown = name;
  for (char& ch : shown) {
    if (std::iscntrl(static_cast<unsigned char>(ch)) != 0) ch = '?';
  }
  return shown;
}

// The directories terminfo(5) ("Fetching Compiled Descriptions") says the library looks
// for a description in, in its order: TERMINFO, ~/.terminfo, TERMINFO_DIRS, then the
// usual system directories.
std::vector<std::filesystem::path> DescriptionDirs() {
  std::vector<std::filesystem::path> dirs;
  if (const char* dir = std::getenv("TERMINFO"); dir != nullptr && *dir != '\0') {
    dirs.emplace_back(dir);
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    dirs.push_back(std::filesystem::path(home) / ".terminfo");
  }
  if (const char* list = std::getenv("TERMINFO_DIRS"); list != nullptr) {
    for (std::string_view rest = list; !rest.empty();) {
      const std::size_t colon = std::min(rest.find(':'), rest.size());
      if (colon > 0) dirs.emplace_back(rest.substr(0, colon));
      rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
  }
  for (const char* dir :
       {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo", "/usr/lib/terminfo"}) {
    dirs.emplace_back(dir);
  }
  return dirs;
}

// Whether the compiled description read from `file` has the generic flag (gn). term(5):
// six little-endian shorts (the magic number, the size of the names, the number of flags,
// ...), the names, then a byte for each flag in term.h's order.
bool HasGenericFlag(std::ifstream& file) {
  int gn = -1;
  for (int i = 0; i < BOOLCOUNT; ++i) {
    if (std::strcmp(boolnames[i], "gn") == 0) gn = i;
  }
  std::array<unsigned char, 12> header{};
  file.read(reinterpret_cast<char*>(header.data()), header.size());
  const auto field = [&](std::size_t n) { return header[2 * n] | (header[2 * n + 1] << 8U); };
  if (!file || (field(0) != 0432 && field(0) != 01036) || gn < 0 || gn >= field(2)) return false;
  file.seekg(field(1) + gn, std::ios::cur);
  return file.get() == 1;
}

// Whether the description of `name` that terminfo would find first is a generic type's.
// setupterm's answer 0 says either that it found no description, or that it found a
// generic one without cursor addressing and refused it; only the description itself tells
// the two apart. It is looked for as c/name in each directory, c the first character of
// the name or its code in hex. A description kept anywhere else (a hashed database, a
// directory of another system's) is not found, and its type is reported as not known.
bool IsGenericDescription(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return false;
  constexpr std::string_view kHex = "0123456789abcdef";
  const auto first = static_cast<unsigned char>(name[0]);
  const std::string subdirs[] = {std::string(1, name[0]), {kHex[first >> 4U], kHex[first & 0xfU]}};
  for (const std::filesystem::path& dir : DescriptionDirs()) {
    for (const std::string& subdir : subdirs) {
      std::ifstream file(dir / subdir / name, std::ios::binary);
      if (file) return HasGenericFlag(file);
    }
  }
  return false;
}

// Why setupterm refused the type `name` with `error` in its errret. With 1 it has found
// the description and left it current: a printing terminal (hc), or a generic type (gn)
// that can address the cursor, which it refuses all the same.
std::string Refusal(const std::string& name, int error) {
  const std::string type = "the terminal type " + Shown(name);
  if (error < 0) return type + " cannot be looked up: no terminfo database was found";
  if (error == 0) {
    return IsGenericDescription(name) ? type + " is a generic type that cannot address the cursor"
                                      : type + " is not known";
  }
  if (cur_term != nullptr && tigetflag("hc") > 0) {
    return type + " is a printing terminal, without a screen";
  }
  if (cur_term != nullptr && tigetflag("gn") > 0) {
    return type + " is a generic type, not a particular terminal";
  }
  return type + " cannot be used: terminfo refuses it";
}

}  // namespace

std::unique_ptr<TerminalCaps> TerminalCaps::Load(const std::string& name, int fd) {
  const char* env_term = std::getenv("TERM");
  const std::string type = !name.empty() ? name : env_term != nullptr ? env_term : "";
  if (type.empty()) throw TerminalError("the terminal type is not set: TERM is empty or missing");
  // With no description current, whatever is current after setupterm is one it has just
  // made, also when it refuses the type (a printing terminal). The object owns it from
  // here, and its end frees it: once, whichever way Load ends.
  TERMINAL* previous = set_curterm(nullptr);
  int error = 0;
  const int result = setupterm(type.c_str(), fd, &error);
  std::unique_ptr<TerminalCaps> caps(new TerminalCaps());
  caps->terminal_ = cur_term;
  try {
    if (result != 0) throw TerminalError(Refusal(type, error));  // 0 is OK
    caps->Read(type);
  } catch (...) {
    caps.reset();
    set_curterm(previous);
    throw;
  }
  return caps;
}

void TerminalCaps::Read(const std::string& type) {
  name_ = type;
  for (int i = 0; i < static_cast<int>(Cap::kCount); ++i) {
    fixed_[i] = WithoutPadding(StringCap(kFixedNames[i]));
  }
  for (int i = 0; i < static_cast<int>(ParamCap::kCount); ++i) {
    const char* text = StringCap(kParamNames[i]);
    if (text == nullptr) continue;
    // A description that gets this wrong is refused whole, rather than run with parts
    // silently missing.
    if (TakesText(text)) {
      throw TerminalError("the terminal type " + Shown(name_) + " cannot be used: its " +
                          kParamNames[i] + " takes a text parameter");
    }
    params_[i] = text;
  }
  auto_margins_ = tigetflag("am") > 0;
  eats_newline_ = tigetflag("xenl") > 0;
  erases_in_color_ = tigetflag("bce") > 0;
  moves_in_standout_ = tigetflag("msgr") > 0;
  colors_ = tigetnum("colors") > 0 ? tigetnum("colors") : 0;
  attributes_without_color_ = tigetnum("ncv") > 0 ? tigetnum("ncv") : 0;
  // Tab stops are taken to stand every `it` columns, as a terminal sets them at its reset.
  tab_width_ = Has(Cap::kTab) && tigetnum("it") > 0 ? tigetnum("it") : 0;
  if (!Has(ParamCap::kMoveTo) || !Has(Cap::kClearScreen)) {
    throw TerminalError("the terminal type " + Shown(name_) +
                        " cannot move the cursor or clear the screen");
  }
}

TerminalCaps::~TerminalCaps() {
  if (terminal_ != nullptr) del_curterm(terminal_);
}

void TerminalCaps::Select() const {
  if (cur_term != terminal_) set_curterm(terminal_);
}

const std::string& TerminalCaps::Format(ParamCap cap, int p1, int p2) const {
  const std::string& text = params_[static_cast<int>(cap)];
  if (text.empty()) return text;
  const std::uint64_t key = (static_cast<std::uint64_t>(cap) << 48) |
                            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p1)) << 24) |
                            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p2)) & 0xffffff);
  auto [entry, added] = formatted_.try_emplace(key);
  if (added) {
    Select();
    entry->second = WithoutPadding(tiparm(text.c_str(), p1, p2));
  }
  return entry->second;
}

namespace {

// Where a length is kept: rep by its count alone, cup by row and column, the others by
// their one parameter; -1 for parameters beyond the table.
int LengthIndex(ParamCap cap, int p1, int p2) {
  constexpr int kValues = 256;
  if (cap == ParamCap::kRepeatChar) return p2 >= 0 && p2 < kValues ? p2 : -1;
  if (cap == ParamCap::kMoveTo) {
    constexpr int kRows = 64;
    return p1 >= 0 && p1 < kRows && p2 >= 0 && p2 < kValues ? p1 * kValues + p2 : -1;
  }
  return p1 >= 0 && p1 < kValues ? p1 : -1;
}

std::size_t LengthTableSize(ParamCap cap) { return cap == ParamCap::kMoveTo ? 64 * 256 : 256; }

}  // namespace

// Worked out without keeping the formatted string: most lengths are never sent.
std::size_t TerminalCaps::FormattedLength(ParamCap cap, int p1, int p2) const {
  const std::string& text = params_[static_cast<int>(cap)];
  if (text.empty()) return 0;
  Select();
  const int first = cap == ParamCap::kRepeatChar ? 'x' : p1;
  return WithoutPadding(tiparm(text.c_str(), first, p2)).size();
}

namespace {

int Digits(int value) { return value < 10 ? 1 : value < 100 ? 2 : 3; }

}  // namespace

// Moves, erases and repeats print their count or place as a number: their length is taken
// to be the same for all values of as many digits (before and after %i's one added), once
// the first, the last and the value itself of that range are found to agree.
int TerminalCaps::DigitsClass(ParamCap cap, int p1, int p2) const {
  switch (cap) {
    case ParamCap::kColumn:
    case ParamCap::kRow:
    case ParamCap::kRightBy:
    case ParamCap::kLeftBy:
    case ParamCap::kDownBy:
    case ParamCap::kUpBy:
    case ParamCap::kEraseChars: return p1 >= 0 && p1 <= 255 ? 0 : -1;
    case ParamCap::kRepeatChar: return p2 >= 0 && p2 <= 255 ? 1 : -1;
    case ParamCap::kMoveTo:
      if (p2 == 0 && p1 >= 0 && p1 <= 255) return 0;
      if (p1 == 0 && p2 >= 0 && p2 <= 255) return 1;
      return -1;
    default: return -1;
  }
}

std::size_t TerminalCaps::LengthByDigits(ParamCap cap, int p1, int p2, int which) const {
  const int value = which == 0 ? p1 : p2;
  const int digits = Digits(value);
  const int after = Digits(value + 1);
  // The values of as many digits, and as many after one is added.
  int low = digits == 1 ? 0 : digits == 2 ? 10 : 100;
  int high = digits == 1 ? 9 : digits == 2 ? 99 : 255;
  if (after != digits) {
    low = high = value;
  } else {
    high -= 1;  // the last value of the digits has one digit more once one is added
  }
  const int range = (which * 8) + (digits - 1) * 2 + (after != digits ? 1 : 0);
  std::uint8_t& known =
      digit_lengths_[static_cast<std::size_t>(cap)][static_cast<std::size_t>(range)];
  if (known == 0) {
    const auto at = [&](int v) {
      return which == 0 ? FormattedLength(cap, v, p2) : FormattedLength(cap, p1, v);
    };
    const std::size_t first = at(low);
    const bool same = first == at(high) && first == at(value) && first > 0 && first < 255;
    known = same ? static_cast<std::uint8_t>(first) : std::uint8_t{255};
  }
  return known == 255 ? FormattedLength(cap, p1, p2) : known;
}

bool TerminalCaps::CupIsSeparable() const {
  if (cup_separable_ < 0) {
    constexpr int kProbes[][2] = {{1, 1}, {9, 9}, {9, 99}, {99, 9}, {24, 79}, {23, 10}};
    bool separable = true;
    for (const auto& [row, col] : kProbes) {
      separable = separable && Format(ParamCap::kMoveTo, row, col).size() ==
                                   Length(ParamCap::kMoveTo, row, 0) +
                                       Length(ParamCap::kMoveTo, 0, col) -
                                       Length(ParamCap::kMoveTo, 0, 0);
    }
    cup_separable_ = separable ? 1 : 0;
  }
  return cup_separable_ == 1;
}

std::size_t TerminalCaps::Length(ParamCap cap, int p1, int p2) const {
  const int index = LengthIndex(cap, p1, p2);
  if (index < 0) return Format(cap, p1, p2).size();
  std::vector<std::uint8_t>& table = lengths_[static_cast<int>(cap)];
  if (table.empty()) table.resize(LengthTableSize(cap));
  std::uint8_t& length = table[static_cast<std::size_t>(index)];
  if (length != 0) return length;
  std::size_t size = 0;
  // cup's row and column are formatted apart in every usual description: its length is
  // then that of the row's part and the column's, worked out once each, not once a place.
  if (cap == ParamCap::kMoveTo && p1 != 0 && p2 != 0 && CupIsSeparable()) {
    size = Length(cap, p1, 0) + Length(cap, 0, p2) - Length(cap, 0, 0);
  } else if (const int digits = DigitsClass(cap, p1, p2); digits >= 0) {
    size = LengthByDigits(cap, p1, p2, digits);
  } else {
    size = FormattedLength(cap, p1, p2);
  }
  if (size > 0 && size <= 255)
    table[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(size);
  return size;
}

const std::string& TerminalCaps::FormatAttributes(bool reverse, bool blink, bool bold) const {
  const std::string& text = params_[static_cast<int>(ParamCap::kAttributes)];
  if (text.empty()) return text;
  std::string& entry = attributes_[(reverse ? 4 : 0) | (blink ? 2 : 0) | (bold ? 1 : 0)];
  if (entry.empty()) {
    Select();
    // standout, underline, reverse, blink, dim, bold, invisible, protected, alternate charset
    entry = WithoutPadding(
        tiparm(text.c_str(), 0, 0, reverse ? 1 : 0, blink ? 1 : 0, 0, bold ? 1 : 0, 0, 0, 0));
  }
  return entry;
}

const char* TerminalCaps::Lookup(const char* name) const {
  Select();
  return StringCap(name);
}

}  // namespace dataentry
