#pragma once
// The real field's editor, for a real that is always there and for one that may be absent.
#include <cstdint>
#include <optional>

#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"

namespace dataentry {

// How a value that shows as 0 starts: as the empty entry (a plain real, whose empty entry is
// 0) or as "0" (a real that may be absent, whose empty entry is no value).
enum class ZeroEntry : std::uint8_t { kEmpty, kZero };

// EditReal's editing on a value that may be absent: no value starts as the empty entry, and
// an empty entry ("", ".", "-", "-.") stores no value. An infinite or NaN value is kept as
// it is unless the user edits it (KeptNumber; "." edits too). The field is not written when
// it is left: the caller writes what it stored.
FieldExit EditRealEntry(std::optional<double>& value, std::uint8_t width, std::uint8_t decimals,
                        Place at, ZeroEntry zero);

}  // namespace dataentry
