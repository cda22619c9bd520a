#pragma once
#include <string_view>

namespace demo {

// The start of each field screen of the data-entry demonstration: clears the screen
// and writes "SCREEN ", ScreenNo and the title in reverse colours from column 1, row 1.
void WriteScreenHeader(std::string_view title);

}  // namespace demo
