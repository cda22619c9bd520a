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

// The mask with the digits typed so far in its blanks.
std::string Shown(const std::string& digits) {
  std::string shown;
  std::size_t next = 0;
  for (const char sign : kMask)
    shown += sign == '_' && next < digits.size() ? digits[next++] : sign;
  return shown;
}

// The place of the blank that the next digit takes (of the last one, when all are taken).
Place NextBlank(const std::string& digits, Place at) {
  int col = at.col;
  std::size_t blanks = 0;
  for (const char sign : kMask) {
    if (sign == '_' && (blanks++ == digits.size() || blanks == kDigits)) break;
    ++col;
  }
  return Place{col, at.row};
}

void ShowPhone(const std::string& digits, Place at) { WriteAt(Shown(digits), at); }

// Digits go into the mask; Backspace and Left take the last back, Ctrl-Y all of them; a
// number of one to nine digits may not be left, but by Esc.
FieldExit EditPhone(std::string& digits, Place at) {
  constexpr std::string_view kDigitSigns = "0123456789";
  ShowPhone(digits, at);
  for (;;) {
    MoveCursor(NextBlank(digits, at));
    const Key key = ReadKey();
    const char32_t c = key.Character();
    const std::optional<Command> command = key.AsCommand();
    if (c >= U'0' && c <= U'9' && digits.size() < kDigits) {
      digits += kDigitSigns[c - U'0'];
    } else if ((command == Command::kBackspace || command == Command::kLeft) && !digits.empty()) {
      digits.pop_back();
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
