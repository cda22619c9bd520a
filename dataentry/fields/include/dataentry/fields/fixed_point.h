#pragma once
#include <cstdint>
#include <string>

namespace dataentry {

// The fixed-point form of value with decimals digits after the point (none and no point
// for 0), at least one digit ahead of it and "-" ahead of a negative value, right-aligned
// in width columns (a longer form whole): (2.5, 12, 3) gives "       2.500". The value is
// rounded from its 11 significant decimal digits, halves away from zero, so that a typed
// value shows as typed; later digits show as 0, and a value that rounds to 0 has no "-".
std::string FixedPoint(double value, std::uint8_t width, std::uint8_t decimals);

}  // namespace dataentry
