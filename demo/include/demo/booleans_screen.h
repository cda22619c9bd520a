#pragma once
#include "demo/demo_record.h"

namespace demo {

// Screen 4: four yes/no fields and the row-24 prompt.
void BooleansScreen(DemoRecord& record);

}  // namespace demo
