#pragma once
#include "demo/demo_record.h"

namespace ui {

// Screen 4: four yes/no fields and the row-24 prompt.
void BooleansScreen(DemoRecord& record);

}  // namespace ui
