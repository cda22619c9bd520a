// Writes arbitrary bytes to the screen model, through WriteText and WriteAt, between moves
// of the cursor, clears of a row's rest and of the screen, new lines and colour changes,
// and checks after every step what every image must hold (CheckScreen), and that the
// columns TextColumns and FirstColumns count are the ones the screen takes.
//
// Input: a byte picks the step; a write takes a length byte and that many bytes of text.
#include "dataentry/console/screen_model.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dataentry/console/console.h"
#include "dataentry/console/memory_console.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/unicode.h"
#include "fuzz_input.h"
#include "screen_check.h"

namespace {

using fuzz::Check;
using fuzz::Input;

std::string TextFrom(Input& in) {
  const std::size_t length = in.Byte() % 96;
  std::string text;
  for (std::size_t i = 0; i < length && !in.Empty(); ++i) text += static_cast<char>(in.Byte());
  return text;
}

// WriteText moves the cursor on by the text's columns when it ends before column 81.
void WriteChecked(dataentry::ScreenModel& screen, std::string_view text) {
  const dataentry::Place before = screen.Cursor();
  const int columns = dataentry::TextColumns(text);
  screen.WriteText(text);
  if (text.find('\b') == std::string_view::npos && before.col + columns <= dataentry::kScreenCols)
    Check(screen.Cursor() == dataentry::Place{before.col + columns, before.row});
}

// FirstColumns gives the longest start of the text in whole cells that fits.
void CheckFirstColumns(std::string_view text, int columns) {
  const std::string_view first = dataentry::FirstColumns(text, columns);
  Check(text.starts_with(first));
  const int taken = dataentry::TextColumns(first);
  Check(taken <= columns);
  if (first.size() < text.size())  // the next cell does not fit in what is left
    Check(dataentry::FirstColumns(text.substr(first.size()), columns - taken).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  dataentry::MemoryConsole console;
  dataentry::SetActiveConsole(&console);
  dataentry::ScreenModel& screen = console.Screen();
  for (int step = 0; step < 64 && !in.Empty(); ++step) {
    const std::uint8_t pick = in.Byte();
    switch (pick % 10) {
      case 0:
      case 1:
      case 2: WriteChecked(screen, TextFrom(in)); break;
      case 3: {
        const std::string text = TextFrom(in);
        const auto col = static_cast<std::uint8_t>(in.Byte() % 82);
        const auto row = static_cast<std::uint8_t>(in.Byte() % 27);
        CheckFirstColumns(text, dataentry::kScreenCols);
        CheckFirstColumns(text, col % 8);
        if (pick & 0x80) {
          dataentry::WriteAt(text, col, row);
        } else {
          dataentry::WriteAt(text, dataentry::Place{col, row});
        }
        break;
      }
      case 4:
      case 5: screen.MoveCursor({in.Byte() % 82, in.Byte() % 27}); break;
      case 6: screen.ClearLineRest(); break;
      case 7: screen.WriteNewLine(); break;
      case 8:
        screen.SetTextColor(in.Byte());
        screen.SetBackground(in.Byte());
        break;
      default:
        if (pick & 0x80) screen.Clear();
        break;
    }
    fuzz::CheckScreen(screen);
  }
  dataentry::SetActiveConsole(nullptr);
  return 0;
}
