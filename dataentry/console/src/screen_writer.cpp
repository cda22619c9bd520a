#include "dataentry/console/screen_writer.h"

#include "dataentry/console/console.h"
#include "dataentry/text/right_aligned.h"

namespace dataentry {

void WriteAt(std::string_view text, std::uint8_t col, std::uint8_t row) {
  MoveCursor(col, row);
  WriteText(text.substr(0, kScreenCols));
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the writers' interface, width then place
void WriteIntAt(std::int16_t value, std::uint8_t width, std::uint8_t col, std::uint8_t row) {
  MoveCursor(col, row);
  WriteText(RightAligned(value, width));
}

void ClearToEol(std::uint8_t col, std::uint8_t row) {
  MoveCursor(col, row);
  ClearLineRest();
}

}  // namespace dataentry
