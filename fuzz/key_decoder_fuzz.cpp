// Feeds arbitrary terminal bytes with arbitrary gaps to the key decoder and checks what
// must hold whatever arrives: no crash, at most one key per byte, only codes a PC keyboard
// gives, a deadline exactly one of the two delays after the last byte (the short one only
// after an Esc), and nothing left once a look past the deadline has found nothing more.
//
// Input: the first byte picks the terminal's key sequences; then every byte is pushed,
// except 0xFF, which takes the next byte g as an event: 0-0x7E the program is busy g ms,
// 0x7F the decoder is cleared, 0x80-0xFE a look that finds nothing after g-0x80 ms, 0xFF a
// 0xFF byte pushed.
#include "dataentry/terminal/key_decoder.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dataentry/console/pc_keys.h"
#include "dataentry/terminal/key_table.h"
#include "fuzz_input.h"

namespace {

using namespace std::chrono_literals;
using Capabilities = std::map<std::string, std::string>;

using fuzz::Check;

// The PC's extended codes: Ctrl-@, Shift-Tab, Alt letters, F1-F10, the cursor and editing
// keys, Shift/Ctrl/Alt-F1..F10, Ctrl cursor keys, Alt digits, F11/F12 and the enhanced
// keyboard's Ctrl and Alt keys.
bool Within(std::uint8_t s, dataentry::pc::Scan first, dataentry::pc::Scan last) {
  return s >= first && s <= last;
}

bool IsPcScanCode(std::uint8_t s) {
  using namespace dataentry::pc;
  return s == kCtrlAt || s == kShiftTab || Within(s, kAltQ, kAltP) || Within(s, kAltA, kAltL) ||
         Within(s, kAltZ, kAltM) || Within(s, kF1, kF10) || Within(s, kHome, kPgUp) || s == kLeft ||
         s == kRight || Within(s, kEnd, kAltF10) || Within(s, kCtrlLeft, kAlt0) ||
         Within(s, kCtrlPgUp, kCtrlUp) || Within(s, kCtrlDown, kCtrlDel) ||
         Within(s, kAltHome, kAltPgUp) || s == kAltLeft || s == kAltRight ||
         Within(s, kAltEnd, kAltDel);
}

bool IsValid(dataentry::PcKeyCode key) {
  if (key.extended) return IsPcScanCode(key.code);
  // 127: Ctrl-Backspace.
  return (key.code >= 1 && key.code <= 127) || key.code == dataentry::pc::kForeign;
}

std::vector<dataentry::KeySequence> FromTerminfo(const Capabilities& capabilities) {
  return dataentry::TerminalKeySequences([&](const char* name) -> const char* {
    const auto it = capabilities.find(name);
    return it == capabilities.end() ? nullptr : it->second.c_str();
  });
}

std::vector<dataentry::KeySequence> TerminalKeys(std::uint8_t choice) {
  switch (choice % 5) {
    case 1:  // vt100: function keys on the keypad
      return FromTerminfo({{"kcuu1", "\033OA"},
                           {"kf1", "\033OP"},
                           {"kf5", "\033Ot"},
                           {"kf10", "\033Ox"},
                           {"kent", "\033OM"},
                           {"kbs", "\b"}});
    case 2:  // the linux console
      return FromTerminfo({{"kf1", "\033[[A"},
                           {"kf5", "\033[[E"},
                           {"khome", "\033[1~"},
                           {"kcbt", "\033\t"},
                           {"kb2", "\033[G"},
                           {"kf6", "\033[17~"}});
    case 3:  // keys that begin one another, and one outside the escape grammar
      return {{"\033[1", dataentry::Key::OfPcCode({true, 67})},
              {"\033[11~", dataentry::Key::OfPcCode({true, 59})},
              {"\033[2$", dataentry::Key::OfPcCode({true, 82})},
              {"\x9b"
               "A",
               dataentry::Key::OfPcCode({true, 72})},
              {"\033O", dataentry::Key::OfPcCode({true, 24})}};
    case 4:  // one-byte keys: d200's, one that begins a longer key, DEL, two sharing ^H
      return FromTerminfo({{"kcuu1", "\027"},
                           {"kcub1", "\031"},
                           {"khome", "\036"},
                           {"kf1", "\036q"},
                           {"kdch1", "\177"},
                           {"kbs", "\b"},
                           {"kcud1", "\b"}});
    default: return {};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  dataentry::KeyDecoder decoder(TerminalKeys(data[0]));
  dataentry::KeyClock::time_point now{};
  dataentry::KeyClock::time_point last_push{};
  std::size_t pushed = 0;
  std::size_t taken = 0;

  auto take_all = [&] {
    while (auto key = decoder.Take()) {
      Check(IsValid(key->Pc()));
      ++taken;
    }
    Check(taken <= pushed);
    Check(decoder.Idle() == !decoder.Deadline().has_value());
  };
  auto push = [&](std::uint8_t byte) {
    decoder.Push(byte, now);
    last_push = now;
    ++pushed;
    if (auto deadline = decoder.Deadline()) {
      const auto after = *deadline - last_push - dataentry::KeyClock::duration{1};
      Check(after == dataentry::KeyDecoder::kSequenceDelay ||
            (after == dataentry::KeyDecoder::kEscapeDelay && byte == 0x1b));
    }
    take_all();
  };

  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] != 0xff || i + 1 == size) {
      push(data[i]);
      continue;
    }
    const std::uint8_t event = data[++i];
    if (event == 0xff) {
      push(0xff);
    } else if (event == 0x7f) {
      decoder.Clear();
      Check(decoder.Idle() && !decoder.Take() && !decoder.Deadline());
    } else if (event < 0x7f) {
      now += std::chrono::milliseconds(event);
    } else {
      now += std::chrono::milliseconds(event - 0x80);
      const auto deadline = decoder.Deadline();
      const std::size_t before = taken;
      decoder.NothingMoreAt(now);
      if (!deadline || now < *deadline) {
        Check(decoder.Deadline() == deadline && !decoder.Take());
      } else {
        Check(!decoder.Deadline());
      }
      take_all();
      Check(deadline.has_value() || taken == before);
    }
  }
  now += 1s;
  decoder.NothingMoreAt(now);
  take_all();
  Check(decoder.Idle());
  return 0;
}
