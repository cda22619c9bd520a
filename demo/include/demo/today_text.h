#pragma once
// Today's date for the top of the main menu, made once at start-up.
#include <string>

namespace demo {

extern std::string TodayText;  // the short form, at most 10 characters

// Takes today's date from the program's one clock (dates::Today, which a test console
// sets); it is not refreshed later.
void SetTodayText();

}  // namespace demo
