#include "dataentry/fields/integer_field.h"

#include <string>

#include "dataentry/console/commands.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"
#include "dataentry/fields/conversion_error.h"
#include "dataentry/fields/edit_core.h"
#include "dataentry/fields/number_conversion.h"

namespace dataentry {

namespace {

constexpr std::size_t kIntegerCapacity = 5;
constexpr std::string_view kLimitText = "32767";

// The decimal form without its leading zeros: 0 starts as the empty entry.
LineText StartingText(std::int16_t value) {
  return StripLeading(std::to_string(value).substr(0, kIntegerCapacity), '0');
}

// A "-" is taken only as the first character of a field that has room for it.
void TypeMinus(FieldEntry& entry) {
  if (entry.cursor == 0 && entry.text.find('-') == LineText::npos &&
      entry.text.size() < entry.width) {
    InsertAtCursor(entry, '-');
  } else {
    Buzz();
  }
}

// A digit that makes a five-character entry greater than 32767 is taken out again.
void TypeDigit(FieldEntry& entry, char digit) {
  if (entry.text.size() == entry.width) {
    Buzz();
    return;
  }
  InsertAtCursor(entry, digit);
  if (entry.text.size() == kLimitText.size() && entry.text > kLimitText) {
    ApplyEditCommand(entry, CmdBackspace);
    Buzz();
  }
}

}  // namespace

FieldExit EditInteger(std::int16_t& value, std::uint8_t width, std::uint8_t col, std::uint8_t row) {
  return EditInteger(value, width, Place{col, row});
}

FieldExit EditInteger(std::int16_t& value, std::uint8_t width, Place at) {
  LineText text = StartingText(value);
  FieldEntry entry{.text = text, .capacity = kIntegerCapacity, .width = width, .at = at};
  std::int16_t result = 0;
  const auto own_key = [&](const Key& key) {
    const char32_t c = key.Character();
    if (c == '-') {
      TypeMinus(entry);
    } else if (c >= '0' && c <= '9') {
      TypeDigit(entry, static_cast<char>(c));
    } else {
      return false;
    }
    return true;
  };
  const auto may_leave = [&] {
    result = 0;
    if (text.empty() || text == "-") return true;
    const std::size_t bad = ConvertInteger(text, result);
    if (bad != 0) ReportConversionError(bad, entry);
    return bad == 0;
  };
  const FieldExit exit = RunFieldLoop(entry, own_key, may_leave);
  value = result;
  WriteIntAt(value, width, at);
  return exit;
}

}  // namespace dataentry
