#include "dataentry/terminal/key_table.h"

#include <array>
#include <cstddef>
#include <optional>

#include "dataentry/console/pc_keys.h"

namespace dataentry {

namespace {

constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8;

constexpr Key Plain(NamedKey name) { return Key::Named(name); }

// terminfo capability -> key. Left out: the keypad's ka1..kc3 (most terminals send them
// for the keypad's digits, which read as digits) and kf13 on (Shift-F1 on xterm, Shift-F3
// on the linux console; the standard forms read xterm's modified function keys anyway).
struct CapabilityKey {
  const char* name;
  Key key;
};

constexpr std::array<CapabilityKey, 25> kPlainNames{{
    {"kcuu1", Plain(NamedKey::kUp)},
    {"kcud1", Plain(NamedKey::kDown)},
    {"kcub1", Plain(NamedKey::kLeft)},
    {"kcuf1", Plain(NamedKey::kRight)},
    {"khome", Plain(NamedKey::kHome)},
    {"kend", Plain(NamedKey::kEnd)},
    {"kpp", Plain(NamedKey::kPageUp)},
    {"knp", Plain(NamedKey::kPageDown)},
    {"kich1", Plain(NamedKey::kInsert)},
    {"kdch1", Plain(NamedKey::kDelete)},
    {"kcbt", Key::Named(NamedKey::kTab, {.shift = true})},
    {"kent", Key::Of(Command::kEnter)},
    {"kbs", Key::Of(Command::kBackspace)},
    {"kf1", Plain(NamedKey::kF1)},
    {"kf2", Plain(NamedKey::kF2)},
    {"kf3", Plain(NamedKey::kF3)},
    {"kf4", Plain(NamedKey::kF4)},
    {"kf5", Plain(NamedKey::kF5)},
    {"kf6", Plain(NamedKey::kF6)},
    {"kf7", Plain(NamedKey::kF7)},
    {"kf8", Plain(NamedKey::kF8)},
    {"kf9", Plain(NamedKey::kF9)},
    {"kf10", Plain(NamedKey::kF10)},
    {"kf11", Plain(NamedKey::kF11)},
    {"kf12", Plain(NamedKey::kF12)},
}};

// xterm's names of the modified cursor and editing keys: the stem alone is the key with
// Shift, the stem and a digit the key with that modifier parameter (kLFT5: Ctrl-Left).
struct ModifiedStem {
  const char* stem;
  NamedKey key;
};

constexpr std::array<ModifiedStem, 10> kModifiedStems{{
    {"kUP", NamedKey::kUp},
    {"kDN", NamedKey::kDown},
    {"kLFT", NamedKey::kLeft},
    {"kRIT", NamedKey::kRight},
    {"kHOM", NamedKey::kHome},
    {"kEND", NamedKey::kEnd},
    {"kPRV", NamedKey::kPageUp},
    {"kNXT", NamedKey::kPageDown},
    {"kIC", NamedKey::kInsert},
    {"kDC", NamedKey::kDelete},
}};

// The standard names of Shift-Up and Shift-Down.
constexpr std::array<ModifiedStem, 2> kShiftedNames{{
    {"kri", NamedKey::kUp},
    {"kind", NamedKey::kDown},
}};

void AddSequence(std::vector<KeySequence>& out, const char* bytes, Key key) {
  // tigetstr gives (char*)-1 for a name that is no string capability of this terminal.
  if (bytes == nullptr || bytes == reinterpret_cast<const char*>(-1)) return;
  if (*bytes == '\0') return;  // cancelled in the entry
  out.push_back(KeySequence{bytes, key});
}

}  // namespace

// The modifiers of xterm's parameter; nothing for Meta and a parameter above 16.
std::optional<Modifiers> ModifiersOf(int modifier) {
  if (modifier > 16) return std::nullopt;
  const int held = modifier <= 1 ? 0 : modifier - 1;
  if ((held & kMeta) != 0) return std::nullopt;
  return Modifiers{
      .shift = (held & kShift) != 0, .ctrl = (held & kCtrl) != 0, .alt = (held & kAlt) != 0};
}

Key ModifiedKey(NamedKey key, int modifier) {
  const std::optional<Modifiers> held = ModifiersOf(modifier);
  return held ? Key::Named(key, *held) : Key::Refused();
}

Key WithAlt(Key key) {
  Modifiers held = key.Held();
  held.alt = true;
  switch (key.Kind()) {
    case KeyKind::kCharacter: return Key::Character(key.CodePoint(), held);
    case KeyKind::kNamed: return Key::Named(*key.Name(), held);
    case KeyKind::kCommand: {
      const std::uint8_t code = key.Pc().code;
      if (code == pc::kEnter) return Key::Named(NamedKey::kEnter, held);
      if (code == pc::kBackspace) return Key::Named(NamedKey::kBackspace, held);
      if (code == pc::kEsc) return Key::Named(NamedKey::kEscape, held);
      return Key::Character(static_cast<char32_t>('a' + code - 1), {.ctrl = true, .alt = true});
    }
    default: return Key::Refused();
  }
}

Key AltKey(std::uint8_t byte) { return WithAlt(Key::OfByte(byte)); }

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the sequences' order, code then modifier
Key ModifiedCharacter(int code, int modifier) {
  const std::optional<Modifiers> held = ModifiersOf(modifier);
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  if (!held || code < 0 || code > 0x10ffff || surrogate) return Key::Refused();
  const auto c = static_cast<char32_t>(code);
  std::optional<NamedKey> name;
  if (c == pc::kTab) name = NamedKey::kTab;
  if (c == pc::kEnter) name = NamedKey::kEnter;
  if (c == pc::kBackspace || c == 0x7f) name = NamedKey::kBackspace;
  if (c == pc::kEsc) name = NamedKey::kEscape;
  // Shift alone with Enter, Backspace or Esc is the key itself.
  const bool shift_only = !held->ctrl && !held->alt;
  if (name && (!shift_only || (held->shift && *name == NamedKey::kTab))) {
    return Key::Named(*name, *held);
  }
  if (c < 0x80 && (c < 0x20 || c == 0x7f)) {
    return shift_only ? Key::OfByte(static_cast<std::uint8_t>(c)) : Key::Refused();
  }
  if (held->shift && c >= 'a' && c <= 'z') return Key::Character(c - 'a' + 'A', *held);
  if (c < 0x80 && shift_only) return Key::OfByte(static_cast<std::uint8_t>(c));
  return Key::Character(c, *held);
}

std::vector<KeySequence> TerminalKeySequences(
    const std::function<const char*(const char*)>& lookup) {
  std::vector<KeySequence> sequences;
  for (const CapabilityKey& named : kPlainNames) {
    AddSequence(sequences, lookup(named.name), named.key);
  }
  for (const ModifiedStem& shifted : kShiftedNames) {
    AddSequence(sequences, lookup(shifted.stem), ModifiedKey(shifted.key, 1 + kShift));
  }
  for (const ModifiedStem& stem : kModifiedStems) {
    AddSequence(sequences, lookup(stem.stem), ModifiedKey(stem.key, 1 + kShift));
    for (int modifier = 3; modifier <= 8; ++modifier) {
      const std::string name = stem.stem + std::to_string(modifier);
      AddSequence(sequences, lookup(name.c_str()), ModifiedKey(stem.key, modifier));
    }
  }
  return sequences;
}

}  // namespace dataentry
