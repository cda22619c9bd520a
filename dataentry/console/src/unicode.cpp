#include "dataentry/console/unicode.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "dataentry/text/utf8.h"

namespace dataentry {

namespace {

utf8proc_category_t CategoryOf(char32_t code_point) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(code_point));
}

bool IsOther(utf8proc_category_t category) {
  switch (category) {
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP: return true;
    default: return false;
  }
}

}  // namespace

// As terminals put them: the nonspacing and enclosing marks (variation selectors among them)
// and the two joiners go into the cell of the character before; a spacing mark takes a
// column of its own.
bool JoinsCharacter(char32_t code_point) {
  if (code_point < 0x300 || code_point > 0x10ffff) return false;
  if (code_point == 0x200c || code_point == 0x200d) return true;
  const utf8proc_category_t category = CategoryOf(code_point);
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME;
}

int CharacterColumns(char32_t code_point) {
  if (code_point < 0x7f) return 1;
  if (JoinsCharacter(code_point)) return 0;
  if (code_point > 0x10ffff) return 1;
  return utf8proc_charwidth(static_cast<utf8proc_int32_t>(code_point)) == 2 ? 2 : 1;
}

bool IsPrintable(char32_t code_point) {
  if (code_point < 0x7f) return code_point >= 0x20;
  if (code_point > 0x10ffff) return false;
  const utf8proc_category_t category = CategoryOf(code_point);
  return !IsOther(category) && category != UTF8PROC_CATEGORY_CF;
}

std::size_t NextGraphemeBreak(std::string_view utf8, std::size_t from) {
  if (from >= utf8.size()) return utf8.size();
  // Each byte of a broken form is a U+FFFD, as the screen shows it.
  const Utf8Character first = FirstUtf8Character(utf8.substr(from));
  std::size_t end = from + (first.valid ? first.length : 1);
  utf8proc_int32_t state = 0;
  auto previous = static_cast<utf8proc_int32_t>(first.valid ? first.code_point : U'\uFFFD');
  while (end < utf8.size()) {
    const Utf8Character next = FirstUtf8Character(utf8.substr(end));
    if (!next.valid) break;
    const auto code_point = static_cast<utf8proc_int32_t>(next.code_point);
    if (utf8proc_grapheme_break_stateful(previous, code_point, &state)) break;
    previous = code_point;
    end += next.length;
  }
  return end;
}

std::size_t PreviousGraphemeBreak(std::string_view utf8, std::size_t to) {
  // Clusters are found from the start: the rules look back further than one character.
  std::size_t start = 0;
  for (std::size_t at = 0; at < to && at < utf8.size();) {
    start = at;
    at = NextGraphemeBreak(utf8, at);
  }
  return start;
}

namespace {

// Goes through the cells a text takes on one row, as the screen fills them, while `more`
// agrees to a cell of its columns; gives the bytes and the columns gone through.
template <typename More>
std::pair<std::size_t, int> WalkCells(std::string_view utf8, More more) {
  std::size_t at = 0;
  int columns = 0;
  while (at < utf8.size()) {
    // A broken form takes a cell (a U+FFFD) for each of its bytes; what joins a character
    // joins a U+FFFD too, and one that has no character before it takes a cell of its own.
    const Utf8Character first = FirstUtf8Character(utf8.substr(at));
    const int width = first.valid ? std::max(CharacterColumns(first.code_point), 1) : 1;
    if (!more(columns, width)) break;
    at += first.valid ? first.length : 1;
    columns += width;
    while (at < utf8.size() && static_cast<unsigned char>(utf8[at]) >= 0x80) {
      const Utf8Character next = FirstUtf8Character(utf8.substr(at));
      if (!next.valid || !JoinsCharacter(next.code_point)) break;
      at += next.length;
    }
  }
  return {at, columns};
}

}  // namespace

bool IsLetter(char32_t code_point) {
  switch (CategoryOf(code_point)) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO: return true;
    default: return false;
  }
}

char32_t FoldCase(char32_t code_point) {
  return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(code_point)));
}

bool IsBlank(std::string_view utf8) {
  std::string_view rest = utf8;
  while (!rest.empty()) {
    const Utf8Character first = FirstUtf8Character(rest);
    if (!first.valid || CategoryOf(first.code_point) != UTF8PROC_CATEGORY_ZS) return false;
    rest.remove_prefix(first.length);
  }
  return true;
}

int TextColumns(std::string_view utf8) {
  return WalkCells(utf8, [](int, int) { return true; }).second;
}

std::string_view FirstColumns(std::string_view utf8, int columns) {
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): columns so far, then the cell's
  const auto fits = [columns](int so_far, int width) { return so_far + width <= columns; };
  return utf8.substr(0, WalkCells(utf8, fits).first);
}

std::string Nfc(std::string_view utf8) {
  utf8proc_uint8_t* composed = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                   static_cast<utf8proc_ssize_t>(utf8.size()), &composed,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(composed, &std::free);
  if (length < 0) return std::string(utf8);
  return std::string(reinterpret_cast<const char*>(composed), static_cast<std::size_t>(length));
}

}  // namespace dataentry
