#include "dataentry/console/key.h"

#include <array>
#include <cstddef>

#include "dataentry/console/commands.h"
#include "dataentry/console/pc_keys.h"

namespace dataentry {

namespace {

// A named key's PC scan codes: alone, with Shift, with Ctrl, with Alt (the enhanced
// keyboard's). Indexed by NamedKey, up to F12.
struct ScanColumns {
  std::uint8_t plain, shift, ctrl, alt;
};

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

// Alt with the letters a to z.
constexpr std::array<pc::Scan, 26> kAltLetters{
    pc::kAltA, pc::kAltB, pc::kAltC, pc::kAltD, pc::kAltE, pc::kAltF, pc::kAltG,
    pc::kAltH, pc::kAltI, pc::kAltJ, pc::kAltK, pc::kAltL, pc::kAltM, pc::kAltN,
    pc::kAltO, pc::kAltP, pc::kAltQ, pc::kAltR, pc::kAltS, pc::kAltT, pc::kAltU,
    pc::kAltV, pc::kAltW, pc::kAltX, pc::kAltY, pc::kAltZ};

constexpr PcKeyCode Extended(std::uint8_t scan) { return PcKeyCode{true, scan}; }
constexpr PcKeyCode Ordinary(std::uint32_t code) {
  return PcKeyCode{false, static_cast<std::uint8_t>(code)};
}

// The control codes that are commands by themselves.
bool IsCommandCode(std::uint32_t code) {
  return InitialExitCommands.Contains(code) || EditCommands.Contains(code);
}

// A character by itself: an ASCII code as it is (NUL is Ctrl-@, DEL Backspace); anything
// outside ASCII refused.
PcKeyCode PlainCharacter(char32_t c) {
  if (c == 0) return Extended(pc::kCtrlAt);
  if (c == 0x7f) return Ordinary(pc::kBackspace);
  if (c >= 0x80) return kRefusedPcCode;
  return Ordinary(c);
}

// Ctrl with a character, as the PC keyboard gives it.
PcKeyCode CtrlCharacter(char32_t c) {
  // The letters in either case, and @ [ \ ] ^ _.
  if ((c >= '@' && c <= '_') || (c >= 'a' && c <= 'z')) {
    return PlainCharacter(pc::Ctrl(static_cast<char>(c)));
  }
  switch (c) {
    case '2': return Extended(pc::kCtrlAt);  // the keys of @, ^ and _ on the PC keyboard
    case '6': return Ordinary(pc::Ctrl('^'));
    case '-': return Ordinary(pc::Ctrl('_'));
    default: return kRefusedPcCode;
  }
}

// Alt with a character: the scan code of Alt with that letter or digit.
PcKeyCode AltCharacter(char32_t c) {
  if (c >= 'a' && c <= 'z') return Extended(kAltLetters[c - 'a']);
  if (c >= 'A' && c <= 'Z') return Extended(kAltLetters[c - 'A']);
  if (c >= '1' && c <= '9') return Extended(static_cast<std::uint8_t>(pc::kAlt1 + c - '1'));
  if (c == '0') return Extended(pc::kAlt0);
  return kRefusedPcCode;
}

PcKeyCode CharacterCode(char32_t c, Modifiers held) {
  if (held.alt) return held.ctrl ? kRefusedPcCode : AltCharacter(c);
  if (held.ctrl) return CtrlCharacter(c);
  return PlainCharacter(c);
}

// As on the PC keyboard Alt counts before Ctrl and Ctrl before Shift, and Shift with a
// cursor or editing key is the plain key.
PcKeyCode NamedCode(NamedKey name, Modifiers held) {
  switch (name) {
    case NamedKey::kTab:
      if (held.alt || held.ctrl) return kRefusedPcCode;
      return held.shift ? Extended(pc::kShiftTab) : Ordinary(pc::kTab);
    case NamedKey::kEnter:
      if (held.alt) return kRefusedPcCode;
      return held.ctrl ? Ordinary(pc::kLineFeed) : Ordinary(pc::kEnter);
    case NamedKey::kBackspace:
      if (held.alt) return kRefusedPcCode;
      return held.ctrl ? Ordinary(0x7f) : Ordinary(pc::kBackspace);
    case NamedKey::kEscape: return held.alt || held.ctrl ? kRefusedPcCode : Ordinary(pc::kEsc);
    default: break;
  }
  const ScanColumns& scans = kScanColumns[static_cast<std::size_t>(name)];
  if (held.alt) return Extended(scans.alt);
  if (held.ctrl) return Extended(scans.ctrl);
  return Extended(held.shift ? scans.shift : scans.plain);
}

// The key of an extended code; a scan code no key of the table has stays a PC code.
std::optional<Key> KeyOfScan(std::uint8_t scan) {
  if (scan == pc::kCtrlAt) return Key::Character('@', {.ctrl = true});
  if (scan == pc::kShiftTab) return Key::Named(NamedKey::kTab, {.shift = true});
  for (std::size_t i = 0; i < kAltLetters.size(); ++i) {
    if (kAltLetters[i] == scan)
      return Key::Character(static_cast<char32_t>('a' + i), {.alt = true});
  }
  if (scan >= pc::kAlt1 && scan <= pc::kAlt0) {
    const char32_t digit = scan == pc::kAlt0 ? '0' : static_cast<char32_t>('1' + scan - pc::kAlt1);
    return Key::Character(digit, {.alt = true});
  }
  for (std::size_t i = 0; i < kScanColumns.size(); ++i) {
    const ScanColumns& s = kScanColumns[i];
    const auto name = static_cast<NamedKey>(i);
    if (s.plain == scan) return Key::Named(name);
    if (s.shift == scan) return Key::Named(name, {.shift = true});
    if (s.ctrl == scan) return Key::Named(name, {.ctrl = true});
    if (s.alt == scan) return Key::Named(name, {.alt = true});
  }
  return std::nullopt;
}

// The key of an ordinary code; a code outside ASCII (but the refused one) stays a PC code.
std::optional<Key> KeyOfCode(std::uint8_t code) {
  if (code == kRefusedPcCode.code) return Key::Refused();
  if (code == 0 || code >= 0x80) return std::nullopt;
  if (IsCommandCode(code)) return Key::Of(static_cast<Command>(code));
  if (code == pc::kTab) return Key::Named(NamedKey::kTab);
  if (code == 0x7f) return Key::Named(NamedKey::kBackspace, {.ctrl = true});
  if (code >= 0x20) return Key::Character(code);
  if (code <= 26) return Key::Character(static_cast<char32_t>('a' + code - 1), {.ctrl = true});
  return Key::Character(static_cast<char32_t>('@' + code), {.ctrl = true});  // \ ] ^ _
}

}  // namespace

Key Key::OfPcCode(PcKeyCode code) {
  if (const auto key = code.extended ? KeyOfScan(code.code) : KeyOfCode(code.code)) return *key;
  Key raw(KeyKind::kPcCode, code.code, {});
  if (code.extended) raw.bits_ = kExtendedBit;
  return raw;
}

Key Key::OfByte(std::uint8_t byte) {
  if (byte == 0) return Character('@', {.ctrl = true});  // a lone 0 would swallow the next key
  if (byte == 0x7f) return Of(Command::kBackspace);
  if (byte >= 0x80) return Refused();
  return OfPcCode({false, byte});
}

std::optional<NamedKey> Key::Name() const {
  if (kind_ != KeyKind::kNamed) return std::nullopt;
  return static_cast<NamedKey>(value_);
}

PcKeyCode Key::Pc() const {
  switch (kind_) {
    case KeyKind::kRefused: return kRefusedPcCode;
    case KeyKind::kCharacter: return CharacterCode(value_, Held());
    case KeyKind::kCommand: return Ordinary(value_);
    case KeyKind::kNamed: return NamedCode(static_cast<NamedKey>(value_), Held());
    case KeyKind::kPcCode:
      return PcKeyCode{(bits_ & kExtendedBit) != 0, static_cast<std::uint8_t>(value_)};
  }
  return kRefusedPcCode;
}

std::optional<Command> Key::AsCommand() const {
  if (Character() != 0) return std::nullopt;
  const std::uint8_t command = TranslateKey(CommandValueOf(Pc()));
  if (!IsCommandCode(command)) return std::nullopt;
  return static_cast<Command>(command);
}

std::uint8_t CommandValueOf(PcKeyCode code) {
  constexpr std::uint8_t kExtendedBase = 128;
  if (!code.extended || code.code >= kExtendedBase) return code.code;
  return static_cast<std::uint8_t>(code.code + kExtendedBase);
}

}  // namespace dataentry
