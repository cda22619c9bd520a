/*
 * Describes the yes/no screen as data and hands it to RunFormScreen: four answer fields tied to
 * the record's Answer members, a prompt as the fifth field, and a function that draws the fixed
 * texts. Texts and fields are placed separately, so their rows must be kept in step by hand.
 */
#include "demo/booleans_screen.h"

#include <array>

#include "dataentry/console/place.h"
#include "dataentry/fields/form_screen.h"
#include "demo/screen_header.h"
#include "demo/screen_text.h"

namespace demo {

using namespace dataentry;

namespace {

// The three numbered lines on rows 10 to 12 share those rows with the fields for Answer1 to
// Answer3; move a line and its field together.
constexpr std::array<ScreenText, 5> kQuestion{{
    {{3, 8}, "TYPE OF CO-BORROWER.  Type \"Y\" for all that apply."},
    {{3, 9}, "\"No\" will be assumed if you just press <RETURN>."},
    {{5, 10}, "1 - Another person will be jointly obligated with borrower"},
    {{5, 11}, "2 - Borrower is relying on income of another person"},
    {{5, 12}, "3 - Married, living in a community property state"},
}};
// The 66 characters from column 3 end at column 68, just short of the answer at column 71.
constexpr ScreenText kRiddle{
    {3, 14}, "Kallimeros the Cretan says, \"All Cretans are liars!\"  Is he lying?"};

}  // namespace

void BooleansScreen(DemoRecord& record) {
  // An answer at column 71 on each question's row; field 5 is the prompt.
  const FormScreen screen{.fields = {{.at = {71, 10}, .editor = YesNoField(record.Answer1)},
                                     {.at = {71, 11}, .editor = YesNoField(record.Answer2)},
                                     {.at = {71, 12}, .editor = YesNoField(record.Answer3)},
                                     {.at = {71, 14}, .editor = YesNoField(record.Answer4)},
                                     {.editor = SpaceOrUpPrompt()}},
                          .draw = [] {
                            WriteScreenHeader(" -- BOOLEANS");
                            WriteScreenTexts(kQuestion);
                            WriteScreenText(kRiddle);
                          }};
  RunFormScreen(screen);
}

}  // namespace demo
