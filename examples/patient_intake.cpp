// Three declared screens run as one sequence by RunFormScreens: the patient (a required
// name in any script where the terminal's locale is UTF-8, a birth date not in the future,
// an age of 0 to 130), the visit (a weight, a
// required yes/no), and a summary whose one field is the space-bar prompt. Up goes back a
// screen, onto its last field; Esc cancels. The last row tells how the sequence ended.
#include <dataentry/dataentry.h>
#include <dates/dates.h>

#include <cstdio>

int main() {
  using namespace dataentry;
  using namespace dates;
  try {
    TerminalConsole console;
    const ActiveConsoleScope active(console);
    InitScreen();
    LineText name;
    DateRec born = NullDate;
    std::int16_t age = 0;
    double weight = 0;
    YesNoValue insured = Unanswered;
    const auto heading = [](const char* title) {
      ClearScreen();
      WriteAt(title, 30, 2);
    };
    const auto not_in_future = [](const DateRec& date) -> Refusal {
      DateRec today;
      Today(today);
      if (CompareDates(date, today) == 1) return "THE BIRTH DATE CANNOT BE IN THE FUTURE";
      return {};
    };
    const auto human_age = [](std::int16_t years) -> Refusal {
      if (years < 0 || years > 130) return "THE AGE MUST BE 0 TO 130";
      return {};
    };
    const FormScreen screens[] = {
        {.fields = {{.label = "Name:",
                     .label_at = {10, 5},
                     .at = {26, 5},
                     .editor = TextField(name, 30),
                     .required = true},
                    {.label = "Birth date:",
                     .label_at = {10, 7},
                     .at = {26, 7},
                     .editor = DateField(born, not_in_future)},
                    {.label = "Age:",
                     .label_at = {10, 9},
                     .at = {26, 9},
                     .editor = IntegerField(age, 3, human_age)}},
         .draw = [&] { heading("PATIENT INTAKE 1/3"); },
         .start = StartField::kLastWhenEnteredBackward,
         .back_edge = AtEdge::kStay},
        {.fields = {{.label = "Weight (kg):",
                     .label_at = {10, 5},
                     .at = {26, 5},
                     .editor = RealField(weight, 5, 1)},
                    {.label = "Insured?",
                     .label_at = {10, 7},
                     .at = {26, 7},
                     .editor = YesNoField(insured),
                     .required = true}},
         .draw = [&] { heading("PATIENT INTAKE 2/3"); },
         .start = StartField::kLastWhenEnteredBackward},
        // The summary: its one field is the prompt, with no value of its own.
        {.fields = {{.editor = SpaceOrUpPrompt()}},
         .draw =
             [&] {
               heading("PATIENT INTAKE 3/3");
               WriteAt("Name:     " + name, 10, 5);
               WriteAt("Born:     " + StripTrailing(LongDate(born), ' '), 10, 7);
               WriteAt("Age:      " + std::to_string(age), 10, 9);
               WriteAt("Weight:   " + FixedPoint(weight, 1, 1) + " kg", 10, 11);
               WriteAt(std::string("Insured:  ") + (insured != 0 ? "yes" : "no"), 10, 13);
             },
         .start = StartField::kLastWhenEnteredBackward},
    };
    const ScreenExit ended = RunFormScreens(screens);
    WriteAt(ended == ScreenExit::kForward ? "Recorded." : "Nothing recorded.", 1, 23);
    HaltProgram(0);
  } catch (const ProgramHalt& halt) {
    return halt.exit_code;
  } catch (const Error& error) {  // every failure of the library
    std::fprintf(stderr, "patient_intake: %s\n", error.what());
    return 1;
  }
}
