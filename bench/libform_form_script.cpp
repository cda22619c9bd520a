/*
 * Scripts the two small peer programs through a MeasuredSession, stopping at the first step that
 * fails.
 */
#include "libform_form_script.h"

#include <iterator>
#include <string>

#include "dialog_form_script.h"
#include "name_fields.h"

namespace bench {

bool RunLibformFormScript(MeasuredSession& s, const std::string& program, const std::string& term) {
  e2e::RunOptions options;
  options.term = term;
  options.program = program;
  // The last label shows that the whole form is drawn. Peak memory is read before Enter, while the
  // process still exists.
  return s.Start(options, std::rbegin(kNameFields)->label) && FillNameFields(s) &&
         s.ReadPeakMemory() && s.SendLast("Enter", 0);
}

bool RunEchoFloorScript(MeasuredSession& s, const std::string& program, const std::string& term) {
  e2e::RunOptions options;
  options.term = term;
  options.program = program;
  // The echo program has a single line, so the texts are joined, beginning "AdaLovelace", and
  // checked as one growing field.
  std::string texts;
  for (const NameField& field : kNameFields) texts += field.text;
  return s.Start(options, "Echo:") && s.TypeInto("Echo:", texts) && s.ReadPeakMemory() &&
         s.SendLast("Enter", 0);
}

}  // namespace bench
