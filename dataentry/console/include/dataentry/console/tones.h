#pragma once
// The speaker's tones; each returns after its sound. On a terminal a tone is its bell
// followed by the delay.
#include <cstdint>

namespace dataentry {

// Sounds the speaker at hz for ms milliseconds (SoundOn, DelayMs, SoundOff).
void Tone(std::uint16_t hz, std::uint16_t ms);
// The two tones of a refusal. Each is silent when the key read last, the one refused, had
// already arrived while the previous tone sounded (see Console::KeyArrivedDuringTone): a
// burst of refused keys, a paste or keys typed ahead, costs the tone of its first refusal
// only, whether a refusal buzzes or beeps.
void Beep();  // the error tone, 456 Hz for 200 ms: an entry refused, the error line
void Buzz();  // a refused key, 50 Hz for 100 ms

}  // namespace dataentry
