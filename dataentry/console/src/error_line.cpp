#include "dataentry/console/error_line.h"

#include <cstdint>

#include "dataentry/console/navigation.h"
#include "dataentry/console/prompts.h"
#include "dataentry/console/screen_model.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"

namespace dataentry {

void ShowError(std::string_view msg) {
  msg = msg.substr(0, kScreenCols);
  Beep();
  ClearToEol(1, kErrorRow);
  // A 79- or 80-character message gives column 0, which leaves the cursor at column 1.
  WriteAt(msg, static_cast<std::uint8_t>((kScreenCols - msg.size()) / 2), kErrorRow);
  PrevFieldNo = FieldNo;  // as the prompt's wait does when it steps FieldNo
  WaitForSpace();
  ClearToEol(1, kErrorRow);
}

}  // namespace dataentry
