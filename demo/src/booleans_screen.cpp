#include "demo/booleans_screen.h"

#include <array>
#include <cstdint>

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
  std::uint8_t row;
  YesNoValue DemoRecord::*answer;
};

// Field k is kFields[k - 1], at column 71; field 5 is the prompt.
constexpr std::array<YesNoField, 4> kFields{{
    {10, &DemoRecord::Answer1},
    {11, &DemoRecord::Answer2},
    {12, &DemoRecord::Answer3},
    {14, &DemoRecord::Answer4},
}};
constexpr std::uint8_t kAnswerCol = 71;
constexpr std::int16_t kPromptField = 5;

constexpr std::array<ScreenText, 5> kQuestion{{
    {8, 3, "TYPE OF CO-BORROWER.  Type \"Y\" for all that apply."},
    {9, 3, "\"No\" will be assumed if you just press <RETURN>."},
    {10, 5, "1 - Another person will be jointly obligated with borrower"},
    {11, 5, "2 - Borrower is relying on income of another person"},
    {12, 5, "3 - Married, living in a community property state"},
}};
constexpr ScreenText kRiddle{
    14, 3, "Kallimeros the Cretan says, \"All Cretans are liars!\"  Is he lying?"};

void WriteAnswer(const DemoRecord& record, const YesNoField& field) {
  WriteYesNoAt(record.*field.answer, kAnswerCol, field.row);
}

void RunField(DemoRecord& record, std::int16_t field_no) {
  if (field_no == kPromptField) {
    PromptSpaceOrUp();
    return;
  }
  const YesNoField& field = kFields[field_no - 1];
  EditYesNo(record.*field.answer, kAnswerCol, field.row);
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
