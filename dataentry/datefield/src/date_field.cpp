#include "dataentry/datefield/date_field.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "dataentry/console/commands.h"
#include "dataentry/console/console.h"
#include "dataentry/console/error_line.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"
#include "dataentry/datefield/write_date_at.h"
#include "dataentry/fields/conversion_error.h"
#include "dataentry/fields/number_conversion.h"
#include "dates/date_arith.h"
#include "dates/date_text.h"

namespace dataentry {

using namespace dates;

namespace {

constexpr std::string_view DateTemplate = "__/__/____";
constexpr std::size_t kEntryLength = 10;

// Results of the check; kNotANumber marks an entry part that does not read as a number.
enum DateError : std::int16_t { kDateValid = 0, kBadMonth = 1, kBadDay = 2, kNotANumber = 3 };

// Reads part (digits, and a "-" from a negative date on entry) as a number field reads its
// entry; an empty part reads as 0. Gives 0, or the position from 1 of the first character
// that cannot be read, with value 0.
std::size_t ReadPart(std::string_view part, std::int16_t& value) {
  value = 0;
  return part.empty() ? 0 : ConvertInteger(part, value);
}

std::string_view Part(std::string_view entry, std::size_t first, std::size_t count) {
  return first < entry.size() ? entry.substr(first, count) : std::string_view();
}

// Month, day and year by position, with the century rule. Gives the first failed
// position as ReadPart does; a part that fails reads as 0.
std::size_t ReadEntry(std::string_view entry, DateRec& date) {
  const std::size_t month_bad = ReadPart(Part(entry, 0, 2), date.Month);
  const std::size_t day_bad = ReadPart(Part(entry, 3, 2), date.Day);
  const std::size_t year_bad = ReadPart(Part(entry, 6, 4), date.Year);
  if (!SameDate(date, NullDate)) {
    if (date.Year < 80) {
      date.Year = static_cast<std::int16_t>(date.Year + 2000);
    } else if (date.Year < 100) {
      date.Year = static_cast<std::int16_t>(date.Year + 1900);
    }
  }
  return month_bad != 0 ? month_bad : (day_bad != 0 ? day_bad : year_bad);
}

DateError CheckDate(DateRec date) {
  if (SameDate(date, NullDate)) return kDateValid;
  if (date.Month < 1 || date.Month > 12) return kBadMonth;
  if (date.Day < 1 || date.Day > 31) return kBadDay;
  const std::int16_t m = date.Month;
  const bool short_month = m == 4 || m == 6 || m == 9 || m == 11;
  if (short_month && date.Day > 30) return kBadDay;
  if (date.Month == 2 && date.Day > (IsLeapYear(date.Year) ? 29 : 28)) return kBadDay;
  return kDateValid;
}

class DateEditor {
 public:
  DateEditor(DateRec& date, Place at) : date_(date), at_(at), start_field_(FieldNo) {}

  FieldExit Run() {
    Show();
    std::optional<FieldExit> exit;
    while (!exit) {
      const Key key = ReadKey();
      const char32_t c = key.Character();
      const std::optional<Command> command = key.AsCommand();
      if (c >= '0' && c <= '9') {
        Digit(static_cast<char>(c));
      } else if (command && EditCommands.Contains(*command)) {
        EditCommand(*command);
      } else if (command && ExitCommands.Contains(*command)) {
        exit = ExitKey(*command);
      } else {
        Buzz();  // also "/": the slashes come by themselves
      }
    }
    if (error_ != kDateValid) date_ = NullDate;
    WriteDateAt(date_, at_);
    return *exit;
  }

 private:
  // A date on entry is shown with zeros for blanks; the entry is then full.
  void Show() {
    if (SameDate(date_, NullDate)) {
      ShowEmptyPicture();
      return;
    }
    entry_ = DateText(date_);
    for (char& ch : entry_) {
      if (ch == ' ') ch = '0';
    }
    WriteAt(entry_, at_);
  }

  void ShowEmptyPicture() {
    entry_.clear();
    WriteAt(DateTemplate, at_);
    MoveCursor(at_);
  }

  void Digit(char digit) {
    if (entry_.size() == kEntryLength) {
      Buzz();
      return;
    }
    std::string typed(1, digit);
    if (entry_.size() == 1 || entry_.size() == 4) typed += '/';
    entry_ += typed;
    WriteText(typed);
  }

  void EditCommand(Command command) {
    if (command == Command::kErase) {
      ShowEmptyPicture();
    } else if (command == Command::kBackspace || command == Command::kLeft) {
      BackOne();
    }  // Home, Right, End and Delete do nothing, silently
  }

  // Removes the last digit, and the slash behind it at 3 or 6 characters; that slash
  // stays on the screen and the digit's column shows "_".
  void BackOne() {
    if (entry_.empty()) {
      Buzz();
      return;
    }
    if (entry_.size() == 3 || entry_.size() == 6) {
      WriteText("\b\b_\b");
      entry_.resize(entry_.size() - 2);
    } else {
      WriteText("\b_\b");
      entry_.pop_back();
    }
  }

  // The exit the key makes, or nothing when the entry keeps the user in the field.
  std::optional<FieldExit> ExitKey(Command command) {
    const std::size_t bad_position = ReadEntry(entry_, date_);
    error_ = bad_position != 0 ? kNotANumber : CheckDate(date_);
    const FieldExit exit = *ExitOf(command);
    StepField(exit);
    // A bad date is refused only forward; an entry that is no number, like a number
    // field's, is reported whichever key left it.
    if (error_ == kDateValid || (error_ != kNotANumber && !LeavesForward(exit))) return exit;
    const Place cursor{CursorCol(), CursorRow()};
    if (error_ == kNotANumber) {
      ShowConversionError(bad_position);
    } else {
      ShowError(error_ == kBadMonth ? "INVALID MONTH" : "INVALID DAY");
    }
    FieldNo = start_field_;
    MoveCursor(cursor);
    return std::nullopt;
  }

  DateRec& date_;
  const Place at_;
  const std::int16_t start_field_;
  std::string entry_;
  DateError error_ = kDateValid;
};

}  // namespace

FieldExit EditDate(DateRec& date, std::uint8_t col, std::uint8_t row) {
  return EditDate(date, Place{col, row});
}

FieldExit EditDate(DateRec& date, Place at) { return DateEditor(date, at).Run(); }

}  // namespace dataentry
