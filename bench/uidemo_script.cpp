#include "uidemo_script.h"

#include "name_fields.h"

namespace bench {
namespace {

// Sends each key in turn.
bool SendAll(MeasuredSession& s, std::initializer_list<std::string_view> keys) {
  for (std::string_view key : keys)
    if (!s.Send(key)) return false;
  return true;
}

bool DataEntryDemo(MeasuredSession& s) {
  if (!s.Send("2")) return false;
  s.MeasureNextAsNewScreen("menu to data-entry screen 1");
  if (!s.Send("Enter") || !s.ExpectRow(1, "SCREEN 1 -- STRINGS")) return false;
  for (const NameField& field : kNameFields)
    if (!s.TypeInto(field.label, field.text) || !s.Send("Enter")) return false;
  if (!SendAll(s, {"L", "e", "e", "d", "s", "Enter", "W", "Y", "Enter"})) return false;
  // A zip of three digits is refused; the zip field is edited again, empty.
  if (!SendAll(s, {"1", "2", "3", "Enter"}) || !s.ExpectRow(23, "MUST BE NUMERIC OR NOT ENTERED"))
    return false;
  if (!SendAll(s, {"Space", "1", "2", "3", "4", "5"})) return false;
  s.MeasureNextAsNewScreen("data-entry screen 1 to 2");
  if (!s.Send("Enter") || !s.ExpectRow(1, "SCREEN 2 -- INTEGERS")) return false;
  for (const char* title : {"SCREEN 3 -- REALS", "SCREEN 4 -- BOOLEANS"})
    if (!s.Send("PgDn") || !s.ExpectRow(1, title)) return false;
  return s.Send("PgDn") && s.Expect("Do it again?") && s.Send("n") && s.Expect("MAIN MENU");
}

bool DatesDemo(MeasuredSession& s) {
  if (!SendAll(s, {"3", "Enter"}) || !s.Expect("Enter two dates, press ESC to quit.")) return false;
  for (std::string_view date : {"07042024", "03151987"}) {
    for (std::size_t i = 0; i < date.size(); ++i)
      if (!s.Send(date.substr(i, 1))) return false;
    if (!s.Send("Enter")) return false;
  }
  return s.Expect("There are 13626 days (about 448 months) between the two dates.") &&
         s.Send("Esc") && s.Expect("MAIN MENU");
}

}  // namespace

bool RunUidemoScript(MeasuredSession& s, const std::string& term) {
  e2e::RunOptions options;
  options.term = term;
  if (!s.Start(options, "PRESS SPACE BAR TO CONTINUE")) return false;
  if (!s.Send("Space") || !s.Expect("MAIN MENU")) return false;
  if (!DataEntryDemo(s) || !DatesDemo(s)) return false;
  if (!SendAll(s, {"4", "Enter"}) || !s.Expect("CHANGE COLORS")) return false;
  if (!s.Send("Esc") || !s.Expect("MAIN MENU")) return false;
  if (!s.Send("Esc") || !s.Expect("QUIT NOW? (Y/N)")) return false;
  return s.SendLast("y", 0);
}

}  // namespace bench
