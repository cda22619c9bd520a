#pragma once
#include <string_view>

namespace ui {

// Shows msg centred on row 23 with a beep and waits for the space bar or Esc;
// FieldNo is as it was, and rows 23 and 24 are blank afterwards.
void ShowError(std::string_view msg);

}  // namespace ui
