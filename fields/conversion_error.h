#pragma once
#include <cstddef>

#include "dataentry/fields/edit_core.h"

namespace ui {

// Reports an entry that does not convert: "** CONVERSION ERROR " and the position (from 1)
// of its first bad character, by ShowError on row 23 (FieldNo kept), then draws the entry
// again as it was typed, for the user to mend.
void ReportConversionError(std::size_t position, const FieldEntry& entry);

}  // namespace ui
