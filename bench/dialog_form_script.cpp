#include "dialog_form_script.h"

#include <iterator>

#include "name_fields.h"
#include "support/temp_dir.h"

namespace bench {
namespace {

// dialog --form TEXT HEIGHT WIDTH FORMHEIGHT, then per field: LABEL Y X ITEM Y X FLEN ILEN.
std::vector<std::string> FormArguments() {
  std::vector<std::string> args{"--form", "Enter a name and an address", "12", "50",
                                std::to_string(std::size(kNameFields))};
  int y = 1;
  for (const NameField& field : kNameFields) {
    const std::string row = std::to_string(y++);
    const std::string width = std::to_string(field.width);
    args.insert(args.end(), {field.label, row, "1", "", row, "13", width, width});
  }
  return args;
}

}  // namespace

bool FillNameFields(MeasuredSession& s) {
  bool first = true;
  for (const NameField& field : kNameFields) {
    if (!first && !s.Send("Down")) return false;
    first = false;
    if (!s.TypeInto(field.label, field.text)) return false;
  }
  return true;
}

bool RunDialogFormScript(MeasuredSession& s, const std::string& dialog, const std::string& term) {
  // Its own empty settings file, so that no dialogrc of the machine changes the form.
  const test::TempDir dir;
  dir.Write("dialogrc", "");
  e2e::RunOptions options;
  options.term = term;
  options.program = dialog;
  options.args = FormArguments();
  options.workdir = dir.path();
  options.env = {"DIALOGRC=" + (dir.path() / "dialogrc").string()};
  return s.Start(options, std::rbegin(kNameFields)->label) && FillNameFields(s) &&
         s.ReadPeakMemory() && s.SendLast("Enter", 0);
}

}  // namespace bench
