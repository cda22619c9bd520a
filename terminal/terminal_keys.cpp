#include "terminal/terminal_keys.h"

#include <curses.h>
#include <term.h>

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "console/pc_keys.h"

namespace ui {

namespace {

// ncurses key -> PC scan code of the extended key.
constexpr std::array<std::pair<int, std::uint8_t>, 16> kFixedKeys{{
    {KEY_UP, pc::kUp},       {KEY_DOWN, pc::kDown},  {KEY_LEFT, pc::kLeft},
    {KEY_RIGHT, pc::kRight}, {KEY_HOME, pc::kHome},  {KEY_END, pc::kEnd},
    {KEY_PPAGE, pc::kPgUp},  {KEY_NPAGE, pc::kPgDn}, {KEY_IC, pc::kIns},
    {KEY_DC, pc::kDel},      {KEY_BTAB, pc::kShiftTab},
    // The keypad's corners, on terminals that report them apart.
    {KEY_A1, pc::kHome},     {KEY_C1, pc::kEnd},     {KEY_A3, pc::kPgUp},
    {KEY_C3, pc::kPgDn},     {KEY_B2, 76},
}};

// Terminfo names of modified keys (xterm's extensions) and their PC scan codes.
constexpr std::array<std::pair<const char*, std::uint8_t>, 6> kNamedKeys{{
    {"kPRV5", pc::kCtrlPgUp}, {"kNXT5", 118}, {"kHOM5", 119},
    {"kEND5", 117},           {"kLFT5", 115}, {"kRIT5", 116},
}};

std::vector<std::pair<int, std::uint8_t>> learned;

}  // namespace

void LearnTerminalKeys() {
  learned.clear();
  for (const auto& [name, scan] : kNamedKeys) {
    const char* sequence = tigetstr(name);
    if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
    const int key = key_defined(sequence);
    if (key > 0) learned.emplace_back(key, scan);
  }
}

int Utf8ContinuationBytes(int key) {
  if (key >= 0xc2 && key <= 0xdf) return 1;
  if (key >= 0xe0 && key <= 0xef) return 2;
  if (key >= 0xf0 && key <= 0xf4) return 3;
  return 0;
}

PcKeyCode TranslateTerminalKey(int key) {
  if (key >= 0 && key < 256) {
    // A lone 0 would take the next key for its scan code; the PC gives Ctrl-@ as 0, 3.
    if (key == 0) return PcKeyCode{true, pc::kCtrlAt};
    if (key == 127) return PcKeyCode{false, pc::kBackspace};  // the terminal's Backspace
    // The terminal's bytes above ASCII are not PC characters: a UTF-8 byte such as 0xBC
    // of "ü" must not act as the command whose code it happens to have.
    if (key >= 128) return PcKeyCode{false, pc::kForeign};
    return PcKeyCode{false, static_cast<std::uint8_t>(key)};
  }
  // A key that the terminal sends as one control character (Backspace as ^H or ^?,
  // Ctrl-Z where terminfo calls it the suspend key) is that character.
  if (char* bound = keybound(key, 0); bound != nullptr) {
    const bool single = bound[0] != '\0' && bound[1] == '\0';
    const auto ch = static_cast<unsigned char>(bound[0]);
    std::free(bound);
    if (single) return TranslateTerminalKey(ch);
  }
  if (key == KEY_BACKSPACE) return PcKeyCode{false, pc::kBackspace};
  if (key == KEY_ENTER) return PcKeyCode{false, pc::kEnter};
  if (key >= KEY_F(1) && key <= KEY_F(10)) {
    return PcKeyCode{true, static_cast<std::uint8_t>(pc::kF1 + (key - KEY_F(1)))};
  }
  if (key == KEY_F(11)) return PcKeyCode{true, 133};
  if (key == KEY_F(12)) return PcKeyCode{true, 134};
  for (const auto& [from, scan] : kFixedKeys) {
    if (from == key) return PcKeyCode{true, scan};
  }
  for (const auto& [from, scan] : learned) {
    if (from == key) return PcKeyCode{true, scan};
  }
  return PcKeyCode{false, pc::kForeign};  // a key the PC keyboard has no code for
}

}  // namespace ui
