// One data-entry screen built on the libraries: five fields run by FieldNo, a value checked
// with ShowError, and a summary. Esc leaves the screen; the space bar at the summary ends.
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
    ClearScreen();
    WriteAt("NEW ORDER", 36, 2);
    const char* labels[] = {"Name:", "Quantity:", "Price:", "Delivery date:", "Gift wrap?"};
    for (int i = 0; i < 5; ++i) WriteAt(labels[i], 10, static_cast<std::uint8_t>(5 + 2 * i));
    LineText name;
    std::int16_t quantity = 1;
    double price = 0;
    DateRec delivery = NullDate;
    YesNoValue gift = Unanswered;
    RunScreenFields(5, [&](std::int16_t field) {
      switch (field) {
        case 1: EditString(name, 30, 26, 5); break;
        case 2:
          EditInteger(quantity, 4, 26, 7);
          if (FieldNo == 3 && quantity < 1) {
            ShowError("THE QUANTITY MUST BE AT LEAST 1");
            FieldNo = 2;
          }
          break;
        case 3: EditReal(price, 9, 2, 26, 9); break;
        case 4: EditDate(delivery, 26, 11); break;
        default: EditYesNo(gift, 26, 13); break;
      }
    });
    if (ScreenNo != CancelMark) {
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
