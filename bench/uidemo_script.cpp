#include "uidemo_script.h"

#include <string>
#include <string_view>

#include "name_fields.h"
#include "support/config_bytes.h"
#include "support/temp_dir.h"

namespace bench {
namespace {

using e2e::StepKind;

// Each character of `text` as a key of its own.
bool SendEach(MeasuredSession& s, StepKind kind, std::string_view text) {
  // "2.5" goes out as three keys, each measured by itself. Empty text sends nothing and counts as
  // success.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!s.Send(text.substr(i, 1), kind)) return false;
  return true;
}

constexpr int kErrorRow = 23;
// As wide as the screen, so that the check after an error asks for the whole row to be blank and
// not just the part where the message stood.
const std::string kBlankRow(80, ' ');

// The key that shows `message` on the error line, and the one that takes it away again.
bool ErrorShownAndCleared(MeasuredSession& s, std::string_view shows, std::string_view message,
                          std::string_view clears = "Space") {
  // The message and the prompt are both checked before the clearing key is sent, since that key
  // wipes them.
  return s.Send(shows, StepKind::kErrorShown) && s.ExpectRow(kErrorRow, message) &&
         s.Expect("PRESS SPACE BAR TO CONTINUE") && s.Send(clears, StepKind::kErrorCleared) &&
         s.ExpectRow(kErrorRow, kBlankRow);
}

bool StringsScreen(MeasuredSession& s) {
  for (const NameField& field : kNameFields)
    if (!s.TypeInto(field.label, field.text) || !s.Send("Enter", StepKind::kNextField))
      return false;
  if (!s.TypeInto("City:", "Leeds") || !s.Send("Enter", StepKind::kNextField) ||
      !s.TypeInto("State:", "WY") || !s.Send("Enter", StepKind::kNextField))
    return false;
  // A zip of three digits is refused; the zip field is edited again, empty.
  if (!s.TypeInto("Zip:", "123") ||
      !ErrorShownAndCleared(s, "Enter", "MUST BE NUMERIC OR NOT ENTERED") ||
      !s.TypeInto("Zip:", "12345"))
    return false;
  // Has to stand directly before the key that draws the new screen. Zip is the last field, so its
  // Enter opens screen 2 instead of moving to another field.
  s.MeasureNextAsNewScreen("data-entry screen 1 to 2");
  return s.Send("Enter", StepKind::kNewScreen) && s.ExpectRow(1, "SCREEN 2 -- INTEGERS");
}

// A digit put before the minus sign of "-1" makes an entry that does not convert; once the
// message is gone, Delete (Ctrl-G) takes the minus sign out.
bool IntegersScreen(MeasuredSession& s) {
  if (!SendEach(s, StepKind::kTypedCharacter, "-1") || !s.Send("Ctrl-A") ||
      !s.Send("5", StepKind::kTypedCharacter) ||
      !ErrorShownAndCleared(s, "Enter", "** CONVERSION ERROR 2") || !s.Send("Ctrl-G") ||
      !s.Send("Enter", StepKind::kNextField) || !SendEach(s, StepKind::kTypedCharacter, "7") ||
      !s.Send("Enter", StepKind::kNextField))
    return false;
  // The first entry goes from "-1" to "5-1", which is refused, and then to "51" once the minus
  // sign is deleted. With 7 in the second field the total is 51 + 7 = 58, so this one check covers
  // the edit and both entries.
  return s.ExpectRow(12, "TOTAL    58") && s.Send("PgDn", StepKind::kNewScreen) &&
         s.ExpectRow(1, "SCREEN 3 -- REALS");
}

bool DataEntryDemo(MeasuredSession& s) {
  if (!s.Send("2", StepKind::kTypedCharacter)) return false;
  s.MeasureNextAsNewScreen("menu to data-entry screen 1");
  if (!s.Send("Enter", StepKind::kNewScreen) || !s.ExpectRow(1, "SCREEN 1 -- STRINGS"))
    return false;
  if (!StringsScreen(s) || !IntegersScreen(s)) return false;
  if (!SendEach(s, StepKind::kTypedCharacter, "2.5") || !s.Send("Enter", StepKind::kNextField) ||
      !s.Send("PgDn", StepKind::kNewScreen) || !s.ExpectRow(1, "SCREEN 4 -- BOOLEANS"))
    return false;
  // The booleans screen is paged past without an entry. Answering "n" leads back to the main menu,
  // where DatesDemo expects to start.
  return s.Send("PgDn", StepKind::kNewScreen) && s.Expect("Do it again?") &&
         s.Send("n", StepKind::kNewScreen) && s.Expect("MAIN MENU");
}

// The digits are month, day and year without separators: "07042024" is 4 July 2024.
bool DateDigits(MeasuredSession& s, std::string_view digits) {
  return SendEach(s, StepKind::kDateDigit, digits);
}

// A month 13 is refused and the entry stays until Ctrl-Y erases it; a year before 1563 is
// refused too, and the field comes back empty.
bool DatesDemo(MeasuredSession& s) {
  if (!s.Send("3", StepKind::kTypedCharacter) || !s.Send("Enter", StepKind::kNewScreen) ||
      !s.Expect("Enter two dates, press ESC to quit."))
    return false;
  if (!DateDigits(s, "13012024") || !ErrorShownAndCleared(s, "Enter", "INVALID MONTH") ||
      !s.Send("Ctrl-Y") || !DateDigits(s, "07042024") || !s.Send("Enter", StepKind::kNextField))
    return false;
  // Esc only takes the message away here and does not leave the demo, as the digits typed next
  // show; the Esc at the end is the one that leaves.
  if (!DateDigits(s, "12311562") ||
      !ErrorShownAndCleared(s, "Enter", "CAN'T HANDLE YEAR LESS THAN 1563", "Esc") ||
      !DateDigits(s, "03151987") || !s.Send("Enter", StepKind::kNextField))
    return false;
  // From 15 March 1987 to 4 July 2024 is 37 years (13515 days with ten leap days) and 111 days
  // more, 13626 in all. The later date is entered first, and the count still comes out positive.
  return s.Expect("There are 13626 days (about 448 months) between the two dates.") &&
         s.Send("Esc", StepKind::kNewScreen) && s.Expect("MAIN MENU");
}

}  // namespace

bool RunUidemoFormScript(MeasuredSession& s, const std::string& term) {
  const test::TempDir dir;
  e2e::RunOptions options;
  options.term = term;
  options.workdir = dir.path();
  if (!s.Start(options, "PRESS SPACE BAR TO CONTINUE") || !s.Send("Space") || !s.Send("2") ||
      !s.Send("Enter") || !s.ExpectRow(1, "SCREEN 1 -- STRINGS"))
    return false;
  for (const NameField& field : kNameFields)
    if (!s.TypeInto(field.label, field.text) || !s.Send("Enter")) return false;
  // The peak is the peers' point, after the four fields; leaving the screen (Esc, "n" to
  // doing it again) draws the menu, which may raise it.
  if (!s.ReadPeakMemory()) return false;
  if (!s.Send("Esc") || !s.Expect("Do it again?") || !s.Send("n") || !s.Expect("MAIN MENU"))
    return false;
  return s.Send("Esc") && s.Expect("QUIT NOW? (Y/N)") && s.SendLast("y", 0);
}

bool RunUidemoScript(MeasuredSession& s, const std::string& term,
                     std::optional<ColourPair> colours) {
  const test::TempDir dir;
  if (colours) dir.Write("ZO24.CFG", test::ConfigBytes(colours->back, colours->fore));
  e2e::RunOptions options;
  options.term = term;
  options.workdir = dir.path();
  if (!s.Start(options, "PRESS SPACE BAR TO CONTINUE")) return false;
  if (!s.Send("Space", StepKind::kNewScreen) || !s.Expect("MAIN MENU")) return false;
  if (!DataEntryDemo(s) || !DatesDemo(s)) return false;
  if (!s.Send("4", StepKind::kTypedCharacter) || !s.Send("Enter", StepKind::kNewScreen) ||
      !s.Expect("CHANGE COLORS"))
    return false;
  if (!s.Send("Esc", StepKind::kNewScreen) || !s.Expect("MAIN MENU")) return false;
  if (!s.Send("Esc") || !s.Expect("QUIT NOW? (Y/N)")) return false;
  return s.ReadPeakMemory() && s.SendLast("y", 0);
}

}  // namespace bench
