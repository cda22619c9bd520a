// A field type of its own: a telephone number typed into the mask "(___) ___-____", the
// digits only, the mask's signs standing. It is written on the values the library hands
// an editor: its place, each key, and the exit it returns to the screen.
#include <dataentry/dataentry.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

using namespace dataentry;

constexpr std::string_view kMask = "(___) ___-____";
constexpr std::size_t kDigits = 10;

// The column of the mask that digit k (from 0) takes.
int ColumnOf(std::size_t k) {
  constexpr int kColumns[kDigits] = {1, 2, 3, 6, 7, 8, 10, 11, 12, 13};
  return kColumns[k];
}

void ShowPhone(const std::string& digits, Place at) {
  std::string shown(kMask);
  for (std::size_t k = 0; k < digits.size(); ++k) {
    shown[static_cast<std::size_t>(ColumnOf(k))] = digits[k];
  }
  WriteAt(shown, at);
}

// Digits go into the mask; Backspace and Left take the last back, Ctrl-Y all of them; a
// number of one to nine digits may not be left.
FieldExit EditPhone(std::string& digits, Place at) {
  ShowPhone(digits, at);
  for (;;) {
    const std::size_t next = digits.size() < kDigits ? digits.size() : kDigits - 1;
    MoveCursor(Place{at.col + ColumnOf(next), at.row});
    const Key key = ReadKey();
    const char32_t c = key.Character();
    const std::optional<Command> command = key.AsCommand();
    if (c >= '0' && c <= '9' && digits.size() < kDigits) {
      digits.push_back(static_cast<char>(c));
    } else if (command == Command::kBackspace || command == Command::kLeft) {
      if (digits.empty()) Buzz();
      if (!digits.empty()) digits.pop_back();
    } else if (command == Command::kErase) {
      digits.clear();
    } else if (command && ExitCommands.Contains(*command)) {
      const FieldExit exit = *ExitOf(*command);
      if (digits.empty() || digits.size() == kDigits || exit == FieldExit::kCancel) {
        StepField(exit);
        return exit;
      }
      ShowError("A TELEPHONE NUMBER HAS TEN DIGITS");
    } else {
      Buzz();
    }
    ShowPhone(digits, at);
  }
}

FieldEditor PhoneField(std::string& digits) {
  return {.edit = [&digits](Place at) { return EditPhone(digits, at); },
          .show = [&digits](Place at) { ShowPhone(digits, at); },
          .is_empty = [&digits] { return digits.empty(); }};
}

}  // namespace

int main() {
  try {
    TerminalConsole console;
    const ActiveConsoleScope active(console);
    InitScreen();
    LineText name;
    std::string phone;
    const FormScreen screen{.fields = {{.label = "Name:",
                                        .label_at = {10, 5},
                                        .at = {26, 5},
                                        .editor = TextField(name, 30),
                                        .required = true},
                                       {.label = "Telephone:",
                                        .label_at = {10, 7},
                                        .at = {26, 7},
                                        .editor = PhoneField(phone),
                                        .required = true}},
                            .draw = [] {
                              ClearScreen();
                              WriteAt("NEW CONTACT", 35, 2);
                            }};
    const bool taken = RunFormScreen(screen) != ScreenExit::kCancel;
    WriteAt(taken ? "Taken: " + name + ", " + phone : "Nothing taken.", Place{10, 10});
    MoveCursor(Place{1, 23});
    HaltProgram(0);
  } catch (const ProgramHalt& halt) {
    return halt.exit_code;
  } catch (const Error& error) {  // every failure of the library
    std::fprintf(stderr, "phone_field: %s\n", error.what());
    return 1;
  }
}
