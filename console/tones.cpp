/*
 * Plays a tone to its end before returning: on, wait, off.
 */
#include "dataentry/console/tones.h"

#include "dataentry/console/console.h"

namespace ui {

void Tone(std::uint16_t hz, std::uint16_t ms) {
  SoundOn(hz);
  DelayMs(ms);
  SoundOff();
}

void Beep() { Tone(456, 200); }
void Buzz() { Tone(50, 100); }

}  // namespace ui
