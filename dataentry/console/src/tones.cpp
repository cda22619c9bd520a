#include "dataentry/console/tones.h"

#include "dataentry/console/console.h"

namespace dataentry {

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the tones' interface, Hz then ms
void Tone(std::uint16_t hz, std::uint16_t ms) {
  SoundOn(hz);
  DelayMs(ms);
  SoundOff();
}

void Beep() { Tone(456, 200); }
// A key that came while the previous tone sounded belongs to the same burst (a paste, keys
// typed ahead): the tone already sounded for it.
void Buzz() {
  if (!KeyArrivedDuringTone()) Tone(50, 100);
}

}  // namespace dataentry
