#include "demo/number_screen.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dataentry/console/place.h"
#include "dataentry/console/prompts.h"
#include "dataentry/console/screen_loop.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/fields/integer_field.h"
#include "dataentry/fields/real_field.h"
#include "demo/screen_header.h"

namespace demo {

using namespace dataentry;

namespace {

// Both screens' layout: fields 1 to 3 on rows 8 to 10 behind an arrow, the total below
// them; field 4 is the prompt.
constexpr Place kFirstArrow{9, 8};
constexpr Place kFirstField{14, 8};
constexpr Place kTotalLabel{7, 12};
constexpr Place kTotal{13, 12};
constexpr std::int16_t kPromptField = 4;

// Where a number stands: its width and the place of its first column.
struct NumberPlace {
  std::uint8_t width;
  Place at;
};

// What the two screens differ in: the title, the record's numbers with their editor and
// writer, the widths, and how the total is summed.
template <typename Value>
struct NumberScreen {
  std::string_view title;
  std::array<Value DemoRecord::*, 3> fields;
  Value DemoRecord::*total;
  std::uint8_t field_width;
  std::uint8_t total_width;
  void (*edit)(Value& value, NumberPlace field);
  void (*write)(Value value, NumberPlace field);
  Value (*sum)(const DemoRecord& record);
};

constexpr std::uint8_t kDecimals = 3;

constexpr NumberScreen<std::int16_t> kIntegers{
    " -- INTEGERS",
    {&DemoRecord::Int1, &DemoRecord::Int2, &DemoRecord::Int3},
    &DemoRecord::IntTotal,
    4,
    5,
    [](std::int16_t& value, NumberPlace field) {
      EditInteger(value, field.width, field.at.col, field.at.row);
    },
    [](std::int16_t value, NumberPlace field) {
      WriteIntAt(value, field.width, field.at.col, field.at.row);
    },
    // Four-column fields hold -999..9999, so the sum stays within -2997..29997.
    [](const DemoRecord& r) { return static_cast<std::int16_t>(r.Int1 + r.Int2 + r.Int3); },
};

constexpr NumberScreen<double> kReals{
    " -- REALS",
    {&DemoRecord::Real1, &DemoRecord::Real2, &DemoRecord::Real3},
    &DemoRecord::RealTotal,
    11,
    12,
    [](double& value, NumberPlace field) {
      EditReal(value, field.width, kDecimals, field.at.col, field.at.row);
    },
    [](double value, NumberPlace field) {
      WriteRealAt(value, field.width, kDecimals, field.at.col, field.at.row);
    },
    [](const DemoRecord& r) { return (r.Real1 + r.Real2) + r.Real3; },
};

// Field index + 1, and its arrow, on the rows from the first one's down.
Place FieldPlace(std::size_t index) {
  return {kFirstField.col, kFirstField.row + static_cast<int>(index)};
}
Place ArrowPlace(std::size_t index) {
  return {kFirstArrow.col, kFirstArrow.row + static_cast<int>(index)};
}

template <typename Value>
void WriteTotal(const DemoRecord& record, const NumberScreen<Value>& screen) {
  screen.write(record.*screen.total, {screen.total_width, kTotal});
}

template <typename Value>
void RunField(DemoRecord& record, const NumberScreen<Value>& screen, std::int16_t field_no) {
  if (field_no == kPromptField) {
    PromptSpaceOrUp();
    return;
  }
  const auto index = static_cast<std::size_t>(field_no - 1);
  screen.edit(record.*screen.fields[index], {screen.field_width, FieldPlace(index)});
  // The total after every edit, whatever key ended it.
  record.*screen.total = screen.sum(record);
  WriteTotal(record, screen);
}

template <typename Value>
void RunNumberScreen(DemoRecord& record, const NumberScreen<Value>& screen) {
  WriteScreenHeader(screen.title);
  for (std::size_t i = 0; i < screen.fields.size(); ++i) {
    WriteAt("==>", ArrowPlace(i).col, ArrowPlace(i).row);
    screen.write(record.*screen.fields[i], {screen.field_width, FieldPlace(i)});
  }
  WriteAt("TOTAL", kTotalLabel.col, kTotalLabel.row);
  WriteTotal(record, screen);
  RunScreenFields(kPromptField, [&](std::int16_t field_no) { RunField(record, screen, field_no); });
}

}  // namespace

void IntegersScreen(DemoRecord& record) { RunNumberScreen(record, kIntegers); }

void RealsScreen(DemoRecord& record) { RunNumberScreen(record, kReals); }

}  // namespace demo
