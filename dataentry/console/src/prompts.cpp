#include "dataentry/console/prompts.h"

#include <cstdint>

#include "dataentry/console/commands.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/pc_keys.h"
#include "dataentry/console/screen_model.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"

namespace dataentry {

void PromptSpace() {
  ClearToEol(1, kPromptRow);
  WriteAt("PRESS SPACE BAR TO CONTINUE", 26, kPromptRow);
  PrevFieldNo = FieldNo;
  std::uint8_t code = 0;
  do {
    ReadCommand(code);
    if (code == pc::kSpace) {
      FieldNo = static_cast<std::int16_t>(FieldNo + 1);
    } else if (code == CmdCancel) {
      FieldNo = CancelMark;
    } else {
      Buzz();
    }
  } while (code != pc::kSpace && code != CmdCancel);
  ClearToEol(1, kPromptRow);
}

void PromptSpaceOrUp() {
  ClearToEol(1, kPromptRow);
  WriteAt("PRESS SPACE BAR TO CONTINUE OR UP-ARROW TO GO BACK", 14, kPromptRow);
  {
    const NarrowedExitCommands narrowed({CmdPageForward, CmdEnter});
    std::uint8_t code = 0;
    do {
      ReadCommand(code);
      if (code == CmdFieldForward) {
        code = 0;
      } else if (code == pc::kSpace) {
        code = CmdFieldForward;
      }
      if (ExitCommands.Contains(code)) {
        StepField(code);
      } else {
        Buzz();
      }
    } while (!ExitCommands.Contains(code));
  }
  ClearToEol(1, kPromptRow);
}

}  // namespace dataentry
