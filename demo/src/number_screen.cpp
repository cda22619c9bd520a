#include "demo/number_screen.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "dataentry/console/place.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/fields/form_screen.h"
#include "dataentry/fields/real_field.h"
#include "demo/screen_header.h"

namespace demo {

using namespace dataentry;

namespace {

// Both screens' layout: fields 1 to 3 on rows 8 to 10 behind an arrow, the total below
// them; field 4 is the prompt.
constexpr int kArrowCol = 9;
constexpr int kFieldCol = 14;
constexpr int kFirstRow = 8;
constexpr Place kTotalLabel{7, 12};
constexpr Place kTotal{13, 12};

// What the two screens differ in: the title, the record's numbers with their field and
// the total's writer, and how the total is summed.
template <typename Value>
struct NumberScreen {
  std::string_view title;
  std::array<Value DemoRecord::*, 3> fields;
  Value DemoRecord::*total;
  FieldEditor (*field)(Value& value);
  void (*write_total)(Value total);
  Value (*sum)(const DemoRecord& record);
};

constexpr std::uint8_t kDecimals = 3;

constexpr NumberScreen<std::int16_t> kIntegers{
    .title = " -- INTEGERS",
    .fields = {&DemoRecord::Int1, &DemoRecord::Int2, &DemoRecord::Int3},
    .total = &DemoRecord::IntTotal,
    .field = [](std::int16_t& value) { return IntegerField(value, 4); },
    .write_total = [](std::int16_t total) { WriteIntAt(total, 5, kTotal); },
    // Four-column fields hold -999..9999, so the sum stays within -2997..29997.
    .sum = [](const DemoRecord& r) { return static_cast<std::int16_t>(r.Int1 + r.Int2 + r.Int3); },
};

constexpr NumberScreen<double> kReals{
    .title = " -- REALS",
    .fields = {&DemoRecord::Real1, &DemoRecord::Real2, &DemoRecord::Real3},
    .total = &DemoRecord::RealTotal,
    .field = [](double& value) { return RealField(value, 11, kDecimals); },
    .write_total = [](double total) { WriteRealAt(total, 12, kDecimals, kTotal.col, kTotal.row); },
    .sum = [](const DemoRecord& r) { return (r.Real1 + r.Real2) + r.Real3; },
};

template <typename Value>
void RunNumberScreen(DemoRecord& record, const NumberScreen<Value>& numbers) {
  FormScreen screen{.draw = [&record, &numbers] {
    WriteScreenHeader(numbers.title);
    WriteAt("TOTAL", kTotalLabel);
    numbers.write_total(record.*numbers.total);
  }};
  // The total after every edit, whatever key ended it.
  const auto total_again = [&record, &numbers] {
    record.*numbers.total = numbers.sum(record);
    numbers.write_total(record.*numbers.total);
  };
  int row = kFirstRow;
  for (Value DemoRecord::*value : numbers.fields) {
    screen.fields.push_back({.label = "==>",
                             .label_at = {kArrowCol, row},
                             .at = {kFieldCol, row},
                             .editor = numbers.field(record.*value),
                             .after_edit = total_again});
    ++row;
  }
  screen.fields.push_back({.editor = SpaceOrUpPrompt()});
  RunFormScreen(screen);
}

}  // namespace

void IntegersScreen(DemoRecord& record) { RunNumberScreen(record, kIntegers); }

void RealsScreen(DemoRecord& record) { RunNumberScreen(record, kReals); }

}  // namespace demo
