// Feeds arbitrary keystrokes, characters outside ASCII among them, to the field editors,
// each starting from a value taken from the input, and checks what must hold whatever the
// user types: nothing crashes or reads out of bounds, a field that ends has stepped FieldNo
// and left a well-formed screen, and the value it leaves is one the field can show.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "dataentry/console/memory_console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/program_state.h"
#include "dataentry/datefield/date_field.h"
#include "dataentry/fields/integer_field.h"
#include "dataentry/fields/real_field.h"
#include "dataentry/fields/string_field.h"
#include "dataentry/fields/yes_no.h"
#include "fuzz_input.h"
#include "screen_check.h"

namespace {

using fuzz::Check;
using fuzz::Input;

// Any double: mostly a decimal m / 10^k (which reaches the rounding carries such as 9.995 at
// two decimals), else the raw bits of one, NaN and the infinities among them.
double StartingReal(Input& in) {
  const std::uint8_t form = in.Byte();
  const std::uint64_t bits = in.Bytes(8);
  if (form & 0x80) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  const auto mantissa = static_cast<std::int64_t>(bits % 1'000'000'000'000'000ULL);
  const double value = static_cast<double>(mantissa) / std::pow(10.0, form % 19);
  return form & 0x40 ? -value : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  Input in(data, size);
  const std::uint8_t kind = in.Byte() % 5;
  const std::uint8_t width_byte = in.Byte();
  const auto width = static_cast<std::uint8_t>(1 + width_byte % 21);
  const auto col = static_cast<std::uint8_t>(1 + in.Byte() % 60);

  // The starting value comes before the keys, so that the keys are read after it.
  dataentry::LineText start_text;
  std::int16_t start_integer = 0;
  double start_real = 0;
  dates::DateRec start_date{};
  dataentry::YesNoValue start_yes_no = 0;
  switch (kind) {
    case 0: {
      const std::size_t length = in.Byte() % (width + 1u);
      for (std::size_t i = 0; i < length; ++i) start_text += static_cast<char>(in.Byte());
      break;
    }
    case 1: start_integer = static_cast<std::int16_t>(in.Bytes(2)); break;
    case 2: start_real = StartingReal(in); break;
    case 3:
      start_date.Year = static_cast<std::int16_t>(in.Bytes(2));
      start_date.Month = static_cast<std::int16_t>(in.Bytes(2));
      start_date.Day = static_cast<std::int16_t>(in.Bytes(2));
      break;
    default: start_yes_no = in.Byte(); break;
  }

  dataentry::MemoryConsole console;
  dataentry::ResetProgramState();
  dataentry::SetActiveConsole(&console);
  fuzz::QueueFieldKeys(in, console);

  switch (kind) {
    case 0: {
      dataentry::LineText text = start_text;
      if (fuzz::RunField(console, [&] { dataentry::EditString(text, width, col, 5); }))
        Check(text.size() <= width);
      break;
    }
    case 1: {
      std::int16_t value = start_integer;
      const auto w = static_cast<std::uint8_t>(1 + width % 5);
      if (fuzz::RunField(console, [&] { dataentry::EditInteger(value, w, col, 5); })) {
        // Below -9999 only as it was given: a value the entry cannot hold is kept unless edited.
        Check(value >= -9999 || w < 5 || value == start_integer);
      }
      break;
    }
    case 2: {
      double value = start_real;
      const auto w = static_cast<std::uint8_t>(2 + width % 20);
      const auto decimals = static_cast<std::uint8_t>(width_byte % w);
      if (fuzz::RunField(console, [&] { dataentry::EditReal(value, w, decimals, col, 5); })) {
        // Not finite only as it was given, kept unless edited.
        const bool kept = std::isnan(start_real) ? std::isnan(value) : value == start_real;
        Check(std::isfinite(value) || kept);
      }
      break;
    }
    case 3: {
      dates::DateRec date = start_date;
      if (fuzz::RunField(console, [&] { dataentry::EditDate(date, col, 5); })) {
        Check(date == dates::NullDate || (date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
                                          date.Day <= 31 && date.Year >= 100));
      }
      break;
    }
    default: {
      dataentry::YesNoValue value = start_yes_no;
      if (fuzz::RunField(console, [&] { dataentry::EditYesNo(value, col, 5); })) {
        Check(value == 0 || value == 1 || value == dataentry::Unanswered || value == start_yes_no);
      }
      break;
    }
  }
  dataentry::ResetProgramState();
  return 0;
}
