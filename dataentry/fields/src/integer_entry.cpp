/*
 * Runs the keyboard entry of one whole number. EditIntegerEntry turns the value into text, gives
 * RunFieldLoop one function for the number's own keys and one that decides about leaving, and
 * writes the outcome back after the loop. A value too long for the field is held by KeptNumber
 * until a new entry starts.
 */
#include "dataentry/fields/integer_entry.h"

#include <string>

#include "dataentry/console/commands.h"
#include "dataentry/console/tones.h"
#include "dataentry/fields/conversion_error.h"
#include "dataentry/fields/edit_core.h"
#include "dataentry/fields/kept_number.h"
#include "dataentry/fields/number_conversion.h"

namespace dataentry {

namespace {

// A "-" is taken only as the first character of a field that has room for it.
void TypeMinus(FieldEntry& entry) {
  if (entry.cursor == 0 && entry.text.find('-') == LineText::npos &&
      entry.text.size() < entry.width) {
    InsertAtCursor(entry, '-');
  } else {
    Buzz();
  }
}

void TypeDigit(FieldEntry& entry, char digit, const IntegerKind& kind) {
  if (entry.text.size() == entry.width) {
    Buzz();
    return;
  }
  InsertAtCursor(entry, digit);
  // A digit can land anywhere in the text, so the test runs on the text with the digit in place
  // and takes it out again. With kShortInteger, 8 typed behind "3276" gives "32768" and is undone.
  if (kind.too_large(entry.text, kind.min, kind.max)) {
    ApplyEditCommand(entry, CmdBackspace);
    Buzz();
  }
}

}  // namespace

FieldExit EditIntegerEntry(std::optional<std::int64_t>& value, std::uint8_t width, Place at,
                           const IntegerKind& kind) {
  LineText text = value ? std::to_string(*value) : LineText();
  FieldEntry entry{.text = text, .capacity = kind.capacity, .width = width, .at = at};
  KeptNumber kept(entry, value && !IntegerFits(*value, width, kind.capacity), "-0123456789");
  std::optional<std::int64_t> result;
  const auto own_key = [&](const Key& key) {
    // This comes first because the key that ends the kept state must clear the marks before its
    // own character goes in below.
    if (kept.TakesKey(key)) return true;
    const char32_t c = key.Character();
    if (c == '-') {
      TypeMinus(entry);
    } else if (c >= '0' && c <= '9') {
      TypeDigit(entry, static_cast<char>(c), kind);
    } else {
      return false;
    }
    return true;
  };
  const auto may_leave = [&] {
    result.reset();
    // An empty entry or a lone "-" leaves result without a value, so the caller's value is
    // emptied.
    if (kept.Kept() || text.empty() || text == "-") return true;
    std::int64_t number = 0;
    const std::size_t bad = ConvertInteger(text, number, kind.min, kind.max);
    if (bad != 0) {
      ReportConversionError(bad, entry);
      return false;
    }
    result = number;
    return true;
  };
  const FieldExit exit = RunFieldLoop(entry, own_key, may_leave);
  // A kept number was never turned into text, so storing result here would lose it.
  if (!kept.Kept()) value = result;
  return exit;
}

}  // namespace dataentry
