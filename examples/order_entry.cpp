// One data-entry screen built on the libraries: five fields declared as a FormScreen, the
// quantity's check run whichever key goes forward (PgDn too), and a summary. Esc leaves
// the screen; the space bar at the summary ends.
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
    std::int16_t quantity = 1;
    double price = 0;
    DateRec delivery = NullDate;
    YesNoValue gift = Unanswered;
    const auto at_least_one = [](std::int16_t count) -> Refusal {
      if (count < 1) return "THE QUANTITY MUST BE AT LEAST 1";
      return {};
    };
    const FormScreen screen{
        .fields =
            {{.label = "Name:", .label_at = {10, 5}, .at = {26, 5}, .editor = TextField(name, 30)},
             {.label = "Quantity:",
              .label_at = {10, 7},
              .at = {26, 7},
              .editor = IntegerField(quantity, 4, at_least_one)},
             {.label = "Price:",
              .label_at = {10, 9},
              .at = {26, 9},
              .editor = RealField(price, 9, 2)},
             {.label = "Delivery date:",
              .label_at = {10, 11},
              .at = {26, 11},
              .editor = DateField(delivery)},
             {.label = "Gift wrap?",
              .label_at = {10, 13},
              .at = {26, 13},
              .editor = YesNoField(gift)}},
        .draw = [] {
          ClearScreen();
          WriteAt("NEW ORDER", 36, 2);
        }};
    if (RunFormScreen(screen) != ScreenExit::kCancel) {
      WriteAt(std::to_string(quantity) + " x " + name + " at " + FixedPoint(price, 1, 2) + " = " +
                  FixedPoint(quantity * price, 1, 2),
              10, 17);
      WriteAt("Delivery: " + StripTrailing(LongDate(delivery), ' ') +
                  (IsAnswered(gift) && gift != 0 ? ", gift wrapped" : ""),
              10, 18);
      PromptSpace();
    }
    MoveCursor(1, 23);
    HaltProgram(0);
  } catch (const ProgramHalt& halt) {
    return halt.exit_code;
  } catch (const Error& error) {  // every failure of the library
    std::fprintf(stderr, "order_entry: %s\n", error.what());
    return 1;
  }
}
