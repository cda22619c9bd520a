#include "dataentry/fields/choice_field.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dataentry/console/commands.h"
#include "dataentry/console/console.h"
#include "dataentry/console/key.h"
#include "dataentry/console/navigation.h"
#include "dataentry/console/place.h"
#include "dataentry/console/screen_writer.h"
#include "dataentry/console/tones.h"
#include "dataentry/console/unicode.h"
#include "dataentry/text/line_text.h"
#include "dataentry/text/utf8.h"

namespace dataentry {

namespace {

using Choices = std::vector<std::string>;

std::uint8_t WidestChoice(const Choices& choices) {
  int widest = 0;
  for (const std::string& choice : choices) widest = std::max(widest, TextColumns(choice));
  return static_cast<std::uint8_t>(std::min<int>(widest, kLineTextCap));
}

// The bytes of text that the typed characters (folded) begin it with, or nothing when text
// does not begin with them.
std::optional<std::size_t> MatchedBytes(std::string_view text, std::u32string_view typed) {
  std::size_t at = 0;
  for (const char32_t wanted : typed) {
    const Utf8Character next = FirstUtf8Character(text.substr(at));
    if (!next.valid || FoldCase(next.code_point) != wanted) return std::nullopt;
    at += next.length;
  }
  return at;
}

// The value written with blanks to the width, or `empty` in every column for no value.
void WriteChoice(std::string_view value, std::uint8_t width, Place at, char empty) {
  MoveCursor(at);
  if (value.empty()) {
    WriteText(RepeatChar(empty, width));
    return;
  }
  const std::string_view shown = FirstColumns(value, width);
  WriteText(shown);
  WriteText(RepeatChar(' ', static_cast<std::int16_t>(width - TextColumns(shown))));
}

class ChoiceEditor {
 public:
  ChoiceEditor(LineText& value, const Choices& choices, Place at)
      : value_(value), choices_(choices), width_(WidestChoice(choices)), at_(at) {}

  FieldExit Run() {
    for (;;) {
      WriteChoice(value_, width_, at_, '_');
      MoveCursor(at_.col + TextColumns(std::string_view(value_).substr(0, matched_)), at_.row);
      const Key key = ReadKey();
      const std::optional<Command> command = key.AsCommand();
      if (command && ExitCommands.Contains(*command)) {
        WriteChoice(value_, width_, at_, ' ');
        const FieldExit exit = *ExitOf(*command);
        StepField(exit);
        return exit;
      }
      if (!TakeCommand(command) && !TakeCharacter(key.Character())) Buzz();
    }
  }

 private:
  bool TakeCommand(std::optional<Command> command) {
    if (!command) return false;
    switch (*command) {
      case Command::kRight: Step(+1); return true;
      case Command::kLeft: Step(-1); return true;
      case Command::kHome: StepTo(0); return true;
      case Command::kEnd: StepTo(choices_.size() - 1); return true;
      case Command::kErase:
      case Command::kBackspace:
      case Command::kDelete: Choose(std::string_view(), 0); return true;
      default: return false;
    }
  }

  bool TakeCharacter(char32_t c) {
    if (c == U' ' || c == U'+') {
      Step(+1);
    } else if (c == U'-') {
      Step(-1);
    } else if (IsPrintable(c)) {
      TypeLetter(c);
    } else {
      return false;
    }
    return true;
  }

  std::optional<std::size_t> Chosen() const {
    const auto found = std::find(choices_.begin(), choices_.end(), value_);
    if (found == choices_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - choices_.begin());
  }

  // The next choice (+1) or the one before (-1), round the list.
  void Step(int by) {
    if (choices_.empty()) {
      Buzz();
      return;
    }
    const std::size_t count = choices_.size();
    const std::optional<std::size_t> now = Chosen();
    std::size_t next = 0;
    if (by > 0) {
      next = now ? (*now + 1) % count : 0;
    } else {
      next = now ? (*now + count - 1) % count : count - 1;
    }
    StepTo(next);
  }

  void StepTo(std::size_t index) {
    if (index >= choices_.size()) {
      Buzz();
      return;
    }
    Choose(choices_[index], 0);
  }

  void Choose(std::string_view choice, std::size_t matched) {
    value_ = choice;
    matched_ = matched;
    if (matched == 0) typed_.clear();
  }

  // The first choice that begins with the typed characters, and the bytes they match.
  std::optional<std::pair<std::size_t, std::size_t>> FirstBeginningWith(
      std::u32string_view typed) const {
    for (std::size_t i = 0; i < choices_.size(); ++i) {
      if (const auto bytes = MatchedBytes(choices_[i], typed)) return std::pair{i, *bytes};
    }
    return std::nullopt;
  }

  void TypeLetter(char32_t c) {
    const char32_t folded = FoldCase(c);
    std::u32string longer = typed_ + folded;
    auto found = FirstBeginningWith(longer);
    if (!found) {
      longer = std::u32string(1, folded);
      found = FirstBeginningWith(longer);
    }
    if (!found) {
      Buzz();
      return;
    }
    typed_ = std::move(longer);
    Choose(choices_[found->first], found->second);
  }

  LineText& value_;
  const Choices& choices_;
  const std::uint8_t width_;
  const Place at_;
  std::u32string typed_;     // the characters typed so far, folded
  std::size_t matched_ = 0;  // the bytes of the value they match
};

}  // namespace

FieldEditor ChoiceField(LineText& value, std::vector<std::string> choices, Check<LineText> check) {
  const auto list = std::make_shared<const Choices>(std::move(choices));
  const std::uint8_t width = WidestChoice(*list);
  return {.edit = [&value, list](Place at) { return ChoiceEditor(value, *list, at).Run(); },
          .show = [&value, width](Place at) { WriteChoice(value, width, at, ' '); },
          .check = BindCheck(value, std::move(check)),
          .is_empty = [&value] { return value.empty(); },
          .clear = [&value] { value.clear(); },
          .columns = width};
}

}  // namespace dataentry
