#pragma once
#include <cstdint>

namespace ui {

// Sounds the speaker at hz for ms milliseconds; returns after the sound.
void Tone(std::uint16_t hz, std::uint16_t ms);
void Beep();  // the error tone, 456 Hz for 200 ms
void Buzz();  // a refused key, 50 Hz for 100 ms

}  // namespace ui
