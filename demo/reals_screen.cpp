/*
 * Edits three real numbers in the caller's record and keeps their total in step. RealsScreen draws
 * the stored values and then runs the field loop, which calls RunField for each field number it
 * reaches. An edit in fields 1 to 3 is followed by SumReals; field 4 is only the prompt and leaves
 * the total alone.
 */
#include "demo/reals_screen.h"

#include <array>
#include <cstdint>

#include "dataentry/console/prompts.h"
#include "dataentry/console/screen_writer.h"
#include "demo/screen_header.h"
#include "dataentry/console/screen_loop.h"
#include "dataentry/fields/real_field.h"

namespace ui {

namespace {

// Fields 1 to 3 on rows 8 to 10; field 4 is the prompt.
constexpr std::array<double DemoRecord::*, 3> kFields{&DemoRecord::Real1, &DemoRecord::Real2,
                                                       &DemoRecord::Real3};
constexpr std::uint8_t kFirstRow = 8;
constexpr std::uint8_t kFieldCol = 14;
constexpr std::uint8_t kFieldWidth = 11;
constexpr std::uint8_t kDecimals = 3;
constexpr std::int16_t kPromptField = 4;

std::uint8_t FieldRow(std::size_t index) { return static_cast<std::uint8_t>(kFirstRow + index); }

void RunField(DemoRecord& record, std::int16_t field_no) {
  if (field_no == kPromptField) {
    PromptSpaceOrUp();
    return;
  }
  // Field 3 gives index 2, so Real3 on row 10; the prompt has returned above and never indexes the
  // table.
  const std::size_t index = static_cast<std::size_t>(field_no - 1);
  EditReal(record.*kFields[index], kFieldWidth, kDecimals, kFieldCol, FieldRow(index));
  SumReals(record);  // after every edit, whatever key ended it
}

}  // namespace

void SumReals(DemoRecord& record) {
  // Floating-point addition rounds at each step, so another grouping could change the last bits of
  // the total.
  record.RealTotal = (record.Real1 + record.Real2) + record.Real3;
  // Twelve columns from 13 end at column 24, like the eleven-column fields from 14, which keeps
  // the decimal points aligned.
  WriteRealAt(record.RealTotal, 12, kDecimals, 13, 12);
}

void RealsScreen(DemoRecord& record) {
  WriteScreenHeader(" -- REALS");
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    WriteAt("==>", 9, FieldRow(i));
    WriteRealAt(record.*kFields[i], kFieldWidth, kDecimals, kFieldCol, FieldRow(i));
  }
  WriteAt("TOTAL", 7, 12);
  WriteRealAt(record.RealTotal, 12, kDecimals, 13, 12);
  RunScreenFields(kPromptField,
                  [&record](std::int16_t field_no) { RunField(record, field_no); });
}

}  // namespace ui
