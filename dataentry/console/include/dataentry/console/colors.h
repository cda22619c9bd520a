#pragma once
// The user's colour pair, the display kind, and the colour modes built from them. Colours
// are the PC text palette: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown,
// 7 light grey, 8 dark grey, 9-13 the bright forms of 1-5, 14 yellow, 15 white.
#include <cstdint>

namespace dataentry {

// The pair every mode below is made from; only their low 8 bits reach the console, and of
// a background only the low 3 (8-15 show as 0-7). A program that changes them calls
// ApplyColors.
extern std::int16_t BackColor;  // background, 0-7
extern std::int16_t ForeColor;  // text colour, 0-15
extern bool MonoScreen;         // the display was monochrome (video mode 7) at InitScreen

// Each mode sets the console's current colours, which every later write and clearing uses.
void ReverseVideo();  // text in BackColor on a background of ForeColor
void NormalVideo();   // text in ForeColor on BackColor
// Text in the bright partner of ForeColor (ForeColor + 8 for 0-7, ForeColor - 8 for
// 8-15); the background is kept.
void EmphasisOn();
void EmphasisOff();  // text back to ForeColor; the background is kept
void ApplyColors();  // makes the pair current: background, border and text colour
// Start-up, once, before anything is drawn: MonoScreen from the video mode, the pair
// 0/7 on a monochrome display and 1/7 otherwise, applied; Ctrl-Break checking off.
void InitScreen();

}  // namespace dataentry
