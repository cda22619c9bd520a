/*
 * Cuts each text to its first 80 characters and each count to 0 to 80 before working on it, so no
 * result can pass the cap.
 */
#include "text/line_text.h"

#include <algorithm>

namespace ui {

namespace {
std::string_view Capped(std::string_view text) { return text.substr(0, kLineTextCap); }
// The sign is tested before the cast: -3 as a size_t would be huge and come out as 80.
std::size_t CappedCount(std::int16_t count) {
  return count <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(count), kLineTextCap);
}
}  // namespace

LineText RepeatChar(char ch, std::int16_t count) { return LineText(CappedCount(count), ch); }

LineText PadRight(std::string_view text, char ch, std::int16_t length) {
  LineText result(Capped(text));
  const std::size_t target = CappedCount(length);
  // The subtraction is unsigned and would wrap for a text longer than target.
  if (result.size() < target) result.append(target - result.size(), ch);
  return result;
}

LineText RemoveChar(std::string_view text, char ch) {
  LineText result;
  for (char c : Capped(text)) {
    if (c != ch) result.push_back(c);
  }
  return result;
}

LineText StripLeading(std::string_view text, char ch) {
  text = Capped(text);
  const auto first = text.find_first_not_of(ch);
  // npos, for an empty text or one made only of ch, would make substr throw.
  return first == std::string_view::npos ? LineText() : LineText(text.substr(first));
}

LineText StripTrailing(std::string_view text, char ch) {
  text = Capped(text);
  const auto last = text.find_last_not_of(ch);
  return last == std::string_view::npos ? LineText() : LineText(text.substr(0, last + 1));
}

}  // namespace ui
