#include "dataentry/terminal/key_table.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "dataentry/console/pc_keys.h"

namespace ui {

namespace {

// A key's PC scan codes: alone, with Shift, with Ctrl, with Alt (the enhanced keyboard's).
struct ScanColumns {
  std::uint8_t plain, shift, ctrl, alt;
};

// Indexed by TerminalKey.
constexpr std::array<ScanColumns, 22> kScanColumns{{
    {pc::kUp, pc::kUp, 141, 152},        {pc::kDown, pc::kDown, 145, 160},
    {pc::kLeft, pc::kLeft, 115, 155},    {pc::kRight, pc::kRight, 116, 157},
    {pc::kHome, pc::kHome, 119, 151},    {pc::kEnd, pc::kEnd, 117, 159},
    {pc::kPgUp, pc::kPgUp, 132, 153},    {pc::kPgDn, pc::kPgDn, 118, 161},
    {pc::kIns, pc::kIns, 146, 162},      {pc::kDel, pc::kDel, 147, 163},
    {pc::kF1, 84, 94, 104},              {pc::kF2, 85, 95, 105},
    {pc::kF3, 86, 96, 106},              {pc::kF4, 87, 97, 107},
    {pc::kF5, 88, 98, 108},              {pc::kF6, 89, 99, 109},
    {pc::kF7, 90, 100, 110},             {pc::kF8, 91, 101, 111},
    {pc::kF9, 92, 102, 112},             {pc::kF10, 93, 103, 113},
    {133, 135, 137, 139},                {134, 136, 138, 140},
}};

constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8;

constexpr PcKeyCode kRefused{false, pc::kForeign};

constexpr PcKeyCode Extended(std::uint8_t scan) { return PcKeyCode{true, scan}; }

// terminfo capability -> PC key. Left out: the keypad's ka1..kc3 (most terminals send them
// for the keypad's digits, which read as digits) and kf13 on (Shift-F1 on xterm, Shift-F3
// on the linux console; the standard forms read xterm's modified function keys anyway).
struct NamedKey {
  const char* name;
  PcKeyCode key;
};

constexpr std::array<NamedKey, 25> kPlainNames{{
    {"kcuu1", Extended(pc::kUp)},     {"kcud1", Extended(pc::kDown)},
    {"kcub1", Extended(pc::kLeft)},   {"kcuf1", Extended(pc::kRight)},
    {"khome", Extended(pc::kHome)},   {"kend", Extended(pc::kEnd)},
    {"kpp", Extended(pc::kPgUp)},     {"knp", Extended(pc::kPgDn)},
    {"kich1", Extended(pc::kIns)},    {"kdch1", Extended(pc::kDel)},
    {"kcbt", Extended(pc::kShiftTab)},
    {"kent", PcKeyCode{false, pc::kEnter}}, {"kbs", PcKeyCode{false, pc::kBackspace}},
    {"kf1", Extended(pc::kF1)},       {"kf2", Extended(pc::kF2)},
    {"kf3", Extended(pc::kF3)},       {"kf4", Extended(pc::kF4)},
    {"kf5", Extended(pc::kF5)},       {"kf6", Extended(pc::kF6)},
    {"kf7", Extended(pc::kF7)},       {"kf8", Extended(pc::kF8)},
    {"kf9", Extended(pc::kF9)},       {"kf10", Extended(pc::kF10)},
    {"kf11", Extended(133)},          {"kf12", Extended(134)},
}};

// xterm's names of the modified cursor and editing keys: the stem alone is the key with
// Shift, the stem and a digit the key with that modifier parameter (kLFT5: Ctrl-Left).
struct ModifiedStem {
  const char* stem;
  TerminalKey key;
};

constexpr std::array<ModifiedStem, 10> kModifiedStems{{
    {"kUP", TerminalKey::kUp},     {"kDN", TerminalKey::kDown},   {"kLFT", TerminalKey::kLeft},
    {"kRIT", TerminalKey::kRight}, {"kHOM", TerminalKey::kHome},  {"kEND", TerminalKey::kEnd},
    {"kPRV", TerminalKey::kPgUp},  {"kNXT", TerminalKey::kPgDn},  {"kIC", TerminalKey::kIns},
    {"kDC", TerminalKey::kDel},
}};

// The standard names of Shift-Up and Shift-Down.
constexpr std::array<ModifiedStem, 2> kShiftedNames{{
    {"kri", TerminalKey::kUp}, {"kind", TerminalKey::kDown},
}};

void AddSequence(std::vector<KeySequence>& out, const char* bytes, PcKeyCode key) {
  // tigetstr gives (char*)-1 for a name that is no string capability of this terminal.
  if (bytes == nullptr || bytes == reinterpret_cast<const char*>(-1)) return;
  if (std::string_view(bytes).size() < 2) return;
  out.push_back(KeySequence{bytes, key});
}

}  // namespace

PcKeyCode ModifiedKey(TerminalKey key, int modifier) {
  const ScanColumns& scans = kScanColumns[static_cast<std::size_t>(key)];
  if (modifier <= 1) return Extended(scans.plain);
  if (modifier > 16) return kRefused;
  const int held = modifier - 1;
  if ((held & kMeta) != 0) return kRefused;
  if ((held & kAlt) != 0) return Extended(scans.alt);
  if ((held & kCtrl) != 0) return Extended(scans.ctrl);
  return Extended(scans.shift);  // Shift alone
}

PcKeyCode AltKey(std::uint8_t byte) {
  // The PC scan codes of the letter keys, a to z.
  constexpr std::array<std::uint8_t, 26> kLetterScans{30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                      36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                      31, 20, 22, 47, 17, 45, 21, 44};
  if (byte >= 'a' && byte <= 'z') return Extended(kLetterScans[byte - 'a']);
  if (byte >= 'A' && byte <= 'Z') return Extended(kLetterScans[byte - 'A']);
  if (byte >= '1' && byte <= '9') return Extended(static_cast<std::uint8_t>(120 + byte - '1'));
  if (byte == '0') return Extended(129);
  return kRefused;
}

std::vector<KeySequence> TerminalKeySequences(
    const std::function<const char*(const char*)>& lookup) {
  std::vector<KeySequence> sequences;
  for (const NamedKey& named : kPlainNames) {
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

}  // namespace ui
