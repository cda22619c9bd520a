#pragma once
// LineText, a text of 0 to 80 characters, and the small operations on texts that
// the field editors and the date texts share. Each works on the first 80 characters
// of what it is given and gives at most 80.
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

using LineText = std::string;
constexpr std::size_t kLineTextCap = 80;

LineText RepeatChar(char ch, std::int16_t count);  // empty for count <= 0
LineText PadRight(std::string_view text, char ch, std::int16_t length);
LineText RemoveChar(std::string_view text, char ch);
LineText StripLeading(std::string_view text, char ch);
LineText StripTrailing(std::string_view text, char ch);

}  // namespace ui
