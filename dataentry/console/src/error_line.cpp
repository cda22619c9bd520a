#include "dataentry/console/error_line.h"

#include <cstdint>

#include "dataentry/console/navigation.h"
#include "dataentry/console/prompts.h"
#include "dataentry/console/screen_model.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"
#include "dataentry/console/unicode.h"

namespace dataentry {

void ShowError(std::string_view msg) {
  msg = FirstColumns(msg, kScreenCols);
  Beep();
  ClearToEol(1, kErrorRow);
  // A message of 79 or 80 columns gives column 0, which leaves the cursor at column 1.
  WriteAt(msg, static_cast<std::uint8_t>((kScreenCols - TextColumns(msg)) / 2), kErrorRow);
  PrevFieldNo = FieldNo;  // as the prompt's wait does when it steps FieldNo
  WaitForSpace();
  ClearToEol(1, kErrorRow);
}

}  // namespace dataentry
