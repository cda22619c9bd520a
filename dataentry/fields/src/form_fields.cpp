// The library's editors bound to a value for a declared screen.
#include <cstdint>

#include "dataentry/console/prompts.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/unicode.h"
#include "dataentry/fields/form_screen.h"
#include "dataentry/fields/integer_entry.h"
#include "dataentry/fields/integer_field.h"
#include "dataentry/fields/number_field_forms.h"
#include "dataentry/fields/real_field.h"
#include "dataentry/fields/string_field.h"

namespace dataentry {

FieldEditor TextField(LineText& text, std::uint8_t width, Check<LineText> check,
                      TextCharacters characters) {
  return {.edit = [&text, width,
                   characters](Place at) { return EditText(text, width, at, characters); },
          .show = [&text](Place at) { WriteAt(text, at); },
          .check = BindCheck(text, std::move(check)),
          .is_empty = [&text] { return IsBlank(text); },
          .clear = [&text] { text.clear(); },
          .columns = width};
}

FieldEditor IntegerField(std::int16_t& value, std::uint8_t width, Check<std::int16_t> check) {
  return {.edit = [&value, width](Place at) { return EditInteger(value, width, at); },
          .show = [&value, width](
                      Place at) { WriteIntegerField(value, width, kShortInteger.capacity, at); },
          .check = BindCheck(value, std::move(check)),
          .is_empty = [&value] { return value == 0; },
          .clear = [&value] { value = 0; },
          .columns = width};
}

FieldEditor RealField(double& value, std::uint8_t width, std::uint8_t decimals,
                      Check<double> check) {
  return {
      .edit = [&value, width, decimals](Place at) { return EditReal(value, width, decimals, at); },
      .show = [&value, width, decimals](Place at) { WriteRealField(value, width, decimals, at); },
      .check = BindCheck(value, std::move(check)),
      .is_empty = [&value] { return value == 0; },
      .clear = [&value] { value = 0; },
      .columns = width};
}

FieldEditor YesNoField(YesNoValue& value, Check<YesNoValue> check) {
  return {.edit = [&value](Place at) { return EditYesNo(value, at); },
          .show = [&value](Place at) { WriteYesNoAt(value, at); },
          .check = BindCheck(value, std::move(check)),
          .is_empty = [&value] { return !IsAnswered(value); },
          .clear = [&value] { value = Unanswered; },
          .columns = 3};
}

FieldEditor SpaceOrUpPrompt() {
  return {.edit = [](Place /*at*/) { return PromptSpaceOrUp(); }};
}

FieldEditor SpaceOrUpPrompt(std::string_view text) {
  return {.edit = [text](Place /*at*/) { return PromptSpaceOrUp(text); }};
}

FieldEditor YesNoPrompt(std::string_view text, YesNoValue& answer) {
  return {.edit =
              [text, &answer](Place /*at*/) {
                bool yes = false;
                const FieldExit exit = PromptYesNoOrUp(text, yes);
                if (exit == FieldExit::kNext) answer = yes ? 1 : 0;
                return exit;
              },
          .is_empty = [&answer] { return !IsAnswered(answer); },
          .clear = [&answer] { answer = Unanswered; }};
}

}  // namespace dataentry
