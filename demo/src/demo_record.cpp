/*
 * Puts a record back to its default member values by assigning a fresh one.
 */
#include "demo/demo_record.h"

namespace demo {

using namespace dataentry;

void InitDemoRecord(DemoRecord& record) { record = DemoRecord{}; }

}  // namespace demo
