/*
 * Shows a prompt on kPromptRow and reads keys until one is accepted, buzzing at the rest, then
 * clears the row and returns how the prompt was left. WaitForSpace leaves StepField to its caller,
 * and PromptSpace adds that call. The prompts that also allow going back share PromptOrUp, which
 * calls StepField itself, so their callers must not step again.
 */
#include "dataentry/console/prompts.h"

#include <cstdint>
#include <functional>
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

namespace {

// The last prompt of a screen: text at col on row 24, then keys until one that goes on
// (goes_on) or one of the back keys and Esc; Enter, Down, PgDn and every other key buzz.
// col 0 centres the text.
FieldExit PromptOrUp(std::string_view text, std::uint8_t col,
                     const std::function<bool(const Key&)>& goes_on) {
  ClearToEol(1, kPromptRow);
  if (col == 0) {
    WriteCentredAt(text, kPromptRow);
  } else {
    WriteAt(text, col, kPromptRow);
  }
  std::optional<FieldExit> exit;
  {
    // narrowed lives only in this inner block, so it is destroyed before StepField runs below.
    const NarrowedExitCommands narrowed({CmdPageForward, CmdEnter});
    while (!exit) {
      const Key key = ReadKey();
      const std::optional<Command> command = key.AsCommand();
      // Asked before the exit commands, so a key that goes_on accepts gives kNext even if it is
      // also a command.
      if (goes_on(key)) {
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

bool IsSpaceBar(const Key& key) { return key.Character() == U' '; }

}  // namespace

FieldExit PromptSpaceOrUp() {
  return PromptOrUp("PRESS SPACE BAR TO CONTINUE OR UP-ARROW TO GO BACK", 14, IsSpaceBar);
}

FieldExit PromptSpaceOrUp(std::string_view text) { return PromptOrUp(text, 0, IsSpaceBar); }

// The lambda writes yes only for a key it accepts: "y" sets true and "n" sets false, both
// returning kNext. Leaving by a back key or Esc keeps the caller's value, so check the result
// before reading yes.
FieldExit PromptYesNoOrUp(std::string_view text, bool& yes) {
  return PromptOrUp(text, 0, [&yes](const Key& key) {
    const char32_t c = key.Character();
    if (c != U'Y' && c != U'y' && c != U'N' && c != U'n') return false;
    yes = c == U'Y' || c == U'y';
    return true;
  });
}

}  // namespace dataentry
