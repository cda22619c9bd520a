#pragma once
#include "demo/demo_record.h"

namespace ui {

// Screen 2: three integer fields with their total, and the row-24 prompt.
void IntegersScreen(DemoRecord& record);
// IntTotal := Int1 + Int2 + Int3, shown right-aligned in 5 columns at column 13, row 12.
void SumIntegers(DemoRecord& record);

}  // namespace ui
