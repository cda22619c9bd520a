#pragma once
// The field loop of a screen that ends by stepping ScreenNo.
#include <cstdint>

#include "console/navigation.h"

namespace ui {

// FieldNo from 1; run_field(FieldNo) while FieldNo is within 1..count (so the marks end
// the loop); then StepScreen.
template <typename RunField>
void RunScreenFields(std::int16_t count, RunField run_field) {
  FieldNo = 1;
  do {
    run_field(FieldNo);
  } while (FieldNo >= 1 && FieldNo <= count);
  StepScreen();
}

}  // namespace ui
