#pragma once
#include <cstdint>

namespace demo {

// Menu item 2: the strings, integers, reals and booleans screens and the end screen,
// moved through by ScreenNo on one fresh DemoRecord. Returns with FieldNo 1.
void DataEntryDemo();

// The sequence's edges: below 1 becomes 1 (screen 1 drawn again); above 6, which is
// CancelMark after Esc, becomes 5 (the end screen). 6 ends the sequence.
std::int16_t FoldScreenNo(std::int16_t screen_no);

}  // namespace demo
