/*
 * Resets a record by assigning a freshly default-initialized one.
 */
#include "demo/demo_record.h"

namespace ui {

void InitDemoRecord(DemoRecord& record) { record = DemoRecord{}; }

}  // namespace ui
