#pragma once

namespace demo {

// Menu item 4: the background (0-7) and text colour (0-15) edited in BackColor and
// ForeColor, shown in full at the confirmation, saved to "ZO24.CFG" after Y when they
// changed; Esc gives the pair on entry back. On a monochrome display it only refuses.
void ColorScreen();
// Clears the screen and draws the whole colour screen in the current colours.
void DrawColorScreen();

}  // namespace demo
