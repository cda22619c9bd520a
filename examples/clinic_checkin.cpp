// A clinic's check-in: the patient, the visit and a summary, as three declared screens run
// by RunFormScreens. The summary asks "SAVE THIS VISIT? (Y/N)": Y writes the visit as one
// CSV record (RFC 4180, UTF-8) on standard output and starts again with an empty form, N
// goes back to the first screen with the values kept. Esc on any screen ends the program.
// Refusals stay on the error line until the next key, which is then typed as usual.
//
//   clinic_checkin >> visits.csv    (the screen stays on the terminal)
#include <dataentry/dataentry.h>
#include <dates/dates.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace dataentry;
using namespace dates;

constexpr std::string_view kPhonePicture = "(999) 999-9999";

struct Visit {
  LineText family;
  LineText given;
  std::optional<DateRec> born;
  LineText sex;
  LineText phone;  // the digits typed
  LineText reason;
  YesNoValue insured = Unanswered;
  LineText insurance;
  double copayment = 0;
  YesNoValue save = Unanswered;
};

// A field of RFC 4180: quoted when it holds a comma, a quote or a line break, its quotes
// doubled.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string IsoDate(const DateRec& date) {
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
  return text;
}

std::string Money(double amount) { return FixedPoint(amount, 1, 2); }

void WriteRecord(const Visit& visit) {
  const bool insured = visit.insured == 1;
  const std::string fields[] = {visit.family,
                                visit.given,
                                visit.born ? IsoDate(*visit.born) : "",
                                visit.sex,
                                PictureText(kPhonePicture, visit.phone),
                                visit.reason,
                                insured ? "yes" : "no",
                                insured ? visit.insurance : "",
                                Money(visit.copayment)};
  std::string record;
  for (const std::string& field : fields) {
    if (!record.empty()) record += ',';
    record += CsvField(field);
  }
  record += "\r\n";  // the record's end in RFC 4180
  std::fwrite(record.data(), 1, record.size(), stdout);
  std::fflush(stdout);
}

void Heading(const char* title) {
  ClearScreen();
  WriteCentredAt(title, 2);
}

Refusal NotInFuture(const DateRec& date) {
  DateRec today;
  Today(today);
  if (CompareDates(date, today) == 1) return "THE BIRTH DATE CANNOT BE IN THE FUTURE";
  return {};
}

Refusal CopaymentInRange(const double& amount) {
  if (amount < 0 || amount > 500) return "THE CO-PAYMENT MUST BE 0.00 TO 500.00";
  return {};
}

constexpr std::uint8_t kHelpRow = 21;

FormField Field(std::string_view label, std::uint8_t row, FieldEditor editor,
                std::string_view help) {
  return {.label = label,
          .label_at = {3, row},
          .at = {20, row},
          .editor = std::move(editor),
          .required = true,
          .help = help};
}

void ShowSummary(Visit& visit) {
  Heading("CHECK-IN 3/3");
  const bool insured = visit.insured == 1;
  WriteAt("Family name:    " + visit.family, 3, 4);
  WriteAt("Given name:     " + visit.given, 3, 5);
  WriteAt("Born:           " + (visit.born ? IsoDate(*visit.born) : std::string()), 3, 6);
  WriteAt("Sex:            " + visit.sex, 3, 7);
  WriteAt("Phone:          " + PictureText(kPhonePicture, visit.phone), 3, 8);
  WriteAt("Reason:", 3, 9);
  NoteField(visit.reason, 60, 6, 200).show(Place{19, 9});
  WriteAt(std::string("Insured:        ") + (insured ? "yes" : "no"), 3, 16);
  WriteAt("Insurance no.:  " + (insured ? visit.insurance : std::string()), 3, 17);
  WriteAt("Co-payment:     " + Money(visit.copayment), 3, 18);
}

}  // namespace

int main() {
  try {
    TerminalConsole console;
    const ActiveConsoleScope active(console);
    InitScreen();
    Visit visit;
    const auto insured = [&visit] { return visit.insured == 1; };
    FormField copayment =
        Field("Co-payment:", 13, RealField(visit.copayment, 6, 2, CopaymentInRange),
              "THE AMOUNT THE PATIENT PAYS TODAY, 0.00 TO 500.00");
    copayment.required = false;
    FormField insurance =
        Field("Insurance no.:", 11, TextField(visit.insurance, 12), "AS ON THE INSURANCE CARD");
    insurance.applies = insured;
    const FormScreen screens[] = {
        {.fields = {Field("Family name:", 5, TextField(visit.family, 30), "THE FAMILY NAME"),
                    Field("Given name:", 7, TextField(visit.given, 30), "THE GIVEN NAME"),
                    Field("Born:", 9, DateField(visit.born, NotInFuture),
                          "THE BIRTH DATE AS MM/DD/YYYY"),
                    Field("Sex:", 11, ChoiceField(visit.sex, {"F", "M", "X"}),
                          "F, M OR X: TYPE IT, OR SPACE AND - TO CHANGE"),
                    Field("Phone:", 13, PictureField(visit.phone, kPhonePicture), "TEN DIGITS")},
         .draw = [] { Heading("CHECK-IN 1/3"); },
         .start = StartField::kLastWhenEnteredBackward,
         .back_edge = AtEdge::kStay,
         .help_row = kHelpRow,
         .errors = ErrorWait::kNextKey},
        {.fields = {Field("Reason:", 5, NoteField(visit.reason, 60, 3, 200),
                          "WHY THE PATIENT COMES, UP TO 200 CHARACTERS"),
                    Field("Insured?", 9, YesNoField(visit.insured), "Y OR N"), insurance,
                    copayment},
         .draw = [] { Heading("CHECK-IN 2/3"); },
         .start = StartField::kLastWhenEnteredBackward,
         .help_row = kHelpRow,
         .errors = ErrorWait::kNextKey},
        {.fields = {{.editor = YesNoPrompt("SAVE THIS VISIT? (Y/N)", visit.save)}},
         .draw = [&visit] { ShowSummary(visit); },
         .errors = ErrorWait::kNextKey},
    };
    while (RunFormScreens(screens) != ScreenExit::kCancel) {
      if (visit.save == 1) {
        WriteRecord(visit);
        visit = Visit{};
      } else {
        visit.save = Unanswered;
      }
    }
    HaltProgram(0);
  } catch (const ProgramHalt& halt) {
    return halt.exit_code;
  } catch (const Error& error) {  // every failure of the library
    std::fprintf(stderr, "clinic_checkin: %s\n", error.what());
    return 1;
  }
}
