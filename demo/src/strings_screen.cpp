#include "demo/strings_screen.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "dataentry/console/error_line.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"
#include "dataentry/console/screen_loop.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/fields/string_field.h"
#include "demo/screen_header.h"

namespace demo {

using namespace dataentry;

namespace {

struct TextField {
  Place at;
  const char* label;
  LineText DemoRecord::*text;
  std::uint8_t width;
};

// Field k is kFields[k - 1]; its label stands on its row at column 9.
constexpr std::array<TextField, 7> kFields{{
    {{21, 8}, "First name:", &DemoRecord::FirstName, 15},
    {{21, 9}, "Last name:", &DemoRecord::LastName, 10},
    {{21, 10}, "Address 1:", &DemoRecord::Address1, 15},
    {{21, 11}, "Address 2:", &DemoRecord::Address2, 15},
    {{21, 12}, "City:", &DemoRecord::City, 15},
    {{21, 13}, "State:", &DemoRecord::State, 2},
    {{21, 14}, "Zip:", &DemoRecord::Zip, 5},
}};

constexpr int kLabelCol = 9;
constexpr std::int16_t kZipField = 7;

void RunField(DemoRecord& record, std::int16_t field_no) {
  const TextField& field = kFields[field_no - 1];
  EditString(record.*field.text, field.width, field.at.col, field.at.row);
  if (field_no == kZipField && !ZipIsValid(record.Zip)) {
    ShowError("MUST BE NUMERIC OR NOT ENTERED");
    record.Zip.clear();
    FieldNo = kZipField;
  }
}

}  // namespace

bool ZipIsValid(const LineText& zip) {
  if (zip.empty()) return true;
  return zip.size() >= 5 &&
         std::all_of(zip.begin(), zip.begin() + 5, [](char c) { return c >= '0' && c <= '9'; });
}

void StringsScreen(DemoRecord& record) {
  WriteScreenHeader(" -- STRINGS");
  for (const TextField& field : kFields) {
    WriteAt(field.label, kLabelCol, field.at.row);
    WriteAt(record.*field.text, field.at.col, field.at.row);
  }
  RunScreenFields(static_cast<std::int16_t>(kFields.size()),
                  [&record](std::int16_t field_no) { RunField(record, field_no); });
}

}  // namespace demo
