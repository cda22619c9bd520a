#pragma once

namespace demo {

// The first screen: returns on the space bar; Esc ends the program with exit code 0.
void TitleScreen();

}  // namespace demo
