#include "dataentry/console/prompts.h"

#include <cstdint>
#include <optional>

#include "dataentry/console/commands.h"
#include "dataentry/console/console.h"
#include "dataentry/console/key.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/pc_keys.h"
#include "dataentry/console/screen_model.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"

namespace dataentry {

FieldExit WaitForSpace() {
  ClearToEol(1, kPromptRow);
  WriteAt("PRESS SPACE BAR TO CONTINUE", 26, kPromptRow);
  std::optional<FieldExit> exit;
  while (!exit) {
    const Key key = ReadKey();
    if (key.Character() == U' ') {
      exit = FieldExit::kNext;
    } else if (key.AsCommand() == Command::kCancel) {
      exit = FieldExit::kCancel;
    } else {
      Buzz();
    }
  }
  ClearToEol(1, kPromptRow);
  return *exit;
}

FieldExit PromptSpace() {
  const FieldExit exit = WaitForSpace();
  StepField(exit);
  return exit;
}

FieldExit PromptSpaceOrUp() {
  ClearToEol(1, kPromptRow);
  WriteAt("PRESS SPACE BAR TO CONTINUE OR UP-ARROW TO GO BACK", 14, kPromptRow);
  std::optional<FieldExit> exit;
  {
    const NarrowedExitCommands narrowed({CmdPageForward, CmdEnter});
    while (!exit) {
      const Key key = ReadKey();
      const std::optional<Command> command = key.AsCommand();
      if (key.Character() == U' ') {
        exit = FieldExit::kNext;
      } else if (command && command != Command::kFieldForward && ExitCommands.Contains(*command)) {
        exit = ExitOf(*command);
      } else {
        Buzz();
      }
    }
  }
  StepField(*exit);
  ClearToEol(1, kPromptRow);
  return *exit;
}

}  // namespace dataentry
