#include "dataentry/console/screen_writer.h"

#include <algorithm>

#include "dataentry/console/console.h"
#include "dataentry/console/screen_model.h"
#include "dataentry/console/unicode.h"
#include "dataentry/text/right_aligned.h"

namespace dataentry {

// The (col, row) forms widen their bytes into a Place, which holds every byte as it is:
// both forms move the cursor by the same MoveCursor(Place), which leaves it where it is
// for a place off the screen.

void WriteAt(std::string_view text, std::uint8_t col, std::uint8_t row) {
  WriteAt(text, Place{col, row});
}

void WriteAt(std::string_view text, Place at) {
  MoveCursor(at);
  WriteText(FirstColumns(text, kScreenCols));
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the writers' interface, width then place
void WriteIntAt(std::int16_t value, std::uint8_t width, std::uint8_t col, std::uint8_t row) {
  WriteIntAt(value, width, Place{col, row});
}

void WriteIntAt(std::int16_t value, std::uint8_t width, Place at) {
  MoveCursor(at);
  WriteText(RightAligned(value, width));
}

void WriteCentredAt(std::string_view text, std::uint8_t row) {
  text = FirstColumns(text, kScreenCols);
  const int col = std::max(1, (kScreenCols - TextColumns(text)) / 2);
  WriteAt(text, static_cast<std::uint8_t>(col), row);
}

void ClearToEol(std::uint8_t col, std::uint8_t row) { ClearToEol(Place{col, row}); }

void ClearToEol(Place from) {
  MoveCursor(from);
  ClearLineRest();
}

}  // namespace dataentry
