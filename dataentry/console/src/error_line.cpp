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
  const std::int16_t remembered = FieldNo;
  Beep();
  ClearToEol(1, kErrorRow);
  // A 79- or 80-character message gives column 0, which leaves the cursor at column 1.
  WriteAt(msg, static_cast<std::uint8_t>((kScreenCols - msg.size()) / 2), kErrorRow);
  PromptSpace();
  ClearToEol(1, kErrorRow);
  FieldNo = remembered;
}

}  // namespace dataentry
