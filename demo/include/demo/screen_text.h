#pragma once
// A fixed text of a screen, at its row and column, in its colour mode.
#include <cstdint>
#include <span>

namespace demo {

enum class TextMode { kNormal, kReverse, kEmphasis };

struct ScreenText {
  std::uint8_t row;
  std::uint8_t col;
  const char* text;
  TextMode mode = TextMode::kNormal;
};

// Writes the text in its mode; a reverse or emphasised text is followed by the normal
// colours again.
void WriteScreenText(const ScreenText& text);
void WriteScreenTexts(std::span<const ScreenText> texts);

}  // namespace demo
