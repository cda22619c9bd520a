#include "dataentry/fields/real_field.h"

#include <cmath>

#include "dataentry/console/commands.h"
#include "dataentry/console/console.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"
#include "dataentry/console/unicode.h"
#include "dataentry/fields/conversion_error.h"
#include "dataentry/fields/edit_core.h"
#include "dataentry/fields/kept_number.h"
#include "dataentry/fields/number_conversion.h"
#include "dataentry/fields/number_field_forms.h"
#include "dataentry/fields/real_entry.h"

namespace dataentry {

namespace {

constexpr std::size_t kRealCapacity = 21;

// The fixed-point form without spaces, leading zeros, and (behind a point) trailing
// zeros and a bare point: 0 starts empty, 0.25 as '.25', -0.25 as '-0.25'.
LineText StartingText(double value, std::uint8_t width, std::uint8_t decimals) {
  const std::string form = FixedPoint(value, width, decimals).substr(0, kRealCapacity);
  LineText text = StripLeading(RemoveChar(form, ' '), '0');
  if (text.find('.') != LineText::npos) text = StripTrailing(StripTrailing(text, '0'), '.');
  return text;
}

// The parts of an entry: point the 1-based position of "." (0 without one), integer
// the characters before it (a "-" included), fraction those behind it.
struct EntryParts {
  std::size_t point;
  std::size_t integer;
  std::size_t fraction;
};

EntryParts PartsOf(const LineText& text) {
  const auto dot = text.find('.');
  if (dot == LineText::npos) return {0, text.size(), 0};
  return {dot + 1, dot, text.size() - dot - 1};
}

// The real field's rules: what the entry may hold in front of and behind the point.
class RealEntry {
 public:
  RealEntry(FieldEntry& entry, std::uint8_t decimals)
      : entry_(entry),
        decimals_(decimals),
        integer_limit_(static_cast<int>(entry.width) - decimals - 1) {}

  // An edit that removed the point may leave more than the field holds, and so may a
  // starting value: the entry is erased with a beep. A starting text wider than the field
  // was drawn whole, and the columns behind the field are blanked.
  void EraseIfTooLong() {
    const EntryParts parts = PartsOf(entry_.text);
    if (static_cast<int>(parts.integer) <= integer_limit_ && parts.fraction <= decimals_) return;
    const int drawn = TextColumns(entry_.text);
    ApplyEditCommand(entry_, CmdErase);
    if (drawn > entry_.width) {
      WriteText(RepeatChar(' ', static_cast<std::int16_t>(drawn - entry_.width)));
    }
    MoveCursor(entry_.at.col, entry_.at.row);
    Beep();
  }

  bool OwnKey(const Key& key) {
    const char32_t code = key.Character();
    if (code == '-') {
      TypeMinus();
    } else if (code == '.') {
      TypePoint();
    } else if (code >= '0' && code <= '9') {
      TypeInPart(static_cast<char>(code));
    } else {
      return false;
    }
    return true;
  }

 private:
  bool IntegerHasRoom(const EntryParts& parts) const {
    return static_cast<int>(parts.integer) < integer_limit_;
  }

  void TypeMinus() {
    if (entry_.cursor == 0 && entry_.text.find('-') == LineText::npos &&
        IntegerHasRoom(PartsOf(entry_.text))) {
      TypeInPart('-');
    } else {
      Buzz();
    }
  }

  // Taken when the characters behind the cursor fit the fraction; otherwise ignored
  // without a tone.
  void TypePoint() {
    if (entry_.text.find('.') == LineText::npos &&
        entry_.text.size() - entry_.cursor <= decimals_) {
      Insert('.');
    }
  }

  // A digit or "-" goes into the part the cursor stands in, when that part has room.
  void TypeInPart(char ch) {
    const EntryParts parts = PartsOf(entry_.text);
    const bool room = (parts.point == 0 || entry_.cursor < parts.point)
                          ? IntegerHasRoom(parts)
                          : parts.fraction < decimals_;
    if (room) {
      Insert(ch);
    } else {
      Buzz();
    }
  }

  void Insert(char ch) { InsertAtCursor(entry_, ch); }

  FieldEntry& entry_;
  std::size_t decimals_;
  int integer_limit_;  // width - decimals - 1
};

// '.5' -> '0.5', '-.5' -> '-0.5', '12.' -> '12'; the first that applies, only.
LineText Completed(LineText text) {
  if (text[0] == '.') {
    text.insert(0, 1, '0');
  } else if (text.size() >= 2 && text[0] == '-' && text[1] == '.') {
    text.insert(1, 1, '0');
  } else if (text.back() == '.') {
    text.pop_back();
  }
  return text;
}

}  // namespace

void WriteRealAt(double value, std::uint8_t width, std::uint8_t decimals, std::uint8_t col,
                 std::uint8_t row) {
  WriteRealAt(value, width, decimals, Place{col, row});
}

void WriteRealAt(double value, std::uint8_t width, std::uint8_t decimals, Place at) {
  WriteAt(FixedPoint(value, width, decimals), at);
}

FieldExit EditReal(double& value, std::uint8_t width, std::uint8_t decimals, std::uint8_t col,
                   std::uint8_t row) {
  return EditReal(value, width, decimals, Place{col, row});
}

FieldExit EditReal(double& value, std::uint8_t width, std::uint8_t decimals, Place at) {
  std::optional<double> number = value;
  const FieldExit exit = EditRealEntry(number, width, decimals, at, ZeroEntry::kEmpty);
  value = number.value_or(0);
  WriteRealField(value, width, decimals, at);
  return exit;
}

FieldExit EditRealEntry(std::optional<double>& value, std::uint8_t width, std::uint8_t decimals,
                        Place at, ZeroEntry zero) {
  LineText text = value ? StartingText(*value, width, decimals) : LineText();
  if (value && text.empty() && zero == ZeroEntry::kZero) text.push_back('0');
  FieldEntry entry{.text = text, .capacity = kRealCapacity, .width = width, .at = at};
  KeptNumber kept(entry, value && !std::isfinite(*value), "-.0123456789");
  RealEntry rules(entry, decimals);
  std::optional<double> result;
  const auto may_leave = [&] {
    result.reset();
    if (kept.Kept() || text.empty() || text == "." || text == "-" || text == "-.") return true;
    double number = 0;
    const std::size_t bad = ConvertReal(Completed(text), number);
    if (bad != 0) {
      ReportConversionError(bad, entry);
      return false;
    }
    result = number;
    return true;
  };
  const FieldExit exit = RunFieldLoop(
      entry, [&](const Key& key) { return kept.TakesKey(key) || rules.OwnKey(key); }, may_leave,
      [&] {
        if (!kept.Kept()) rules.EraseIfTooLong();
      });
  if (!kept.Kept()) value = result;
  return exit;
}

}  // namespace dataentry
