#include "dataentry/console/tones.h"

#include "dataentry/console/console.h"

namespace dataentry {

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the tones' interface, Hz then ms
void Tone(std::uint16_t hz, std::uint16_t ms) {
  SoundOn(hz);
  DelayMs(ms);
  SoundOff();
}

// A key that came while the previous tone sounded belongs to the same burst (a paste, keys
// typed ahead): the tone already sounded for it, whichever tone its refusal calls for.
void Beep() {
  if (!KeyArrivedDuringTone()) Tone(456, 200);
}
void Buzz() {
  if (!KeyArrivedDuringTone()) Tone(50, 100);
}

}  // namespace dataentry
