/*
 * Draws three integer fields with their total, then lets the field loop call RunField with the
 * current field number. Fields 1 to 3 edit a member of the caller's record and refresh the total
 * at once; field 4 runs the prompt. The total lives in the record, so the screen opens with the
 * stored value.
 */
#include "demo/integers_screen.h"

#include <array>
#include <cstdint>

#include "dataentry/console/prompts.h"
#include "dataentry/console/screen_writer.h"
#include "demo/screen_header.h"
#include "dataentry/console/screen_loop.h"
#include "dataentry/fields/integer_field.h"

namespace ui {

namespace {

// Fields 1 to 3 on rows 8 to 10; field 4 is the prompt.
constexpr std::array<std::int16_t DemoRecord::*, 3> kFields{&DemoRecord::Int1, &DemoRecord::Int2,
                                                             &DemoRecord::Int3};
constexpr std::uint8_t kFirstRow = 8;
constexpr std::uint8_t kFieldCol = 14;
constexpr std::uint8_t kFieldWidth = 4;
constexpr std::int16_t kPromptField = 4;

std::uint8_t FieldRow(std::size_t index) { return static_cast<std::uint8_t>(kFirstRow + index); }

void RunField(DemoRecord& record, std::int16_t field_no) {
  if (field_no == kPromptField) {
    PromptSpaceOrUp();
    return;
  }
  // Field numbers start at 1, the table at 0: field 2 gives index 1, which is Int2 on row 9.
  const std::size_t index = static_cast<std::size_t>(field_no - 1);
  EditInteger(record.*kFields[index], kFieldWidth, kFieldCol, FieldRow(index));
  SumIntegers(record);  // after every edit, whatever key ended it
}

}  // namespace

void SumIntegers(DemoRecord& record) {
  // Four-column fields hold -999..9999, so the sum stays within -2997..29997.
  record.IntTotal = static_cast<std::int16_t>(record.Int1 + record.Int2 + record.Int3);
  // Five columns from 13 end at column 17, as do the four-column fields from 14, so the digits
  // line up.
  WriteIntAt(record.IntTotal, 5, 13, 12);
}

void IntegersScreen(DemoRecord& record) {
  WriteScreenHeader(" -- INTEGERS");
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    WriteAt("==>", 9, FieldRow(i));
    WriteIntAt(record.*kFields[i], kFieldWidth, kFieldCol, FieldRow(i));
  }
  WriteAt("TOTAL", 7, 12);
  WriteIntAt(record.IntTotal, 5, 13, 12);
  RunScreenFields(kPromptField,
                  [&record](std::int16_t field_no) { RunField(record, field_no); });
}

}  // namespace ui
