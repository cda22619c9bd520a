// Feeds arbitrary keystrokes, characters outside ASCII among them, to the field kinds of the
// declared screens, each starting from a value taken from the input, and checks what must
// hold whatever the user types: nothing crashes or reads out of bounds, a field that ends
// has stepped FieldNo and left a well-formed screen, and the value it leaves is one the
// field could have been given.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "dataentry/console/memory_console.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"
#include "dataentry/console/program_state.h"
#include "dataentry/console/unicode.h"
#include "dataentry/fields/choice_field.h"
#include "dataentry/fields/form_screen.h"
#include "dataentry/fields/note_field.h"
#include "dataentry/fields/picture_field.h"
#include "dataentry/fields/secret_field.h"
#include "fuzz_input.h"
#include "screen_check.h"

namespace {

using dataentry::FieldEditor;
using dataentry::LineText;
using fuzz::Check;
using fuzz::Input;

const std::vector<std::string> kChoices = {
    "F", "M", "X", "Cash", "Card", "Cheque", "\u00c9t\u00e9"};
const char* const kPictures[] = {"(999) 999-9999", "99999-9999", "AA 99 AA", "X-X", "999", "AX9X"};

std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i = dataentry::NextGraphemeBreak(text, i)) ++count;
  return count;
}

// Runs one editor on the keys; false when the keys ran out before the field ended.
bool Run(dataentry::MemoryConsole& console, const FieldEditor& editor, dataentry::Place at) {
  if (!fuzz::RunField(console, [&] { editor.edit(at); })) return false;
  if (editor.show) editor.show(at);
  if (editor.check) editor.check();
  fuzz::CheckScreen(console.Screen());
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  Input in(data, size);
  const std::uint8_t kind = in.Byte() % 6;
  const std::uint8_t shape = in.Byte();
  const auto col = static_cast<std::uint8_t>(1 + in.Byte() % 60);
  const auto width = static_cast<std::uint8_t>(1 + shape % 20);
  const dataentry::Place at{col, 5};

  // The starting value comes before the keys, so that the keys are read after it.
  LineText start_text;
  const std::size_t length = in.Byte() % 24u;
  for (std::size_t i = 0; i < length; ++i) start_text += static_cast<char>(in.Byte());
  const auto start_integer = static_cast<std::int64_t>(in.Bytes(8));

  dataentry::MemoryConsole console;
  dataentry::ResetProgramState();
  dataentry::SetActiveConsole(&console);
  fuzz::QueueFieldKeys(in, console);

  switch (kind) {
    case 0: {
      LineText value = start_text;
      if (Run(console, dataentry::ChoiceField(value, kChoices), at)) {
        bool listed = value.empty() || value == start_text;
        for (const std::string& choice : kChoices) listed = listed || value == choice;
        Check(listed);
      }
      break;
    }
    case 1: {
      const std::string_view picture = kPictures[shape % std::size(kPictures)];
      LineText typed = start_text;
      if (Run(console, dataentry::PictureField(typed, picture), at)) {
        // Whatever was typed formats, and a complete entry fills the picture.
        const std::string text = dataentry::PictureText(picture, typed);
        if (dataentry::PictureComplete(picture, typed)) {
          Check(dataentry::TextColumns(text) == dataentry::TextColumns(picture));
        }
      }
      break;
    }
    case 2: {
      LineText text = start_text;
      const auto rows = static_cast<std::uint8_t>(1 + (shape >> 5));
      const std::size_t capacity = 1 + (shape % 7) * 9u;
      const std::size_t before = Characters(start_text);
      if (Run(console, dataentry::NoteField(text, width, rows, capacity), at)) {
        Check(text == start_text || Characters(text) <= std::max(capacity, before));
        std::size_t joined = 0;
        for (const dataentry::NoteLine& line : dataentry::WrapNote(text, width)) {
          Check(line.begin == joined && line.end >= line.begin);
          joined = line.end;
        }
        Check(joined == text.size());
      }
      break;
    }
    case 3: {
      LineText text = start_text;
      Run(console, dataentry::SecretField(text, width), at);
      // No character of the secret is written to the field's columns: only stars, and
      // underscores or blanks behind them.
      for (const char c : console.Text(at, width)) Check(c == '*' || c == '_' || c == ' ');
      break;
    }
    case 4: {
      std::int64_t value = start_integer;
      const dataentry::IntegerRange<std::int64_t> range{-1000, 1000};
      if (Run(console, dataentry::IntegerField(value, width, range), at)) {
        Check(value == start_integer || dataentry::TextColumns(std::to_string(value)) <= width);
      }
      break;
    }
    default: {
      std::optional<std::int32_t> value;
      if (start_integer & 1) value = static_cast<std::int32_t>(start_integer >> 1);
      const std::optional<std::int32_t> start = value;
      if (Run(console, dataentry::IntegerField(value, width), at)) {
        Check(value == start || !value || dataentry::TextColumns(std::to_string(*value)) <= width);
      }
      break;
    }
  }
  dataentry::ResetProgramState();
  return 0;
}
