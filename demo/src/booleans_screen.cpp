#include "demo/booleans_screen.h"

#include <array>
#include <cstdint>

#include "dataentry/console/place.h"
#include "dataentry/console/prompts.h"
#include "dataentry/console/screen_loop.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/fields/yes_no.h"
#include "demo/screen_header.h"
#include "demo/screen_text.h"

namespace demo {

using namespace dataentry;

namespace {

struct YesNoField {
  Place at;
  YesNoValue DemoRecord::*answer;
};

// Field k is kFields[k - 1]; field 5 is the prompt.
constexpr std::array<YesNoField, 4> kFields{{
    {{71, 10}, &DemoRecord::Answer1},
    {{71, 11}, &DemoRecord::Answer2},
    {{71, 12}, &DemoRecord::Answer3},
    {{71, 14}, &DemoRecord::Answer4},
}};
constexpr std::int16_t kPromptField = 5;

constexpr std::array<ScreenText, 5> kQuestion{{
    {{3, 8}, "TYPE OF CO-BORROWER.  Type \"Y\" for all that apply."},
    {{3, 9}, "\"No\" will be assumed if you just press <RETURN>."},
    {{5, 10}, "1 - Another person will be jointly obligated with borrower"},
    {{5, 11}, "2 - Borrower is relying on income of another person"},
    {{5, 12}, "3 - Married, living in a community property state"},
}};
constexpr ScreenText kRiddle{
    {3, 14}, "Kallimeros the Cretan says, \"All Cretans are liars!\"  Is he lying?"};

void WriteAnswer(const DemoRecord& record, const YesNoField& field) {
  WriteYesNoAt(record.*field.answer, field.at.col, field.at.row);
}

void RunField(DemoRecord& record, std::int16_t field_no) {
  if (field_no == kPromptField) {
    PromptSpaceOrUp();
    return;
  }
  const YesNoField& field = kFields[field_no - 1];
  EditYesNo(record.*field.answer, field.at.col, field.at.row);
}

}  // namespace

void BooleansScreen(DemoRecord& record) {
  WriteScreenHeader(" -- BOOLEANS");
  WriteScreenTexts(kQuestion);
  for (std::size_t i = 0; i < 3; ++i) WriteAnswer(record, kFields[i]);
  WriteScreenText(kRiddle);
  WriteAnswer(record, kFields[3]);
  RunScreenFields(kPromptField, [&record](std::int16_t field_no) { RunField(record, field_no); });
}

}  // namespace demo
