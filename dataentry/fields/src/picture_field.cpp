#include "dataentry/fields/picture_field.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
#include "dataentry/console/tones.h"
#include "dataentry/console/unicode.h"
#include "dataentry/text/line_text.h"
#include "dataentry/text/utf8.h"

namespace dataentry {

namespace {

constexpr std::string_view kCompleteText = "COMPLETE THE ENTRY AS ";

// One character of a text: its bytes and its code point (0 for a broken form).
struct Character {
  std::string_view bytes;
  char32_t code_point = 0;
};

std::vector<Character> CharactersOf(std::string_view text) {
  std::vector<Character> characters;
  while (!text.empty()) {
    const Utf8Character next = FirstUtf8Character(text);
    characters.push_back({text.substr(0, next.length), next.valid ? next.code_point : 0});
    text.remove_prefix(next.length);
  }
  return characters;
}

bool IsSlot(char32_t code_point) {
  return code_point == U'9' || code_point == U'A' || code_point == U'X';
}

// Whether a character fits a slot of the kind: one column, and a digit, a letter or any
// printable character.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a slot's kind, then a character
bool Fits(char32_t slot, char32_t c) {
  if (!IsPrintable(c) || CharacterColumns(c) != 1) return false;
  if (slot == U'9') return c >= U'0' && c <= U'9';
  if (slot == U'A') return IsLetter(c);
  return true;
}

// The picture's characters, and the kinds of its slots in order.
struct Picture {
  explicit Picture(std::string_view picture) : elements(CharactersOf(picture)) {
    for (const Character& element : elements) {
      if (IsSlot(element.code_point)) slots.push_back(element.code_point);
    }
  }

  // Whether the typed characters fill every slot, each with a character of its kind.
  bool FilledBy(const std::vector<Character>& typed) const {
    if (typed.size() != slots.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
      if (!Fits(slots[i], typed[i].code_point)) return false;
    }
    return true;
  }

  // Whether c is one of the literals that stand in front of slot `slot` (behind the last
  // slot for `slot` at the slots' count) and after the slot before it.
  bool LiteralBefore(std::size_t slot, char32_t c) const {
    std::size_t seen = 0;
    for (const Character& element : elements) {
      if (IsSlot(element.code_point)) {
        if (seen == slot) return false;
        ++seen;
      } else if (seen == slot && element.code_point == c) {
        return true;
      }
    }
    return false;
  }

  std::vector<Character> elements;
  std::vector<char32_t> slots;
};

int PictureColumns(std::string_view picture) { return TextColumns(picture); }

// The entry's text with blanks to the picture's width.
void ShowEntry(std::string_view picture, std::string_view typed, Place at) {
  const std::string text = PictureText(picture, typed);
  MoveCursor(at);
  WriteText(text);
  WriteText(
      RepeatChar(' ', static_cast<std::int16_t>(PictureColumns(picture) - TextColumns(text))));
}

class PictureEditor {
 public:
  PictureEditor(LineText& typed, std::string_view picture, Place at)
      : typed_(typed), picture_text_(picture), picture_(picture_text_), at_(at) {
    for (const Character& c : CharactersOf(typed)) {
      characters_.push_back({.bytes = std::string(c.bytes), .code_point = c.code_point});
    }
    cursor_ = LastSlot();
  }

  FieldExit Run() {
    for (;;) {
      Draw();
      const Key key = ReadKey();
      const std::optional<Command> command = key.AsCommand();
      if (command && ExitCommands.Contains(*command)) {
        ShowEntry(picture_text_, typed_, at_);
        const FieldExit exit = *ExitOf(*command);
        StepField(exit);
        return exit;
      }
      if (command && EditCommands.Contains(*command)) {
        EditCommand(*command);
      } else if (const char32_t c = key.Character(); c != 0) {
        TypeCharacter(c);
      } else {
        Buzz();
      }
    }
  }

 private:
  // A typed character kept by the editor.
  struct Owned {
    std::string bytes;
    char32_t code_point = 0;
  };

  // The slot behind the last typed one (the slots' count once all are typed).
  std::size_t LastSlot() const { return std::min(characters_.size(), picture_.slots.size()); }

  // The picture with the typed characters in their slots and "_" in the open ones, and the
  // cursor on the slot at the cursor (behind the last slot when that is past it).
  void Draw() const {
    std::string shown;
    int cursor_col = at_.col;
    std::size_t slot = 0;
    for (const Character& element : picture_.elements) {
      if (!IsSlot(element.code_point)) {
        shown += element.bytes;
        continue;
      }
      if (slot == cursor_) cursor_col = at_.col + TextColumns(shown);
      shown += slot < characters_.size() ? std::string_view(characters_[slot].bytes) : "_";
      ++slot;
      if (slot == cursor_) cursor_col = at_.col + TextColumns(shown);
    }
    MoveCursor(at_);
    WriteText(shown);
    MoveCursor(cursor_col, at_.row);
  }

  void EditCommand(Command command) {
    switch (command) {
      case Command::kHome: cursor_ = 0; break;
      case Command::kEnd: cursor_ = LastSlot(); break;
      case Command::kLeft:
        if (cursor_ == 0) {
          Buzz();
        } else {
          --cursor_;
        }
        break;
      case Command::kRight:
        if (cursor_ >= LastSlot()) {
          Buzz();
        } else {
          ++cursor_;
        }
        break;
      case Command::kBackspace:
        if (cursor_ == 0 || !RemoveAt(cursor_ - 1)) {
          Buzz();
        } else {
          --cursor_;
        }
        break;
      case Command::kDelete:
        if (cursor_ >= LastSlot() || !RemoveAt(cursor_)) Buzz();
        break;
      case Command::kErase:
        characters_.clear();
        cursor_ = 0;
        Store();
        break;
      default: Buzz(); break;
    }
  }

  // Takes the character of a slot out, the ones behind it moving up a slot; false, and
  // nothing changed, when one of those would not fit its new slot.
  bool RemoveAt(std::size_t slot) {
    std::vector<Owned> rest = characters_;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(slot));
    if (rest.size() > picture_.slots.size()) return false;
    for (std::size_t i = slot; i < rest.size(); ++i) {
      if (!Fits(picture_.slots[i], rest[i].code_point)) return false;
    }
    characters_ = std::move(rest);
    Store();
    return true;
  }

  void TypeCharacter(char32_t c) {
    if (picture_.LiteralBefore(cursor_, c)) return;  // the field put it in already
    if (cursor_ >= picture_.slots.size() || !Fits(picture_.slots[cursor_], c)) {
      Buzz();
      return;
    }
    Owned typed{.bytes = {}, .code_point = c};
    AppendUtf8(typed.bytes, c);
    if (cursor_ < characters_.size()) {
      characters_[cursor_] = std::move(typed);
    } else {
      characters_.push_back(std::move(typed));
    }
    ++cursor_;
    Store();
  }

  // The typed characters into the caller's text.
  void Store() {
    typed_.clear();
    for (const Owned& c : characters_) typed_ += c.bytes;
  }

  LineText& typed_;
  const std::string picture_text_;
  const Picture picture_;  // views of picture_text_
  std::vector<Owned> characters_;
  const Place at_;
  std::size_t cursor_ = 0;
};

}  // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the picture, then the entry
std::string PictureText(std::string_view picture, std::string_view typed) {
  const std::vector<Character> characters = CharactersOf(typed);
  std::string text;
  std::string literals;  // those met since the last slot filled
  std::size_t next = 0;
  for (const Character& element : CharactersOf(picture)) {
    if (!IsSlot(element.code_point)) {
      literals += element.bytes;
      continue;
    }
    if (next >= characters.size()) return text;
    text += literals;
    literals.clear();
    text += characters[next++].bytes;
  }
  if (next > 0) text += literals;  // every slot is filled
  return text;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the picture, then the entry
bool PictureComplete(std::string_view picture, std::string_view typed) {
  const Picture shape(picture);
  const std::vector<Character> characters = CharactersOf(typed);
  return shape.FilledBy(characters);
}

FieldEditor PictureField(LineText& typed, std::string_view picture, Check<LineText> check) {
  std::string shape(picture);
  const auto columns = static_cast<std::uint8_t>(std::min(PictureColumns(shape), 255));
  return {.edit = [&typed, shape](Place at) { return PictureEditor(typed, shape, at).Run(); },
          .show = [&typed, shape](Place at) { ShowEntry(shape, typed, at); },
          .check = [&typed, shape, check = std::move(check)]() -> Refusal {
            if (!typed.empty() && !PictureComplete(shape, typed)) {
              return std::string(kCompleteText) + shape;
            }
            if (check) return check(typed);
            return {};
          },
          .is_empty = [&typed] { return typed.empty(); },
          .clear = [&typed] { typed.clear(); },
          .columns = columns};
}

}  // namespace dataentry
