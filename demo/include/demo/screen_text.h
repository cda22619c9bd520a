#pragma once
// A fixed text of a screen, at its place, in its colour mode.
#include <cstdint>
#include <span>

#include "dataentry/console/place.h"

namespace demo {

enum class TextMode { kNormal, kReverse, kEmphasis };

struct ScreenText {
  dataentry::Place at;
  const char* text;
  TextMode mode = TextMode::kNormal;
};

// Writes the text in its mode; a reverse or emphasised text is followed by the normal
// colours again.
void WriteScreenText(const ScreenText& text);
void WriteScreenTexts(std::span<const ScreenText> texts);

}  // namespace demo
