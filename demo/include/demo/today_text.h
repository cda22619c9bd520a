#pragma once
// Today's date for the top of the main menu, made once at start-up.
#include <string>

namespace demo {

extern std::string TodayText;  // the short form, at most 10 characters

// Makes the program's dates come from the active console's system date (so a test console
// sets them too), and takes today's date from there; it is not refreshed later.
void SetTodayText();

}  // namespace demo
