#include "demo/strings_screen.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "dataentry/fields/form_screen.h"
#include "demo/screen_header.h"

namespace demo {

using namespace dataentry;

namespace {

constexpr int kLabelCol = 9;
constexpr int kFieldCol = 21;

// A text field on its row, behind its label; it takes the printable ASCII characters, as
// EditString does.
FormField TextRow(std::string_view label, int row, LineText& text, std::uint8_t width,
                  Check<LineText> check = {}) {
  return {.label = label,
          .label_at = {kLabelCol, row},
          .at = {kFieldCol, row},
          .editor = TextField(text, width, std::move(check), TextCharacters::kAscii)};
}

Refusal ZipRefusal(const LineText& zip) {
  if (ZipIsValid(zip)) return {};
  return "MUST BE NUMERIC OR NOT ENTERED";
}

}  // namespace

bool ZipIsValid(const LineText& zip) {
  if (zip.empty()) return true;
  return zip.size() >= 5 &&
         std::all_of(zip.begin(), zip.begin() + 5, [](char c) { return c >= '0' && c <= '9'; });
}

void StringsScreen(DemoRecord& record) {
  // A wrong zip is refused whichever way the field is left, Esc and Up too, and emptied
  // before the field is edited again.
  FormField zip = TextRow("Zip:", 14, record.Zip, 5, ZipRefusal);
  zip.check_when = CheckWhen::kLeavingAnyWay;
  zip.clear_when_refused = true;
  const FormScreen screen{.fields = {TextRow("First name:", 8, record.FirstName, 15),
                                     TextRow("Last name:", 9, record.LastName, 10),
                                     TextRow("Address 1:", 10, record.Address1, 15),
                                     TextRow("Address 2:", 11, record.Address2, 15),
                                     TextRow("City:", 12, record.City, 15),
                                     TextRow("State:", 13, record.State, 2), std::move(zip)},
                          .draw = [] { WriteScreenHeader(" -- STRINGS"); }};
  RunFormScreen(screen);
}

}  // namespace demo
