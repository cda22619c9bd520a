#pragma once
#include "demo/demo_record.h"

namespace demo {

// Screen 1: the seven text fields of a name and an address. A wrong zip code is
// reported, emptied and edited again, however the field was left.
void StringsScreen(DemoRecord& record);

// Empty, or at least five characters of which the first five are digits.
bool ZipIsValid(const dataentry::LineText& zip);

}  // namespace demo
