#pragma once
#include <string>

#include "console/screen_writer.h"

namespace ui {

// The decimal form of value right-aligned in width blank-padded columns and cut to its
// first width characters, so that it always fills exactly width columns.
inline std::string FixedWidth(long long value, int width) {
  return RightAligned(value, width).substr(0, static_cast<std::size_t>(width));
}

}  // namespace ui
