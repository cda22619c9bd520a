#pragma once
// The two number screens of the data-entry demonstration: one screen with two value types.
#include "demo/demo_record.h"

namespace demo {

// Screen 2: three integer fields (width 4) with their total Int1 + Int2 + Int3 in 5
// columns, and the row-24 prompt.
void IntegersScreen(DemoRecord& record);
// Screen 3: three real fields (width 11, 3 decimals) with their total
// (Real1 + Real2) + Real3 in 12 columns, and the prompt.
void RealsScreen(DemoRecord& record);

}  // namespace demo
