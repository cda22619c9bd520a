#pragma once
// The user's colour pair, the display kind, and the colour modes built from them.
#include <cstdint>

namespace ui {

extern std::int16_t BackColor;  // 0-7
extern std::int16_t ForeColor;  // 0-15
extern bool MonoScreen;         // video mode 7 at start-up

void ReverseVideo();  // text in BackColor on ForeColor
void NormalVideo();   // text in ForeColor on BackColor
void EmphasisOn();    // the bright (or dim) partner of ForeColor
void EmphasisOff();   // text back to ForeColor
void ApplyColors();   // background, border and text colour from the pair
// Start-up: detects the display, sets and applies the default pair, Ctrl-Break off.
void InitScreen();

}  // namespace ui
