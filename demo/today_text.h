#pragma once
// Today's date for the top of the main menu, made once at start-up.
#include <string>

namespace ui {

extern std::string TodayText;  // the short form, at most 10 characters

// Takes today's date from the system clock; it is not refreshed later.
void SetTodayText();

}  // namespace ui
