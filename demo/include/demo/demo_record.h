#pragma once
// The data that the five screens of the data-entry demonstration share.
#include <cstdint>

#include "dataentry/fields/yes_no.h"
#include "dataentry/text/line_text.h"

namespace demo {

struct DemoRecord {
  dataentry::LineText FirstName;
  dataentry::LineText LastName;
  dataentry::LineText Address1;
  dataentry::LineText Address2;
  dataentry::LineText City;
  dataentry::LineText State;
  dataentry::LineText Zip;  // empty or five digits
  std::int16_t Int1 = 0;
  std::int16_t Int2 = 0;
  std::int16_t Int3 = 0;
  std::int16_t IntTotal = 0;
  double Real1 = 0;
  double Real2 = 0;
  double Real3 = 0;
  double RealTotal = 0;
  dataentry::YesNoValue Answer1 = 0;  // answers start as no, so Enter leaves each field at once
  dataentry::YesNoValue Answer2 = 0;
  dataentry::YesNoValue Answer3 = 0;
  dataentry::YesNoValue Answer4 = 0;
};

// Sets every field to its initial value: empty texts, zeros, and no.
void InitDemoRecord(DemoRecord& record);

}  // namespace demo
