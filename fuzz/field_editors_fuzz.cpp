// Feeds arbitrary keystrokes to the field editors and checks what must hold whatever
// the user types: nothing crashes or reads out of bounds, a field that ends has
// stepped FieldNo, and the value it leaves is one the field can show.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "console/commands.h"
#include "console/memory_console.h"
#include "console/navigation.h"
#include "datefield/date_field.h"
#include "fields/integer_field.h"
#include "fields/real_field.h"
#include "fields/string_field.h"
#include "fields/yes_no.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Runs one editor on the keys; false when the keys ran out before the field ended.
template <typename Edit>
bool Run(ui::MemoryConsole& console, Edit edit) {
  ui::FieldNo = 5;
  ui::ExitCommands = ui::InitialExitCommands;
  try {
    edit();
  } catch (const ui::KeysExhausted&) {
    return false;
  }
  Check(console.Screen().CursorCol() >= 1 && console.Screen().CursorCol() <= 80);
  Check(ui::FieldNo != 5);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::uint8_t kind = data[0] % 5;
  const std::uint8_t width = static_cast<std::uint8_t>(1 + data[1] % 21);
  const std::uint8_t col = static_cast<std::uint8_t>(1 + data[2] % 60);
  ui::MemoryConsole console;
  ui::SetActiveConsole(&console);
  for (std::size_t i = 3; i < size; ++i) console.Key(data[i]);
  console.Key(ui::CmdCancel).Key(' ');  // every editor can be left (a message needs a space)
  for (int i = 0; i < 8; ++i) console.Key(ui::CmdCancel).Key(' ');

  switch (kind) {
    case 0: {
      ui::LineText text;
      if (Run(console, [&] { ui::EditString(text, width, col, 5); })) Check(text.size() <= width);
      break;
    }
    case 1: {
      std::int16_t value = 0;
      const std::uint8_t w = static_cast<std::uint8_t>(1 + width % 5);
      if (Run(console, [&] { ui::EditInteger(value, w, col, 5); })) {
        Check(value >= -9999 || w < 5);
      }
      break;
    }
    case 2: {
      double value = 0;
      const std::uint8_t w = static_cast<std::uint8_t>(2 + width % 20);
      const std::uint8_t decimals = static_cast<std::uint8_t>(data[1] % w);
      if (Run(console, [&] { ui::EditReal(value, w, decimals, col, 5); })) {
        Check(std::isfinite(value));
      }
      break;
    }
    case 3: {
      ui::DateRec date{};
      if (Run(console, [&] { ui::EditDate(date, col, 5); })) {
        Check(date == ui::NullDate || (date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
                                       date.Day <= 31 && date.Year >= 100));
      }
      break;
    }
    default: {
      ui::YesNoValue value = data[1] % 2 ? ui::Unanswered : 0;
      if (Run(console, [&] { ui::EditYesNo(value, col, 5); })) {
        Check(value == 0 || value == 1 || value == ui::Unanswered);
      }
      break;
    }
  }
  ui::SetActiveConsole(nullptr);
  return 0;
}
