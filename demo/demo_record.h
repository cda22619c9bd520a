#pragma once
// The data that the five screens of the data-entry demonstration share.
#include <cstdint>

#include "dataentry/fields/yes_no.h"
#include "dataentry/text/line_text.h"

namespace ui {

struct DemoRecord {
  LineText FirstName;
  LineText LastName;
  LineText Address1;
  LineText Address2;
  LineText City;
  LineText State;
  LineText Zip;  // empty or five digits
  std::int16_t Int1 = 0;
  std::int16_t Int2 = 0;
  std::int16_t Int3 = 0;
  std::int16_t IntTotal = 0;
  double Real1 = 0;
  double Real2 = 0;
  double Real3 = 0;
  double RealTotal = 0;
  YesNoValue Answer1 = 0;  // answers start as no, so Enter leaves each field at once
  YesNoValue Answer2 = 0;
  YesNoValue Answer3 = 0;
  YesNoValue Answer4 = 0;
};

// Sets every field to its initial value: empty texts, zeros, and no.
void InitDemoRecord(DemoRecord& record);

}  // namespace ui
