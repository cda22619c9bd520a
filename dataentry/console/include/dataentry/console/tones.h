#pragma once
// The speaker's tones; each returns after its sound. On a terminal a tone is its bell
// followed by the delay.
#include <cstdint>

namespace dataentry {

// Sounds the speaker at hz for ms milliseconds (SoundOn, DelayMs, SoundOff).
void Tone(std::uint16_t hz, std::uint16_t ms);
void Beep();  // the error tone, 456 Hz for 200 ms
// A refused key, 50 Hz for 100 ms; silent for a key that had already arrived while the
// previous tone sounded (see Console::KeyArrivedDuringTone).
void Buzz();

}  // namespace dataentry
