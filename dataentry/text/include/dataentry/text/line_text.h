#pragma once
// LineText, a text of 0 to 80 characters, and the small operations on texts that
// the field editors and the date texts share. Each works on the first 80 characters
// of what it is given and gives at most 80. Defined here, so that the date library can
// use them without linking the data-entry library.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace dataentry {

// A text of at most kLineTextCap 8-bit characters, one screen row; EditString puts only
// printable ASCII (32-126) into one, and the operations below work on its bytes. It is a
// std::string: the operations below keep the cap, and so must code that builds one
// otherwise. The library's own text fields (EditText) hold UTF-8 in one, measured in columns
// and not capped at 80 bytes.
using LineText = std::string;
constexpr std::size_t kLineTextCap = 80;

namespace detail {
inline std::string_view Capped(std::string_view text) { return text.substr(0, kLineTextCap); }
inline std::size_t CappedCount(std::int16_t count) {
  return count <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(count), kLineTextCap);
}
}  // namespace detail

// count copies of ch (at most 80); empty for count <= 0.
inline LineText RepeatChar(char ch, std::int16_t count) {
  return LineText(detail::CappedCount(count), ch);
}

// text filled up with ch to length characters (at most 80); a longer text is kept as it is.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the text operations' interface
inline LineText PadRight(std::string_view text, char ch, std::int16_t length) {
  LineText result(detail::Capped(text));
  const std::size_t target = detail::CappedCount(length);
  if (result.size() < target) result.append(target - result.size(), ch);
  return result;
}

// text without any ch, the other characters in their order.
inline LineText RemoveChar(std::string_view text, char ch) {
  LineText result;
  for (char c : detail::Capped(text)) {
    if (c != ch) result.push_back(c);
  }
  return result;
}

// text without the whole run of ch at its start ("00120" -> "120", "000" -> "").
inline LineText StripLeading(std::string_view text, char ch) {
  text = detail::Capped(text);
  const auto first = text.find_first_not_of(ch);
  return first == std::string_view::npos ? LineText() : LineText(text.substr(first));
}

// text without the whole run of ch at its end ("1.500" -> "1.5").
inline LineText StripTrailing(std::string_view text, char ch) {
  text = detail::Capped(text);
  const auto last = text.find_last_not_of(ch);
  return last == std::string_view::npos ? LineText() : LineText(text.substr(0, last + 1));
}

}  // namespace dataentry
