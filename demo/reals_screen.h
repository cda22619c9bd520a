#pragma once
#include "demo/demo_record.h"

namespace ui {

// Screen 3: three real fields (width 11, 3 decimals) with their total, and the prompt.
void RealsScreen(DemoRecord& record);
// RealTotal := (Real1 + Real2) + Real3, shown in 12 columns with 3 decimals at
// column 13, row 12.
void SumReals(DemoRecord& record);

}  // namespace ui
