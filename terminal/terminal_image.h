#pragma once
// The last screen image, printed to the terminal's normal screen after full-screen
// mode has ended, so that it stays visible with the shell going on at the cursor.
#include <cstdio>

#include "console/screen_model.h"

namespace ui {

void PrintImage(const ScreenModel& model, bool monochrome, std::FILE* out);

}  // namespace ui
