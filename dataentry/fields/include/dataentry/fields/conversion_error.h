#pragma once
#include <cstddef>

#include "dataentry/fields/edit_core.h"

namespace dataentry {

// Shows "** CONVERSION ERROR " and the position of an entry's first bad character by
// ShowError on row 23 (FieldNo kept).
void ShowConversionError(std::size_t position);

// Reports an entry that does not convert, with the position of its first bad character,
// and draws the entry again as it was typed, for the user to mend.
void ReportConversionError(std::size_t position, const FieldEntry& entry);

}  // namespace dataentry
