#include "dataentry/terminal/key_table.h"

#include <array>
#include <cstddef>

#include "dataentry/console/pc_keys.h"

namespace dataentry {

namespace {

// A key's PC scan codes: alone, with Shift, with Ctrl, with Alt (the enhanced keyboard's).
struct ScanColumns {
  std::uint8_t plain, shift, ctrl, alt;
};

// Indexed by TerminalKey.
constexpr std::array<ScanColumns, 22> kScanColumns{{
    {pc::kUp, pc::kUp, pc::kCtrlUp, pc::kAltUp},
    {pc::kDown, pc::kDown, pc::kCtrlDown, pc::kAltDown},
    {pc::kLeft, pc::kLeft, pc::kCtrlLeft, pc::kAltLeft},
    {pc::kRight, pc::kRight, pc::kCtrlRight, pc::kAltRight},
    {pc::kHome, pc::kHome, pc::kCtrlHome, pc::kAltHome},
    {pc::kEnd, pc::kEnd, pc::kCtrlEnd, pc::kAltEnd},
    {pc::kPgUp, pc::kPgUp, pc::kCtrlPgUp, pc::kAltPgUp},
    {pc::kPgDn, pc::kPgDn, pc::kCtrlPgDn, pc::kAltPgDn},
    {pc::kIns, pc::kIns, pc::kCtrlIns, pc::kAltIns},
    {pc::kDel, pc::kDel, pc::kCtrlDel, pc::kAltDel},
    {pc::kF1, pc::kShiftF1, pc::kCtrlF1, pc::kAltF1},
    {pc::kF2, pc::kShiftF2, pc::kCtrlF2, pc::kAltF2},
    {pc::kF3, pc::kShiftF3, pc::kCtrlF3, pc::kAltF3},
    {pc::kF4, pc::kShiftF4, pc::kCtrlF4, pc::kAltF4},
    {pc::kF5, pc::kShiftF5, pc::kCtrlF5, pc::kAltF5},
    {pc::kF6, pc::kShiftF6, pc::kCtrlF6, pc::kAltF6},
    {pc::kF7, pc::kShiftF7, pc::kCtrlF7, pc::kAltF7},
    {pc::kF8, pc::kShiftF8, pc::kCtrlF8, pc::kAltF8},
    {pc::kF9, pc::kShiftF9, pc::kCtrlF9, pc::kAltF9},
    {pc::kF10, pc::kShiftF10, pc::kCtrlF10, pc::kAltF10},
    {pc::kF11, pc::kShiftF11, pc::kCtrlF11, pc::kAltF11},
    {pc::kF12, pc::kShiftF12, pc::kCtrlF12, pc::kAltF12},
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
    {"kcuu1", Extended(pc::kUp)},
    {"kcud1", Extended(pc::kDown)},
    {"kcub1", Extended(pc::kLeft)},
    {"kcuf1", Extended(pc::kRight)},
    {"khome", Extended(pc::kHome)},
    {"kend", Extended(pc::kEnd)},
    {"kpp", Extended(pc::kPgUp)},
    {"knp", Extended(pc::kPgDn)},
    {"kich1", Extended(pc::kIns)},
    {"kdch1", Extended(pc::kDel)},
    {"kcbt", Extended(pc::kShiftTab)},
    {"kent", PcKeyCode{false, pc::kEnter}},
    {"kbs", PcKeyCode{false, pc::kBackspace}},
    {"kf1", Extended(pc::kF1)},
    {"kf2", Extended(pc::kF2)},
    {"kf3", Extended(pc::kF3)},
    {"kf4", Extended(pc::kF4)},
    {"kf5", Extended(pc::kF5)},
    {"kf6", Extended(pc::kF6)},
    {"kf7", Extended(pc::kF7)},
    {"kf8", Extended(pc::kF8)},
    {"kf9", Extended(pc::kF9)},
    {"kf10", Extended(pc::kF10)},
    {"kf11", Extended(pc::kF11)},
    {"kf12", Extended(pc::kF12)},
}};

// xterm's names of the modified cursor and editing keys: the stem alone is the key with
// Shift, the stem and a digit the key with that modifier parameter (kLFT5: Ctrl-Left).
struct ModifiedStem {
  const char* stem;
  TerminalKey key;
};

constexpr std::array<ModifiedStem, 10> kModifiedStems{{
    {"kUP", TerminalKey::kUp},
    {"kDN", TerminalKey::kDown},
    {"kLFT", TerminalKey::kLeft},
    {"kRIT", TerminalKey::kRight},
    {"kHOM", TerminalKey::kHome},
    {"kEND", TerminalKey::kEnd},
    {"kPRV", TerminalKey::kPgUp},
    {"kNXT", TerminalKey::kPgDn},
    {"kIC", TerminalKey::kIns},
    {"kDC", TerminalKey::kDel},
}};

// The standard names of Shift-Up and Shift-Down.
constexpr std::array<ModifiedStem, 2> kShiftedNames{{
    {"kri", TerminalKey::kUp},
    {"kind", TerminalKey::kDown},
}};

// Ctrl with a key, as the PC keyboard gives it.
PcKeyCode CtrlKey(std::uint8_t byte) {
  // The letters in either case, and @ [ \ ] ^ _.
  if ((byte >= '@' && byte <= '_') || (byte >= 'a' && byte <= 'z')) {
    return ByteKey(pc::Ctrl(static_cast<char>(byte)));
  }
  switch (byte) {
    case '2': return ByteKey(0);  // the keys of @, ^ and _ on the PC keyboard
    case '6': return ByteKey(pc::Ctrl('^'));
    case '-': return ByteKey(pc::Ctrl('_'));
    case pc::kEnter: return PcKeyCode{false, pc::kLineFeed};
    case pc::kBackspace:
    case 0x7f: return PcKeyCode{false, 0x7f};
    default: return kRefused;
  }
}

void AddSequence(std::vector<KeySequence>& out, const char* bytes, PcKeyCode key) {
  // tigetstr gives (char*)-1 for a name that is no string capability of this terminal.
  if (bytes == nullptr || bytes == reinterpret_cast<const char*>(-1)) return;
  if (*bytes == '\0') return;  // cancelled in the entry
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
  // Alt with the letters a to z.
  constexpr std::array<pc::Scan, 26> kAltLetters{
      pc::kAltA, pc::kAltB, pc::kAltC, pc::kAltD, pc::kAltE, pc::kAltF, pc::kAltG,
      pc::kAltH, pc::kAltI, pc::kAltJ, pc::kAltK, pc::kAltL, pc::kAltM, pc::kAltN,
      pc::kAltO, pc::kAltP, pc::kAltQ, pc::kAltR, pc::kAltS, pc::kAltT, pc::kAltU,
      pc::kAltV, pc::kAltW, pc::kAltX, pc::kAltY, pc::kAltZ};
  if (byte >= 'a' && byte <= 'z') return Extended(kAltLetters[byte - 'a']);
  if (byte >= 'A' && byte <= 'Z') return Extended(kAltLetters[byte - 'A']);
  if (byte >= '1' && byte <= '9')
    return Extended(static_cast<std::uint8_t>(pc::kAlt1 + byte - '1'));
  if (byte == '0') return Extended(pc::kAlt0);
  return kRefused;
}

PcKeyCode ByteKey(std::uint8_t byte) {
  if (byte == 0) return Extended(pc::kCtrlAt);  // a lone 0 would swallow the next key
  if (byte == 0x7f) return PcKeyCode{false, pc::kBackspace};
  if (byte >= 0x80) return kRefused;  // not a PC character; a stray byte of something else
  return PcKeyCode{false, byte};
}

PcKeyCode ModifiedCharacter(int code, int modifier) {
  if (code < 0 || code >= 0x80 || modifier > 16) return kRefused;
  const auto byte = static_cast<std::uint8_t>(code);
  const int held = modifier <= 1 ? 0 : modifier - 1;
  if ((held & kMeta) != 0) return kRefused;
  if ((held & kAlt) != 0) return (held & kCtrl) != 0 ? kRefused : AltKey(byte);
  if ((held & kCtrl) != 0) return CtrlKey(byte);
  if ((held & kShift) != 0 && byte == pc::kTab) return Extended(pc::kShiftTab);
  if ((held & kShift) != 0 && byte >= 'a' && byte <= 'z') {
    return ByteKey(static_cast<std::uint8_t>(byte - 'a' + 'A'));
  }
  return ByteKey(byte);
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

}  // namespace dataentry
