#pragma once
#include <cstdint>
#include <string>

namespace ui {

// The fixed-point form of value with decimals digits after the point, right-aligned
// in width columns (a longer form whole). The value is rounded from its 11 significant
// decimal digits, halves away from zero, so that a typed value shows as typed.
std::string FixedPoint(double value, std::uint8_t width, std::uint8_t decimals);

}  // namespace ui
